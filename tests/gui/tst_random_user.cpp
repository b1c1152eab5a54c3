// SPDX-License-Identifier: MIT
// A random user: real mouse and key events on the real window for a number of
// steps (STEREON_RANDOM_STEPS, default 10,000; or STEREON_RANDOM_SECONDS of
// them), from a seed (STEREON_RANDOM_SEED; a fixed one by default, so that
// every run of the suite tests the same steps; scripts/soak draws new ones),
// with the program's invariants checked after every step. A failure prints
// the seed and the last steps.
#include "GuiTest.h"

#include "model/Crystal.h"
#include "render/View.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>

#include <cmath>
#include <deque>

namespace
{

constexpr quint32 DefaultSeed = 20261216;
constexpr int DefaultSteps = 10000;

// The centre of a part of a scroll bar or of the track bar.
QPoint PartCentre(const QAbstractSlider *slider, QStyle::SubControl part)
{
    return SliderPart(slider, part).center();
}

} // namespace

// Step draws one action and logs it before acting; randomUse then lets the event loop run and
// calls Check, which compares the controls with the model's global values. Kept and LastFamily
// carry what the last Check saw into the next one, while FocusShouldBeOnWindow carries a demand
// from the action to the Check after it. The first mismatch goes through Fail, which sets Failed,
// and the loop in randomUse ends on that flag.
class TestRandomUser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void randomUse();

private:
    void Step();
    void Log(const QString &step);
    void Check();
    void Fail(const QString &why);

    void ClickScrollBar(QScrollBar *bar);
    void DragThumb(QAbstractSlider *slider);
    void UseTrackBar();
    void HoldArrows();
    void ClickRadioItem();
    void UseCredits();

    // The one source of every choice, so a seed fixes the sequence of draws. A draw that is added,
    // removed or moved changes what an already noted seed does from that point on.
    QRandomGenerator Random;
    quint32 Seed = 0;
    std::deque<QString> LastSteps;
    // Indexed by family, 1 to 3; entry 0 is a filler that spares an offset. randomUse loads the
    // entries from the model and Check updates the entry of the current family.
    int Kept[4] = {0, 1, 1, 1}; // plane number chosen in each family, as the user saw it
    int LastFamily = 1;
    // Cleared at the start of Step and set by actions whose handler must hand the focus back to
    // the window. Check reads it, so the calls made in the middle of a drag see it still false.
    bool FocusShouldBeOnWindow = false;
    bool Failed = false;
    int TrackKeys = 0; // keys that reached the focused track bar
};

void TestRandomUser::initTestCase()
{
    // When this macro fails it returns from initTestCase, and Qt Test then skips the test
    // functions, so randomUse can rely on the forms being there.
    QVERIFY2(StartForms(), "the view painted no frame");
    Form1->OGLPanel->SetKeepLastFrame(false); // no pixels are read: the program as users run it
    Form1->Timer1->start();                   // the real frame loop runs throughout
    const QByteArray seed = qgetenv("STEREON_RANDOM_SEED");
    // An unset or empty variable gives the fixed seed. The seed in use is printed even when the
    // run passes, so that any run can be repeated.
    Seed = seed.isEmpty() ? DefaultSeed : seed.toUInt();
    Random.seed(Seed);
    qInfo("random user: seed %u (set STEREON_RANDOM_SEED=%u to replay)", Seed, Seed);
}

// Actions call this before they send their events, so that the last line of a failure report names
// the action that was under way. The list holds 25 entries; the 26th pushes out the oldest.
void TestRandomUser::Log(const QString &step)
{
    LastSteps.push_back(step);
    if (LastSteps.size() > 25)
        LastSteps.pop_front();
}

void TestRandomUser::Fail(const QString &why)
{
    // Later mismatches usually follow from the first, so just the first is reported, with the
    // steps that led to it.
    if (Failed)
        return;
    Failed = true;
    // A single arg(Seed) fills both %2 markers, since arg replaces every occurrence of the lowest
    // number left.
    QString report = QStringLiteral("%1\nseed %2 (STEREON_RANDOM_SEED=%2 replays it); last steps:")
                         .arg(why)
                         .arg(Seed);
    for (const QString &step : LastSteps)
        report += QStringLiteral("\n  ") + step;
    // QFAIL returns from this function alone, not from its callers. They find out through Failed,
    // which is why it is set before the report is built.
    QFAIL(qPrintable(report));
}

void TestRandomUser::ClickScrollBar(QScrollBar *bar)
{
    static const QStyle::SubControl parts[] = {
        QStyle::SC_ScrollBarAddLine, QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddPage,
        QStyle::SC_ScrollBarSubPage};
    const QStyle::SubControl part = parts[Random.bounded(4)];
    Log(QStringLiteral("click %1 part %2 at value %3")
            .arg(bar->objectName())
            .arg(int(part))
            .arg(bar->value()));
    QTest::mouseClick(bar, Qt::LeftButton, {}, PartCentre(bar, part));
}

// Serves the scroll bars and the track bar alike. The cast picks the style's name for the thumb,
// as the two kinds of slider use different subcontrols.
void TestRandomUser::DragThumb(QAbstractSlider *slider)
{
    const QPoint from =
        PartCentre(slider, qobject_cast<QScrollBar *>(slider) ? QStyle::SC_ScrollBarSlider
                                                              : QStyle::SC_SliderHandle);
    // One to six moves, since bounded(6) yields 0 to 5.
    const int moves = 1 + Random.bounded(6);
    Log(QStringLiteral("drag %1 from value %2, %3 moves")
            .arg(slider->objectName())
            .arg(slider->value())
            .arg(moves));
    QTest::mousePress(slider, Qt::LeftButton, {}, from);
    QPoint at = from;
    for (int k = 0; k < moves; ++k) {
        // Moves the pointer by -30 to 30 pixels and lets it leave the widget by at most 10 pixels
        // on either side. From x 15 a draw of -30 gives -15, which is clamped to -10. Only x
        // changes, so the drag stays at the height of the thumb.
        at.rx() = std::clamp(at.x() + int(Random.bounded(-30, 31)), -10, slider->width() + 10);
        // A move event has no button that caused it, hence NoButton, but it must list the left
        // button as held, or the slider would not take it for a drag.
        QMouseEvent move(QEvent::MouseMove, at, slider->mapToGlobal(at), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(slider, &move);
        // sendEvent returns after the slider has handled the move, so labels and model must
        // already agree here, while the button is still down.
        Check();
    }
    QTest::mouseRelease(slider, Qt::LeftButton, {}, at);
}

void TestRandomUser::UseTrackBar()
{
    QSlider *track = Form1->TBhkl;
    // Four equal draws: 0 clicks the channel, 1 drags, and 2 and 3 both fall to the default, so
    // half of the uses try a key.
    switch (Random.bounded(4)) {
    case 0: {
        const bool right = Random.bounded(2);
        const QPoint handle = PartCentre(track, QStyle::SC_SliderHandle);
        // Halfway between the thumb and one end of the widget. With the thumb at x 40 and a width
        // of 200 that is x 120 on the right or x 20 on the left.
        const QPoint at(right ? (handle.x() + track->width()) / 2 : handle.x() / 2, handle.y());
        Log(QStringLiteral("click track bar channel at x %1, value %2")
                .arg(at.x())
                .arg(track->value()));
        QTest::mouseClick(track, Qt::LeftButton, {}, at);
        break;
    }
    case 1:
        DragThumb(track);
        break;
    default: {
        // Click the thumb (it takes the focus), then a key.
        static const Qt::Key keys[] = {Qt::Key_Left, Qt::Key_Right,  Qt::Key_Up,
                                       Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown};
        const Qt::Key key = keys[Random.bounded(6)];
        Log(QStringLiteral("click track bar thumb at %1, then key %2")
                .arg(track->value())
                .arg(int(key)));
        QTest::mouseClick(track, Qt::LeftButton, {}, PartCentre(track, QStyle::SC_SliderHandle));
        // Read after the click, so that the comparison below sees the effect of the key alone.
        const int before = track->value();
        // While the plane is hidden the track bar is disabled and the click gives it no focus; the
        // key is then left out and not counted in TrackKeys.
        if (track->hasFocus()) {
            ++TrackKeys;
            QTest::keyClick(track, key);
            FocusShouldBeOnWindow = true;
            // The page keys may change the plane, but an arrow key must leave the value as it was,
            // even with the focus on the track bar.
            if (key != Qt::Key_PageUp && key != Qt::Key_PageDown && track->value() != before)
                Fail(QStringLiteral("an arrow key moved the track bar from %1 to %2")
                         .arg(before)
                         .arg(track->value()));
        }
        break;
    }
    }
}

void TestRandomUser::HoldArrows()
{
    static const Qt::Key arrows[] = {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down};
    QList<QWidget *> holders = {Form1,        Form1->SBA,     Form1->Button1, Form1->CBhkl_visible,
                                Form1->TBhkl, Form1->RGhkl110};
    // With the credits open the main window is disabled, so the dialog's button holds the key
    // instead. The random holder is then not drawn, which shortens the sequence of draws by one.
    QWidget *holder = Form2->isVisible() ? static_cast<QWidget *>(Form2->Button1)
                                         : holders[Random.bounded(int(holders.size()))];
    const Qt::Key key = arrows[Random.bounded(4)];
    const int frames = int(Random.bounded(3));
    Log(QStringLiteral("hold arrow %1 on %2 for %3 frames")
            .arg(int(key))
            .arg(holder->objectName())
            .arg(frames));
    // A disabled widget cannot take the focus. The track bar and the radio item are disabled while
    // the plane is hidden, and the key then goes to whichever widget has the focus already.
    if (holder->isEnabled())
        holder->setFocus();
    // Keys go where the keyboard focus is.
    QWidget *target =
        holder->window()->focusWidget() ? holder->window()->focusWidget() : holder->window();
    const float elevation = Camera().elevation, azimuth = Camera().azimuth;
    QTest::keyPress(target, key);
    for (int f = 0; f < frames; ++f)
        Form1->OGLPanel->Repaint();
    QTest::keyRelease(target, key);
    // The camera has to turn in a frame painted while the key is down, so a hold of 0 frames
    // demands nothing. A change of either angle is enough.
    if (frames > 0 && Camera().elevation == elevation && Camera().azimuth == azimuth)
        Fail(QStringLiteral("an arrow key held for %1 frames did not turn the camera").arg(frames));
    // The main window is where the focus should end up, and the dialog's button may keep it, so
    // both are exempt.
    if (holder != Form1 && holder != Form2->Button1 && holder->hasFocus())
        Fail(QStringLiteral("%1 kept the focus after an arrow key").arg(holder->objectName()));
}

void TestRandomUser::ClickRadioItem()
{
    QRadioButton *items[] = {Form1->RGhkl111, Form1->RGhkl110, Form1->RGhkl100};
    QRadioButton *item = items[Random.bounded(3)];
    Log(QStringLiteral("click radio item %1").arg(item->text()));
    // Worked out before the click, which alters the checked state. Clicking the item already
    // chosen, or one in a disabled group, changes nothing, so no return of the focus is demanded.
    const bool changes = Form1->RGhkl->isEnabled() && !item->isChecked();
    // Aims at the indicator near the left edge, because a radio button does not react over its
    // whole width when its text is shorter.
    QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(8, item->height() / 2));
    FocusShouldBeOnWindow = changes;
}

// Opens the credits when they are hidden, otherwise closes them in one of two ways with equal
// chance. Both ways must enable the main window again, which Check tests.
void TestRandomUser::UseCredits()
{
    if (!Form2->isVisible()) {
        Log(QStringLiteral("click About"));
        QTest::mouseClick(Form1->Button2, Qt::LeftButton);
        return;
    }
    if (Random.bounded(2)) {
        Log(QStringLiteral("click OK of the credits"));
        QTest::mouseClick(Form2->Button1, Qt::LeftButton);
    } else {
        Log(QStringLiteral("close the credits by their close box"));
        Form2->close();
    }
}

void TestRandomUser::Step()
{
    FocusShouldBeOnWindow = false;
    // The thresholds below are shares in percent: 35 for the scroll bars, 7 for the resets, 8 for
    // the check box, 10 for the radio items, 12 for the track bar, 16 for the arrows, 5 for the
    // language and 7 for the credits.
    const int what = int(Random.bounded(100));
    // With the credits open, draws 0 to 59 click the disabled window, and 0 to 29 then also close
    // the dialog. Draws from 60 up go on to the chain below, where 93 to 99 close it too, so 37 of
    // 100 draws end the dialog.
    if (Form2->isVisible() && what < 60) {
        // Clicks on the disabled main window do nothing; the dialog stays.
        Log(QStringLiteral("click the disabled main window's SBA"));
        QTest::mouseClick(Form1->SBA, Qt::LeftButton, {},
                          PartCentre(Form1->SBA, QStyle::SC_ScrollBarAddLine));
        if (what < 30)
            UseCredits();
        return;
    }
    if (what < 25) {
        ClickScrollBar(BarWidget(Random.bounded(BarCount)));
    } else if (what < 35) {
        DragThumb(BarWidget(Random.bounded(BarCount)));
    } else if (what < 42) {
        QPushButton *resets[] = {Form1->Button3, Form1->Button4, Form1->Button5};
        QPushButton *reset = resets[Random.bounded(3)];
        Log(QStringLiteral("click reset %1").arg(reset->objectName()));
        QTest::mouseClick(reset, Qt::LeftButton);
        FocusShouldBeOnWindow = true;
    } else if (what < 50) {
        Log(QStringLiteral("click the check box"));
        QTest::mouseClick(Form1->CBhkl_visible, Qt::LeftButton, {}, QPoint(8, 8));
        FocusShouldBeOnWindow = true;
    } else if (what < 60) {
        ClickRadioItem();
    } else if (what < 72) {
        UseTrackBar();
    } else if (what < 88) {
        HoldArrows();
    } else if (what < 93) {
        Log(QStringLiteral("click the language button"));
        QTest::mouseClick(Form1->Button1, Qt::LeftButton);
        // The click may land while the credits have the window disabled; Check then leaves the
        // focus test out.
        FocusShouldBeOnWindow = true;
    } else {
        UseCredits();
    }
}

// Runs after each step and after each move of a drag. It stops at the first mismatch, and when it
// passes it leaves the model's values as they were.
void TestRandomUser::Check()
{
    if (Failed)
        return;
    // Value labels and model inputs follow the scroll bars.
    for (int i = 0; i < BarCount; ++i) {
        const int value = BarWidget(i)->value();
        const TLabel *label = BarLabel(i);
        if (label->text() != QString::number(value))
            return Fail(QStringLiteral("%1 shows %2, its scroll bar %3")
                            .arg(label->objectName(), label->text())
                            .arg(value));
        // Exact comparison is right here: the bars hold small whole numbers, which a float
        // represents without rounding.
        if (*Bars[i].variable != float(value))
            return Fail(QStringLiteral("model input %1 is %2, its scroll bar %3")
                            .arg(i)
                            .arg(*Bars[i].variable)
                            .arg(value));
    }
    // The plane group.
    const int family = Form1->ItemIndex() + 1;
    if (HklFamily != family)
        return Fail(QStringLiteral("HklFamily %1, radio item %2").arg(HklFamily).arg(family - 1));
    const QSlider *track = Form1->TBhkl;
    if (track->maximum() != modeltest::ExpectedPlaneCount[family - 1])
        return Fail(QStringLiteral("track bar range 1..%1 for family %2")
                        .arg(track->maximum())
                        .arg(family));
    // Tested only when the family has changed, since within a family the user may pick another
    // plane. If plane 5 was chosen in family 2, a visit to family 1 and back must show 5 again.
    if (family != LastFamily && track->value() != Kept[family])
        return Fail(QStringLiteral("family %1 came back at plane %2, it kept %3")
                        .arg(family)
                        .arg(track->value())
                        .arg(Kept[family]));
    LastFamily = family;
    // Must come after the comparison above, which would otherwise compare the track bar with
    // itself.
    Kept[family] = track->value(); // what the user now sees chosen for this family
    // All three families are compared, so a handler that writes the number of a family not on show
    // is caught at once.
    const std::int8_t numbers[] = {0, HklNumber111, HklNumber110, HklNumber100};
    for (int f = 1; f <= 3; ++f)
        if (numbers[f] != Kept[f])
            return Fail(QStringLiteral("family %1 keeps plane %2, the user chose %3")
                            .arg(f)
                            .arg(numbers[f])
                            .arg(Kept[f]));
    if (Form1->Lhkl->text() != QString::number(track->value()))
        return Fail(QStringLiteral("Lhkl shows %1, the track bar %2")
                        .arg(Form1->Lhkl->text())
                        .arg(track->value()));
    if (ShowHkl != Form1->CBhkl_visible->isChecked())
        return Fail(QStringLiteral("ShowHkl %1, check box %2")
                        .arg(ShowHkl)
                        .arg(Form1->CBhkl_visible->isChecked()));
    // isEnabledTo leaves out the disabled state of Form1 itself, so this rule can be tested while
    // the credits are open as well.
    for (QWidget *w : {static_cast<QWidget *>(Form1->RGhkl), static_cast<QWidget *>(Form1->TBhkl),
                       static_cast<QWidget *>(Form1->Lhkl)})
        if (w->isEnabledTo(Form1) != ShowHkl)
            return Fail(QStringLiteral("%1 enabled %2 with ShowHkl %3")
                            .arg(w->objectName())
                            .arg(w->isEnabledTo(Form1))
                            .arg(ShowHkl));
    if (!Form1->Label14->isEnabledTo(Form1))
        return Fail(QStringLiteral("Label14 disabled"));
    // The dialog and the main window.
    if (Form1->isEnabled() == Form2->isVisible())
        return Fail(QStringLiteral("main window enabled %1 with the credits visible %2")
                        .arg(Form1->isEnabled())
                        .arg(Form2->isVisible()));
    if (FocusShouldBeOnWindow && Form1->isEnabled() && Form1->focusWidget() != Form1)
        return Fail(QStringLiteral("after a handler that drops the focus, %1 has it")
                        .arg(Form1->focusWidget() ? Form1->focusWidget()->objectName()
                                                  : QStringLiteral("nothing")));
    // The derived values belong to the inputs: a fresh computation gives the same bits.
    TVertex corners[8];
    std::copy(std::begin(CellVertex), std::end(CellVertex), corners);
    const TVertex centre = PlaneCentre, tip = NormalTip, pole = Pole;
    const TPlanePoint projection = PoleProjection;
    const float centreZ = ProjectionCentreZ;
    std::int8_t planeCorners[4];
    std::copy(std::begin(HklCorner), std::end(HklCorner), planeCorners);
    SelectHklCorners();
    BuildCell(EulerFi1, EulerFI, EulerFi2);
    using modeltest::sameBits;
    for (int k = 0; k < 8; ++k)
        if (!sameBits(corners[k], CellVertex[k]))
            return Fail(QStringLiteral("corner %1 was stale").arg(k));
    if (!std::equal(std::begin(planeCorners), std::end(planeCorners), std::begin(HklCorner)))
        return Fail(QStringLiteral("HklCorner was stale"));
    if (!sameBits(centre, PlaneCentre) || !sameBits(tip, NormalTip) || !sameBits(pole, Pole) ||
        !sameBits(projection, PoleProjection) || !sameBits(centreZ, ProjectionCentreZ))
        return Fail(QStringLiteral("the plane's centre, normal, pole or projection was stale"));
    // The comparisons above show that old and new values agree, not that they are usable numbers,
    // so infinities and NaN are looked for separately.
    for (float v : {pole.x, pole.y, pole.z, tip.x, projection.x, projection.y, centre.x})
        if (!std::isfinite(v))
            return Fail(QStringLiteral("a derived value is not finite"));
}

void TestRandomUser::randomUse()
{
    // The Qt call returns 0 for a variable that is unset or not a number, so these cases, like
    // zero and negative values, give the default.
    const int steps = qEnvironmentVariableIntValue("STEREON_RANDOM_STEPS") > 0
                          ? qEnvironmentVariableIntValue("STEREON_RANDOM_STEPS")
                          : DefaultSteps;
    const int seconds = qEnvironmentVariableIntValue("STEREON_RANDOM_SECONDS");
    QElapsedTimer clock;
    clock.start();
    // Taken from the model before the first step, so that the first change of family already has a
    // number to be compared with.
    Kept[1] = HklNumber111;
    Kept[2] = HklNumber110;
    Kept[3] = HklNumber100;
    quint64 frames = Form1->OGLPanel->FrameCount();
    int step = 0;
    // A positive number of seconds takes precedence over the step count. The LL suffix makes the
    // product 64 bits wide; 3,000,000 seconds would overflow a 32-bit int once turned into
    // milliseconds.
    for (; seconds > 0 ? clock.elapsed() < seconds * 1000LL : step < steps; ++step) {
        Step();
        // Delivers posted events and due timers, so that Check sees the state after the program
        // has reacted.
        QCoreApplication::processEvents();
        Check();
        if (Failed)
            return;
        // True at steps 99, 199 and so on. The counter must have passed its value from the
        // previous test; qWaitFor returns as soon as it has and gives up after 3 seconds.
        if (step % 100 == 99) {
            const bool advanced =
                QTest::qWaitFor([&] { return Form1->OGLPanel->FrameCount() > frames; }, 3000);
            if (!advanced)
                return Fail(QStringLiteral("the frame counter stopped at %1").arg(frames));
            frames = Form1->OGLPanel->FrameCount();
        }
    }
    // The key count shows whether the run reached the track bar's key handling at all, as those
    // keys are skipped without focus.
    qInfo("random user: %d steps in %lld ms, %d keys on the focused track bar", step,
          static_cast<long long>(clock.elapsed()), TrackKeys);
}

STEREON_TEST(TestRandomUser, Program);
#include "tst_random_user.moc"
