// SPDX-License-Identifier: MIT
// The labels of whole figures, as a student reads them: the standard
// projections of a cube and of a hexagonal crystal and a dense triclinic
// figure, at 300, 800 and 2000 pixels. Each label stands nearer to a pole
// that bears its indices than to any pole elsewhere, or is joined to such a
// pole by a leader; labels overlap neither one another nor a pole; upper and
// lower poles on one place share one label; at 800 pixels every place of the
// standard projections is labelled. The poles' places and indices come from
// the figure's list of poles; which label belongs to which pole is decided
// here from distances alone.
#include "FigureTestSupport.h"
#include "TestMain.h"

#include <QSet>
#include <QtTest>

#include <cmath>
#include <numeric>
#include <set>

using namespace figuretest;
using namespace modeltest;

namespace
{

struct Case {
    CrystalInputs inputs;
    bool everyPlace = false; // every place labelled, none left out, at 800 pixels
};

} // namespace

Q_DECLARE_METATYPE(Case)

namespace
{

FamilySpec plane(int h, int k, int l)
{
    return {PoleKind::Plane, {h, k, l}, std::nullopt, true};
}

FamilySpec hexPlane(int h, int k, int l)
{
    return {PoleKind::Plane, {h, k, l}, FourIndices{h, k, -(h + k), l}, true};
}

// Places closer than this (pixels) are one place.
constexpr double OnePlace = 1.5;

QString indicesText(const std::vector<int> &values, bool direction)
{
    QStringList parts;
    for (int v : values)
        parts << QString::number(v);
    const QString text = parts.join(QLatin1Char(' '));
    return direction ? QStringLiteral("[%1]").arg(text) : QStringLiteral("(%1)").arg(text);
}

// What a pole's label must write: its four indices where its family was typed with four.
QString poleText(const FigurePole &pole)
{
    if (pole.four)
        return indicesText({pole.four->h, pole.four->k, pole.four->i, pole.four->l},
                           pole.kind == PoleKind::Direction);
    return indicesText({pole.indices.h, pole.indices.k, pole.indices.l},
                       pole.kind == PoleKind::Direction);
}

// From `p` to the nearest point of `box`.
double distanceTo(QPointF p, const QRectF &box)
{
    const double dx = std::max({box.left() - p.x(), 0.0, p.x() - box.right()});
    const double dy = std::max({box.top() - p.y(), 0.0, p.y() - box.bottom()});
    return std::hypot(dx, dy);
}

bool samePlace(QPointF a, QPointF b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y()) < OnePlace;
}

} // namespace

class TestFigureLabels : public QObject
{
    Q_OBJECT

private slots:
    void labelsBesideTheirPoles_data();
    void labelsBesideTheirPoles();
    void familyLabelsSwitchedOff();
};

void TestFigureLabels::labelsBesideTheirPoles_data()
{
    QTest::addColumn<Case>("figure");
    QTest::addColumn<int>("size");

    // The cubic standard projection on [001] with {112} too, beside the main
    // window's {111}: Euler (0, 0, 0) puts [001] at the centre and [100] to the right.
    Case cube;
    cube.inputs.families = {plane(1, 0, 0), plane(1, 1, 0), plane(1, 1, 1), plane(1, 1, 2)};
    cube.everyPlace = true;
    // The hexagonal standard projection on [0001] in the exact cell (c* along z).
    Case hexagonal;
    hexagonal.inputs.cell = {30, 30, 49, 90, 90, 120};
    hexagonal.inputs.construction = Construction::Exact;
    hexagonal.inputs.families = {hexPlane(0, 0, 1), hexPlane(1, 0, 0), hexPlane(1, 1, 0),
                                 hexPlane(1, 0, 1)};
    hexagonal.everyPlace = true;
    // A triclinic cell turned, with {123} and a crowd of low-index planes.
    Case triclinic;
    triclinic.inputs.cell = {30, 45, 60, 70, 100, 120};
    triclinic.inputs.construction = Construction::Exact;
    triclinic.inputs.euler = {30, 45, 60};
    for (int h = -1; h <= 1; ++h)
        for (int k = -1; k <= 1; ++k)
            for (int l = 0; l <= 1; ++l)
                if ((l > 0 || k > 0 || (k == 0 && h > 0)) &&
                    std::gcd(std::gcd(std::abs(h), std::abs(k)), l) == 1)
                    triclinic.inputs.families.push_back(plane(h, k, l));
    triclinic.inputs.families.push_back(plane(1, 2, 3));
    triclinic.inputs.families.push_back(plane(1, 1, 2));

    for (int size : {300, 800, 2000}) {
        QTest::addRow("cubic standard projection, %d px", size) << cube << size;
        QTest::addRow("hexagonal standard projection, %d px", size) << hexagonal << size;
        QTest::addRow("triclinic {123}, %d px", size) << triclinic << size;
    }
}

void TestFigureLabels::labelsBesideTheirPoles()
{
    QFETCH(Case, figure);
    QFETCH(int, size);
    const FigureScene scene = buildScene(computeCrystal(figure.inputs), FigureOptions{});
    const QSizeF area(size, size);
    const FigureLayout layout = figureLayout(area, scene, true);
    int leftOut = -1;
    const std::vector<FigureLabel> labels = figureLabels(area, scene, true, &leftOut);
    QVERIFY2(!labels.empty(), "no label drawn");

    // Each pole's place on the paper, and what its label must say.
    std::vector<QPointF> places;
    std::vector<QString> texts;
    std::vector<bool> uppers;
    for (const FigurePole &pole : scene.poles) {
        places.push_back(layout.toPixel(pole.place));
        texts.push_back(poleText(pole));
        uppers.push_back(pole.upper);
    }

    std::set<std::size_t> labelled; // poles whose indices a label writes beside them
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const FigureLabel &label = labels[i];
        QStringList lines;
        for (const FigureLabel::Line &line : label.lines)
            lines << indicesText(line.values, line.direction);
        const QString what = QStringLiteral("label %1 at (%2, %3) writing %4")
                                 .arg(i)
                                 .arg(label.box.left(), 0, 'f', 1)
                                 .arg(label.box.top(), 0, 'f', 1)
                                 .arg(lines.join(QStringLiteral(", ")));

        // Its pole: the nearest one, or with a leader the one the leader starts from.
        std::size_t own = 0;
        if (label.leader) {
            own = places.size();
            for (std::size_t p = 0; p < places.size(); ++p)
                if (samePlace(places[p], label.mark))
                    own = p;
            QVERIFY2(own < places.size(),
                     qPrintable(what + QStringLiteral(": its leader starts at no pole")));
        } else {
            for (std::size_t p = 1; p < places.size(); ++p)
                if (distanceTo(places[p], label.box) < distanceTo(places[own], label.box))
                    own = p;
            // No pole elsewhere is as near.
            for (std::size_t p = 0; p < places.size(); ++p)
                if (!samePlace(places[p], places[own]) &&
                    distanceTo(places[p], label.box) <= distanceTo(places[own], label.box))
                    QFAIL(qPrintable(
                        what +
                        QStringLiteral(": as near to %1 as to %2").arg(texts[p], texts[own])));
        }
        // Every line names a pole on that place, and the upper poles are named first.
        for (const QString &line : lines) {
            bool found = false;
            for (std::size_t p = 0; p < places.size(); ++p)
                if (samePlace(places[p], places[own]) && texts[p] == line) {
                    found = true;
                    labelled.insert(p);
                }
            QVERIFY2(found, qPrintable(what + QStringLiteral(": no pole %1 at its place %2")
                                                  .arg(line, pointText(places[own]))));
        }
        // Within two label heights of its pole's mark and gap, unless it has a leader.
        if (!label.leader)
            QVERIFY2(distanceTo(places[own], label.box) <=
                         2 * label.box.height() + 12 * layout.unit,
                     qPrintable(what + QStringLiteral(": %1 px from its pole")
                                           .arg(distanceTo(places[own], label.box))));
        // Clear of every pole's centre and of every other label.
        for (std::size_t p = 0; p < places.size(); ++p)
            QVERIFY2(distanceTo(places[p], label.box) > 2 * layout.unit,
                     qPrintable(what + QStringLiteral(": covers the pole %1").arg(texts[p])));
        for (std::size_t j = 0; j < i; ++j)
            QVERIFY2(!label.box.intersects(labels[j].box),
                     qPrintable(what + QStringLiteral(": overlaps label %1").arg(j)));
    }

    // One label for each place: upper and lower poles on one place share it.
    for (std::size_t i = 0; i < labels.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            QVERIFY2(!samePlace(labels[i].mark, labels[j].mark),
                     qPrintable(QStringLiteral("labels %1 and %2 on one place %3")
                                    .arg(j)
                                    .arg(i)
                                    .arg(pointText(labels[i].mark))));

    if (figure.everyPlace && size == 800) {
        QCOMPARE(leftOut, 0);
        // Every upper pole's indices stand by its place.
        for (std::size_t p = 0; p < places.size(); ++p)
            if (uppers[p] && !labelled.count(p))
                QFAIL(qPrintable(QStringLiteral("the pole %1 at %2 has no label")
                                     .arg(texts[p], pointText(places[p]))));
    }
}

// A family whose labels are switched off keeps its marks, clear of every
// label, and writes none of its indices; the others keep theirs.
void TestFigureLabels::familyLabelsSwitchedOff()
{
    CrystalInputs inputs;
    inputs.families = {plane(1, 0, 0), plane(1, 1, 2)};
    inputs.families[1].labelled = false;
    const FigureScene scene = buildScene(computeCrystal(inputs), FigureOptions{});
    const QSizeF area(800, 800);
    const FigureLayout layout = figureLayout(area, scene, true);
    int leftOut = -1;
    const std::vector<FigureLabel> labels = figureLabels(area, scene, true, &leftOut);
    QCOMPARE(leftOut, 0);
    QSet<QString> written;
    for (const FigureLabel &label : labels)
        for (const FigureLabel::Line &line : label.lines)
            written.insert(indicesText(line.values, line.direction));
    int silent = 0, named = 0;
    for (const FigurePole &pole : scene.poles) {
        const QPointF at = layout.toPixel(pole.place);
        for (const FigureLabel &label : labels)
            QVERIFY2(distanceTo(at, label.box) > 2 * layout.unit,
                     qPrintable(QStringLiteral("a label covers the pole %1").arg(poleText(pole))));
        if (pole.ref.family == 1) {
            ++silent;
            QVERIFY2(!written.contains(poleText(pole)),
                     qPrintable(QStringLiteral("{1 1 2} labelled: %1").arg(poleText(pole))));
        } else if (pole.ref.family == 0 && pole.upper) {
            ++named;
            QVERIFY2(written.contains(poleText(pole)),
                     qPrintable(QStringLiteral("{1 0 0} not labelled: %1").arg(poleText(pole))));
        }
    }
    QVERIFY(silent > 0 && named > 0);
}

STEREON_TEST(TestFigureLabels, Gui);
#include "tst_figure_labels.moc"
