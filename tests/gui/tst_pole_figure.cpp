// SPDX-License-Identifier: MIT
// The pole-figure window beside the real main window: F2 and the view's menu
// open and close it without touching the main window, it follows every
// control and the language at once, a click on a pole selects its plane as
// the track bar would, Shift+click measures, the cursor reads its direction,
// the net switches, and the figure is saved and copied.
#include "FigureTestSupport.h"
#include "GuiTest.h"

#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>

#include <cmath>

using namespace modeltest;

namespace
{

QPoint PixelOf(Point2 p)
{
    return Figure()->canvasLayout().toPixel(p).toPoint();
}

void ClickFigure(Point2 p, Qt::KeyboardModifiers modifiers = {})
{
    QTest::mouseClick(Figure()->canvas(), Qt::LeftButton, modifiers, PixelOf(p));
}

// Everything of the main window the figure must leave alone.
struct MainLook {
    QRect frame;
    bool enabled = false, active = false;
    QStringList texts;
    QList<int> values;
    QList<float> model;

    bool operator==(const MainLook &) const = default;
};

MainLook LookOfMain()
{
    MainLook look;
    look.frame = Form1->frameGeometry();
    look.enabled = Form1->isEnabled();
    look.active = Form1->isActiveWindow();
    for (QWidget *w : Form1->findChildren<QWidget *>())
        if (!w->objectName().isEmpty())
            look.texts << w->objectName() + QLatin1Char('=') + TextOf(w) +
                              (w->isEnabled() ? QLatin1String("") : QLatin1String(" (off)"));
    for (QAbstractSlider *s : Form1->findChildren<QAbstractSlider *>())
        look.values << s->value();
    look.model = {EdgeA,  AngleAlfa, EulerFi1,       Pole.x,
                  Pole.y, Pole.z,    float(ShowHkl), float(HklFamily)};
    return look;
}

} // namespace

class TestPoleFigure : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void f2OpensBesideAndCloses();
    void mainWindowUntouched();
    void viewMenuEntryFirst();
    void figureMenuEntries_data();
    void figureMenuEntries();
    void hemisphereFromTheMenu_data();
    void hemisphereFromTheMenu();
    void titleAndReadoutInBothLanguages_data();
    void titleAndReadoutInBothLanguages();
    void clickSelectsAPlane_data();
    void clickSelectsAPlane();
    void addedFamilysPoleShownIn3D();
    void radioGroupReturnsToTheDesignedPlane();
    void directionOfThePlaneInBothViews();
    void shiftClickMeasures();
    void cursorReadsItsDirection_data();
    void cursorReadsItsDirection();
    void hoverNamesThePoles_data();
    void hoverNamesThePoles();
    void followsTheScrollBarsLive();
    void pathClearedByFamilyAndEsc();
    void schmidtNetFromTheMenu();
    void arrowKeysStillTurnTheCamera();
    void savedAndCopied();
    void failedSaveSaysWhy();
};

void TestPoleFigure::initTestCase()
{
    QVERIFY2(EnsureForms(), "the view painted no frame");
    QVERIFY(Figure());
    QVERIFY(!Figure()->parent());
    QVERIFY(!Figure()->isVisible());
}

// The figure hidden with its start options, the program as it starts.
void TestPoleFigure::init()
{
    Figure()->hide();
    QVERIFY(ResetProgram());
    Figure()->clearMarks(); // the path outlives the window
    Figure()->setNet(Net::EqualAngle);
    Figure()->setOppositePoles(true);
}

// F2 on the main window shows the figure inside the screen and clear of the
// control panel (and of the 3-D view where the screen's width holds both, as
// CTest also checks on a 1280 x 720 screen and at twice the pixels on a
// 1920 x 1080 one); F2 on the figure, or again on the main window, hides it.
void TestPoleFigure::f2OpensBesideAndCloses()
{
    QAction *action = Form1->findChild<QAction *>(QStringLiteral("poleFigureAction"));
    QVERIFY(action);
    QVERIFY(!action->isChecked());
    PressF2(Form1);
    QVERIFY(Figure()->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(Figure()));
    QVERIFY(action->isChecked());
    const QRect frame = Figure()->frameGeometry();
    QVERIFY2(Form1->screen()->availableGeometry().contains(frame),
             qPrintable(QStringLiteral("the figure at %1, %2 %3 x %4 leaves the screen")
                            .arg(frame.x())
                            .arg(frame.y())
                            .arg(frame.width())
                            .arg(frame.height())));
    const QRect panel(Form1->mapToGlobal(QPoint(500, 0)), QSize(256, 501));
    QVERIFY2(!frame.intersects(panel), "the figure covers the control panel");
    // Where the screen's width holds both windows (the figure at least 320
    // pixels wide, 8 apart), the figure is not over the 3-D view either and
    // the main window is wholly on the screen; elsewhere the figure's readout
    // says how to reach the presentation.
    const QRect view(Form1->mapToGlobal(QPoint(0, 0)), QSize(500, 500));
    const QRect available = Form1->screen()->availableGeometry();
    const bool roomForBoth = available.width() >= Form1->frameGeometry().width() + 8 + 320;
    const auto *hint = Figure()->findChild<QLabel *>(QStringLiteral("presentationLabel"));
    QVERIFY(hint);
    QCOMPARE(hint->isVisible(), !roomForBoth);
    if (roomForBoth) {
        QVERIFY2(!frame.intersects(view), "the figure covers the 3-D view");
        QVERIFY2(available.contains(Form1->frameGeometry()), "the main window leaves the screen");
    } else {
        QVERIFY2(hint->text().contains(QStringLiteral("F11")), qPrintable(hint->text()));
    }
    QCOMPARE(Figure()->windowTitle(), figuretest::figureTitle(false));

    Figure()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Figure()));
    PressF2(Figure());
    QVERIFY(!Figure()->isVisible());
    QVERIFY(!action->isChecked());

    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    PressF2(Form1);
    QVERIFY(Figure()->isVisible());
    PressF2(Form1);
    QVERIFY(!Figure()->isVisible());
    QVERIFY(!action->isChecked());
}

// Opening, using and closing the figure changes nothing of the main window but
// what the chosen plane changes.
void TestPoleFigure::mainWindowUntouched()
{
    const MainLook before = LookOfMain();
    ShowFigure();
    Figure()->setNet(Net::EqualArea);
    Figure()->clearMarks();
    Figure()->setOppositePoles(false);
    QTest::mouseMove(Figure()->canvas(), PixelOf({0, 0}));
    PressF2(Form1);
    QVERIFY(!Figure()->isVisible());
    QCOMPARE(LookOfMain(), before);
}

void TestPoleFigure::viewMenuEntryFirst()
{
    QAction *action = Form1->viewMenu->actions().value(0);
    QVERIFY(action);
    QCOMPARE(action->objectName(), QStringLiteral("poleFigureAction"));
    QCOMPARE(action->shortcut(), QKeySequence(Qt::Key_F2));
    QCOMPARE(action->text(), figuretest::figureTitle(false));
    ClickLanguage();
    QCOMPARE(action->text(), figuretest::figureTitle(true));
    action->trigger();
    QVERIFY(Figure()->isVisible());
    QCOMPARE(Figure()->windowTitle(), figuretest::figureTitle(true));
    action->trigger();
    QVERIFY(!Figure()->isVisible());
}

void TestPoleFigure::figureMenuEntries_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("polish");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QKeySequence>("keys");
    QTest::newRow("Wulff") << "wulffAction"
                           << "Siatka Wulffa (równokątna)"
                           << "Wulff net (equal-angle)" << QKeySequence();
    QTest::newRow("Schmidt") << "schmidtAction"
                             << "Siatka Schmidta (równopolowa)"
                             << "Schmidt net (equal-area)" << QKeySequence();
    QTest::newRow("opposite") << "oppositeAction"
                              << "Przeciwne końce normalnych"
                              << "Opposite ends of the normals" << QKeySequence();
    QTest::newRow("clear") << "clearAction"
                           << "Wyczyść drogę i pomiar"
                           << "Clear path and measurement" << QKeySequence(Qt::Key_Escape);
    QTest::newRow("copy") << "copyAction"
                          << "Kopiuj"
                          << "Copy" << QKeySequence(QKeySequence::Copy);
    QTest::newRow("save") << "saveAction"
                          << "Zapisz jako…"
                          << "Save as…" << QKeySequence(QKeySequence::Save);
    QTest::newRow("close") << "closeAction"
                           << "Zamknij"
                           << "Close" << QKeySequence(Qt::Key_F2);
}

// The figure's own menu: each entry in both languages with its shortcut shown.
void TestPoleFigure::figureMenuEntries()
{
    QFETCH(QString, action);
    QFETCH(QString, polish);
    QFETCH(QString, english);
    QFETCH(QKeySequence, keys);
    QAction *a = FigureAction(qPrintable(action));
    QVERIFY(a);
    const auto *menu = Figure()->findChild<QMenu *>(QStringLiteral("figureMenu"));
    QVERIFY(menu && menu->actions().contains(a));
    QCOMPARE(a->text(), polish);
    QCOMPARE(a->shortcut(), keys);
    ClickLanguage();
    QCOMPARE(a->text(), english);
}

void TestPoleFigure::hemisphereFromTheMenu_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("hemisphere"); // Hemisphere
    QTest::addColumn<int>("upper");      // poles above the equator drawn
    QTest::addColumn<int>("lower");      // and below
    // The start cube's {111} poles with their opposite ends: four at z = 1/sqrt 3, four
    // at -1/sqrt 3; the selected (1 1 1) lies above.
    QTest::newRow("upper") << "upperHemisphereAction" << int(Hemisphere::Upper) << 4 << 0;
    QTest::newRow("lower, with the selected pole")
        << "lowerHemisphereAction" << int(Hemisphere::Lower) << 1 << 4;
    QTest::newRow("both") << "bothHemispheresAction" << int(Hemisphere::Both) << 4 << 4;
}

// The figure's menu shows one hemisphere or both: the figure keeps the poles of
// that hemisphere and the selected one, and the lecture's state keeps the choice.
void TestPoleFigure::hemisphereFromTheMenu()
{
    QFETCH(QString, action);
    QFETCH(int, hemisphere);
    QFETCH(int, upper);
    QFETCH(int, lower);
    ShowFigure();
    auto *a = Figure()->findChild<QAction *>(action);
    QVERIFY(a);
    a->trigger();
    QVERIFY(a->isChecked());
    QCOMPARE(int(Figure()->options().hemisphere), hemisphere);
    QCOMPARE(int(Form1->state().hemisphere), hemisphere);
    const std::vector<FigurePole> &poles = Figure()->scene().poles;
    QCOMPARE(int(std::count_if(poles.begin(), poles.end(),
                               [](const FigurePole &p) { return p.pole.z > 0; })),
             upper);
    QCOMPARE(int(std::count_if(poles.begin(), poles.end(),
                               [](const FigurePole &p) { return p.pole.z < 0; })),
             lower);
    Figure()->setHemisphere(Hemisphere::Both);
}

void TestPoleFigure::titleAndReadoutInBothLanguages_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("plane");
    QTest::addColumn<QString>("pole");
    QTest::addColumn<QString>("cell");
    QTest::newRow("Polish") << false << figuretest::figureTitle(false)
                            << "Płaszczyzna {111} nr 1: biegun (1 1 1), górna półkula"
                            << "θ = 54.7°, azymut = 45.0°; rzut X = 36.6, Y = 36.6"
                            << "Komórka: a = 50.0, b = 50.0, c = 50.0; α = 90.0°, β = 90.0°, "
                               "γ = 90.0°";
    QTest::newRow("English") << true << figuretest::figureTitle(true)
                             << "Plane {111} no. 1: pole (1 1 1), upper hemisphere"
                             << "θ = 54.7°, azimuth = 45.0°; projection X = 36.6, Y = 36.6"
                             << "Cell as drawn: a = 50.0, b = 50.0, c = 50.0; α = 90.0°, "
                                "β = 90.0°, γ = 90.0°";
}

void TestPoleFigure::titleAndReadoutInBothLanguages()
{
    QFETCH(bool, english);
    QFETCH(QString, title);
    QFETCH(QString, plane);
    QFETCH(QString, pole);
    QFETCH(QString, cell);
    ShowFigure();
    if (english)
        ClickLanguage();
    QCOMPARE(Figure()->windowTitle(), title);
    QCOMPARE(LabelText("planeLabel"), plane);
    QCOMPARE(LabelText("poleLabel"), pole);
    QCOMPARE(LabelText("cellLabel"), cell);
}

void TestPoleFigure::clickSelectsAPlane_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("from");   // the plane selected before the click
    QTest::addColumn<bool>("shown"); // the plane shown before the click
    QTest::addColumn<Point2>("at");
    QTest::addColumn<int>("plane");
    QTest::addColumn<QString>("indices");
    QTest::newRow("{111}, hidden: (-1 -1 1)")
        << 1 << 1 << false << Point2{-R, -R} << 2 << "(−1 −1 1)";
    QTest::newRow("{111}, shown: (1 -1 1)") << 1 << 5 << true << Point2{R, -R} << 3 << "(1 −1 1)";
    QTest::newRow("{111}: the lower pole under the selected (1 1 1)")
        << 1 << 1 << true << Point2{R, R} << 6 << "(1 1 −1)";
    QTest::newRow("{110}: (1 1 0), the other end of plane 1's normal")
        << 2 << 3 << true << Point2{Q, Q} << 1 << "(−1 −1 0)";
    QTest::newRow("{100}, hidden: (1 0 0)") << 3 << 6 << false << Point2{100, 0} << 4 << "(1 0 0)";
}

// A click on a pole selects its plane as the track bar would: the track bar,
// its label, the model and the figure follow, and a hidden plane is shown
// through the check box's own handler.
void TestPoleFigure::clickSelectsAPlane()
{
    QFETCH(int, family);
    QFETCH(int, from);
    QFETCH(bool, shown);
    QFETCH(Point2, at);
    QFETCH(int, plane);
    QFETCH(QString, indices);
    ClickCheckBox();
    ClickItem(FamilyItem(family));
    Form1->TBhkl->setValue(from);
    if (!shown)
        ClickCheckBox();
    QCOMPARE(ShowHkl, shown);
    QCOMPARE(currentInputs().plane(), from);
    ShowFigure();
    ClickFigure(at);
    QVERIFY(ShowHkl);
    QVERIFY(Form1->CBhkl_visible->isChecked());
    QVERIFY(Form1->RGhkl->isEnabled() && Form1->TBhkl->isEnabled());
    QCOMPARE(Form1->TBhkl->value(), plane);
    QCOMPARE(Form1->Lhkl->text(), QString::number(plane));
    QCOMPARE(int(HklFamily), family);
    QCOMPARE(currentInputs().plane(), plane);
    QCOMPARE(Figure()->scene().number, plane);
    QVERIFY(LabelText("planeLabel").contains(indices));
    QCOMPARE(Figure()->scene().selectedPole()->place.x, double(PoleProjection.x));
    QCOMPARE(Figure()->scene().selectedPole()->place.y, double(PoleProjection.y));
}

// The bottom face w = 0 of the start cube, as the view shows it: inside its
// corners (shrunk), the pixels where the face lies in the disk's plane.
int FaceInDiskPixels(const QImage &frame)
{
    const QColor faceOverBlack = Over(0, 0.7, 0.7, Black);
    const QColor diskOverFace = Over(0.7, 0, 0.7, faceOverBlack);
    const QColor faceOverDisk = Over(0, 0.7, 0.7, DiskTint);
    const QPointF corners[] = {AtStartCamera(0, 0, 0), AtStartCamera(50, 0, 0),
                               AtStartCamera(50, 50, 0), AtStartCamera(0, 50, 0)};
    QPointF centre;
    for (const QPointF &c : corners)
        centre += c / 4.0;
    int blended = 0;
    for (const QPointF &c : corners)
        for (double t = 0.1; t <= 0.8; t += 0.1) {
            const QColor found = frame.pixelColor((centre + (c - centre) * t).toPoint());
            blended += Near(found, diskOverFace, 3) || Near(found, faceOverDisk, 3);
        }
    return blended;
}

// A family {1 0 0} added: the centre of the figure holds (0 0 1) above and
// (0 0 -1) below; the second click there chooses (0 0 -1), whose section is the
// cube's bottom face, drawn in 3-D in the disk's plane with its pole at the
// south pole; the readout names it. The plane was hidden: the click shows it.
void TestPoleFigure::addedFamilysPoleShownIn3D()
{
    Form1->crystalModel()->setFamilies({{PoleKind::Plane, {1, 0, 0}, std::nullopt, true}});
    ShowFigure();
    QCOMPARE(FaceInDiskPixels(Frame()), 0);
    ClickFigure({0, 0});
    ClickFigure({0, 0});
    QVERIFY(Form1->CBhkl_visible->isChecked());
    const std::optional<PoleChoice> chosen = Form1->crystalModel()->inputs().chosen;
    QVERIFY(chosen);
    QCOMPARE(chosen->family, 0);
    const Crystal &crystal = Form1->crystalModel()->crystal();
    QVERIFY(crystal.chosen);
    MODEL_CHECK(vecMismatch("chosen pole", toVec3(crystal.chosen->pole), {0, 0, -100}));
    const QImage frame = Frame();
    QVERIFY2(FaceInDiskPixels(frame) >= 28,
             qPrintable(QStringLiteral("%1 of 32 pixels of the bottom face show it in the disk")
                            .arg(FaceInDiskPixels(frame))));
    QString message;
    QVERIFY2(ColourNear(frame, AtStartCamera(0, 0, -100), Yellow, 2, 0, message),
             qPrintable(message));
    QVERIFY2(!ColourNear(frame, AtStartCamera(P, P, P), Yellow, 2, 0, message),
             "the designed plane's pole is still drawn");
    QCOMPARE(LabelText("planeLabel"),
             QStringLiteral("Płaszczyzna (0 0 −1) z rodziny {1 0 0}: dolna półkula"));
}

// After a pole of an added family, the radio group and the track bar bring
// back the designed plane.
void TestPoleFigure::radioGroupReturnsToTheDesignedPlane()
{
    Form1->crystalModel()->setFamilies({{PoleKind::Plane, {1, 0, 0}, std::nullopt, true}});
    ShowFigure();
    ClickFigure({0, 0});
    QVERIFY(Form1->crystalModel()->inputs().chosen);
    ClickItem(FamilyItem(2));
    QVERIFY(!Form1->crystalModel()->inputs().chosen);
    QCOMPARE(Figure()->scene().selectedPole()->ref, (PoleRef{1, false}));
    ClickFigure({0, 0});
    QVERIFY(Form1->crystalModel()->inputs().chosen);
    Form1->TBhkl->setValue(3);
    QVERIFY(!Form1->crystalModel()->inputs().chosen);
}

// "Direction of the selected plane" from the figure's menu: in a monoclinic
// cell the direction [1 1 1] leaves the pole of (1 1 1); the 3-D view draws it
// (orange, at u a + v b + w c on the sphere) and the figure marks it with the
// angle in the readout.
void TestPoleFigure::directionOfThePlaneInBothViews()
{
    Form1->crystalModel()->setCell({40, 50, 60, 90, 100, 90});
    ClickCheckBox();
    ShowFigure();
    FigureAction("companionAction")->trigger();
    QVERIFY(Form1->crystalModel()->inputs().companion);
    const Crystal &crystal = Form1->crystalModel()->crystal();
    const Vec3 direction =
        toVec3(crystal.corners[0]) + toVec3(crystal.corners[2]) + toVec3(crystal.corners[6]);
    const Vec3 onSphere = (100 / length(direction)) * direction;
    QString message;
    QVERIFY2(ColourNear(Frame(), AtStartCamera(onSphere.x, onSphere.y, onSphere.z),
                        QColor(255, 140, 0), 2, 3, message),
             qPrintable(message));
    QVERIFY(Figure()->scene().companion);
    QCOMPARE(Figure()->scene().companion->pole.indices, (Indices{1, 1, 1}));
    QVERIFY2(
        LabelText("companionLabel").startsWith(QStringLiteral("Kąt między (1 1 1) a [1 1 1]: ")),
        qPrintable(LabelText("companionLabel")));
    FigureAction("companionAction")->trigger();
    QVERIFY(!Form1->crystalModel()->inputs().companion);
    QVERIFY(!Figure()->scene().companion);
}

// Shift+click on (1 -1 1) with (1 1 1) selected: 70.53 degrees, zone axis
// [1 0 -1] up to sign; Esc clears it.
void TestPoleFigure::shiftClickMeasures()
{
    ShowFigure();
    ClickFigure({R, -R}, Qt::ShiftModifier);
    QCOMPARE(Form1->TBhkl->value(), 1); // measuring selects nothing
    QVERIFY(Figure()->scene().measurement);
    const QString text = LabelText("measureLabel");
    QVERIFY2(text.contains(QStringLiteral("70.53°")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("[1 0 −1]")) || text.contains(QStringLiteral("[−1 0 1]")),
             qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("(1 1 1)")) && text.contains(QStringLiteral("(1 −1 1)")));
    ClickLanguage();
    QVERIFY(LabelText("measureLabel").contains(QStringLiteral("zone axis")));

    Figure()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Figure()));
    QTest::keyClick(Figure(), Qt::Key_Escape);
    QVERIFY(!Figure()->scene().measurement);
    QVERIFY(!LabelText("measureLabel").contains(QStringLiteral("70.53")));
}

void TestPoleFigure::cursorReadsItsDirection_data()
{
    QTest::addColumn<Point2>("at");
    QTest::newRow("centre") << Point2{0, 0};
    QTest::newRow("towards +y") << Point2{0, 17.6};
    QTest::newRow("towards -x, -y") << Point2{-40.8, -40.8};
    QTest::newRow("near the primitive") << Point2{63.1, -75.2};
}

// Under the cursor, the Wulff net's direction: theta = 2 atan(r / 100) and the
// azimuth of the point, read at the pixel the cursor is on.
void TestPoleFigure::cursorReadsItsDirection()
{
    QFETCH(Point2, at);
    ShowFigure();
    const FigureLayout layout = Figure()->canvasLayout();
    const QPoint pixel = layout.toPixel(at).toPoint();
    QWidget *canvas = Figure()->canvas();
    // The pointer's events go to the window on top, where the windows overlap.
    Figure()->raise();
    QTRY_VERIFY(QGuiApplication::topLevelAt(canvas->mapToGlobal(pixel)) ==
                Figure()->windowHandle());
    const QRegularExpression reading(
        QStringLiteral("^Kursor: θ = ([0-9.]+)°, azymut = ([0-9.]+)°$"));
    // The pointer itself, first off the disk (the hint), then onto the point.
    QCursor::setPos(canvas->mapToGlobal(QPoint(2, canvas->height() - 2)));
    QTRY_VERIFY(!LabelText("cursorLabel").startsWith(QStringLiteral("Kursor")));
    QCursor::setPos(canvas->mapToGlobal(pixel));
    QTRY_VERIFY(reading.match(LabelText("cursorLabel")).hasMatch());
    const Point2 p = layout.toFigure(QPointF(pixel));
    const double theta = degrees(2 * std::atan(std::hypot(p.x, p.y) / 100));
    const double azimuth = azimuthOf(p.x, p.y);
    const QString text = LabelText("cursorLabel");
    const QRegularExpressionMatch match = reading.match(text);
    QVERIFY2(std::abs(match.captured(1).toDouble() - theta) <= 0.051,
             qPrintable(QStringLiteral("%1, expected theta %2").arg(text).arg(theta)));
    if (theta > 0.01)
        QVERIFY2(std::abs(match.captured(2).toDouble() - azimuth) <= 0.051,
                 qPrintable(QStringLiteral("%1, expected azimuth %2").arg(text).arg(azimuth)));
}

void TestPoleFigure::hoverNamesThePoles_data()
{
    QTest::addColumn<Point2>("at");
    QTest::addColumn<QString>("names"); // what follows "; biegun ", or empty
    // The start cube's {111}: (1 1 1) above the equator and (1 1 -1) below
    // project to one place, as do (-1 1 1) and (-1 1 -1); no pole at the centre.
    QTest::newRow("(1 1 1) over (1 1 -1)") << Point2{R, R} << "(1 1 1), (1 1 −1) poniżej";
    QTest::newRow("(-1 1 1) over (-1 1 -1)") << Point2{-R, R} << "(−1 1 1), (−1 1 −1) poniżej";
    QTest::newRow("the centre") << Point2{0, 0} << "";
}

// Hovering over a pole names it, and the pole below the equator on its place.
void TestPoleFigure::hoverNamesThePoles()
{
    QFETCH(Point2, at);
    QFETCH(QString, names);
    ShowFigure();
    QTest::mouseMove(Figure()->canvas(), PixelOf(at));
    // The move reaches the canvas through the event queue: until it does, the
    // label may still read the previous place.
    const auto named = [&names](const QString &text) {
        return text.startsWith(QStringLiteral("Kursor")) &&
               (names.isEmpty() ? !text.contains(QStringLiteral("biegun"))
                                : text.endsWith(QStringLiteral("; biegun ") + names));
    };
    QTRY_VERIFY2(named(LabelText("cursorLabel")),
                 qPrintable(QStringLiteral("expected the names '%1', found %2")
                                .arg(names, LabelText("cursorLabel"))));
}

// Each scroll-bar change moves the selected pole at once, in the scene, the
// readout and the painted canvas, to where the model's projection is.
void TestPoleFigure::followsTheScrollBarsLive()
{
    ShowFigure();
    for (auto [bar, value] :
         {std::pair{Form1->SBfi1, 40}, {Form1->SBFI, 70}, {Form1->SBalfa, 60}, {Form1->SBC, 25}}) {
        bar->setValue(value);
        const FigurePole *p = Figure()->scene().selectedPole();
        QVERIFY(p);
        QCOMPARE(p->place.x, double(PoleProjection.x));
        QCOMPARE(p->place.y, double(PoleProjection.y));
        const QString expected = QStringLiteral("X = %1, Y = %2")
                                     .arg(PoleProjection.x, 0, 'f', 1)
                                     .arg(PoleProjection.y, 0, 'f', 1)
                                     .replace(QLatin1Char('-'), QChar(0x2212));
        QVERIFY2(LabelText("poleLabel").endsWith(expected), qPrintable(LabelText("poleLabel")));
        const QImage picture = Figure()->canvas()->grab().toImage();
        const QPointF at = Figure()->canvasLayout().toPixel(toPoint2(PoleProjection));
        const qreal ratio = picture.devicePixelRatio();
        const QPointF cyan = figuretest::cyanCentre(picture, at * ratio, int(12 * ratio)) / ratio;
        QVERIFY2(std::hypot(cyan.x() - at.x(), cyan.y() - at.y()) < 0.5,
                 qPrintable(QStringLiteral("cyan at %1, %2, expected %3, %4")
                                .arg(cyan.x())
                                .arg(cyan.y())
                                .arg(at.x())
                                .arg(at.y())));
    }
}

// The path grows while phi1 turns, outlives closing and opening the window,
// and starts again with the family or Esc.
void TestPoleFigure::pathClearedByFamilyAndEsc()
{
    ShowFigure();
    for (int phi1 = 1; phi1 <= 30; ++phi1)
        Form1->SBfi1->setValue(phi1);
    auto points = [] {
        std::size_t n = 0;
        for (const TrailLine &line : Figure()->scene().trail)
            n += line.points.size();
        return n;
    };
    QCOMPARE(points(), std::size_t(31));
    PressF2(Figure());
    QVERIFY(!Figure()->isVisible());
    ShowFigure();
    QCOMPARE(points(), std::size_t(31));
    ClickCheckBox();
    ClickItem(FamilyItem(2));
    QCOMPARE(points(), std::size_t(1));
    for (int phi1 = 29; phi1 >= 20; --phi1)
        Form1->SBfi1->setValue(phi1);
    QCOMPARE(points(), std::size_t(11));
    Figure()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Figure()));
    QTest::keyClick(Figure(), Qt::Key_Escape);
    QCOMPARE(points(), std::size_t(1));
}

// The Schmidt net from the figure's menu puts (1 1 1) at 100 sqrt 2 sin(27.37)
// = 65.01 from the centre; the Wulff net brings it back to 51.76.
void TestPoleFigure::schmidtNetFromTheMenu()
{
    ShowFigure();
    FigureAction("schmidtAction")->trigger();
    QCOMPARE(Figure()->options().net, Net::EqualArea);
    Point2 p = Figure()->scene().selectedPole()->place;
    QVERIFY(std::abs(std::hypot(p.x, p.y) - SchmidtRadius111) < 1e-3);
    QVERIFY(std::abs(p.x - p.y) < 1e-4);
    FigureAction("wulffAction")->trigger();
    p = Figure()->scene().selectedPole()->place;
    QVERIFY(std::abs(std::hypot(p.x, p.y) - WulffRadius111) < 1e-3);
}

// With the figure the active window, a held arrow key still turns the camera.
void TestPoleFigure::arrowKeysStillTurnTheCamera()
{
    ShowFigure();
    Figure()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Figure()));
    const float azimuth = Camera().azimuth;
    QTest::keyPress(Figure(), Qt::Key_Left);
    Frame();
    Frame();
    QTest::keyRelease(Figure(), Qt::Key_Left);
    QVERIFY2(Camera().azimuth != azimuth, "the camera did not turn");
    QVERIFY(Figure()->isActiveWindow());
}

// "Save" writes the figure whole; "Copy" puts the canvas' picture on the clipboard.
void TestPoleFigure::savedAndCopied()
{
    ShowFigure();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("figure.png"));
    QVERIFY(Figure()->saveTo(path));
    const QImage saved(path);
    QCOMPARE(saved.size(), QSize(PoleFigureWindow::SavedSize, PoleFigureWindow::SavedSize));

    QGuiApplication::clipboard()->clear();
    FigureAction("copyAction")->trigger();
    const QImage copied = QGuiApplication::clipboard()->image();
    QCOMPARE(copied.size(), Figure()->canvas()->size() * Figure()->canvas()->devicePixelRatioF());
    const FigureLayout layout = Figure()->canvasLayout();
    const QPointF pole = layout.toPixel({R, R}) * Figure()->canvas()->devicePixelRatioF();
    QCOMPARE(copied.pixel(pole.toPoint()) & 0xffffff, figuretest::Cyan);
}

// A save that cannot be done says why in a message box and writes nothing.
void TestPoleFigure::failedSaveSaysWhy()
{
    ShowFigure();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("missing/figure.svg"));
    QVERIFY(!Figure()->saveTo(path));
    auto *box = Figure()->findChild<QMessageBox *>(QStringLiteral("saveFailedBox"));
    QVERIFY(box);
    QVERIFY(QTest::qWaitForWindowExposed(box));
    QVERIFY2(box->text().contains(path), qPrintable(box->text()));
    QCOMPARE(box->windowTitle(), QStringLiteral("Nie zapisano figury"));
    QVERIFY(!QFileInfo::exists(path));
    box->accept();
    QVERIFY(QTest::qWaitFor([] { return !Figure()->findChild<QMessageBox *>(); }));
}

STEREON_TEST(TestPoleFigure, Program);
#include "tst_pole_figure.moc"
