// SPDX-License-Identifier: MIT
// A lecture in the presentation: opening one shows its first slide's state
// and title; PgDn and PgUp (a presenter's clicker), Ctrl+End and Ctrl+Home
// step through the slides, each applied as an opened state is, the crystal
// turning the shortest way from one orientation to the next; Home still gives
// the start camera; leaving ends the lecture; a bad lecture changes nothing.
#include "GuiTest.h"
#include "TestSupport.h"
#include "io/LectureFile.h"
#include "io/StateFile.h"
#include "model/Rotation.h"
#include "render/OpenGLPanel.h"
#include "ui/PresentationWindow.h"

#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <numbers>
#include <vector>

namespace
{

// How long a turn may take on a busy machine before a test gives up waiting.
constexpr int TurnWait = 10000;

PresentationWindow *Presentation()
{
    return Form1->presentation();
}

// The slides: a cube at the start with the figure closed; the cube turned
// near its [111] standard projection with its plane shown and the figure open,
// in a file beside the lecture; a turned hexagonal cell on the Schmidt net,
// without a title.
SavedState SlideState(int k)
{
    SavedState state;
    CrystalInputs &in = state.inputs;
    if (k == 1) {
        in.euler = {45, 54.7356, 0};
        in.showPlane = true;
        state.poleFigure = true;
    } else if (k == 2) {
        in.cell = {30, 30, 50, 90, 90, 120};
        in.euler = {300, 20, 10};
        in.family = 2;
        state.net = Net::EqualArea;
    }
    return state;
}

const QString Titles[] = {QStringLiteral("The cube as set"), QStringLiteral("[111] at the centre"),
                          QString()};

// Writes the three-slide lecture into `folder` and returns its path.
QString WriteLecture(const QTemporaryDir &folder)
{
    const QByteArray lecture =
        "{\"format\": \"stereon-lecture\", \"version\": 1, \"slides\": [\n"
        "{\"title\": \"The cube as set\", \"state\": " +
        stateJson(SlideState(0)) +
        "},\n"
        "{\"title\": \"[111] at the centre\", \"file\": \"cube-111.json\"},\n"
        "{\"state\": " +
        stateJson(SlideState(2)) + "}]}\n";
    const QString path = folder.filePath(QStringLiteral("lecture.json"));
    writeFile(folder.filePath(QStringLiteral("cube-111.json")), stateJson(SlideState(1)));
    writeFile(path, lecture);
    return QTest::currentTestFailed() ? QString() : path;
}

// The angle in degrees between the rotations of two orientations: 2 acos |p . q|.
double AngleBetween(const EulerAngles &a, const EulerAngles &b)
{
    const Quaternion p = quaternionFromEuler(a), q = quaternionFromEuler(b);
    const double d = std::fabs(p.q0 * q.q0 + p.q1 * q.q1 + p.q2 * q.q2 + p.q3 * q.q3);
    return 2 * std::acos(std::min(d, 1.0)) * 180 / std::numbers::pi;
}

bool SlideShown(int k)
{
    return Form1->slide() == k && Form1->crystalModel()->inputs() == SlideState(k).inputs;
}

} // namespace

class TestLectureWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY2(EnsureForms(), "the view painted no frame"); }
    void init();
    void cleanupTestCase();

    void stepsThroughTheSlides();
    void turnsTheShortestWay();
    void homeKeepsTheStartCamera();
    void leavingEndsTheLecture();
    void badLectureChangesNothing();
    void menuEntryBesideOpenState();

private:
    // Opens the lecture and waits for its presentation to take keys.
    void openLecture(const QTemporaryDir &folder);
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
};

void TestLectureWindow::init()
{
    if (Presentation())
        Presentation()->close();
    QVERIFY(!Presentation());
    Figure()->hide();
    QVERIFY(ResetProgram());
}

void TestLectureWindow::cleanupTestCase()
{
    if (Presentation())
        Presentation()->close();
}

void TestLectureWindow::openLecture(const QTemporaryDir &folder)
{
    QVERIFY(folder.isValid());
    const QString path = WriteLecture(folder);
    QVERIFY(!path.isEmpty());
    const QString error = Form1->openLectureFrom(path);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(Presentation() && Presentation()->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(Presentation()));
    Presentation()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Presentation()));
}

void TestLectureWindow::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(Presentation(), key, modifiers);
}

void TestLectureWindow::stepsThroughTheSlides()
{
    QTemporaryDir folder;
    openLecture(folder);
    QVERIFY2(SlideShown(0), "the lecture did not open on its first slide");
    QCOMPARE(Presentation()->title(), Titles[0]);

    // Each step: the slide's inputs once the turn has ended, and its title.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int slide;
    } steps[] = {{Qt::Key_PageDown, Qt::NoModifier, 1}, {Qt::Key_PageUp, Qt::NoModifier, 0},
                 {Qt::Key_End, Qt::ControlModifier, 2}, {Qt::Key_PageDown, Qt::NoModifier, 2},
                 {Qt::Key_PageUp, Qt::NoModifier, 1},   {Qt::Key_Home, Qt::ControlModifier, 0},
                 {Qt::Key_PageUp, Qt::NoModifier, 0}};
    for (const auto &step : steps) {
        press(step.key, step.modifiers);
        QTRY_VERIFY2_WITH_TIMEOUT(
            SlideShown(step.slide),
            qPrintable(QStringLiteral("slide %1 not reached").arg(step.slide + 1)), TurnWait);
        QCOMPARE(Presentation()->title(), Titles[step.slide]);
        // The title stands above both halves, in letters a hall can read.
        const auto *title = Presentation()->findChild<QLabel *>(QStringLiteral("slideTitle"));
        QVERIFY(title);
        QCOMPARE(title->isVisible(), !Titles[step.slide].isEmpty());
        if (title->isVisible()) {
            QVERIFY(title->geometry().bottom() < Presentation()->panel()->geometry().top());
            QVERIFY(title->geometry().bottom() < Figure()->geometry().top());
            QVERIFY2(title->fontInfo().pixelSize() >= 28,
                     qPrintable(QString::number(title->fontInfo().pixelSize())));
        }
        QCOMPARE(Figure()->options().net, SlideState(step.slide).net);
    }
}

// From slide 1 to slide 2 the crystal passes through orientations on the
// shortest turn between them (each as far from both ends as their sum is from
// one to the other), not jumping there.
void TestLectureWindow::turnsTheShortestWay()
{
    QTemporaryDir folder;
    openLecture(folder);
    std::vector<EulerAngles> passed;
    const QMetaObject::Connection watch =
        connect(Form1->crystalModel(), &CrystalModel::changed, this,
                [&passed](const Crystal &crystal) { passed.push_back(crystal.inputs.euler); });
    press(Qt::Key_PageDown);
    QTRY_VERIFY_WITH_TIMEOUT(SlideShown(1), TurnWait);
    disconnect(watch);
    const EulerAngles from = SlideState(0).inputs.euler, to = SlideState(1).inputs.euler;
    const double whole = AngleBetween(from, to);
    QVERIFY2(whole > 10, qPrintable(QString::number(whole)));
    int between = 0;
    for (const EulerAngles &e : passed) {
        const double behind = AngleBetween(from, e), ahead = AngleBetween(e, to);
        QVERIFY2(std::fabs(behind + ahead - whole) < 1e-6,
                 qPrintable(QStringLiteral("(%1, %2, %3) is %4 + %5 degrees from the ends, "
                                           "off the %6-degree turn")
                                .arg(e.phi1)
                                .arg(e.Phi)
                                .arg(e.phi2)
                                .arg(behind)
                                .arg(ahead)
                                .arg(whole)));
        between += behind > 1e-6 && ahead > 1e-6;
    }
    QVERIFY2(between >= 1, "the crystal jumped to the slide without turning");
}

// In a lecture Home still gives the start camera and leaves the slide.
void TestLectureWindow::homeKeepsTheStartCamera()
{
    QTemporaryDir folder;
    openLecture(folder);
    press(Qt::Key_PageDown);
    QTRY_VERIFY_WITH_TIMEOUT(SlideShown(1), TurnWait);
    CameraState turned = Presentation()->view()->camera();
    turned.elevation += 30;
    turned.azimuth += 40;
    Presentation()->view()->setCamera(turned);
    press(Qt::Key_Home);
    const CameraState start;
    QCOMPARE(Presentation()->view()->camera().elevation, start.elevation);
    QCOMPARE(Presentation()->view()->camera().azimuth, start.azimuth);
    QVERIFY2(SlideShown(1), "Home left the slide");
}

// Leaving ends the lecture: the slide keys step no more, and the figure is
// shown as the last slide had it.
void TestLectureWindow::leavingEndsTheLecture()
{
    QTemporaryDir folder;
    openLecture(folder);
    press(Qt::Key_PageDown);
    QTRY_VERIFY_WITH_TIMEOUT(SlideShown(1), TurnWait);
    press(Qt::Key_Escape);
    QTRY_VERIFY(!Presentation());
    QVERIFY(!Form1->slide());
    QVERIFY2(Figure()->isVisible(), "the second slide opens the figure");
    QVERIFY(Form1->findChild<QAction *>(QStringLiteral("poleFigureAction"))->isChecked());
    QCOMPARE(Form1->crystalModel()->inputs(), SlideState(1).inputs);
}

void TestLectureWindow::badLectureChangesNothing()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("lecture.json"));
    writeFile(path, "{\"format\": \"stereon-lecture\", \"version\": 1, \"slides\": "
                    "[{\"file\": \"missing.json\"}]}");
    const CrystalInputs before = Form1->crystalModel()->inputs();
    const QString error = Form1->openLectureFrom(path);
    QVERIFY2(error.contains(QStringLiteral("slides[0].file: no such file")), qPrintable(error));
    QVERIFY(!error.contains(QLatin1Char('\n')));
    QVERIFY(!Presentation());
    QVERIFY(!Form1->slide());
    QCOMPARE(Form1->crystalModel()->inputs(), before);
}

void TestLectureWindow::menuEntryBesideOpenState()
{
    const QList<QAction *> entries = Form1->viewMenu->actions();
    const auto *open = Form1->findChild<QAction *>(QStringLiteral("openStateAction"));
    const auto *lecture = Form1->findChild<QAction *>(QStringLiteral("openLectureAction"));
    QVERIFY(open && lecture);
    QCOMPARE(entries.indexOf(lecture), entries.indexOf(open) + 1);
    QCOMPARE(lecture->text(), QStringLiteral("Otwórz wykład…"));
}

STEREON_TEST(TestLectureWindow, Program);
#include "tst_lecture_window.moc"
