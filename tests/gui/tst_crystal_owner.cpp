// SPDX-License-Identifier: MIT
// The window's crystal as one owner holds it: the controls follow a change made
// elsewhere without running their handlers, Euler angles are held as given (the
// scroll bars show their nearest whole degree), the exact cell is chosen from
// either menu and both follow, and angles of no real cell are named in both
// languages: drawn anyway by the designed construction, not at all by the exact one.
#include "GuiTest.h"

#include <QLabel>

using namespace modeltest;

namespace
{

QAction *ViewExactCell()
{
    return Form1->findChild<QAction *>(QStringLiteral("exactCellAction"));
}

CrystalInputs Inputs()
{
    return Form1->crystalModel()->inputs();
}

void SetCell(const CellParameters &cell)
{
    Form1->crystalModel()->setCell(cell);
}

// Whether `image` holds a pixel of `colour` (within 12 levels) in `area`.
bool Holds(const QImage &image, const QRect &area, const QColor &colour)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (Near(image.pixelColor(x, y), colour, 12))
                return true;
    return false;
}

const CellParameters NoRealCell{40, 40, 40, 20, 20, 160}; // gamma too large

} // namespace

class TestCrystalOwner : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void controlsFollowChangesMadeElsewhere();
    void heldEulerAnglesShownToTheNearestDegree_data();
    void heldEulerAnglesShownToTheNearestDegree();
    void scrollBarSetsOneAngleAndKeepsTheOthers();
    void resetGivesWholeZeroes();
    void exactCellFromEitherMenu_data();
    void exactCellFromEitherMenu();
    void exactCellShownInTheReadout();
    void noRealCellDesigned_data();
    void noRealCellDesigned();
    void noRealCellExact_data();
    void noRealCellExact();
};

void TestCrystalOwner::init()
{
    QVERIFY2(EnsureForms(), "the view painted no frame");
    QVERIFY(ResetProgram());
}

void TestCrystalOwner::cleanup()
{
    Figure()->hide();
}

// A change made elsewhere (a menu, the figure, the command line) moves the
// controls and their labels, and runs none of their handlers: one change only.
void TestCrystalOwner::controlsFollowChangesMadeElsewhere()
{
    QSignalSpy changes(Form1->crystalModel(), &CrystalModel::changed);
    CrystalInputs in;
    in.cell = {30, 45, 60, 70, 100, 120};
    in.euler = {10, 20, 30};
    in.showPlane = true;
    in.family = 2;
    in.setPlaneOf(2, 5);
    Form1->crystalModel()->setInputs(in);
    QCOMPARE(changes.count(), 1);
    const int expected[] = {30, 45, 60, 70, 100, 120, 10, 20, 30};
    for (int k = 0; k < BarCount; ++k) {
        QCOMPARE(BarWidget(k)->value(), expected[k]);
        QCOMPARE(BarLabel(k)->text(), QString::number(expected[k]));
    }
    QVERIFY(Form1->CBhkl_visible->isChecked());
    QVERIFY(Form1->RGhkl->isEnabled() && Form1->TBhkl->isEnabled() && Form1->Lhkl->isEnabled());
    QCOMPARE(Form1->ItemIndex(), 1);
    QCOMPARE(Form1->TBhkl->maximum(), 6);
    QCOMPARE(Form1->TBhkl->value(), 5);
    QCOMPARE(Form1->Lhkl->text(), QStringLiteral("5"));
    QVERIFY(Inputs() == in);
    QCOMPARE(EdgeB, 45.0f); // the program-wide variables hold what the owner holds
    QCOMPARE(int(HklNumber110), 5);
}

void TestCrystalOwner::heldEulerAnglesShownToTheNearestDegree_data()
{
    QTest::addColumn<EulerAngles>("euler");
    QTest::addColumn<QList<int>>("shown");
    QTest::newRow("[111] at the centre") << EulerAngles{0, 54.7356, 45} << QList<int>{0, 55, 45};
    QTest::newRow("halves round up") << EulerAngles{10.5, 0.4999, 20.5} << QList<int>{11, 0, 21};
    QTest::newRow("just below 360 shows 0") << EulerAngles{359.6, 1, 2} << QList<int>{0, 1, 2};
}

void TestCrystalOwner::heldEulerAnglesShownToTheNearestDegree()
{
    QFETCH(EulerAngles, euler);
    QFETCH(QList<int>, shown);
    Form1->crystalModel()->setEuler(euler);
    for (int k = 0; k < 3; ++k) {
        QCOMPARE(BarWidget(6 + k)->value(), shown[k]);
        QCOMPARE(BarLabel(6 + k)->text(), QString::number(shown[k]));
    }
    QVERIFY(Inputs().euler == euler); // showing it changed nothing
}

// Moving one Euler bar sets that angle to its whole number and leaves the
// other two as they are held.
void TestCrystalOwner::scrollBarSetsOneAngleAndKeepsTheOthers()
{
    Form1->crystalModel()->setEuler({12.25, 54.7356, 45.5});
    QTest::mouseClick(Form1->SBfi1, Qt::LeftButton, {},
                      SliderPart(Form1->SBfi1, QStyle::SC_ScrollBarAddLine).center());
    QCOMPARE(Form1->SBfi1->value(), 13);
    const EulerAngles held = Inputs().euler;
    QCOMPARE(held.phi1, 13.0);
    QCOMPARE(held.Phi, 54.7356);
    QCOMPARE(held.phi2, 45.5);
}

// A reset leaves every angle at the value its bar shows, also an angle held a
// fraction away from it.
void TestCrystalOwner::resetGivesWholeZeroes()
{
    Form1->crystalModel()->setEuler({0.3, 54.7356, 0});
    QCOMPARE(Form1->SBfi1->value(), 0);
    QTest::mouseClick(Form1->Button5, Qt::LeftButton);
    QVERIFY(Inputs().euler == EulerAngles{});
    MODEL_CHECK(
        vecMismatch("corner 2", toVec3(Form1->crystalModel()->crystal().corners[2]), {0, 50, 0}));
    QCOMPARE(Form1->SBFI->value(), 0);
}

void TestCrystalOwner::exactCellFromEitherMenu_data()
{
    QTest::addColumn<bool>("fromFigure");
    QTest::newRow("the 3-D view's menu") << false;
    QTest::newRow("the figure's menu") << true;
}

// The entry switches the construction, and both entries show the one in force.
void TestCrystalOwner::exactCellFromEitherMenu()
{
    QFETCH(bool, fromFigure);
    ShowFigure();
    QAction *entry = fromFigure ? FigureAction("exactCellAction") : ViewExactCell();
    QAction *other = fromFigure ? ViewExactCell() : FigureAction("exactCellAction");
    QVERIFY(entry && other);
    QVERIFY(!entry->isChecked() && !other->isChecked());
    entry->trigger();
    QCOMPARE(Inputs().construction, Construction::Exact);
    QVERIFY(entry->isChecked() && other->isChecked());
    other->trigger();
    QCOMPARE(Inputs().construction, Construction::Designed);
    QVERIFY(!entry->isChecked() && !other->isChecked());
    QCOMPARE(entry->text(), QStringLiteral("Komórka dokładna")); // "Exact cell" in Polish
}

// The readout names the construction, and the cell as drawn is the one set:
// 60/75/110 exactly, where the designed construction draws about 61.8/78.3/107.1.
void TestCrystalOwner::exactCellShownInTheReadout()
{
    ShowFigure();
    SetCell({40, 50, 60, 60, 75, 110});
    QVERIFY2(LabelText("cellLabel").contains(QStringLiteral("α = 61.8°, β = 78.3°, γ = 107.1°")),
             qPrintable(LabelText("cellLabel")));
    Form1->crystalModel()->setConstruction(Construction::Exact);
    const QString cell = LabelText("cellLabel");
    QVERIFY2(cell.startsWith(QStringLiteral("Komórka dokładna: a = 40.0, b = 50.0, c = 60.0; "
                                            "α = 60.0°, β = 75.0°, γ = 110.0°")),
             qPrintable(cell));
    Form1->crystalModel()->setEuler({0, 54.7356, 45});
    QCOMPARE(LabelText("orientationLabel"),
             QStringLiteral("Kąty Eulera: φ1 = 0.00°, Φ = 54.74°, φ2 = 45.00°"));
}

void TestCrystalOwner::noRealCellDesigned_data()
{
    QTest::addColumn<bool>("english");
    QTest::newRow("Polish") << false;
    QTest::newRow("English") << true;
}

// The designed construction draws a cell for any angles; the readout says in
// one line that no real cell has them, and shows the cell as drawn.
void TestCrystalOwner::noRealCellDesigned()
{
    QFETCH(bool, english);
    ShowFigure();
    if (english)
        ClickLanguage();
    SetCell(NoRealCell);
    auto *condition = Figure()->findChild<QLabel *>(QStringLiteral("conditionLabel"));
    QVERIFY(condition->isVisible());
    QCOMPARE(condition->text(), english ? QStringLiteral("No real cell has these angles: γ must "
                                                         "be less than α + β.")
                                        : QStringLiteral("Żadna rzeczywista komórka nie ma "
                                                         "takich kątów: γ musi być mniejszy niż "
                                                         "α + β."));
    QVERIFY(!Figure()->scene().poles.empty());
    QVERIFY(View()->message().isEmpty());
    SetCell({});
    QVERIFY(!condition->isVisible());
}

void TestCrystalOwner::noRealCellExact_data()
{
    noRealCellDesigned_data();
}

// With the exact cell nothing of a cell that is not real is drawn: the 3-D view
// shows no corner and says why over the scene, the figure has no pole, and the
// readout names the broken condition.
void TestCrystalOwner::noRealCellExact()
{
    QFETCH(bool, english);
    ShowFigure();
    if (english)
        ClickLanguage();
    Form1->crystalModel()->setConstruction(Construction::Exact);
    Form1->crystalModel()->setShowPlane(true);
    const QPointF farCorner = AtStartCamera(50, 50, 50);
    QString message;
    QVERIFY2(ColourNear(Frame(), farCorner, Red, 2, 0, message), qPrintable(message));
    SetCell({50, 50, 50, 160, 116, 140}); // the three angles sum to more than 360
    const QString condition = english ? QStringLiteral("α + β + γ must be less than 360°")
                                      : QStringLiteral("α + β + γ musi być mniejsza niż 360°");
    QVERIFY2(View()->message().contains(condition), qPrintable(View()->message()));
    QVERIFY2(LabelText("conditionLabel").contains(condition),
             qPrintable(LabelText("conditionLabel")));
    QVERIFY(Figure()->scene().poles.empty());
    QVERIFY(!Figure()->scene().selectedPole());

    const QImage frame = Frame();
    // No corner marker where the cube's was, no pole, and the message's light text
    // in the middle.
    QVERIFY2(!ColourNear(frame, farCorner, Red, 2, 0, message), "a corner marker is drawn");
    QVERIFY2(!Holds(frame, frame.rect(), Yellow), "a pole is drawn");
    QVERIFY2(Holds(frame, QRect(40, 200, 420, 100), QColor(255, 230, 120)),
             "no message in the middle of the view");
    // A real cell is drawn again, and the message goes.
    SetCell({});
    QVERIFY(View()->message().isEmpty());
    QVERIFY2(ColourNear(Frame(), farCorner, Red, 2, 0, message), qPrintable(message));
}

STEREON_TEST(TestCrystalOwner, Program);
#include "tst_crystal_owner.moc"
