// SPDX-License-Identifier: MIT
// The presentation: F11 (on the main window or the figure) and the view's menu
// open it full screen on the main window's screen, a second 3-D view beside
// the pole figure's own window, both following the model; its size control
// scales both; the figure keeps its clicks, hover, menu and families dialog
// inside; Esc, F11 and the window manager leave it, and the main window and
// the figure are then as they were.
#include "FigureTestSupport.h"
#include "GuiTest.h"
#include "render/OpenGLPanel.h"
#include "ui/FamiliesDialog.h"
#include "ui/PresentationWindow.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QScreen>

#include <cmath>
#include <numbers>

using namespace modeltest;

namespace
{

// Room the test allows for the margins around and between the two halves.
constexpr int Margins = 40;

PresentationWindow *Presentation()
{
    return Form1->presentation();
}

bool Presenting()
{
    return Presentation() && Presentation()->isVisible();
}

QAction *PresentationAction()
{
    return Form1->findChild<QAction *>(QStringLiteral("presentationAction"));
}

QAction *PresentationEntry(const char *name)
{
    return Presentation()->findChild<QAction *>(QLatin1String(name));
}

// Opens the presentation with F11 on the main window and waits for it.
void Present()
{
    QTest::keyClick(Form1, Qt::Key_F11);
    QVERIFY2(Presenting(), "F11 on the main window opened no presentation");
    QVERIFY(QTest::qWaitForWindowExposed(Presentation()));
    QVERIFY(QTest::qWaitForWindowExposed(Presentation()->panel()->Window()));
    Presentation()->panel()->SetKeepLastFrame(true);
    // Its keys are shortcuts of the active window: wait for it however busy the machine.
    Presentation()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Presentation()));
}

QString RectText(const QRect &r)
{
    return QStringLiteral("%1 x %2 at (%3, %4)")
        .arg(r.width())
        .arg(r.height())
        .arg(r.x())
        .arg(r.y());
}

// Where a widget lies on the screen.
QRect OnScreen(const QWidget *w)
{
    return {w->mapToGlobal(QPoint(0, 0)), w->size()};
}

QPoint PixelOf(Point2 p)
{
    return Figure()->canvasLayout().toPixel(p).toPoint();
}

// The pixels of `area` of the screen that `accept` takes, as a share of them all.
template <typename Accept> double ShareOnScreen(const QRect &area, Accept accept)
{
    const QImage shot =
        Form1->screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
    qint64 taken = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            taken += accept(shot.pixelColor(x, y));
    return double(taken) / (qint64(shot.width()) * shot.height());
}

// The thickness of the primitive circle at its top, in device pixels: the
// first run of dark ink down the canvas' middle column (the title stands at
// the left, the legend at the bottom, the net's lines are grey).
int PrimitiveThickness(const QImage &canvas)
{
    const int x = canvas.width() / 2;
    int y = 0;
    while (y < canvas.height() && !figuretest::isInk(canvas.pixel(x, y)))
        ++y;
    int run = 0;
    while (y + run < canvas.height() && figuretest::isInk(canvas.pixel(x, y + run)))
        ++run;
    return run;
}

QString CameraText(const CameraState &c)
{
    return QStringLiteral("elevation %1, azimuth %2, distance %3")
        .arg(c.elevation)
        .arg(c.azimuth)
        .arg(c.distance);
}

// "expected ..., found ..." of two cameras.
QString Cameras(const CameraState &found, const CameraState &expected)
{
    return QStringLiteral("expected %1, found %2").arg(CameraText(expected), CameraText(found));
}

// The points of the figure's path.
std::size_t TrailPoints()
{
    std::size_t n = 0;
    for (const TrailLine &line : Figure()->scene().trail)
        n += line.points.size();
    return n;
}

// Where a world point appears in the presentation's square view, `side`
// device pixels wide, at the start camera: the 500-pixel view's place scaled.
QPointF InPresentation(double x, double y, double z, int side)
{
    return AtStartCamera(x, y, z) * (side / 500.0);
}

} // namespace

class TestPresentation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void opensFullScreenWithBothHalves_data();
    void opensFullScreenWithBothHalves();
    void onlyOneAtATime();
    void bothFollowTheModel();
    void secondViewTurnsAlone();
    void traceFollowsTheMainView();
    void sizeSteps_data();
    void sizeSteps();
    void figureDrawnAtTheSize_data();
    void figureDrawnAtTheSize();
    void diskAndReadoutGrow();
    void clickInsideSelectsAPlane_data();
    void clickInsideSelectsAPlane();
    void figureWorksInside();
    void leavingRestoresEverything_data();
    void leavingRestoresEverything();
    void textsInBothLanguages_data();
    void textsInBothLanguages();
};

void TestPresentation::initTestCase()
{
    QVERIFY2(EnsureForms(), "the view painted no frame");
    QVERIFY(PresentationAction());
}

// No presentation open, at the first size; the figure hidden and cleared; the
// program as it starts.
void TestPresentation::init()
{
    if (Presentation())
        Presentation()->close();
    QVERIFY(!Presentation());
    Figure()->families()->hide();
    Figure()->hide();
    QVERIFY(ResetProgram());
    Figure()->clearMarks();
}

void TestPresentation::cleanupTestCase()
{
    if (Presentation())
        Presentation()->close();
}

void TestPresentation::opensFullScreenWithBothHalves_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("F11 on the main window") << "main";
    QTest::newRow("F11 on the pole figure") << "figure";
    QTest::newRow("the view's menu") << "menu";
}

// Full screen on the main window's screen: the square 3-D view on the left and
// the figure on the right, apart, each as tall as the screen allows, and both
// on the screen's pixels (the view's black, the figure's white paper).
void TestPresentation::opensFullScreenWithBothHalves()
{
    QFETCH(QString, how);
    if (how == QLatin1String("main")) {
        QTest::keyClick(Form1, Qt::Key_F11);
    } else if (how == QLatin1String("figure")) {
        ShowFigure();
        Figure()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Figure()));
        QTest::keyClick(Figure(), Qt::Key_F11);
    } else {
        QVERIFY2(Form1->viewMenu->actions().contains(PresentationAction()),
                 "no presentation entry in the view's menu");
        PresentationAction()->trigger();
    }
    QVERIFY2(Presenting(), qPrintable(how + QStringLiteral(": no presentation")));
    QVERIFY(QTest::qWaitForWindowExposed(Presentation()));
    QVERIFY(QTest::qWaitForWindowExposed(Presentation()->panel()->Window()));
    QVERIFY(PresentationAction()->isChecked());

    const QRect screen = Form1->screen()->geometry();
    QCOMPARE(Presentation()->screen(), Form1->screen());
    QVERIFY(Presentation()->windowState().testFlag(Qt::WindowFullScreen));
    QCOMPARE(Presentation()->geometry(), screen);

    const QRect view = OnScreen(Presentation()->panel());
    const QRect figure = OnScreen(Figure());
    QCOMPARE(Figure()->window(), static_cast<QWidget *>(Presentation()));
    QVERIFY(Figure()->isVisible());
    QVERIFY(Presentation()->panel()->isVisible());
    const QString where = QStringLiteral("view %1, figure %2 on screen %3")
                              .arg(RectText(view), RectText(figure), RectText(screen));
    QVERIFY2(screen.contains(view) && screen.contains(figure), qPrintable(where));
    QVERIFY2(!view.intersects(figure), qPrintable(where));
    QVERIFY2(view.right() < figure.left(), qPrintable(where + QStringLiteral(": view not left")));
    QVERIFY2(view.width() == view.height(),
             qPrintable(where + QStringLiteral(": view not square")));
    QVERIFY2(figure.height() >= screen.height() - Margins,
             qPrintable(where + QStringLiteral(": figure not as tall as the screen")));
    const int fits = std::min(screen.height(), screen.width() / 2) - Margins;
    QVERIFY2(view.height() >= fits,
             qPrintable(where + QStringLiteral(": view smaller than %1").arg(fits)));
    // The figure's readout takes some of its height, and so of its canvas' width.
    QVERIFY2(figure.width() >= fits * 3 / 4,
             qPrintable(where + QStringLiteral(": figure narrower than %1").arg(fits * 3 / 4)));

    Presentation()->panel()->Repaint();
    Figure()->canvas()->repaint();
    QCoreApplication::processEvents();
    const double black = ShareOnScreen(view, [](const QColor &c) { return Near(c, Black, 8); });
    QVERIFY2(black > 0.5,
             qPrintable(QStringLiteral("%1 % of the view's pixels are black").arg(100 * black)));
    const QRect canvas = OnScreen(Figure()->canvas());
    const double paper = ShareOnScreen(canvas, [](const QColor &c) { return Near(c, White, 8); });
    QVERIFY2(paper > 0.5,
             qPrintable(QStringLiteral("%1 % of the figure's pixels are white").arg(100 * paper)));
}

// Asking the main window again, while one is open, keeps that one open, the
// only one, with the figure inside it.
void TestPresentation::onlyOneAtATime()
{
    Present();
    PresentationWindow *first = Presentation();
    Form1->setPresentationShown(true);
    Form1->setPresentationShown(true);
    QCOMPARE(Presentation(), first);
    QVERIFY(Presenting());
    QVERIFY(PresentationAction()->isChecked());
    int presentations = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        presentations += qobject_cast<PresentationWindow *>(w) != nullptr;
    QCOMPARE(presentations, 1);
    QCOMPARE(Figure()->parentWidget(), static_cast<QWidget *>(Presentation()));
}

// A change of the model reaches both halves: the figure's selected pole turns
// 30 degrees about the centre with phi1, the second view holds the model's
// crystal and draws the plane's pole where the turned cube puts it.
void TestPresentation::bothFollowTheModel()
{
    ClickCheckBox();
    Present();
    const FigurePole *before = Figure()->scene().selectedPole();
    QVERIFY(before);
    const Point2 from = before->place;
    Form1->SBfi1->setValue(30);
    const FigurePole *after = Figure()->scene().selectedPole();
    QVERIFY(after);
    const double c = std::cos(radians(30)), s = std::sin(radians(30));
    const Point2 expected{from.x * c - from.y * s, from.x * s + from.y * c};
    QVERIFY2(std::hypot(after->place.x - expected.x, after->place.y - expected.y) < 1e-3,
             qPrintable(QStringLiteral("pole at (%1, %2), expected (%3, %4)")
                            .arg(after->place.x)
                            .arg(after->place.y)
                            .arg(expected.x)
                            .arg(expected.y)));
    const Crystal &model = Form1->crystalModel()->crystal();
    QVERIFY2(Presentation()->view()->crystal().inputs == model.inputs,
             "the second view's inputs differ from the model's");
    QCOMPARE(Presentation()->view()->crystal().inputs.euler.phi1, 30.0);
    QCOMPARE(Presentation()->view()->crystal().plane.pole.x, model.plane.pole.x);
    QCOMPARE(Presentation()->view()->crystal().plane.pole.y, model.plane.pole.y);

    Form1->SBfi1->setValue(90);
    TOpenGLPanel *panel = Presentation()->panel();
    panel->Repaint();
    const QImage frame = panel->LastFrame();
    QCOMPARE(frame.width(), frame.height());
    QString message;
    QVERIFY2(ColourNear(frame, InPresentation(-P, P, P, frame.width()), Yellow, 3, 0, message),
             qPrintable(message));
    QVERIFY2(ColourNear(frame, InPresentation(-50, 50, 50, frame.width()), Red, 3, 0, message),
             qPrintable(message));
}

// The second view starts with the main view's camera; the arrow keys, a drag,
// Home and T turn it alone, and the main view, behind it, stays as it was.
void TestPresentation::secondViewTurnsAlone()
{
    const CameraState start{0.2f, -1.1f, 300};
    View()->setCamera(start);
    Present();
    CrystalView *view = Presentation()->view();
    QVERIFY2(view->camera() == start, qPrintable(Cameras(view->camera(), start)));

    QTest::keyPress(Presentation(), Qt::Key_Right);
    Presentation()->panel()->Repaint();
    Tick(); // the main window's timer
    QTest::keyRelease(Presentation(), Qt::Key_Right);
    QVERIFY2(view->camera().azimuth < start.azimuth,
             qPrintable(QStringLiteral("azimuth %1, expected below %2")
                            .arg(view->camera().azimuth)
                            .arg(start.azimuth)));
    QVERIFY2(Camera() == start, qPrintable(Cameras(Camera(), start)));

    QWindow *surface = Presentation()->panel()->Window();
    const CameraState turned = view->camera();
    QTest::mousePress(surface, Qt::LeftButton, {}, QPoint(200, 250));
    QTest::mouseMove(surface, QPoint(260, 250));
    QTest::mouseRelease(surface, Qt::LeftButton, {}, QPoint(260, 250));
    QVERIFY2(view->camera() != turned,
             qPrintable(QStringLiteral("a drag left the camera at %1").arg(CameraText(turned))));

    QTest::keyClick(Presentation(), Qt::Key_Home);
    QVERIFY2(view->camera() == CameraState(), qPrintable(Cameras(view->camera(), CameraState())));

    QTest::keyClick(Presentation(), Qt::Key_T);
    // The turn ends looking down -z with x to the right: elevation 90, azimuth -90 degrees.
    QTRY_VERIFY2(std::abs(view->camera().elevation - std::numbers::pi / 2) < 1e-4 &&
                     std::abs(view->camera().azimuth + std::numbers::pi / 2) < 1e-4,
                 qPrintable(QStringLiteral("from above: %1").arg(CameraText(view->camera()))));
    QVERIFY2(Camera() == start, qPrintable(Cameras(Camera(), start)));

    // The right button opens the presentation's own menu over the view.
    auto *menu = Presentation()->findChild<QMenu *>(QStringLiteral("presentationMenu"));
    QVERIFY(menu);
    QTest::mouseClick(surface, Qt::RightButton, {}, QPoint(100, 100));
    QTRY_VERIFY(menu->isVisible());
    QVERIFY(menu->actions().contains(PresentationEntry("leaveAction")));
    menu->close();
}

// The trace switch of the main view's menu is the second view's too.
void TestPresentation::traceFollowsTheMainView()
{
    QAction *trace = Form1->findChild<QAction *>(QStringLiteral("traceAction"));
    QVERIFY(trace);
    const bool was = View()->traceShown();
    Present();
    QCOMPARE(Presentation()->view()->traceShown(), was);
    trace->trigger();
    QCOMPARE(View()->traceShown(), !was);
    QCOMPARE(Presentation()->view()->traceShown(), !was);
    trace->trigger();
    QCOMPARE(Presentation()->view()->traceShown(), was);
}

void TestPresentation::sizeSteps_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<double>("scale");
    QTest::newRow("Ctrl+plus") << QStringList{"Ctrl++"} << 1.5;
    QTest::newRow("Ctrl+= twice") << QStringList{"Ctrl+=", "Ctrl+="} << 2.0;
    QTest::newRow("past the largest") << QStringList(6, QStringLiteral("Ctrl++")) << 3.0;
    QTest::newRow("up twice, down once") << QStringList{"Ctrl++", "Ctrl++", "Ctrl+-"} << 1.5;
    QTest::newRow("down from the smallest") << QStringList{"Ctrl+-", "Ctrl+-"} << 1.0;
    QTest::newRow("Ctrl+0 from the largest")
        << QStringList{"Ctrl++", "Ctrl++", "Ctrl++", "Ctrl+0"} << 1.0;
}

// The size keys set the second view's line scale and the figure's scale
// together, between 1 and 3; the figure goes back at its own size of 1.
void TestPresentation::sizeSteps()
{
    QFETCH(QStringList, keys);
    QFETCH(double, scale);
    Present();
    for (const QString &key : keys)
        QTest::keySequence(Presentation(), QKeySequence(key));
    QCOMPARE(Presentation()->view()->lineScale(), scale);
    QCOMPARE(Figure()->options().scale, scale);
    QCOMPARE(View()->lineScale(), 1.0);
    Presentation()->close();
    QCOMPARE(Figure()->options().scale, 1.0);
}

void TestPresentation::figureDrawnAtTheSize_data()
{
    QTest::addColumn<int>("steps");
    QTest::addColumn<double>("scale");
    QTest::newRow("1") << 0 << 1.0;
    QTest::newRow("1.5") << 1 << 1.5;
    QTest::newRow("2") << 2 << 2.0;
    QTest::newRow("3") << 3 << 3.0;
}

// The figure's primitive circle is drawn 1.5 nominal pixels wide, a nominal
// pixel being the canvas' shorter side / 500 times the size: read back from
// the canvas' pixels after each step.
void TestPresentation::figureDrawnAtTheSize()
{
    QFETCH(int, steps);
    QFETCH(double, scale);
    Present();
    for (int k = 0; k < steps; ++k)
        QTest::keySequence(Presentation(), QKeySequence(QStringLiteral("Ctrl++")));
    const QImage canvas = Figure()->canvas()->grab().toImage();
    const QSize size = Figure()->canvas()->size();
    const double expected =
        1.5 * std::min(size.width(), size.height()) / 500.0 * scale * canvas.devicePixelRatio();
    const int found = PrimitiveThickness(canvas);
    QVERIFY2(
        std::abs(found - expected) <= 1.25,
        qPrintable(QStringLiteral("primitive %1 px thick, expected %2").arg(found).arg(expected)));
}

// Each size step makes the readout larger and never the disk smaller (to
// within a pixel), at 3 times at least as large as at 1, and
// the figure shows no tool tip over the projected figure.
void TestPresentation::diskAndReadoutGrow()
{
    Present();
    QVERIFY(Figure()->canvas()->toolTip().isEmpty());
    double radius = 0, first = 0;
    int readout = 0;
    for (int step = 0; step < 4; ++step) {
        if (step > 0)
            QTest::keySequence(Presentation(), QKeySequence(QStringLiteral("Ctrl++")));
        QCoreApplication::processEvents();
        const double r = Figure()->canvasLayout().radius();
        const QLabel *plane = Figure()->findChild<QLabel *>(QStringLiteral("planeLabel"));
        QVERIFY(plane && plane->isVisible());
        const int pixels = QFontInfo(plane->font()).pixelSize();
        const QString at = QStringLiteral("step %1: disk radius %2 (before %3), readout %4 px "
                                          "(before %5)")
                               .arg(step)
                               .arg(r)
                               .arg(radius)
                               .arg(pixels)
                               .arg(readout);
        QVERIFY2(r >= radius - 1, qPrintable(at)); // to within a pixel's rounding
        QVERIFY2(pixels > readout, qPrintable(at));
        // The readout stays wholly inside the figure, on the screen.
        const QRect label(plane->mapTo(Presentation(), QPoint(0, 0)), plane->size());
        QVERIFY2(Presentation()->rect().contains(label), qPrintable(at));
        if (step == 0)
            first = r;
        radius = r;
        readout = pixels;
    }
    QVERIFY2(
        radius >= first,
        qPrintable(QStringLiteral("disk radius %1 at 3 times, %2 at 1").arg(radius).arg(first)));
    Presentation()->close();
    QVERIFY(!Figure()->canvas()->toolTip().isEmpty());
}

void TestPresentation::clickInsideSelectsAPlane_data()
{
    QTest::addColumn<int>("steps");
    QTest::newRow("at size 1") << 0;
    QTest::newRow("at size 3") << 3;
}

// A click on the pole (-1 -1 1) of the figure inside selects plane 2 and
// shows it, as the track bar would.
void TestPresentation::clickInsideSelectsAPlane()
{
    QFETCH(int, steps);
    Present();
    for (int k = 0; k < steps; ++k)
        QTest::keySequence(Presentation(), QKeySequence(QStringLiteral("Ctrl++")));
    QSignalSpy chosen(Figure(), &PoleFigureWindow::planeChosen);
    QTest::mouseClick(Figure()->canvas(), Qt::LeftButton, {}, PixelOf({-R, -R}));
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.first().first().toInt(), 2);
    QVERIFY(Form1->crystalModel()->inputs().showPlane);
    QCOMPARE(Form1->crystalModel()->inputs().plane(), 2);
    QCOMPARE(Form1->TBhkl->value(), 2);
    QCOMPARE(Figure()->scene().number, 2);
}

// Inside, the figure reads the cursor, opens its families dialog with F3 and
// clears its path from its menu; Esc and F2 are the presentation's, so the
// figure has no Close entry and never leaves the presentation by itself.
void TestPresentation::figureWorksInside()
{
    Present();
    QWidget *canvas = Figure()->canvas();
    const QPoint pixel = PixelOf({0, 17.6});
    QTest::mouseMove(canvas, pixel);
    const QRegularExpression reading(QStringLiteral("^Kursor: θ = ([0-9.]+)°"));
    // The Wulff net's theta = 2 atan(r / 100) at the pixel the cursor is on;
    // the move reaches the canvas through the event queue.
    const Point2 at = Figure()->canvasLayout().toFigure(QPointF(pixel));
    const double theta = degrees(2 * std::atan(std::hypot(at.x, at.y) / 100));
    const auto readsTheta = [&] {
        const QRegularExpressionMatch match = reading.match(LabelText("cursorLabel"));
        return match.hasMatch() && std::abs(match.captured(1).toDouble() - theta) <= 0.051;
    };
    QTRY_VERIFY2(
        readsTheta(),
        qPrintable(
            QStringLiteral("%1, expected theta %2").arg(LabelText("cursorLabel")).arg(theta)));

    QTest::keyClick(Presentation(), Qt::Key_F3);
    QTRY_VERIFY(Figure()->families()->isVisible());
    Figure()->families()->hide();
    Presentation()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Presentation()));

    auto *figureMenu = Figure()->findChild<QMenu *>(QStringLiteral("figureMenu"));
    QVERIFY(figureMenu);
    const QPoint corner(4, 4);
    QContextMenuEvent asked(QContextMenuEvent::Keyboard, corner, Figure()->mapToGlobal(corner));
    QCoreApplication::sendEvent(Figure(), &asked);
    QTRY_VERIFY(figureMenu->isVisible());
    figureMenu->close();

    for (int phi1 = 1; phi1 <= 10; ++phi1)
        Form1->SBfi1->setValue(phi1);
    QVERIFY2(
        TrailPoints() > 1,
        qPrintable(QStringLiteral("a path of %1 points after turning phi1").arg(TrailPoints())));
    QAction *close = FigureAction("closeAction");
    QAction *clear = FigureAction("clearAction");
    QVERIFY(!close->isVisible());
    QVERIFY(clear->isVisible() && clear->isEnabled());
    QCOMPARE(clear->shortcut(), QKeySequence());
    QTest::keyClick(Presentation(), Qt::Key_F2);
    QVERIFY(Presenting());
    QVERIFY(Figure()->isVisible());
    QCOMPARE(Figure()->parentWidget(), static_cast<QWidget *>(Presentation()));
    clear->trigger();
    QCOMPARE(TrailPoints(), std::size_t(1)); // the pole where it stands

    QTest::keyClick(Presentation(), Qt::Key_Escape);
    QVERIFY(!Presenting());
    QVERIFY(close->isVisible());
    QCOMPARE(clear->shortcut(), QKeySequence(Qt::Key_Escape));
}

void TestPresentation::leavingRestoresEverything_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("figureShown");
    for (const char *how : {"Esc", "F11", "window manager"})
        for (bool shown : {false, true})
            QTest::addRow("%s, figure %s", how, shown ? "shown" : "hidden")
                << QString::fromLatin1(how) << shown;
}

// However it is left, after the view inside was turned and the size raised,
// the main window keeps its place, size and camera and has the focus again,
// and the figure is a window again where it was, shown or hidden as it was.
void TestPresentation::leavingRestoresEverything()
{
    QFETCH(QString, how);
    QFETCH(bool, figureShown);
    // A place of the figure's own, whatever an earlier test left.
    Figure()->setGeometry(QRect(30, 40, 520, 580));
    if (figureShown)
        ShowFigure();
    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    const QRect mainFrame = Form1->frameGeometry();
    const CameraState mainCamera = Camera();
    const QRect figureGeometry = Figure()->geometry();
    const Qt::WindowFlags figureFlags = Figure()->windowFlags();

    Present();
    QTest::keySequence(Presentation(), QKeySequence(QStringLiteral("Ctrl++")));
    QTest::keyPress(Presentation(), Qt::Key_Up);
    Presentation()->panel()->Repaint();
    Tick();
    QTest::keyRelease(Presentation(), Qt::Key_Up);

    if (how == QLatin1String("Esc")) {
        QTest::keyClick(Presentation(), Qt::Key_Escape);
    } else if (how == QLatin1String("F11")) {
        QTest::keyClick(Presentation(), Qt::Key_F11);
    } else {
        QCloseEvent close;
        QCoreApplication::sendEvent(Presentation()->windowHandle(), &close);
    }
    QVERIFY2(!Presenting(), qPrintable(how + QStringLiteral(" left no presentation")));
    QVERIFY(!Form1->presentation());
    QVERIFY(!PresentationAction()->isChecked());
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    QCOMPARE(Form1->frameGeometry(), mainFrame);
    QVERIFY2(Camera() == mainCamera, qPrintable(Cameras(Camera(), mainCamera)));

    QCOMPARE(Figure()->parentWidget(), nullptr);
    QVERIFY(Figure()->isWindow());
    QCOMPARE(Figure()->windowFlags(), figureFlags);
    QCOMPARE(Figure()->isVisible(), figureShown);
    QCOMPARE(Figure()->geometry(), figureGeometry);
    QCOMPARE(Figure()->options().scale, 1.0);
    QCOMPARE(FigureAction("clearAction")->shortcut(), QKeySequence(Qt::Key_Escape));
    QVERIFY(FigureAction("closeAction")->isVisible());
    QCOMPARE(Form1->findChild<QAction *>(QStringLiteral("poleFigureAction"))->isChecked(),
             figureShown);
}

void TestPresentation::textsInBothLanguages_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("leave");
    QTest::newRow("Polish") << false << "Prezentacja"
                            << "Zakończ prezentację";
    QTest::newRow("English") << true << "Presentation"
                             << "Leave presentation";
}

// The view menu's entry, right after the pole figure's, with F11, and the
// presentation's title and menu, in the language shown, also when switched
// while it is open.
void TestPresentation::textsInBothLanguages()
{
    QFETCH(bool, english);
    QFETCH(QString, entry);
    QFETCH(QString, leave);
    Present();
    if (english)
        ClickLanguage();
    QAction *action = PresentationAction();
    const QList<QAction *> menu = Form1->viewMenu->actions();
    QCOMPARE(menu.indexOf(action),
             menu.indexOf(Form1->findChild<QAction *>(QStringLiteral("poleFigureAction"))) + 1);
    QCOMPARE(action->shortcut(), QKeySequence(Qt::Key_F11));
    QVERIFY(action->isCheckable());
    QCOMPARE(action->text(), entry);
    QCOMPARE(Presentation()->windowTitle(), entry);
    QCOMPARE(PresentationEntry("leaveAction")->text(), leave);
    QCOMPARE(PresentationEntry("leaveAction")->shortcut(), QKeySequence(Qt::Key_Escape));
}

STEREON_TEST(TestPresentation, Program);
#include "tst_presentation.moc"
