// SPDX-License-Identifier: MIT
#include "Scene.h"

#include "Crystal.h"
#include "View.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <initializer_list>

namespace
{

void Vertex(const TVertex &v)
{
    glVertex3f(v.x, v.y, v.z);
}

// A small sphere of `radius` at `centre`, 5 slices and 5 stacks.
void Marker(const TVertex &centre, double radius)
{
    glPushMatrix();
    glTranslatef(centre.x, centre.y, centre.z);
    gluSphere(Quadric, radius, 5, 5);
    glPopMatrix();
}

// An arrow from the origin to 118 along the quadric's +z turned by `angle` about (x, y, z).
void Axis(float angle, float x, float y, float z)
{
    glPushMatrix();
    glRotatef(angle, x, y, z);
    gluCylinder(Quadric, 0.5, 0.5, 110.0, 6, 1);
    glTranslatef(0.0f, 0.0f, 110.0f);
    gluCylinder(Quadric, 2.0, 0.0, 8.0, 6, 1);
    glPopMatrix();
}

void DrawAxes()
{
    glColor3f(1.0f, 0.0f, 0.0f);
    Axis(90.0f, 0.0f, 1.0f, 0.0f);
    glColor3f(0.0f, 1.0f, 0.0f);
    Axis(-90.0f, 1.0f, 0.0f, 0.0f);
    glColor3f(0.0f, 0.0f, 1.0f);
    Axis(90.0f, 0.0f, 0.0f, 1.0f);
}

void DrawCell()
{
    const TVertex *v = CellVertex;
    glColor3f(1.0f, 0.0f, 0.0f);
    for (int i = 0; i < 8; ++i)
        Marker(v[i], 2.5);

    glColor3f(1.0f, 1.0f, 1.0f);
    glBegin(GL_LINE_LOOP);
    for (int i : {0, 1, 2, 7})
        Vertex(v[i]);
    glEnd();
    glBegin(GL_LINE_LOOP);
    for (int i : {3, 4, 5, 6})
        Vertex(v[i]);
    glEnd();
    glBegin(GL_LINES);
    for (int i : {3, 0, 1, 4, 2, 5, 6, 7})
        Vertex(v[i]);
    glEnd();
}

// A translucent surface is pushed slightly back, so the opaque lines lying in it
// stay in front, and writes no depth, so what lies behind it and is drawn after it
// (the disk behind the plane, a surface in the same plane) still shows through.
void BeginTranslucent()
{
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.0f, 1.0f);
    glDepthMask(GL_FALSE);
}

void EndTranslucent()
{
    glDepthMask(GL_TRUE);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

const TVertex &PlaneCorner(int k)
{
    return CellVertex[HklCorner[k]];
}

void DrawPlane(float pixelRatio)
{
    glBegin(GL_LINES);
    glColor3f(0.3f, 0.7f, 0.3f);
    Vertex(PlaneCentre);
    Vertex(NormalTip);
    glVertex3f(0.0f, 0.0f, 0.0f);
    Vertex(Pole);
    glColor3f(0.0f, 1.0f, 1.0f);
    Vertex(Pole);
    glVertex3f(0.0f, 0.0f, ProjectionCentreZ);
    glEnd();

    Marker({PoleProjection.x, PoleProjection.y, 0.0f}, 3.0);
    glColor3f(1.0f, 1.0f, 0.0f);
    Marker(Pole, 2.5);

    glEnable(GL_LINE_SMOOTH);
    glLineWidth(2.0f * pixelRatio);
    const bool triangle = HklFamily == 1;
    glColor4f(0.0f, 0.7f, 0.7f, 0.5f);
    BeginTranslucent();
    glBegin(GL_TRIANGLES);
    for (int k : {0, 1, 2})
        Vertex(PlaneCorner(k));
    if (!triangle)
        for (int k : {0, 3, 2})
            Vertex(PlaneCorner(k));
    glEnd();
    EndTranslucent();
    glColor4f(0.7f, 0.7f, 0.0f, 1.0f);
    glBegin(GL_LINE_LOOP);
    for (int k = 0; k < (triangle ? 3 : 4); ++k)
        Vertex(PlaneCorner(k));
    glEnd();
    glLineWidth(pixelRatio);
    glDisable(GL_LINE_SMOOTH);
}

} // namespace

void DrawScene(float pixelRatio)
{
    glEnable(GL_BLEND);

    gluQuadricDrawStyle(Quadric, GLU_POINT);
    glColor3f(1.0f, 1.0f, 1.0f);
    gluSphere(Quadric, 100.0, 20, 20);
    gluQuadricDrawStyle(Quadric, GLU_FILL);

    DrawAxes();
    DrawCell();
    if (ShowHkl)
        DrawPlane(pixelRatio);

    gluQuadricDrawStyle(Quadric, GLU_FILL);
    glEnable(GL_BLEND);
    glColor4f(0.7f, 0.0f, 0.7f, 0.5f);
    BeginTranslucent();
    gluDisk(Quadric, 0.0, 100.0, 50, 50);
    EndTranslucent();

    glDisable(GL_BLEND);
}
