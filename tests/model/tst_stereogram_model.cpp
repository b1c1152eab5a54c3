// SPDX-License-Identifier: MIT
// The plain functions that the stereogram reads the model through give, bit
// for bit, what BuildCell, SelectHklCorners and UpdateHklPlane leave in the
// model's variables; and the equal-angle figure agrees with PoleProjection.
#include "StereogramTestSupport.h"
#include "TestMain.h"

using namespace modeltest;

namespace
{

QString text(TVertex v)
{
    return vecText(toVec3(v));
}

// Empty when the corners are bit for bit the model's CellVertex.
QString cellMismatch(const CellCorners &corners)
{
    // Stops at the first corner that differs, so the message names one corner even when the whole
    // cell is off.
    for (int k = 0; k < 8; ++k)
        if (!sameBits(corners[k], CellVertex[k]))
            return QString("corner %1: %2, CellVertex %3")
                .arg(k)
                .arg(text(corners[k]), text(CellVertex[k]));
    return {};
}

// Empty when the plane's values are bit for bit the model's variables.
QString planeMismatch(const QString &what, const PlaneGeometry &plane)
{
    // All five values are compared before returning, so one failure shows whether a single value
    // or the whole plane is wrong.
    QStringList wrong;
    if (!sameBits(plane.centre, PlaneCentre))
        wrong << QString("centre %1, PlaneCentre %2").arg(text(plane.centre), text(PlaneCentre));
    if (!sameBits(plane.normalTip, NormalTip))
        wrong << QString("normal tip %1, NormalTip %2").arg(text(plane.normalTip), text(NormalTip));
    if (!sameBits(plane.pole, Pole))
        wrong << QString("pole %1, Pole %2").arg(text(plane.pole), text(Pole));
    if (!sameBits(plane.projection, PoleProjection))
        wrong << QString("projection %1, PoleProjection %2")
                     .arg(vecText(toPoint2(plane.projection)), vecText(toPoint2(PoleProjection)));
    if (!sameBits(plane.projectionCentreZ, ProjectionCentreZ))
        wrong << QString("centre z %1, ProjectionCentreZ %2")
                     .arg(num(plane.projectionCentreZ), num(ProjectionCentreZ));
    return wrong.isEmpty() ? QString() : what + ": " + wrong.join("; ");
}

} // namespace

// Each test puts a cell into the model's global variables and works out the same cell through
// functions that return their result, then compares the two. The mismatch helpers read the globals
// at the moment they are called, so the model has to be set up first.
class TestStereogramModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void familyPlanesAsGlobals_data();
    void familyPlanesAsGlobals();
    void poleProjectionIsEqualAngle_data();
    void poleProjectionIsEqualAngle();
    void computeCrystalAsGlobals_data();
    void computeCrystalAsGlobals();
};

void TestStereogramModel::init()
{
    // Qt Test runs init() before every data row, so a value left in the globals by an earlier row
    // cannot make a comparison pass.
    zeroModel();
}

void TestStereogramModel::familyPlanesAsGlobals_data()
{
    QTest::addColumn<Cell>("cell");

    for (const NamedCell &c : NamedCells)
        QTest::addRow("%s", c.name) << c.cell;
    QTest::addRow("60,60,60 turned") << Cell{50, 50, 50, 60, 60, 60, 30, 45, 60};
    // No solid cell has these angles, since 20 + 20 is less than 160; the row asks only that both
    // computations treat them alike, bit for bit.
    QTest::addRow("20,20,160 turned") << Cell{20, 40, 60, 20, 20, 160, 359, 1, 180};
}

void TestStereogramModel::familyPlanesAsGlobals()
{
    QFETCH(Cell, cell);

    buildCell(cell);
    const CellCorners corners =
        constructCell(cell.parameters, cell.euler.phi1, cell.euler.Phi, cell.euler.phi2);
    MODEL_CHECK(cellMismatch(corners));
    for (int family = 1; family <= 3; ++family) {
        const std::vector<PlaneGeometry> planes = familyPlanes(corners, family);
        // QCOMPARE leaves the function on a mismatch, so planes[number - 1] below stays within the
        // vector. Families and planes count from 1 and the arrays from 0: family 3 reads
        // ExpectedPlaneCount[2].
        QCOMPARE(int(planes.size()), ExpectedPlaneCount[family - 1]);
        for (int number = 1; number <= ExpectedPlaneCount[family - 1]; ++number) {
            // The globals hold one plane at a time, so each selection is compared before the next
            // one overwrites it.
            selectPlane(family, number);
            MODEL_CHECK(planeMismatch(QString("family %1 plane %2").arg(family).arg(number),
                                      planes[number - 1]));
        }
    }
}

void TestStereogramModel::poleProjectionIsEqualAngle_data()
{
    // Same cells and same column name, which QFETCH(Cell, cell) in the test relies on.
    familyPlanesAsGlobals_data();
}

void TestStereogramModel::poleProjectionIsEqualAngle()
{
    QFETCH(Cell, cell);

    // The figure puts the model's pole where the 3-D view puts its projection, up
    // to the single-precision rounding of PoleProjection.
    buildCell(cell);
    for (int family = 1; family <= 3; ++family) {
        for (int number = 1; number <= ExpectedPlaneCount[family - 1]; ++number) {
            selectPlane(family, number);
            const Point2 p = projectDirection(Net::EqualAngle, toVec3(Pole), 100);
            MODEL_CHECK(vec2Mismatch(
                QString("family %1 plane %2, pole %3").arg(family).arg(number).arg(text(Pole)), p,
                toPoint2(PoleProjection)));
        }
    }
}

void TestStereogramModel::computeCrystalAsGlobals_data()
{
    QTest::addColumn<CrystalInputs>("inputs");

    // The family picks its own entry of numbers: family 2 with {8, 5, 6} means plane 5 of {110}.
    // The other two entries differ from it, so taking another family's number would select a
    // different plane.
    const auto designedInputs = [](CellParameters cell, EulerAngles euler, bool shown, int family,
                                   std::array<int, 3> numbers) {
        CrystalInputs in;
        in.cell = cell;
        in.euler = euler;
        in.showPlane = shown;
        in.family = family;
        in.numbers = numbers;
        return in;
    };
    // Cell, Euler angles, plane shown, family, plane numbers of {111}, {110}, {100}.
    QTest::addRow("defaults") << CrystalInputs{};
    QTest::addRow("{111} 7, turned, shown")
        << designedInputs({50, 50, 50, 90, 90, 90}, {30, 45, 60}, true, 1, {7, 3, 2});
    QTest::addRow("{110} 5, 60,60,60")
        << designedInputs({50, 50, 50, 60, 60, 60}, {0, 0, 0}, false, 2, {8, 5, 6});
    QTest::addRow("{100} 4, triclinic turned")
        << designedInputs({30, 45, 60, 70, 100, 115}, {30, 45, 60}, true, 3, {2, 1, 4});
    QTest::addRow("{110} 6, left-handed")
        << designedInputs({40, 60, 20, 160, 160, 160}, {10, 20, 30}, false, 2, {1, 6, 1});
}

void TestStereogramModel::computeCrystalAsGlobals()
{
    QFETCH(CrystalInputs, inputs);

    // As the handlers leave the model: inputs written, corners selected, cell built.
    writeInputs(inputs);
    SelectHklCorners();
    BuildCell(EulerFi1, EulerFI, EulerFi2);

    // If the inputs did not come back unchanged from the variables, the comparisons below would be
    // between two different crystals.
    QVERIFY(currentInputs() == inputs);
    const Crystal crystal = computeCrystal(inputs);
    QVERIFY(crystal.inputs == inputs);
    MODEL_CHECK(cellMismatch(crystal.corners));
    MODEL_CHECK(planeMismatch("selected plane", crystal.plane));
    // currentCrystal() takes no inputs, so this checks the route that starts from the model's
    // variables.
    MODEL_CHECK(planeMismatch("currentCrystal", currentCrystal().plane));
}

STEREON_TEST(TestStereogramModel, None);
#include "tst_stereogram_model.moc"
