// SPDX-License-Identifier: MIT
// The control panel used as a user uses it: the scroll bars' arrows, troughs
// and thumbs, the reset buttons, the plane check box, the family items and
// the track bar, the keyboard focus after each of them, and the arrow keys
// that belong to the camera and never to a control.
#include "GuiTest.h"

#include "model/Crystal.h"
#include "render/View.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QList>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QStyle>

#include <array>
#include <cmath>

using namespace modeltest;

namespace
{

// The far ends of the edges a, b and c from corner 7, the origin.
constexpr int EdgeEnd[3] = {0, 2, 6};

using TMatrix = std::array<std::array<double, 3>, 3>;

TMatrix Multiply(const TMatrix &a, const TMatrix &b)
{
    TMatrix m{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k)
                m[i][j] += a[i][k] * b[k][j];
    return m;
}

// Right-handed turns about the fixed z and x axes, acting on column vectors.
TMatrix TurnZ(double degrees)
{
    const double t = radians(degrees), c = std::cos(t), s = std::sin(t);
    return {{{c, -s, 0}, {s, c, 0}, {0, 0, 1}}};
}

TMatrix TurnX(double degrees)
{
    const double t = radians(degrees), c = std::cos(t), s = std::sin(t);
    return {{{1, 0, 0}, {0, c, -s}, {0, s, c}}};
}

// The orientation of the cell in the view: phi2 about z, then Phi about x, then phi1 about z.
TMatrix Orientation(double phi1, double Phi, double phi2)
{
    return Multiply(TurnZ(phi1), Multiply(TurnX(Phi), TurnZ(phi2)));
}

// Whether every corner of the cell is the start cube's turned by `m`.
bool CellIsTurnedCube(const TMatrix &m, QString &message)
{
    for (int k = 0; k < 8; ++k) {
        const Vec3 c = StartCube[k];
        const Vec3 e{m[0][0] * c.x + m[0][1] * c.y + m[0][2] * c.z,
                     m[1][0] * c.x + m[1][1] * c.y + m[1][2] * c.z,
                     m[2][0] * c.x + m[2][1] * c.y + m[2][2] * c.z};
        const TVertex &v = CellVertex[k];
        // Corners up to ~90 units stored as 32-bit floats after a few turns: 1e-3 is ~100 ulps.
        if (std::abs(v.x - e.x) > 1e-3 || std::abs(v.y - e.y) > 1e-3 ||
            std::abs(v.z - e.z) > 1e-3) {
            message = QStringLiteral("corner %1: expected %2, found %3")
                          .arg(k)
                          .arg(vecText(e), vecText(toVec3(v)));
            return false;
        }
    }
    return true;
}

// The cell as it must be with every scroll bar at its reset value but bar `row`
// at `value`: an edge of that length, a single angle opened exactly, or the
// start cube turned by one Euler angle.
bool CellFollows(int row, int value, QString &message)
{
    static const int anglePair[3][2] = {
        {2, 6}, {0, 6}, {0, 2}}; // alpha (b, c), beta (a, c), gamma (a, b)
    if (row < 3) {
        const double length = modeltest::length(toVec3(CellVertex[EdgeEnd[row]]));
        if (std::abs(length - value) > 1e-3) {
            message = QStringLiteral("length of edge to corner %1: expected %2, found %3")
                          .arg(EdgeEnd[row])
                          .arg(value)
                          .arg(length, 0, 'f', 5);
            return false;
        }
        return true;
    }
    if (row < 6) {
        const int *pair = anglePair[row - 3];
        const double angle = angleDeg(toVec3(CellVertex[pair[0]]), toVec3(CellVertex[pair[1]]));
        if (std::abs(angle - value) > 1e-3) {
            message = QStringLiteral("angle between corners %1 and %2: expected %3, found %4")
                          .arg(pair[0])
                          .arg(pair[1])
                          .arg(value)
                          .arg(angle, 0, 'f', 5);
            return false;
        }
        return true;
    }
    const double phi[3] = {row == 6 ? double(value) : 0.0, row == 7 ? double(value) : 0.0,
                           row == 8 ? double(value) : 0.0};
    return CellIsTurnedCube(Orientation(phi[0], phi[1], phi[2]), message);
}

// What a user sees of bar `row` and what the model holds agree with `value`.
bool BarShows(int row, int value, QString &message)
{
    QScrollBar *bar = BarWidget(row);
    const QString label = BarLabel(row)->text();
    if (bar->value() != value || label != QString::number(value) ||
        *Bars[row].variable != float(value)) {
        message = QStringLiteral("%1: expected position, label and model %2; found %3, \"%4\", %5")
                      .arg(QLatin1String(Bars[row].name))
                      .arg(value)
                      .arg(bar->value())
                      .arg(label)
                      .arg(*Bars[row].variable);
        return false;
    }
    return CellFollows(row, value, message);
}

// Clicks the track bar's thumb as a user does; empty when the track bar then
// has the focus and has not moved, else what went wrong.
QString ClickTrackThumb()
{
    const int before = Form1->TBhkl->value();
    QTest::mouseClick(Form1->TBhkl, Qt::LeftButton, {},
                      SliderPart(Form1->TBhkl, QStyle::SC_SliderHandle).center());
    if (QApplication::focusWidget() != Form1->TBhkl)
        return QStringLiteral("the clicked track bar has no focus; %1 has").arg(FocusName());
    if (Form1->TBhkl->value() != before)
        return QStringLiteral("the click moved the track bar from %1 to %2")
            .arg(before)
            .arg(Form1->TBhkl->value());
    return {};
}

// The corners the model must hold for plane `number` of `family` (entry 3 not
// compared for {111}).
bool PlaneCornersAre(int family, int number, QString &message)
{
    const QString mismatch = cornersMismatch(expectedCorners(family, number));
    if (!mismatch.isEmpty())
        message = QStringLiteral("plane %1 of family %2: %3").arg(number).arg(family).arg(mismatch);
    return mismatch.isEmpty();
}

// The track bar, its label and the model all show plane `number` of `family`.
bool TrackShows(int family, int number, QString &message)
{
    const int kept = family == 1 ? HklNumber111 : family == 2 ? HklNumber110 : HklNumber100;
    const int maximum = ExpectedPlaneCount[family - 1];
    if (HklFamily != family || Form1->TBhkl->value() != number ||
        Form1->TBhkl->maximum() != maximum || Form1->Lhkl->text() != QString::number(number) ||
        kept != number) {
        message =
            QStringLiteral("expected family %1, track bar 1..%2 at %3, label \"%3\", kept %3; "
                           "found family %4, track bar %5..%6 at %7, label \"%8\", kept %9")
                .arg(family)
                .arg(maximum)
                .arg(number)
                .arg(HklFamily)
                .arg(Form1->TBhkl->minimum())
                .arg(Form1->TBhkl->maximum())
                .arg(Form1->TBhkl->value())
                .arg(Form1->Lhkl->text())
                .arg(kept);
        return false;
    }
    return PlaneCornersAre(family, number, message);
}

} // namespace

class TestControls : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void scrollBarArrows_data();
    void scrollBarArrows();
    void scrollBarTrough_data();
    void scrollBarTrough();
    void scrollBarThumbDrag_data();
    void scrollBarThumbDrag();
    void scrollBarRangeEnds_data();
    void scrollBarRangeEnds();
    void settingSamePositionRunsNothing_data();
    void settingSamePositionRunsNothing();
    void scrollBarHomeEndKeys_data();
    void scrollBarHomeEndKeys();

    void resetButtons_data();
    void resetButtons();
    void eulerResetTurnsByAnglesResetSoFar();

    void checkBoxShowsAndHidesPlaneAtOnce();
    void switchingFamilyBringsBackItsPlane();
    void keptPlaneShownOnReturn();
    void clickingSelectedItemRunsNothing();
    void fourthCornerKeptByThreeCornerPlane();
    void trackBarChannelClickMovesByPage();
    void trackBarThumbDrag();
    void pageKeysMoveTrackBar_data();
    void pageKeysMoveTrackBar();

    void focusDropLeavesFocusOnMainWindow_data();
    void focusDropLeavesFocusOnMainWindow();
    void arrowKeysAfterTrackBarClick_data();
    void arrowKeysAfterTrackBarClick();
    void arrowKeyOnFocusedRadioItem_data();
    void arrowKeyOnFocusedRadioItem();

private:
    static void RestoreBars();
    static void ShowPlane(bool shown);
    static void ShowStartPlane();
};

void TestControls::initTestCase()
{
    QVERIFY2(EnsureForms(), "the view painted no frame");
    for (int row = 0; row < BarCount; ++row) {
        QVERIFY2(BarWidget(row), Bars[row].name);
        QVERIFY2(BarLabel(row), Bars[row].label);
    }
}

void TestControls::init()
{
    QVERIFY(ResetProgram());
    RestoreBars();
}

// A drag cut short by a failure (init() lets go of the arrow keys).
void TestControls::cleanup()
{
    QTest::mouseRelease(Form1, Qt::LeftButton);
}

// Every bar moved off and back to its reset value through its own handler, so
// that a label a test marked behind the controls' back is rewritten too (the
// reset buttons in ResetProgram() run the handlers of moved bars only).
void TestControls::RestoreBars()
{
    for (int row = 0; row < BarCount; ++row) {
        QScrollBar *bar = BarWidget(row);
        bar->setValue(Bars[row].reset == Bars[row].minimum ? Bars[row].minimum + 1
                                                           : Bars[row].minimum);
        bar->setValue(Bars[row].reset);
    }
}

void TestControls::ShowPlane(bool shown)
{
    if (ShowHkl != shown)
        ClickCheckBox();
    QCOMPARE(ShowHkl, shown);
    QCOMPARE(Form1->CBhkl_visible->isChecked(), shown);
}

// The plane shown as init() left it: {111} selected and plane 1 kept in every family.
void TestControls::ShowStartPlane()
{
    ShowPlane(true);
    QCOMPARE(HklFamily, std::int8_t(1));
    QCOMPARE(Form1->TBhkl->value(), 1);
    QCOMPARE(HklNumber111, std::int8_t(1));
    QCOMPARE(HklNumber110, std::int8_t(1));
    QCOMPARE(HklNumber100, std::int8_t(1));
}

void TestControls::scrollBarArrows_data()
{
    QTest::addColumn<int>("row");
    for (int row = 0; row < BarCount; ++row)
        QTest::newRow(Bars[row].name) << row;
}

// One click on the right arrow moves the bar up by 1, one on the left arrow back.
void TestControls::scrollBarArrows()
{
    QFETCH(int, row);
    QScrollBar *bar = BarWidget(row);
    const int start = Bars[row].reset;
    QString message;

    QTest::mouseClick(bar, Qt::LeftButton, {},
                      SliderPart(bar, QStyle::SC_ScrollBarAddLine).center());
    QVERIFY2(BarShows(row, start + 1, message), qPrintable(message));
    QTest::mouseClick(bar, Qt::LeftButton, {},
                      SliderPart(bar, QStyle::SC_ScrollBarSubLine).center());
    QVERIFY2(BarShows(row, start, message), qPrintable(message));
    QTest::mouseClick(bar, Qt::LeftButton, {},
                      SliderPart(bar, QStyle::SC_ScrollBarAddLine).center());
    QTest::mouseClick(bar, Qt::LeftButton, {},
                      SliderPart(bar, QStyle::SC_ScrollBarAddLine).center());
    QVERIFY2(BarShows(row, start + 2, message), qPrintable(message));
}

void TestControls::scrollBarTrough_data()
{
    scrollBarArrows_data();
}

// A click in the trough on either side of the thumb moves the bar by 1 towards it.
void TestControls::scrollBarTrough()
{
    QFETCH(int, row);
    QScrollBar *bar = BarWidget(row);
    const int middle = (Bars[row].minimum + Bars[row].maximum) / 2;
    bar->setValue(middle);
    QString message;
    QVERIFY2(BarShows(row, middle, message), qPrintable(message));

    const QRect after = SliderPart(bar, QStyle::SC_ScrollBarAddPage);
    QVERIFY2(after.width() > 2, "no trough right of the thumb");
    QTest::mouseClick(bar, Qt::LeftButton, {}, after.center());
    QVERIFY2(BarShows(row, middle + 1, message), qPrintable(message));

    const QRect before = SliderPart(bar, QStyle::SC_ScrollBarSubPage);
    QVERIFY2(before.width() > 2, "no trough left of the thumb");
    QTest::mouseClick(bar, Qt::LeftButton, {}, before.center());
    QVERIFY2(BarShows(row, middle, message), qPrintable(message));
    QTest::mouseClick(bar, Qt::LeftButton, {},
                      SliderPart(bar, QStyle::SC_ScrollBarSubPage).center());
    QVERIFY2(BarShows(row, middle - 1, message), qPrintable(message));
}

void TestControls::scrollBarThumbDrag_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("target");
    QTest::addColumn<bool>("everyStep"); // few values a pixel: every one of them is passed
    QTest::newRow("SBA 50 to 60") << 0 << 60 << true;
    QTest::newRow("SBB 50 to 60") << 1 << 60 << true;
    QTest::newRow("SBC 50 to 60") << 2 << 60 << true;
    QTest::newRow("SBalfa 90 to 110") << 3 << 110 << false;
    QTest::newRow("SBbeta 90 to 110") << 4 << 110 << false;
    QTest::newRow("SBgamma 90 to 110") << 5 << 110 << false;
    QTest::newRow("SBfi1 0 to 60") << 6 << 60 << false;
    QTest::newRow("SBFI 0 to 60") << 7 << 60 << false;
    QTest::newRow("SBfi2 0 to 60") << 8 << 60 << false;
}

// The thumb pulled to the right pixel by pixel: every position it passes shows in
// the label and reaches the model and the cell at once, before the release.
void TestControls::scrollBarThumbDrag()
{
    QFETCH(int, row);
    QFETCH(int, target);
    QFETCH(bool, everyStep);
    QScrollBar *bar = BarWidget(row);
    const int start = Bars[row].reset;
    QPoint at = SliderPart(bar, QStyle::SC_ScrollBarSlider).center();
    QTest::mousePress(bar, Qt::LeftButton, {}, at);
    QString message;
    QVERIFY2(BarShows(row, start, message), qPrintable(message));

    QList<int> seen;
    for (int move = 0; move < 200 && bar->value() < target; ++move) {
        at.rx() += 1;
        QTest::mouseMove(bar, at);
        const int value = bar->value();
        QVERIFY2(BarShows(row, value, message),
                 qPrintable(QStringLiteral("after a move to x %1: %2").arg(at.x()).arg(message)));
        if (value != (seen.isEmpty() ? start : seen.last())) {
            QVERIFY2(value > (seen.isEmpty() ? start : seen.last()),
                     qPrintable(QStringLiteral("moving right went back to %1").arg(value)));
            seen << value;
        }
    }
    QTest::mouseRelease(bar, Qt::LeftButton, {}, at);
    QVERIFY2(bar->value() >= target,
             qPrintable(QStringLiteral("the drag stopped at %1, expected to reach %2")
                            .arg(bar->value())
                            .arg(target)));
    QVERIFY2(seen.size() >= 5,
             qPrintable(QStringLiteral("only %1 positions passed").arg(seen.size())));
    if (everyStep) {
        QList<int> expected;
        for (int v = start + 1; v <= bar->value(); ++v)
            expected << v;
        QCOMPARE(seen, expected);
    }
    QVERIFY2(BarShows(row, bar->value(), message), qPrintable(message));
}

void TestControls::scrollBarRangeEnds_data()
{
    scrollBarArrows_data();
}

// Both ends can be set and shown; an arrow or a value beyond an end goes no further.
void TestControls::scrollBarRangeEnds()
{
    QFETCH(int, row);
    QScrollBar *bar = BarWidget(row);
    const TBar &b = Bars[row];
    QCOMPARE(bar->minimum(), b.minimum);
    QCOMPARE(bar->maximum(), b.maximum);
    QString message;

    bar->setValue(b.maximum);
    QVERIFY2(BarShows(row, b.maximum, message), qPrintable(message));
    QTest::mouseClick(bar, Qt::LeftButton, {},
                      SliderPart(bar, QStyle::SC_ScrollBarAddLine).center());
    QVERIFY2(BarShows(row, b.maximum, message), qPrintable(message));
    bar->setValue(b.maximum + 1);
    QVERIFY2(BarShows(row, b.maximum, message), qPrintable(message));

    bar->setValue(b.minimum);
    QVERIFY2(BarShows(row, b.minimum, message), qPrintable(message));
    QTest::mouseClick(bar, Qt::LeftButton, {},
                      SliderPart(bar, QStyle::SC_ScrollBarSubLine).center());
    QVERIFY2(BarShows(row, b.minimum, message), qPrintable(message));
    bar->setValue(b.minimum - 1);
    QVERIFY2(BarShows(row, b.minimum, message), qPrintable(message));
}

void TestControls::settingSamePositionRunsNothing_data()
{
    scrollBarArrows_data();
}

// Setting a bar to where it stands runs no handler: a model value and a label
// changed behind the controls' back stay as they were, and so does the cell.
void TestControls::settingSamePositionRunsNothing()
{
    QFETCH(int, row);
    QScrollBar *bar = BarWidget(row);
    TLabel *label = BarLabel(row);
    const int value = Bars[row].reset + 7;
    bar->setValue(value);
    QString message;
    QVERIFY2(BarShows(row, value, message), qPrintable(message));

    *Bars[row].variable = float(value + 3);
    label->setText(QStringLiteral("?"));
    CellVertex[4] = {1, 2, 3};
    bar->setValue(value);
    QCOMPARE(*Bars[row].variable, float(value + 3));
    QCOMPARE(label->text(), QStringLiteral("?"));
    QCOMPARE(CellVertex[4].x, 1.0f);
    QCOMPARE(CellVertex[4].y, 2.0f);
    QCOMPARE(CellVertex[4].z, 3.0f);
}

void TestControls::scrollBarHomeEndKeys_data()
{
    scrollBarArrows_data();
}

// Home and End on a bar that took the focus by a click reach its ends, and the
// label and the model follow.
void TestControls::scrollBarHomeEndKeys()
{
    QFETCH(int, row);
    QScrollBar *bar = BarWidget(row);
    QTest::mouseClick(bar, Qt::LeftButton, {},
                      SliderPart(bar, QStyle::SC_ScrollBarSlider).center());
    QString message;
    QVERIFY2(BarShows(row, Bars[row].reset, message), qPrintable(message));
    if (QApplication::focusWidget() != bar)
        QSKIP("the style gives a clicked scroll bar no focus");
    QTest::keyClick(bar, Qt::Key_End);
    QVERIFY2(BarShows(row, Bars[row].maximum, message), qPrintable(message));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
    QVERIFY2(BarShows(row, Bars[row].minimum, message), qPrintable(message));
}

void TestControls::resetButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("firstRow");    // the button's three bars are this row and the next two
    QTest::addColumn<QList<int>>("away"); // which of the three stand away (0, 1, 2)
    QTest::addColumn<int>("awayValue");

    const struct {
        const char *button;
        int firstRow, awayValue;
    } groups[] = {{"Button3", 0, 40}, {"Button4", 3, 123}, {"Button5", 6, 45}};
    for (const auto &g : groups) {
        QTest::addRow("%s, none away", g.button)
            << QString::fromLatin1(g.button) << g.firstRow << QList<int>{} << g.awayValue;
        QTest::addRow("%s, middle away", g.button)
            << QString::fromLatin1(g.button) << g.firstRow << QList<int>{1} << g.awayValue;
        QTest::addRow("%s, all three away", g.button)
            << QString::fromLatin1(g.button) << g.firstRow << QList<int>{0, 1, 2} << g.awayValue;
    }
}

// A reset runs the handler of each bar that stood away and of no other: labels
// of the others keep a mark put on them, the crystal changes once per bar that
// moves, and without any bar away the cell is not even rebuilt. The focus ends
// on the main window.
void TestControls::resetButtons()
{
    QFETCH(QString, button);
    QFETCH(int, firstRow);
    QFETCH(QList<int>, away);
    QFETCH(int, awayValue);
    auto *reset = Form1->findChild<QPushButton *>(button);
    QVERIFY(reset);

    for (int k : away)
        BarWidget(firstRow + k)->setValue(awayValue + k);
    for (int k = 0; k < 3; ++k)
        if (!away.contains(k))
            BarLabel(firstRow + k)->setText(QStringLiteral("?"));
    CellVertex[4] = {1, 2, 3}; // rewritten by any change of the crystal
    QSignalSpy changes(Form1->crystalModel(), &CrystalModel::changed);

    QTest::mouseClick(reset, Qt::LeftButton);

    QCOMPARE(changes.count(), away.size());
    for (int k = 0; k < 3; ++k) {
        const int row = firstRow + k;
        QCOMPARE(BarWidget(row)->value(), Bars[row].reset);
        QCOMPARE(*Bars[row].variable, float(Bars[row].reset));
        QCOMPARE(BarLabel(row)->text(),
                 away.contains(k) ? QString::number(Bars[row].reset) : QStringLiteral("?"));
    }
    if (away.isEmpty()) {
        QCOMPARE(CellVertex[4].x, 1.0f);
        QCOMPARE(CellVertex[4].y, 2.0f);
        QCOMPARE(CellVertex[4].z, 3.0f);
    } else {
        QString message;
        QVERIFY2(CellIsTurnedCube(Orientation(0, 0, 0), message), qPrintable(message));
    }
    QVERIFY(reset->isEnabled());
    QVERIFY2(QApplication::focusWidget() == Form1, qPrintable(FocusName()));
    QVERIFY(Form1->focusWidget() == Form1);
}

// Each rebuild of the orientation reset sees the angles reset so far: first
// phi1 = 0 with the old Phi and phi2, then Phi too, then all three.
void TestControls::eulerResetTurnsByAnglesResetSoFar()
{
    Form1->SBfi1->setValue(30);
    Form1->SBFI->setValue(45);
    Form1->SBfi2->setValue(60);
    QString message;
    QVERIFY2(CellIsTurnedCube(Orientation(30, 45, 60), message), qPrintable(message));

    QList<QString> seen;
    const TMatrix expected[3] = {Orientation(0, 45, 60), Orientation(0, 0, 60),
                                 Orientation(0, 0, 0)};
    QList<QMetaObject::Connection> probes;
    QScrollBar *bars[3] = {Form1->SBfi1, Form1->SBFI, Form1->SBfi2};
    for (int k = 0; k < 3; ++k) // connected after the window's handlers: run after them
        probes << connect(bars[k], &QScrollBar::valueChanged, this, [&, k] {
            QString why;
            seen << (CellIsTurnedCube(expected[k], why) ? QStringLiteral("ok") : why);
        });
    QTest::mouseClick(Form1->Button5, Qt::LeftButton);
    for (const auto &probe : probes)
        disconnect(probe);

    QCOMPARE(seen.size(), 3);
    for (int k = 0; k < 3; ++k)
        QVERIFY2(seen[k] == QLatin1String("ok"),
                 qPrintable(QStringLiteral("rebuild %1: %2").arg(k + 1).arg(seen[k])));
}

// The first click shows the plane in the picture the click itself paints, and
// enables the family and plane controls; the second hides it and disables them.
void TestControls::checkBoxShowsAndHidesPlaneAtOnce()
{
    QCOMPARE(ShowHkl, false); // the start state of the group

    // Plane 1 of {111} cuts corner 7 off the start cube: its unit normal is
    // (1, 1, 1)/sqrt 3, so its pole lies at 100/sqrt 3 on each axis.
    const Vec3 p = startCubePlane(1, 1).pole;
    const QPointF pole = AtStartCamera(p.x, p.y, p.z);
    // Shown: the marker's flat yellow within 1 pixel of its projected centre. Hidden: nothing
    // within 3 pixels (the marker's radius on screen) comes within 10 of yellow.
    QString message;
    QVERIFY2(!ColourNear(Frame(), pole, Yellow, 3, 10, message),
             "a yellow pole is drawn while the plane is hidden");

    QWidget *groupControls[] = {Form1->RGhkl,    Form1->RGhkl111, Form1->RGhkl110,
                                Form1->RGhkl100, Form1->TBhkl,    Form1->Lhkl};
    for (int click = 1; click <= 2; ++click) {
        const bool shown = click == 1;
        const quint64 frames = Form1->OGLPanel->FrameCount();
        ClickCheckBox();
        QVERIFY2(Form1->OGLPanel->FrameCount() > frames, "the click painted no frame");
        const QImage picture = Form1->OGLPanel->LastFrame();
        QCOMPARE(ShowHkl, shown);
        QCOMPARE(Form1->CBhkl_visible->isChecked(), shown);
        if (shown)
            QVERIFY2(ColourNear(picture, pole, Yellow, 1, 0, message), qPrintable(message));
        else
            QVERIFY2(!ColourNear(picture, pole, Yellow, 3, 10, message),
                     "the pole is still drawn after the second click");
        for (QWidget *w : groupControls)
            QVERIFY2(w->isEnabled() == shown,
                     qPrintable(QStringLiteral("%1 enabled %2, expected %3")
                                    .arg(w->objectName())
                                    .arg(w->isEnabled())
                                    .arg(shown)));
        QVERIFY(Form1->Label14->isEnabled());
        QVERIFY(Form1->CBhkl_visible->isEnabled());
        QVERIFY2(QApplication::focusWidget() == Form1, qPrintable(FocusName()));
    }
}

// {111} at plane 8, {110} keeping plane 3: to {110} and back to {111} shows 8 again.
void TestControls::switchingFamilyBringsBackItsPlane()
{
    ShowStartPlane();
    QString message;
    ClickItem(Form1->RGhkl110);
    QVERIFY2(TrackShows(2, 1, message), qPrintable(message));
    const QString clicked = ClickTrackThumb();
    QVERIFY2(clicked.isEmpty(), qPrintable(clicked));
    QTest::keyClick(Form1->TBhkl, Qt::Key_PageUp); // 1 -> 3
    QVERIFY2(TrackShows(2, 3, message), qPrintable(message));

    ClickItem(Form1->RGhkl111);
    QVERIFY2(TrackShows(1, 1, message), qPrintable(message));
    Form1->TBhkl->setValue(8);
    QVERIFY2(TrackShows(1, 8, message), qPrintable(message));

    ClickItem(Form1->RGhkl110);
    QVERIFY2(TrackShows(2, 3, message), qPrintable(message));
    QCOMPARE(HklNumber111, std::int8_t(8));

    ClickItem(Form1->RGhkl111);
    QVERIFY2(TrackShows(1, 8, message), qPrintable(message));
    QCOMPARE(HklNumber110, std::int8_t(3));
    QCOMPARE(Form1->TBhkl->minimum(), 1);
}

// {110} at plane 6 and {111} keeping 7: choosing {111} shows 7 and plane 7 is the model's.
void TestControls::keptPlaneShownOnReturn()
{
    ShowStartPlane();
    Form1->TBhkl->setValue(7);
    ClickItem(Form1->RGhkl110);
    Form1->TBhkl->setValue(6);
    QString message;
    QVERIFY2(TrackShows(2, 6, message), qPrintable(message));

    ClickItem(Form1->RGhkl111);
    QVERIFY2(TrackShows(1, 7, message), qPrintable(message));
    QCOMPARE(HklNumber110, std::int8_t(6));
    // Plane 7 (corners 0, 4, 6) cuts corner 3 off the start cube: its pole is (-p, p, -p).
    MODEL_CHECK(vecMismatch(QStringLiteral("pole"), toVec3(Pole), startCubePlane(1, 7).pole));
}

// A click on the item that is already selected runs nothing: the plane's corners
// and the plane label, changed behind the controls' back, stay so.
void TestControls::clickingSelectedItemRunsNothing()
{
    ShowStartPlane();
    for (int family : {1, 2, 3}) {
        if (HklFamily != family)
            ClickItem(FamilyItem(family));
        Form1->TBhkl->setValue(2);
        QCOMPARE(HklFamily, std::int8_t(family));
        for (std::int8_t &corner : HklCorner)
            corner = 7;
        Form1->Lhkl->setText(QStringLiteral("?"));
        const int maximum = Form1->TBhkl->maximum();

        ClickItem(FamilyItem(family));

        QVERIFY(FamilyItem(family)->isChecked());
        QCOMPARE(Form1->ItemIndex(), family - 1);
        QCOMPARE(HklFamily, std::int8_t(family));
        QCOMPARE(hklCorners(), (QList<int>{7, 7, 7, 7}));
        QCOMPARE(Form1->Lhkl->text(), QStringLiteral("?"));
        QCOMPARE(Form1->TBhkl->value(), 2);
        QCOMPARE(Form1->TBhkl->maximum(), maximum);
        Form1->TBhkl->setValue(1); // rewrites corners and label through the control
    }
}

// After start, {110} plane 1 writes all four corners (5, 3, 0, 2); back to {111}
// only the first three are rewritten (2, 0, 6) and the fourth stays 2.
void TestControls::fourthCornerKeptByThreeCornerPlane()
{
    ShowStartPlane();
    HklCorner[3] = 7; // not a corner of {110} plane 1
    ClickItem(Form1->RGhkl110);
    QString message;
    QVERIFY2(TrackShows(2, 1, message), qPrintable(message));
    QCOMPARE(hklCorners(), (QList<int>{5, 3, 0, 2}));
    ClickItem(Form1->RGhkl111);
    QVERIFY2(TrackShows(1, 1, message), qPrintable(message));
    QCOMPARE(hklCorners(), (QList<int>{2, 0, 6, 2}));
}

// A click in the track bar's channel right of the thumb moves it by the page step 2.
void TestControls::trackBarChannelClickMovesByPage()
{
    ShowStartPlane();
    QSlider *track = Form1->TBhkl;
    const QRect thumb = SliderPart(track, QStyle::SC_SliderHandle);
    const QRect groove = SliderPart(track, QStyle::SC_SliderGroove);
    const QPoint inChannel(thumb.right() + 20, thumb.center().y());
    QVERIFY2(groove.contains(QPoint(inChannel.x(), groove.center().y())),
             "the point right of the thumb is outside the channel");
    QTest::mouseClick(track, Qt::LeftButton, {}, inChannel);
    QString message;
    QVERIFY2(TrackShows(1, 3, message), qPrintable(message));

    ClickItem(Form1->RGhkl100);
    QVERIFY2(TrackShows(3, 1, message), qPrintable(message));
    QTest::mouseClick(
        track, Qt::LeftButton, {},
        QPoint(SliderPart(track, QStyle::SC_SliderHandle).right() + 20, inChannel.y()));
    QVERIFY2(TrackShows(3, 3, message), qPrintable(message));
    QCOMPARE(HklNumber111, std::int8_t(3));
}

// The track bar's thumb pulled from 1 to 8: every plane it passes reaches the
// label, the kept number and the plane's corners at once.
void TestControls::trackBarThumbDrag()
{
    ShowStartPlane();
    QSlider *track = Form1->TBhkl;
    QPoint at = SliderPart(track, QStyle::SC_SliderHandle).center();
    QTest::mousePress(track, Qt::LeftButton, {}, at);
    QList<int> seen;
    QString message;
    for (int move = 0; move < 200 && track->value() < 8; ++move) {
        at.rx() += 1;
        QTest::mouseMove(track, at);
        QVERIFY2(TrackShows(1, track->value(), message),
                 qPrintable(QStringLiteral("after a move to x %1: %2").arg(at.x()).arg(message)));
        if (track->value() != (seen.isEmpty() ? 1 : seen.last()))
            seen << track->value();
    }
    QTest::mouseRelease(track, Qt::LeftButton, {}, at);
    QCOMPARE(seen, (QList<int>{2, 3, 4, 5, 6, 7, 8}));
    QVERIFY2(TrackShows(1, 8, message), qPrintable(message));
}

void TestControls::pageKeysMoveTrackBar_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    // A horizontal slider that is not inverted: Page Up adds the page step, Page Down takes it off.
    QTest::newRow("Page Up at 4") << int(Qt::Key_PageUp) << 4 << 6;
    QTest::newRow("Page Down at 4") << int(Qt::Key_PageDown) << 4 << 2;
    QTest::newRow("Page Up at 7") << int(Qt::Key_PageUp) << 7 << 8;
    QTest::newRow("Page Down at 2") << int(Qt::Key_PageDown) << 2 << 1;
}

// The page keys keep their ordinary effect on the focused track bar, which the
// label and the model follow; the focus then is the main window's.
void TestControls::pageKeysMoveTrackBar()
{
    QFETCH(int, key);
    QFETCH(int, from);
    QFETCH(int, to);
    ShowStartPlane();
    Form1->TBhkl->setValue(from);
    const QString clicked = ClickTrackThumb();
    QVERIFY2(clicked.isEmpty(), qPrintable(clicked));
    QString message;
    QVERIFY2(TrackShows(1, from, message), qPrintable(message));

    QTest::keyClick(Form1->TBhkl, Qt::Key(key));
    QVERIFY2(TrackShows(1, to, message), qPrintable(message));
    QVERIFY(Form1->TBhkl->isEnabled());
    QVERIFY2(QApplication::focusWidget() == Form1, qPrintable(FocusName()));
}

void TestControls::focusDropLeavesFocusOnMainWindow_data()
{
    QTest::addColumn<QString>("action");
    for (const char *action :
         {"check box, showing", "check box, hiding", "item 110", "item 100", "item 111", "Button3",
          "Button4", "Button5", "track bar key Home", "track bar key End", "track bar key Left"})
        QTest::newRow(action) << QString::fromLatin1(action);
}

// After each handler with a focus drop the control is enabled again and the
// keyboard focus is the main window's own.
void TestControls::focusDropLeavesFocusOnMainWindow()
{
    QFETCH(QString, action);
    QWidget *control = nullptr;
    if (action.startsWith(QLatin1String("check box"))) {
        ShowPlane(action.endsWith(QLatin1String("hiding")));
        control = Form1->CBhkl_visible;
        ClickCheckBox();
    } else if (action.startsWith(QLatin1String("item"))) {
        ShowPlane(true);
        QRadioButton *item = action.endsWith(QLatin1String("110"))   ? Form1->RGhkl110
                             : action.endsWith(QLatin1String("100")) ? Form1->RGhkl100
                                                                     : Form1->RGhkl111;
        if (item->isChecked())
            ClickItem(item == Form1->RGhkl111 ? Form1->RGhkl110 : Form1->RGhkl111);
        control = Form1->RGhkl;
        ClickItem(item);
        QVERIFY(item->isChecked());
        QVERIFY(item->isEnabled());
    } else if (action.startsWith(QLatin1String("Button"))) {
        auto *button = Form1->findChild<QPushButton *>(action);
        BarWidget(action == QLatin1String("Button3")   ? 1
                  : action == QLatin1String("Button4") ? 4
                                                       : 7)
            ->setValue(33);
        control = button;
        QTest::mouseClick(button, Qt::LeftButton);
    } else {
        ShowPlane(true);
        Form1->TBhkl->setValue(3);
        control = Form1->TBhkl;
        const QString clicked = ClickTrackThumb();
        QVERIFY2(clicked.isEmpty(), qPrintable(clicked));
        const Qt::Key key = action.endsWith(QLatin1String("Home"))  ? Qt::Key_Home
                            : action.endsWith(QLatin1String("End")) ? Qt::Key_End
                                                                    : Qt::Key_Left;
        QTest::keyClick(Form1->TBhkl, key);
    }
    QVERIFY2(control->isEnabled(), qPrintable(control->objectName()));
    QVERIFY2(QApplication::focusWidget() == Form1,
             qPrintable(QStringLiteral("focus on %1, expected the main window").arg(FocusName())));
    QVERIFY(Form1->focusWidget() == Form1);
}

void TestControls::arrowKeysAfterTrackBarClick_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("key");
    QTest::addColumn<double>("elevationTurn");
    QTest::addColumn<double>("azimuthTurn");
    const struct {
        const char *name;
        Qt::Key key;
        double elevation, azimuth;
    } keys[] = {{"Left", Qt::Key_Left, 0, 1},
                {"Right", Qt::Key_Right, 0, -1},
                {"Up", Qt::Key_Up, 1, 0},
                {"Down", Qt::Key_Down, -1, 0}};
    for (int position : {1, 4, 8})
        for (const auto &k : keys)
            QTest::addRow("%s at %d", k.name, position)
                << position << int(k.key) << k.elevation << k.azimuth;
}

// After a click on the track bar's thumb an arrow key leaves the plane as it
// was, takes the focus off the track bar and turns the camera; a second press
// reaches only the camera.
void TestControls::arrowKeysAfterTrackBarClick()
{
    QFETCH(int, position);
    QFETCH(int, key);
    QFETCH(double, elevationTurn);
    QFETCH(double, azimuthTurn);
    ShowStartPlane();
    Form1->TBhkl->setValue(position);
    const QString clicked = ClickTrackThumb();
    QVERIFY2(clicked.isEmpty(), qPrintable(clicked));
    QString message;
    QVERIFY2(TrackShows(1, position, message), qPrintable(message));

    for (int press = 1; press <= 2; ++press) {
        const double elevation = Camera().elevation, azimuth = Camera().azimuth;
        QTest::keyPress(QApplication::focusWidget(), Qt::Key(key));
        QVERIFY2(TrackShows(1, position, message),
                 qPrintable(QStringLiteral("press %1: %2").arg(press).arg(message)));
        QVERIFY(Form1->TBhkl->isEnabled());
        QVERIFY2(QApplication::focusWidget() == Form1,
                 qPrintable(QStringLiteral("press %1: focus on %2").arg(press).arg(FocusName())));
        Frame();
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key(key));
        const double expectedElevation = elevation + elevationTurn * ArrowKeyTurn;
        const double expectedAzimuth = azimuth + azimuthTurn * ArrowKeyTurn;
        QVERIFY2(std::abs(Camera().elevation - expectedElevation) < 1e-5 &&
                     std::abs(Camera().azimuth - expectedAzimuth) < 1e-5,
                 qPrintable(QStringLiteral("press %1: camera at elevation %2, azimuth %3; "
                                           "expected %4, %5")
                                .arg(press)
                                .arg(Camera().elevation)
                                .arg(Camera().azimuth)
                                .arg(expectedElevation)
                                .arg(expectedAzimuth)));
        QVERIFY2(TrackShows(1, position, message), qPrintable(message));
    }
}

void TestControls::arrowKeyOnFocusedRadioItem_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Left") << int(Qt::Key_Left);
    QTest::newRow("Right") << int(Qt::Key_Right);
    QTest::newRow("Up") << int(Qt::Key_Up);
    QTest::newRow("Down") << int(Qt::Key_Down);
}

// A family item that has the focus does not take an arrow key: the selection
// stays and the focus goes to the main window.
void TestControls::arrowKeyOnFocusedRadioItem()
{
    QFETCH(int, key);
    ShowStartPlane();
    ClickItem(Form1->RGhkl110);
    QString message;
    QVERIFY2(TrackShows(2, 1, message), qPrintable(message));
    Form1->RGhkl110->setFocus();
    QVERIFY2(QApplication::focusWidget() == Form1->RGhkl110, qPrintable(FocusName()));

    QTest::keyPress(Form1->RGhkl110, Qt::Key(key));
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key(key));
    QVERIFY(Form1->RGhkl110->isChecked());
    QCOMPARE(Form1->ItemIndex(), 1);
    QVERIFY2(TrackShows(2, 1, message), qPrintable(message));
    QVERIFY2(QApplication::focusWidget() == Form1,
             qPrintable(QStringLiteral("focus on %1, expected the main window").arg(FocusName())));
}

STEREON_TEST(TestControls, Program);
#include "tst_controls.moc"
