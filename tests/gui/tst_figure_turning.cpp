// SPDX-License-Identifier: MIT
// Turning the crystal on the pole figure: a Ctrl+drag carries the pole under
// the pointer along with it, an Alt (or Ctrl+Shift) drag turns about the
// centre, the keys turn about the selected pole, and a pole or typed indices
// are put at the centre; the orientation is held exactly, the scroll bars
// show its nearest whole degrees and both views follow.
#include "GuiTest.h"
#include "StereogramTestSupport.h"

#include "model/Lattice.h"
#include "ui/CentreDialog.h"
#include "ui/OrientationDialog.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <cmath>

using namespace modeltest;

namespace
{

// The centre of the figure stands for this direction, so a pole is centred when its angle from Z
// is near zero.
constexpr Vec3 Z{0, 0, 1};

// Goes by the canvas layout of the moment, so the figure has to be shown at its size before points
// are converted.
QPointF PixelOf(Point2 p)
{
    return Figure()->canvasLayout().toPixel(p);
}

// The angle between u and v in degrees, exact for small angles too.
double AngleApart(Vec3 u, Vec3 v)
{
    // The arccos of a dot product loses its digits near 1: at 1e-4 degrees the cosine differs from
    // 1 by only about 1.5e-12. The arctangent keeps them, and needs no unit vectors since both
    // arguments scale alike. The result runs from 0 to 180 and has no sign.
    return degrees(std::atan2(norm(cross(u, v)), dot(u, v)));
}

// The turn that takes `before` to `after` about the unit `axis`, in degrees,
// anticlockwise seen from the axis' tip.
double TurnAbout(Vec3 axis, Vec3 before, Vec3 after)
{
    // Taking away the parts along the axis leaves both vectors in the plane across it, where the
    // signed angle is measured. With axis z, (1, 0, 1) and (0, 1, 1) become (1, 0, 0) and (0, 1,
    // 0), which gives +90. The axis must be a unit vector, and `before` must not lie along it, or
    // nothing is left to measure.
    const Vec3 p = before - dot(before, axis) * axis, q = after - dot(after, axis) * axis;
    return degrees(std::atan2(dot(axis, cross(p, q)), dot(p, q)));
}

// Matches the exact signs of the indices and the hemisphere, and passes over poles whose
// ref.family is 0 or more. The pointer leads into the scene's list, so look the pole up again
// after each turn instead of keeping it. Null when there is no such pole.
const FigurePole *PoleOf(Indices indices, bool upper = true)
{
    for (const FigurePole &pole : Figure()->scene().poles)
        if (pole.indices == indices && pole.upper == upper && pole.ref.family < 0)
            return &pole;
    return nullptr;
}

// A left-button drag on the figure from `from` to `to` (figure points) in
// `steps` moves, with `keys` held.
void DragFigure(Point2 from, Point2 to, Qt::KeyboardModifiers keys, int steps = 8)
{
    QWidget *canvas = Figure()->canvas();
    // sendEvent calls the handler directly, so each event has been dealt with before the next is
    // built and no event loop is needed.
    const auto send = [canvas, keys](QEvent::Type type, Point2 p, Qt::MouseButton button,
                                     Qt::MouseButtons buttons) {
        const QPointF at = PixelOf(p);
        QMouseEvent event(type, at, canvas->mapToGlobal(at), button, buttons, keys);
        QApplication::sendEvent(canvas, &event);
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    // Starts at 1 because the press already stood at `from`; the last move has t = 1 and lands on
    // `to`. A move carries NoButton as its cause with the left button among those held, as Qt
    // reports a drag.
    for (int k = 1; k <= steps; ++k) {
        const double t = double(k) / steps;
        send(QEvent::MouseMove, {from.x + t * (to.x - from.x), from.y + t * (to.y - from.y)},
             Qt::NoButton, Qt::LeftButton);
    }
    // The left button counts as already up in the release, so the held buttons are empty.
    send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

// The held orientation, the scroll bars and the views agree: the bars show
// the nearest whole degree of each held angle, and both views hold it.
QString OrientationShown()
{
    const EulerAngles e = Form1->crystalModel()->inputs().euler;
    const std::pair<QScrollBar *, double> bars[] = {
        {Form1->SBfi1, e.phi1}, {Form1->SBFI, e.Phi}, {Form1->SBfi2, e.phi2}};
    for (auto [bar, angle] : bars) {
        // The remainder brings a rounded 360 back to 0: 359.6 is shown as 0, while 54.7356 is
        // shown as 55.
        const int nearest = int(std::lround(angle)) % 360;
        if (bar->value() != nearest)
            return QStringLiteral("%1: expected %2 (the held %3), found %4")
                .arg(bar->objectName())
                .arg(nearest)
                .arg(angle)
                .arg(bar->value());
    }
    // Compared exactly and not within a tolerance: a view that took its angles from the
    // whole-degree bars would fail here.
    if (!(View()->crystal().inputs.euler == e) || !(Figure()->scene().euler == e))
        return QStringLiteral("a view does not hold the model's orientation");
    // An empty string means that all agree; otherwise the text names the first mismatch found.
    return {};
}

} // namespace

// Qt Test finds the private slots by name: initTestCase runs once, init before each test and each
// of its data rows, and a slot ending in _data fills the table for its namesake. The class is
// declared in a .cpp file, so the moc output has to be included at the end.
class TestFigureTurning : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void dragCarriesThePole_data();
    void dragCarriesThePole();
    void dragAboutTheCentre_data();
    void dragAboutTheCentre();
    void keysTurnAboutTheSelectedPole_data();
    void keysTurnAboutTheSelectedPole();
    void poleCentredFromItsMenu();
    void indicesCentredFromTheDialog();
    void badIndicesRefusedInTheDialog();
    void orientationDialogFromTheMenu();
};

void TestFigureTurning::initTestCase()
{
    // A failure here keeps Qt Test from running any of the tests.
    QVERIFY2(EnsureForms(), "the view painted no frame");
}

// Gives every row the same start, with no marks, the equal-angle net and opposite poles on, so
// that no test depends on what an earlier one left behind.
void TestFigureTurning::init()
{
    Figure()->hide();
    QVERIFY(ResetProgram());
    Figure()->clearMarks();
    Figure()->setNet(Net::EqualAngle);
    Figure()->setOppositePoles(true);
    ShowFigure();
}

// The targets are figure points and must lie inside the primitive circle, since the test projects
// them back to a direction.
void TestFigureTurning::dragCarriesThePole_data()
{
    QTest::addColumn<Net>("net");
    QTest::addColumn<Indices>("pole");
    QTest::addColumn<bool>("upper");
    QTest::addColumn<Point2>("to");
    QTest::newRow("(1 1 1) on the Wulff net")
        << Net::EqualAngle << Indices{1, 1, 1} << true << Point2{-20, 45};
    QTest::newRow("(1 1 1) on the Schmidt net to near the rim")
        << Net::EqualArea << Indices{1, 1, 1} << true << Point2{-80, -30};
    QTest::newRow("(-1 -1 -1) of the lower hemisphere")
        << Net::EqualAngle << Indices{-1, -1, -1} << false << Point2{10, -40};
}

// The pole grabbed ends within 1 degree of the direction under the pointer.
void TestFigureTurning::dragCarriesThePole()
{
    QFETCH(Net, net);
    QFETCH(Indices, pole);
    QFETCH(bool, upper);
    QFETCH(Point2, to);
    // The net and the orientation both decide where a pole is drawn, so they are set before its
    // place is looked up.
    Figure()->setNet(net);
    Form1->crystalModel()->setEuler({20, 35, 50}); // no pole over another
    const FigurePole *grabbed = PoleOf(pole, upper);
    QVERIFY2(grabbed, qPrintable(QStringLiteral("no pole %1").arg(indicesText(pole))));
    // The place is passed by value, so the drag keeps its starting point even when the scene
    // changes under way.
    DragFigure(grabbed->place, to, Qt::ControlModifier);

    const FigurePole *moved = PoleOf(pole, upper);
    QVERIFY2(moved, qPrintable(QStringLiteral("no pole %1 after the drag").arg(indicesText(pole))));
    Vec3 pointer = *unprojectUpper(net, to, PrimitiveRadius);
    // The projection back gives the upper direction for a point; the lower one drawn at the same
    // point has the same x and y and the opposite z.
    if (!upper)
        pointer.z = -pointer.z;
    const double off = AngleApart(toVec3(moved->pole), pointer);
    QVERIFY2(off <= 1, qPrintable(QStringLiteral("expected %1 under the pointer, found it %2 "
                                                 "degrees away")
                                      .arg(indicesText(pole))
                                      .arg(off)));
    const QString shown = OrientationShown();
    QVERIFY2(shown.isEmpty(), qPrintable(shown));
}

void TestFigureTurning::dragAboutTheCentre_data()
{
    QTest::addColumn<Qt::KeyboardModifiers>("keys");
    QTest::newRow("Alt") << Qt::KeyboardModifiers(Qt::AltModifier);
    QTest::newRow("Ctrl+Shift") << (Qt::ControlModifier | Qt::ShiftModifier);
}

// A quarter turn of the pointer about the centre, anticlockwise on the
// figure, is a turn of 90 degrees about z: phi1 grows by 90.
void TestFigureTurning::dragAboutTheCentre()
{
    QFETCH(Qt::KeyboardModifiers, keys);
    Form1->crystalModel()->setEuler({10, 30, 20});
    // The pointer follows the straight chord, (-5, 5) at a move, and comes as near as 42.4 to the
    // centre at (30, 30). Only its angle about the centre may count for the sum to be exactly 90,
    // taking phi1 from 10 to 100.
    DragFigure({60, 0}, {0, 60}, keys, 12);
    const EulerAngles e = Form1->crystalModel()->inputs().euler;
    const bool turned = std::fabs(e.phi1 - 100) < 1e-6 && std::fabs(e.Phi - 30) < 1e-6 &&
                        std::fabs(e.phi2 - 20) < 1e-6;
    QVERIFY2(turned, qPrintable(QStringLiteral("expected (100, 30, 20), found (%1, %2, %3)")
                                    .arg(e.phi1)
                                    .arg(e.Phi)
                                    .arg(e.phi2)));
}

// Left turns anticlockwise and Right clockwise; Shift cuts the step from 1 degree to 0.1.
void TestFigureTurning::keysTurnAboutTheSelectedPole_data()
{
    QTest::addColumn<Qt::KeyboardModifiers>("keys");
    QTest::addColumn<int>("key");
    QTest::addColumn<double>("turn"); // anticlockwise seen from the pole's tip
    const Qt::KeyboardModifiers ctrl(Qt::ControlModifier);
    const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    QTest::newRow("Ctrl+Left") << ctrl << int(Qt::Key_Left) << 1.0;
    QTest::newRow("Ctrl+Right") << ctrl << int(Qt::Key_Right) << -1.0;
    QTest::newRow("Ctrl+Shift+Left") << ctrlShift << int(Qt::Key_Left) << 0.1;
    QTest::newRow("Ctrl+Shift+Right") << ctrlShift << int(Qt::Key_Right) << -0.1;
}

void TestFigureTurning::keysTurnAboutTheSelectedPole()
{
    QFETCH(Qt::KeyboardModifiers, keys);
    QFETCH(int, key);
    QFETCH(double, turn);
    Form1->crystalModel()->setEuler({20, 35, 50});
    ClickCheckBox();
    const FigurePole *selected = Figure()->scene().selectedPole();
    QVERIFY2(selected, "expected a selected pole, found none");
    // The axis is read from the scene, so the test needn't know which pole is selected. It is a
    // copy, and serves after the key press as the old direction of that pole.
    const Vec3 axis = (1 / norm(toVec3(selected->pole))) * toVec3(selected->pole);
    // A second pole has to show the turn, as the selected one stays where it is.
    const Vec3 before = toVec3(PoleOf({1, -1, 1})->pole);

    Figure()->activateWindow();
    // The key is sent only once the figure's window is active; if it doesn't become so, the test
    // ends here.
    QVERIFY(QTest::qWaitForWindowActive(Figure()));
    QTest::keyClick(Figure(), Qt::Key(key), keys);

    const Vec3 after = toVec3(PoleOf({1, -1, 1})->pole);
    const double found = TurnAbout(axis, before, after);
    // The tolerance is a thousandth of the smallest step, so a wrong sign or the wrong step size
    // can't pass.
    QVERIFY2(
        std::fabs(found - turn) < 1e-4,
        qPrintable(QStringLiteral("expected a turn of %1 degrees, found %2").arg(turn).arg(found)));
    const double moved = AngleApart(toVec3(Figure()->scene().selectedPole()->pole), axis);
    QVERIFY2(moved < 1e-4,
             qPrintable(QStringLiteral("the selected pole moved by %1 degrees").arg(moved)));
    const QString shown = OrientationShown();
    QVERIFY2(shown.isEmpty(), qPrintable(shown));
}

// "Centre on (1 1 1)" from a pole's menu puts it at the centre: Phi becomes
// arccos(1 / sqrt 3) = 54.7356 degrees, which no whole degree reaches.
void TestFigureTurning::poleCentredFromItsMenu()
{
    const FigurePole *pole = PoleOf({1, 1, 1});
    QVERIFY(pole);
    QWidget *canvas = Figure()->canvas();
    // The event goes to the figure and not to its canvas, so the position is mapped into the
    // figure's coordinates.
    const QPoint at = canvas->mapTo(Figure(), PixelOf(pole->place).toPoint());
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, Figure()->mapToGlobal(at));
    QApplication::sendEvent(Figure(), &event);
    QAction *centre = nullptr;
    QMenu *shownMenu = nullptr;
    // The menu must open without blocking, as the test goes on to search for it. Only a visible
    // menu counts, so an action of the same name in a hidden one is passed over.
    for (QMenu *menu : Figure()->findChildren<QMenu *>())
        for (QAction *action : menu->actions())
            if (action->objectName() == QLatin1String("centreOnAction") && menu->isVisible()) {
                centre = action;
                shownMenu = menu;
            }
    QVERIFY2(centre, "expected a \"Centre on\" entry in the pole's menu, found none");
    QVERIFY2(centre->text().contains(QStringLiteral("(1 1 1)")), qPrintable(centre->text()));
    centre->trigger();
    // Triggering the action from code doesn't close the menu as a click would.
    shownMenu->close();

    const FigurePole *centred = PoleOf({1, 1, 1});
    const double off = AngleApart(toVec3(centred->pole), Z);
    QVERIFY2(off < 1e-4, qPrintable(QStringLiteral("expected (1 1 1) at the centre, found it %1 "
                                                   "degrees away")
                                        .arg(off)));
    const double Phi = Form1->crystalModel()->inputs().euler.Phi;
    QVERIFY2(std::fabs(Phi - degrees(std::acos(1 / Sqrt3))) < 1e-6,
             qPrintable(QStringLiteral("expected Phi = 54.7356, found %1").arg(Phi, 0, 'f', 6)));
    const QString shown = OrientationShown();
    QVERIFY2(shown.isEmpty(), qPrintable(shown));
}

// The dialog centres the pole of (1 1 0) with [0 0 1] to the right: measured
// in the cell the model then builds.
void TestFigureTurning::indicesCentredFromTheDialog()
{
    FigureAction("centreAction")->trigger();
    CentreDialog *dialog = Figure()->centring();
    QVERIFY(dialog->isVisible());
    dialog->findChild<QComboBox *>(QStringLiteral("kindBox"))->setCurrentIndex(1); // a plane
    dialog->findChild<QLineEdit *>(QStringLiteral("indicesEdit"))->setText(QStringLiteral("1 1 0"));
    // Commas here and spaces in the field above: both ways of separating the indices have to be
    // read.
    dialog->findChild<QLineEdit *>(QStringLiteral("rightEdit"))->setText(QStringLiteral("0,0,1"));
    dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();

    const Crystal crystal = Form1->crystalModel()->crystal();
    const EdgeVectors edges = edgeVectors(crystal.corners);
    // The normal of a plane comes from the reciprocal vectors and a direction from the cell edges.
    // [0 0 1] lies in (1 1 0), as 1*0 + 1*0 + 0*1 = 0, so both wishes can be met exactly.
    const Vec3 normal = planeNormal({1, 1, 0}, *reciprocalVectors(edges));
    const Vec3 right = directionVector({0, 0, 1}, edges);
    const double off = AngleApart(normal, Z);
    const double azimuth = degrees(std::atan2(right.y, right.x));
    QVERIFY2(off < 1e-4 && std::fabs(azimuth) < 1e-4,
             qPrintable(QStringLiteral("expected (1 1 0) at the centre and [0 0 1] at +x, found "
                                       "them %1 degrees off and at azimuth %2")
                            .arg(off)
                            .arg(azimuth)));
    dialog->close();
}

void TestFigureTurning::badIndicesRefusedInTheDialog()
{
    Form1->crystalModel()->setEuler({10, 20, 30});
    FigureAction("centreAction")->trigger();
    CentreDialog *dialog = Figure()->centring();
    auto *label = dialog->findChild<QLabel *>(QStringLiteral("messageLabel"));
    // Too few indices, no direction at all, four indices, and text that is no number.
    for (const char *typed : {"1 1", "0 0 0", "1 0 -1 0", "a b c"}) {
        dialog->findChild<QLineEdit *>(QStringLiteral("indicesEdit"))
            ->setText(QLatin1String(typed));
        // With the field for the right left empty, the indices are the only thing to refuse.
        dialog->findChild<QLineEdit *>(QStringLiteral("rightEdit"))->clear();
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        QVERIFY2(!label->text().isEmpty(),
                 qPrintable(QStringLiteral("expected a reason for \"%1\", found none").arg(typed)));
        // Exact equality: a refusal must leave the held angles untouched, not merely close.
        QCOMPARE(Form1->crystalModel()->inputs().euler, (EulerAngles{10, 20, 30}));
    }
    dialog->close();
}

// The figure's menu opens the orientation in four forms: it shows the held
// angles and what is applied there turns the crystal.
void TestFigureTurning::orientationDialogFromTheMenu()
{
    // The half degree tells the held angle from the scroll bar, which would show 13.
    Form1->crystalModel()->setEuler({12.5, 40, 300});
    FigureAction("orientationAction")->trigger();
    OrientationDialog *dialog = Figure()->orientation();
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->findChild<QLineEdit *>(QStringLiteral("phi1Edit"))->text(),
             QStringLiteral("12.5000"));
    // 120 degrees about [1 1 1]: Euler (90, 90, 0).
    const char *const q[] = {"0.5", "0.5", "0.5", "0.5"};
    for (int k = 0; k < 4; ++k) {
        QLineEdit *edit = dialog->findChild<QLineEdit *>(QStringLiteral("q%1Edit").arg(k));
        // Selecting the old text first makes the typed keys replace it instead of adding to it.
        edit->selectAll();
        QTest::keyClicks(edit, QLatin1String(q[k]));
    }
    dialog->findChild<QPushButton *>(QStringLiteral("quaternionApplyButton"))->click();
    const EulerAngles e = Form1->crystalModel()->inputs().euler;
    // An angle phi2 just below 360 is the same as 0; the remainder maps 359.9999999999 to about
    // -1e-10, which passes.
    QVERIFY2(std::fabs(e.phi1 - 90) < 1e-9 && std::fabs(e.Phi - 90) < 1e-9 &&
                 std::fabs(std::remainder(e.phi2, 360)) < 1e-9,
             qPrintable(QStringLiteral("expected (90, 90, 0), found (%1, %2, %3)")
                            .arg(e.phi1)
                            .arg(e.Phi)
                            .arg(e.phi2)));
    const QString shown = OrientationShown();
    QVERIFY2(shown.isEmpty(), qPrintable(shown));
    dialog->close();
}

STEREON_TEST(TestFigureTurning, Program);
#include "tst_figure_turning.moc"
