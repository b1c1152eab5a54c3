// SPDX-License-Identifier: MIT
// Support for the tests that run the real windows with real OpenGL.
#pragma once

#include "Keyboard.h"
#include "ModelTestSupport.h"
#include "TestMain.h"
#include "ViewProjection.h"
#include "app/Application.h"
#include "base/Language.h"
#include "model/Crystal.h"
#include "model/ModelVariables.h"
#include "render/Camera.h"
#include "render/KeyState.h"
#include "render/View.h"
#include "ui/CrystalModel.h"
#include "ui/PoleFigureWindow.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPointF>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QString>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

#include <cmath>
#include <functional>
#include <iterator>

// Starts the program's windows as start-up does and waits for the first frames.
// The timer is stopped afterwards so that each test decides when a frame is drawn.
inline bool StartForms()
{
    CreateForms();
    Form1->activateWindow();
    if (!QTest::qWaitForWindowExposed(Form1))
        return false;
    Form1->OGLPanel->SetKeepLastFrame(true);
    const bool painted = QTest::qWaitFor([] { return Form1->OGLPanel->FrameCount() >= 2; }, 5000);
    Form1->Timer1->stop();
    return painted;
}

// The program's windows, started once per test process; every test function
// calls this (through init()) so that it also runs alone.
inline bool EnsureForms()
{
    return Form1 || StartForms();
}

// Where a user clicks a radio item or the check box: the middle of its indicator.
inline QPoint Indicator(QAbstractButton *button, QStyle::SubElement element)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    return button->style()->subElementRect(element, &option, button).center();
}

inline void ClickCheckBox()
{
    QTest::mouseClick(Form1->CBhkl_visible, Qt::LeftButton, {},
                      Indicator(Form1->CBhkl_visible, QStyle::SE_CheckBoxIndicator));
}

inline void ClickItem(QRadioButton *item)
{
    QTest::mouseClick(item, Qt::LeftButton, {}, Indicator(item, QStyle::SE_RadioButtonIndicator));
}

inline void ClickLanguage()
{
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
}

// The program in English or in Polish, switched by the language button.
inline void SetLanguage(bool english)
{
    if (programLanguage().english() != english)
        ClickLanguage();
    QCOMPARE(programLanguage().english(), english);
}

// Runs `answer` on the next modal dialog as soon as it is up.
inline void AnswerNextDialog(std::function<void(QWidget *)> answer)
{
    auto *poll = new QTimer(Form1);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer] {
        if (QWidget *dialog = QApplication::activeModalWidget()) {
            poll->deleteLater();
            poll->stop();
            answer(dialog);
        }
    });
    poll->start(20);
}

// Runs `answer` on the next modal dialog of the class Dialog as soon as it is
// up (a dialog that is closing, of another class, is passed over).
template <typename Dialog> void AnswerNext(std::function<void(Dialog *)> answer)
{
    auto *poll = new QTimer(Form1);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer] {
        if (auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget())) {
            poll->deleteLater();
            poll->stop();
            answer(dialog);
        }
    });
    poll->start(20);
}

// The radio item of family 1 ({111}), 2 ({110}) or 3 ({100}).
inline QRadioButton *FamilyItem(int family)
{
    return family == 1 ? Form1->RGhkl111 : family == 2 ? Form1->RGhkl110 : Form1->RGhkl100;
}

// The scroll bars, A to phi2: their model variables, value labels, ranges and
// start (and reset) values.
struct TBar {
    const char *name;
    float *variable;
    const char *label;
    int minimum, maximum, reset;
};

inline const TBar Bars[] = {
    {"SBA", &EdgeA, "LA", 20, 60, 50},
    {"SBB", &EdgeB, "LB", 20, 60, 50},
    {"SBC", &EdgeC, "LC", 20, 60, 50},
    {"SBalfa", &AngleAlfa, "Lalfa", 20, 160, 90},
    {"SBbeta", &AngleBeta, "Lbeta", 20, 160, 90},
    {"SBgamma", &AngleGamma, "Lgamma", 20, 160, 90},
    {"SBfi1", &EulerFi1, "Lfi1", 0, 359, 0},
    {"SBFI", &EulerFI, "LFI", 0, 359, 0},
    {"SBfi2", &EulerFi2, "Lfi2", 0, 359, 0},
};
inline constexpr int BarCount = int(std::size(Bars));

inline QScrollBar *BarWidget(int row)
{
    return Form1->findChild<QScrollBar *>(QLatin1String(Bars[row].name));
}

inline TLabel *BarLabel(int row)
{
    return Form1->findChild<TLabel *>(QLatin1String(Bars[row].label));
}

// The texts the language button sets, in the order it sets them; "Form1" stands
// for the window's caption.
struct TText {
    const char *control;
    const char *polish;
    const char *english;
};

inline const TText Texts[] = {
    {"Form1", "Stereon OpenGL - W.Z. (ver " STEREON_VERSION ")",
     "Stereon OpenGL - W.Z. (ver " STEREON_VERSION ")"},
    {"Label1", "Parametry komórki elementarnej.", "Select elementary cell parameters."},
    {"Label2", "Długości krawędzi:", "Edges length:"},
    {"Label3", "Kąty między krawędziami:", "Angles between edges:"},
    {"Label4", "Kąty Euler'a:", "Eulers angle:"},
    {"CBhkl_visible", "Pokaż powierzchnie {hkl}", "Show {hkl} surfaces"},
    {"RGhkl", "Rodzina {hkl}", "{hkl} family"},
    {"Label14", "Numer powierzchni:", "Surfaces number:"},
    {"Button2", "O programie", "About"},
    {"Button1", "English", "Polski"},
};

// The entries of the 3-D view's context menu, in their order, named by their actions.
inline const TText ViewMenuEntries[] = {
    {"resetViewAction", "Widok początkowy", "Reset view"},
    {"copyViewAction", "Kopiuj widok", "Copy view"},
    {"saveViewAction", "Zapisz widok jako PNG…", "Save view as PNG…"},
};

// The text of a control of Texts or of an entry of ViewMenuEntries, in the
// language asked for.
inline QString WindowText(const char *name, bool english = false)
{
    const auto find = [name](const auto &table) -> const TText * {
        for (const TText &t : table)
            if (qstrcmp(t.control, name) == 0)
                return &t;
        return nullptr;
    };
    const TText *text = find(Texts);
    if (!text)
        text = find(ViewMenuEntries);
    if (!text)
        qFatal("no text of %s in the tests' tables", name);
    return QString::fromUtf8(english ? text->english : text->polish);
}

// The entry of the 3-D view's context menu that reads `text`, or nullptr.
inline QAction *MenuAction(const QString &text)
{
    for (QAction *action : Form1->viewMenu->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

// The program as it starts, reached through its own controls (so that labels,
// model and controls agree): the credits closed, Polish, every scroll bar at
// its start value, plane 1 kept in every family with {111} selected and the
// plane hidden, no arrow key held, the start camera with its key hint, and
// the focus on the active main window. Each test's init() calls it; false
// when the main window did not become active.
inline bool ResetProgram()
{
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down})
        QTest::keyRelease(Form1, key);
    if (Form2->isVisible())
        Form2->Button1->click();
    if (programLanguage().english())
        Form1->Button1->click();
    for (QPushButton *reset : {Form1->Button3, Form1->Button4, Form1->Button5})
        reset->click();
    const bool planeAtStart = !ShowHkl && HklFamily == StartFamily && HklNumber111 == StartPlane &&
                              HklNumber110 == StartPlane && HklNumber100 == StartPlane;
    if (!planeAtStart) {
        if (!ShowHkl)
            Form1->CBhkl_visible->click();
        for (int family : {3, 2, 1}) {
            FamilyItem(family)->click();
            Form1->TBhkl->setValue(StartPlane);
        }
        Form1->CBhkl_visible->click();
    }
    Form1->crystalModel()->setInputs(CrystalInputs{}); // also the held Euler fractions
    Form1->view()->resetCamera();                      // elevation, azimuth and distance
    Form1->view()->setKeyHintShown(true);
    Form1->view()->setNotice(QString());
    if (auto *light = Form1->findChild<QAction *>(QStringLiteral("lightBackgroundAction")))
        light->setChecked(false);
    if (auto *notice = Form1->poleFigure->findChild<QLabel *>(QStringLiteral("noticeLabel")))
        notice->hide();
    Form1->activateWindow();
    const bool active = QTest::qWaitForWindowActive(Form1);
    Form1->setFocus(Qt::OtherFocusReason);
    return active;
}

// A test of the program's windows: they are started once for the process, and
// each test function starts from the program as it starts (ResetProgram).
class ProgramTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY2(EnsureForms(), "the view painted no frame"); }
    void init() { QVERIFY(ResetProgram()); }
};

// The main window's 3-D view and its camera.
inline CrystalView *View()
{
    return Form1->view();
}
inline CameraState Camera()
{
    return Form1->view()->camera();
}

// The pole figure's window, its readout's labels and its menu's entries, by name.
inline PoleFigureWindow *Figure()
{
    return Form1->poleFigure;
}

inline QString LabelText(const char *name)
{
    const auto *label = Figure()->findChild<QLabel *>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("(no label %1)").arg(QLatin1String(name));
}

inline QAction *FigureAction(const char *name)
{
    return Figure()->findChild<QAction *>(QLatin1String(name));
}

inline void PressF2(QWidget *window)
{
    QTest::keyClick(window, Qt::Key_F2);
}

// Opens the pole figure with F2 (where it is closed) and waits for it.
inline void ShowFigure()
{
    if (!Figure()->isVisible())
        PressF2(Form1);
    QVERIFY(QTest::qWaitForWindowExposed(Figure()));
}

// Draws one frame now and returns its picture.
inline QImage Frame()
{
    Form1->OGLPanel->Repaint();
    return Form1->OGLPanel->LastFrame();
}

// One frame's turn of the camera while an arrow key is held: 2 degrees.
inline const double ArrowKeyTurn = modeltest::radians(2);

// One tick of the view's timer, as Timer1 gives it (the tests stop the timer itself).
inline void Tick()
{
    Form1->Timer1Timer(Form1->Timer1);
}

// Drags over the view with `button` held, from `from` by `by` (the view's pixels),
// in `steps` equal moves.
inline void DragView(QPoint from, QPoint by, int steps = 1, Qt::MouseButton button = Qt::LeftButton)
{
    QWindow *view = Form1->OGLPanel->Window();
    QTest::mousePress(view, button, {}, from);
    for (int k = 1; k <= steps; ++k)
        QTest::mouseMove(view, from + by * k / steps);
    QTest::mouseRelease(view, button, {}, from + by);
}

// Turns the mouse wheel over the view's centre by `notches` (positive: away from the user).
inline void WheelView(int notches)
{
    QWindow *view = Form1->OGLPanel->Window();
    const QPointF at(250, 250);
    QWheelEvent wheel(at, view->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view, &wheel);
}

inline QString Describe(const QColor &c)
{
    return QStringLiteral("(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

inline bool Near(const QColor &a, const QColor &b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance &&
           std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// The scene's flat colours.
inline const QColor Red(255, 0, 0), Green(0, 255, 0), Blue(0, 0, 255), Yellow(255, 255, 0),
    White(255, 255, 255), Black(0, 0, 0);

// A translucent colour (alpha 0.5) over what lies behind, as the blend function
// (source alpha, one minus source alpha) makes it, in 0..255.
inline QColor Over(double r, double g, double b, const QColor &behind)
{
    return QColor::fromRgbF(float(0.5 * r + 0.5 * behind.redF()),
                            float(0.5 * g + 0.5 * behind.greenF()),
                            float(0.5 * b + 0.5 * behind.blueF()));
}

// The equatorial disk's colour (0.7, 0, 0.7) over black.
inline const QColor DiskTint = Over(0.7, 0, 0.7, Black);

// Pixels of `area` within 8 of white: the key hint's glyphs are drawn unsmoothed in
// pure white, so only the disk's faint tint (at most a few levels) may lie under them.
inline int WhitePixels(const QImage &image, const QRect &area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += Near(image.pixelColor(x, y), White, 8);
    return count;
}

// The key hint's two lines of text, on baselines 20 and 40 from x 20. Shown, they
// hold several hundred white pixels; gone, only a few white scene pixels (sphere
// points, edges) fall in the box: fewer than 20.
inline const QRect KeyHintArea(20, 9, 250, 32);
inline constexpr int KeyHintShown = 300, KeyHintGone = 20;

// Pixels of `image` in the message's text colour (255, 230, 120) within 24 a channel.
inline int MessageTextPixels(const QImage &image)
{
    const QColor text(255, 230, 120);
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += Near(image.pixelColor(x, y), text, 24);
    return count;
}

// Whether a pixel within `radius` of `at` has the colour `expected`; `message`
// names the pixel, the expected and the found colour when none has.
inline bool ColourNear(const QImage &image, QPointF at, const QColor &expected, int radius,
                       int tolerance, QString &message)
{
    const int cx = int(std::floor(at.x())), cy = int(std::floor(at.y()));
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            const QPoint p(cx + dx, cy + dy);
            if (image.rect().contains(p) && Near(image.pixelColor(p), expected, tolerance))
                return true;
        }
    const QColor found =
        image.rect().contains(QPoint(cx, cy)) ? image.pixelColor(cx, cy) : QColor(Qt::transparent);
    message = QStringLiteral("pixel (%1, %2): expected %3 within %4 px, found %5")
                  .arg(cx)
                  .arg(cy)
                  .arg(Describe(expected))
                  .arg(radius)
                  .arg(Describe(found));
    return false;
}

// The style option a scroll bar or the track bar paints itself with.
inline QStyleOptionSlider SliderOption(const QAbstractSlider *slider)
{
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    if (slider->orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.singleStep = slider->singleStep();
    option.pageStep = slider->pageStep();
    option.upsideDown = false;
    option.subControls = QStyle::SC_All;
    if (const auto *track = qobject_cast<const QSlider *>(slider)) {
        option.tickPosition = track->tickPosition();
        option.tickInterval = track->tickInterval();
    }
    return option;
}

// Where a part (arrow, trough, thumb, handle) of a scroll bar or the track bar lies.
inline QRect SliderPart(const QAbstractSlider *slider, QStyle::SubControl part)
{
    const QStyleOptionSlider option = SliderOption(slider);
    const auto control =
        qobject_cast<const QScrollBar *>(slider) ? QStyle::CC_ScrollBar : QStyle::CC_Slider;
    return slider->style()->subControlRect(control, &option, part, slider);
}

// The text a control shows: a label's or a button's text, a group's title, a window's caption.
inline QString TextOf(QWidget *w)
{
    if (w->isWindow())
        return w->windowTitle();
    if (auto *label = qobject_cast<QLabel *>(w))
        return label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(w))
        return button->text();
    if (auto *group = qobject_cast<QGroupBox *>(w))
        return group->title();
    return {};
}
