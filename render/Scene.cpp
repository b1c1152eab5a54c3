// SPDX-License-Identifier: MIT
#include "render/Scene.h"

#include "model/Stereogram.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace
{

// The view's colours on black.
constexpr ScenePalette Dark{.background = {0.0f, 0.0f, 0.0f},
                            .sphere = {1.0f, 1.0f, 1.0f},
                            .axisX = {1.0f, 0.0f, 0.0f},
                            .axisY = {0.0f, 1.0f, 0.0f},
                            .axisZ = {0.0f, 0.0f, 1.0f},
                            .corner = {1.0f, 0.0f, 0.0f},
                            .edge = {1.0f, 1.0f, 1.0f},
                            .face = {0.0f, 0.7f, 0.7f},
                            .outline = {0.7f, 0.7f, 0.0f},
                            .normal = {0.3f, 0.7f, 0.3f},
                            .projection = {0.0f, 1.0f, 1.0f},
                            .pole = {1.0f, 1.0f, 0.0f},
                            .companion = {1.0f, 0.55f, 0.0f},
                            .disk = {0.7f, 0.0f, 0.7f},
                            .hint = {1.0f, 1.0f, 1.0f}};

// On white: near-black where the dark view is white, each other colour at
// most about 0.9 in a channel and darker in the others, so that it stands out
// from the white (the pole amber instead of yellow, the projection a deep
// cyan, the disk a pale violet that the plane's face still shows over), and
// still apart from the others.
constexpr ScenePalette Light{.background = {1.0f, 1.0f, 1.0f},
                             .sphere = {0.25f, 0.25f, 0.25f},
                             .axisX = {0.8f, 0.0f, 0.0f},
                             .axisY = {0.0f, 0.55f, 0.0f},
                             .axisZ = {0.0f, 0.0f, 0.8f},
                             .corner = {0.8f, 0.0f, 0.0f},
                             .edge = {0.1f, 0.1f, 0.1f},
                             .face = {0.0f, 0.5f, 0.5f},
                             .outline = {0.45f, 0.45f, 0.0f},
                             .normal = {0.1f, 0.45f, 0.1f},
                             .projection = {0.0f, 0.45f, 0.75f},
                             .pole = {0.9f, 0.5f, 0.0f},
                             .companion = {0.55f, 0.25f, 0.05f},
                             .disk = {0.7f, 0.5f, 0.9f},
                             .hint = {0.1f, 0.1f, 0.1f}};

void Colour(const Rgb &c)
{
    glColor3f(c.r, c.g, c.b);
}

void Vertex(const TVertex &v)
{
    glVertex3f(v.x, v.y, v.z);
}

// A small sphere of `radius` at `centre`, 5 slices and 5 stacks.
void Marker(GLUquadric *quadric, const TVertex &centre, double radius)
{
    glPushMatrix();
    glTranslatef(centre.x, centre.y, centre.z);
    gluSphere(quadric, radius, 5, 5);
    glPopMatrix();
}

// An arrow from the origin to 118 along the quadric's +z turned by `angle` about (x, y, z).
void Axis(GLUquadric *quadric, float angle, float x, float y, float z)
{
    glPushMatrix();
    glRotatef(angle, x, y, z);
    gluCylinder(quadric, 0.5, 0.5, 110.0, 6, 1);
    glTranslatef(0.0f, 0.0f, 110.0f);
    gluCylinder(quadric, 2.0, 0.0, 8.0, 6, 1);
    glPopMatrix();
}

void DrawAxes(GLUquadric *quadric, const ScenePalette &colours)
{
    Colour(colours.axisX);
    Axis(quadric, 90.0f, 0.0f, 1.0f, 0.0f);
    Colour(colours.axisY);
    Axis(quadric, -90.0f, 1.0f, 0.0f, 0.0f);
    Colour(colours.axisZ);
    Axis(quadric, 90.0f, 0.0f, 0.0f, 1.0f);
}

void DrawCell(const CellCorners &v, GLUquadric *quadric, const ScenePalette &colours)
{
    Colour(colours.corner);
    for (int i = 0; i < 8; ++i)
        Marker(quadric, v[i], 2.5);

    Colour(colours.edge);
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

// The normal on the plane's centre (none for a direction), the line from the
// centre of the sphere to the pole, the projection ray, the projected point and
// the pole.
void DrawPole(const PlaneGeometry &plane, bool normal, GLUquadric *quadric,
              const ScenePalette &colours)
{
    glBegin(GL_LINES);
    Colour(colours.normal);
    if (normal) {
        Vertex(plane.centre);
        Vertex(plane.normalTip);
    }
    glVertex3f(0.0f, 0.0f, 0.0f);
    Vertex(plane.pole);
    Colour(colours.projection);
    Vertex(plane.pole);
    glVertex3f(0.0f, 0.0f, plane.projectionCentreZ);
    glEnd();

    Marker(quadric, {plane.projection.x, plane.projection.y, 0.0f}, 3.0);
    Colour(colours.pole);
    Marker(quadric, plane.pole, 2.5);
}

// A plane's face, as triangles fanning from its first corner, and its outline.
void DrawSection(const std::vector<TVertex> &outline, float pixelRatio, Rgb face, Rgb edge)
{
    glEnable(GL_LINE_SMOOTH);
    glLineWidth(2.0f * pixelRatio);
    glColor4f(face.r, face.g, face.b, 0.5f);
    BeginTranslucent();
    glBegin(GL_TRIANGLES);
    for (std::size_t k = 1; k + 1 < outline.size(); ++k)
        for (std::size_t corner : {std::size_t(0), k, k + 1})
            Vertex(outline[corner]);
    glEnd();
    EndTranslucent();
    glColor4f(edge.r, edge.g, edge.b, 1.0f);
    glBegin(GL_LINE_LOOP);
    for (const TVertex &corner : outline)
        Vertex(corner);
    glEnd();
    glLineWidth(pixelRatio);
    glDisable(GL_LINE_SMOOTH);
}

// The designed plane: its corners from the family's table.
void DrawPlane(const Crystal &crystal, GLUquadric *quadric, float pixelRatio,
               const ScenePalette &colours)
{
    const int family = crystal.inputs.family;
    const std::int8_t *corners = planeCorners(family, crystal.inputs.plane());
    if (!corners)
        return;
    DrawPole(crystal.plane, true, quadric, colours);
    std::vector<TVertex> outline;
    for (int k = 0; k < planeCornerCount(family); ++k)
        outline.push_back(crystal.corners[corners[k]]);
    DrawSection(outline, pixelRatio, colours.face, colours.outline);
}

// A direction's arrow from the centre of the sphere, its head at the pole.
void DrawArrow(const TVertex &pole, GLUquadric *quadric, float pixelRatio, Rgb colour)
{
    const double length =
        std::sqrt(double(pole.x) * pole.x + double(pole.y) * pole.y + double(pole.z) * pole.z);
    if (!(length > 0.0))
        return;
    glColor3f(colour.r, colour.g, colour.b);
    glLineWidth(2.0f * pixelRatio);
    glBegin(GL_LINES);
    glVertex3f(0.0f, 0.0f, 0.0f);
    Vertex(pole);
    glEnd();
    glLineWidth(pixelRatio);
    // The head: a cone along +z turned onto the direction, about z x d.
    const double angle = std::acos(std::clamp(pole.z / length, -1.0, 1.0)) / DegToRad;
    glPushMatrix();
    if (pole.x != 0.0f || pole.y != 0.0f)
        glRotated(angle, -double(pole.y), double(pole.x), 0.0);
    else if (pole.z < 0.0f)
        glRotated(180.0, 1.0, 0.0, 0.0);
    glTranslated(0.0, 0.0, length - 9.0);
    gluCylinder(quadric, 2.5, 0.0, 9.0, 8, 1);
    glPopMatrix();
}

// The chosen pole of an added family: a plane's section or a direction's arrow.
void DrawChosen(const ChosenPole &chosen, GLUquadric *quadric, float pixelRatio,
                const ScenePalette &colours)
{
    const PlaneGeometry geometry{chosen.centre, chosen.normalTip, chosen.pole, chosen.projection,
                                 chosen.projectionCentreZ};
    const bool plane = chosen.kind == PoleKind::Plane;
    if (!plane)
        DrawArrow(chosen.pole, quadric, pixelRatio, colours.normal);
    DrawPole(geometry, plane, quadric, colours);
    if (plane)
        DrawSection(chosen.outline, pixelRatio, colours.face, colours.outline);
}

// The companion of the selected pole: the direction of a plane's indices as an
// arrow, or the plane of a direction's as a section, in their own colour, with
// the pole on the sphere.
void DrawCompanion(const ChosenPole &companion, GLUquadric *quadric, float pixelRatio,
                   const Rgb &colour)
{
    Colour(colour);
    Marker(quadric, companion.pole, 2.5);
    if (companion.kind == PoleKind::Direction)
        DrawArrow(companion.pole, quadric, pixelRatio, colour);
    else
        DrawSection(companion.outline, pixelRatio, colour, colour);
}

// The great circle normal to `pole` on the sphere of radius 100, dashed where
// it runs below the equator, and the projection of its upper half on the disk
// from the south pole, in the projection colour.
void DrawTrace(const TVertex &pole, float pixelRatio, const Rgb &colour)
{
    const double length =
        std::sqrt(double(pole.x) * pole.x + double(pole.y) * pole.y + double(pole.z) * pole.z);
    if (!(length > 0.0))
        return;
    const double n[3] = {pole.x / length, pole.y / length, pole.z / length};
    // e1 horizontal, e2 = n x e1; for a horizontal plane (isVertical) x and y, so the
    // whole circle lies on the equator and is drawn solid and projected whole.
    const double h = std::hypot(n[0], n[1]);
    const bool horizontal = isVertical(toVec3(pole));
    const double e1[3] = {horizontal ? 1.0 : -n[1] / h, horizontal ? 0.0 : n[0] / h, 0.0};
    const double e2[3] = {horizontal ? 0.0 : n[1] * e1[2] - n[2] * e1[1],
                          horizontal ? 1.0 : n[2] * e1[0] - n[0] * e1[2],
                          horizontal ? 0.0 : n[0] * e1[1] - n[1] * e1[0]};
    constexpr int Steps = 180;
    Colour(colour);
    glLineWidth(1.5f * pixelRatio);
    glLineStipple(std::max(1, int(std::lround(3 * pixelRatio))), 0x5555);
    glBegin(GL_LINES);
    for (int lower : {0, 1}) {
        if (lower) {
            glEnd();
            glEnable(GL_LINE_STIPPLE);
            glBegin(GL_LINES);
        }
        for (int k = 0; k < Steps; ++k) {
            double p[2][3];
            for (int j = 0; j < 2; ++j) {
                const double t = 2 * std::acos(-1.0) * (k + j) / Steps;
                for (int i = 0; i < 3; ++i)
                    p[j][i] = 100 * (std::cos(t) * e1[i] + std::sin(t) * e2[i]);
            }
            if ((p[0][2] + p[1][2] < 0) != bool(lower))
                continue;
            glVertex3dv(p[0]);
            glVertex3dv(p[1]);
            // Above the equator, the same step projected on the disk.
            if (!lower)
                for (const double *q : {p[0], p[1]})
                    glVertex3d(100 * q[0] / (100 + q[2]), 100 * q[1] / (100 + q[2]), 0.0);
        }
    }
    glEnd();
    glDisable(GL_LINE_STIPPLE);
    glLineWidth(pixelRatio);
}

} // namespace

const ScenePalette &scenePalette(bool light)
{
    return light ? Light : Dark;
}

void DrawScene(const Crystal &crystal, GLUquadric *quadric, const SceneStyle &style)
{
    const float pixelRatio = style.lineWidth;
    const ScenePalette &colours = scenePalette(style.light);
    glEnable(GL_BLEND);

    gluQuadricDrawStyle(quadric, GLU_POINT);
    Colour(colours.sphere);
    gluSphere(quadric, 100.0, 20, 20);
    gluQuadricDrawStyle(quadric, GLU_FILL);

    DrawAxes(quadric, colours);
    if (crystal.hasCell()) {
        DrawCell(crystal.corners, quadric, colours);
        if (crystal.inputs.showPlane && crystal.chosen)
            DrawChosen(*crystal.chosen, quadric, pixelRatio, colours);
        else if (crystal.inputs.showPlane)
            DrawPlane(crystal, quadric, pixelRatio, colours);
        if (crystal.inputs.showPlane && crystal.companion)
            DrawCompanion(*crystal.companion, quadric, pixelRatio, colours.companion);
        if (crystal.inputs.showPlane && style.trace)
            DrawTrace(crystal.chosen ? crystal.chosen->pole : crystal.plane.pole, pixelRatio,
                      colours.projection);
    }

    gluQuadricDrawStyle(quadric, GLU_FILL);
    glEnable(GL_BLEND);
    glColor4f(colours.disk.r, colours.disk.g, colours.disk.b, 0.5f);
    BeginTranslucent();
    gluDisk(quadric, 0.0, 100.0, 50, 50);
    EndTranslucent();

    glDisable(GL_BLEND);
}
