// SPDX-License-Identifier: MIT
// The language button: the ten texts in both languages, the label widths of
// the English set, the exact way back to the start texts, and everything else
// of the window left as it was.
#include "GuiTest.h"

#include "model/Crystal.h"
#include "render/View.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>

namespace
{

// Finds a control by its object name, the form in which the tables of texts name them. A name that
// no child bears gives null; initTestCase() checks every name in Texts, so the tests that take
// theirs from that table use the result without checking it.
QWidget *Control(const QString &name)
{
    // findChild() searches only the descendants, so the main window has to be answered for itself.
    if (name == QLatin1String("Form1"))
        return Form1;
    return Form1->findChild<QWidget *>(name);
}

// Every text and every label's place and size, by object name.
struct TLook {
    // The window title stands here under "Form1", beside the texts of the named widgets.
    QMap<QString, QString> texts;
    // Only TLabel widgets are entered; each rectangle is relative to the label's parent.
    QMap<QString, QRect> labels;
};

// Takes a snapshot of the window as it stands, for Differences() to compare with another one. It
// reads Form1 directly, so the forms must exist before it is called.
TLook Look()
{
    TLook look;
    look.texts.insert(QStringLiteral("Form1"), Form1->windowTitle());
    // A widget without an object name is left out: all such widgets would share the empty key,
    // each overwriting the one before.
    for (QWidget *w : Form1->findChildren<QWidget *>()) {
        if (w->objectName().isEmpty())
            continue;
        look.texts.insert(w->objectName(), TextOf(w));
        if (qobject_cast<TLabel *>(w))
            look.labels.insert(w->objectName(), w->geometry());
    }
    return look;
}

// Writes a rectangle for the failure messages: QRect(568, 10, 97, 16) gives "(568, 10) 97 x 16".
QString RectText(const QRect &r)
{
    return QStringLiteral("(%1, %2) %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The differences between two looks, one per line; empty when they agree.
QString Differences(const TLook &expected, const TLook &found)
{
    QStringList lines;
    // The keys of the expected look lead, and value() gives an empty text for a name the found
    // look lacks. A lost control that should read "A" is thus reported as text "", expected "A".
    // The three-argument arg() fills all places at once, so a percent sign within a control's text
    // is not taken for a place marker.
    for (auto it = expected.texts.cbegin(); it != expected.texts.cend(); ++it)
        if (found.texts.value(it.key()) != it.value())
            lines << QStringLiteral("%1: text \"%2\", expected \"%3\"")
                         .arg(it.key(), found.texts.value(it.key()), it.value());
    // Here a missing label yields a null rectangle, printed as "(0, 0) 0 x 0".
    for (auto it = expected.labels.cbegin(); it != expected.labels.cend(); ++it)
        if (found.labels.value(it.key()) != it.value())
            lines << QStringLiteral("%1: at %2, expected %3")
                         .arg(it.key(), RectText(found.labels.value(it.key())),
                              RectText(it.value()));
    return lines.join(QLatin1Char('\n'));
}

// Everything of the window and the model that the language button must leave alone.
struct TState {
    QList<int> bars;
    bool checked = false;
    int item = -1;
    int trackValue = 0, trackMaximum = 0;
    // By object name, with the main window under "Form1".
    QMap<QString, bool> enabled;
    float elevation = 0, azimuth = 0;
    // The cell's edges and angles, the Euler angles, the pole, the plane's centre, the projected
    // pole and then x, y, z of each cell vertex. The order matters only in that both snapshots use
    // the same one.
    QList<float> model;
    QList<int> plane;
    QRect window;
};

// Reads the widgets and the model's globals separately, so a change that reaches only one of the
// two still shows.
TState State()
{
    TState s;
    for (int row = 0; row < BarCount; ++row)
        s.bars << BarWidget(row)->value();
    s.checked = Form1->CBhkl_visible->isChecked();
    s.item = Form1->ItemIndex();
    s.trackValue = Form1->TBhkl->value();
    s.trackMaximum = Form1->TBhkl->maximum();
    for (QWidget *w : Form1->findChildren<QWidget *>())
        if (!w->objectName().isEmpty())
            s.enabled.insert(w->objectName(), w->isEnabled());
    // The window is not among its own children, so the loop above does not reach it.
    s.enabled.insert(QStringLiteral("Form1"), Form1->isEnabled());
    s.elevation = Camera().elevation;
    s.azimuth = Camera().azimuth;
    s.model = {
        EdgeA,         EdgeB,         EdgeC,         AngleAlfa,        AngleBeta,       AngleGamma,
        EulerFi1,      EulerFI,       EulerFi2,      Pole.x,           Pole.y,          Pole.z,
        PlaneCentre.x, PlaneCentre.y, PlaneCentre.z, PoleProjection.x, PoleProjection.y};
    for (const TVertex &v : CellVertex)
        s.model << v.x << v.y << v.z;
    s.plane = {ShowHkl,      HklFamily,    HklNumber111, HklNumber110, HklNumber100,
               HklCorner[0], HklCorner[1], HklCorner[2], HklCorner[3]};
    s.window = Form1->geometry();
    return s;
}

// Compares two snapshots, a being the expected one and b the one found; every message names b's
// value first. The result is empty when they agree, which is what the caller tests.
QString StateDifferences(const TState &a, const TState &b)
{
    QStringList lines;
    // A generic lambda, as it has to print both the int lists and the float list.
    auto list = [](const auto &values) {
        QStringList parts;
        for (const auto &v : values)
            parts << QString::number(v);
        return parts.join(QStringLiteral(", "));
    };
    if (a.bars != b.bars)
        lines << QStringLiteral("scroll bars %1, expected %2").arg(list(b.bars), list(a.bars));
    if (a.checked != b.checked)
        lines << QStringLiteral("check box %1, expected %2").arg(b.checked).arg(a.checked);
    if (a.item != b.item)
        lines << QStringLiteral("family item %1, expected %2").arg(b.item).arg(a.item);
    if (a.trackValue != b.trackValue || a.trackMaximum != b.trackMaximum)
        lines << QStringLiteral("track bar at %1 of 1..%2, expected %3 of 1..%4")
                     .arg(b.trackValue)
                     .arg(b.trackMaximum)
                     .arg(a.trackValue)
                     .arg(a.trackMaximum);
    for (auto it = a.enabled.cbegin(); it != a.enabled.cend(); ++it)
        if (b.enabled.value(it.key()) != it.value())
            lines << QStringLiteral("%1 enabled %2, expected %3")
                         .arg(it.key())
                         .arg(b.enabled.value(it.key()))
                         .arg(it.value());
    if (a.elevation != b.elevation || a.azimuth != b.azimuth)
        lines << QStringLiteral("camera %1, %2, expected %3, %4")
                     .arg(b.elevation)
                     .arg(b.azimuth)
                     .arg(a.elevation)
                     .arg(a.azimuth);
    // The floats are compared exactly, without a tolerance: the switch has no reason to touch the
    // model, so even a recalculation that rounds differently counts as a change.
    if (a.model != b.model)
        lines << QStringLiteral("model values %1, expected %2").arg(list(b.model), list(a.model));
    if (a.plane != b.plane)
        lines << QStringLiteral("plane state %1, expected %2").arg(list(b.plane), list(a.plane));
    if (a.window != b.window)
        lines << QStringLiteral("window at %1, expected %2")
                     .arg(RectText(b.window), RectText(a.window));
    return lines.join(QLatin1Char('\n'));
}

// The first column of `label`'s picture that holds ink of its text; -1 if none.
// Within 80 of the text colour: antialiased glyph edges blend into the
// background, while the plain background lies far more than 80 from the ink.
int FirstInkColumn(QWidget *label)
{
    const QImage image = label->grab().toImage();
    const QColor ink = label->palette().color(label->foregroundRole());
    // Columns are the outer loop, so the first hit is the leftmost ink of the whole picture. Going
    // row by row would give the leftmost ink of the topmost inked row instead.
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (Near(image.pixelColor(x, y), ink, 80))
                return x;
    return -1;
}

} // namespace

// Qt Test runs initTestCase() once, then init() before each test function and before each row of
// those that have a _data() partner. The tests therefore don't depend on each other's order, and
// may end in either language.
class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void startIsPolish();
    void textsOfBothLanguages_data();
    void textsOfBothLanguages();
    void englishWidths_data();
    void englishWidths();
    void centredTextInWidenedLabels_data();
    void centredTextInWidenedLabels();
    void roundTripRestoresStartExactly();
    void clicksAlternate();
    void nothingElseChanges();
    void focusOnMainWindowAfterClick();
    void textsWithoutWordsStay_data();
    void textsWithoutWordsStay();
    void viewHintSameInBothLanguages();

private:
    // Written once in initTestCase(), before init() first resets the program, and only read
    // afterwards. It is the reference for the Polish texts and label places.
    TLook StartLook;
};

void TestLanguage::initTestCase()
{
    // Must come first: Look() and Control() both go through Form1.
    QVERIFY2(EnsureForms(), "the view painted no frame");
    StartLook = Look(); // the windows as they started
    for (const TText &t : Texts)
        QVERIFY2(Control(QLatin1String(t.control)), t.control);
}

// Some tests end in English, with the scroll bars moved or the plane shown, while the next one
// expects Polish and the start values from its first line.
void TestLanguage::init()
{
    QVERIFY(ResetProgram());
}

// Checks the language flag and the shown texts separately, since either could be wrong while the
// other is right.
void TestLanguage::startIsPolish()
{
    QCOMPARE(programLanguage().english(), false);
    for (const TText &t : Texts)
        QCOMPARE(TextOf(Control(QLatin1String(t.control))), QString::fromUtf8(t.polish));
}

// One row for each entry of Texts, tagged with the control's name, so a failure names the control.
// The texts are read as UTF-8 because they hold letters outside Latin-1.
void TestLanguage::textsOfBothLanguages_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("polish");
    QTest::addColumn<QString>("english");
    for (const TText &t : Texts)
        QTest::newRow(t.control) << QString::fromLatin1(t.control) << QString::fromUtf8(t.polish)
                                 << QString::fromUtf8(t.english);
}

// Each row goes there and back on one control. The first comparison makes sure that the click
// starts from Polish, and the flag is checked after each click so that text and language are known
// to change together.
void TestLanguage::textsOfBothLanguages()
{
    QFETCH(QString, control);
    QFETCH(QString, polish);
    QFETCH(QString, english);
    QWidget *w = Control(control);
    QCOMPARE(TextOf(w), polish);
    ClickLanguage();
    QCOMPARE(programLanguage().english(), true);
    QCOMPARE(TextOf(w), english);
    ClickLanguage();
    QCOMPARE(programLanguage().english(), false);
    QCOMPARE(TextOf(w), polish);
}

// The left edges are fixed numbers, while a width of -1 is worked out in the test, since it
// depends on the font's metrics.
void TestLanguage::englishWidths_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("width"); // -1: as wide as its English text
    QTest::newRow("Label1") << QStringLiteral("Label1") << 544 << -1;
    QTest::newRow("Label2") << QStringLiteral("Label2") << 568 << 97;
    QTest::newRow("Label3") << QStringLiteral("Label3") << 552 << 121;
    QTest::newRow("Label4") << QStringLiteral("Label4") << 584 << -1;
    QTest::newRow("Label14") << QStringLiteral("Label14") << 632 << 93;
}

// In English the three widened labels have their fixed widths and the others fit
// their texts, all from the left edges they had; in Polish all fit their texts again.
void TestLanguage::englishWidths()
{
    QFETCH(QString, label);
    QFETCH(int, left);
    QFETCH(int, width);
    auto *w = Form1->findChild<TLabel *>(label);
    QVERIFY(w);
    const QRect start = StartLook.labels.value(label);
    QCOMPARE(start.x(), left);
    // No click has been made yet, so text() is the Polish text here.
    QCOMPARE(start.width(), w->fontMetrics().horizontalAdvance(w->text()));

    ClickLanguage();
    // Evaluated after the click, when text() is already English. For Label2 the table's 97 is
    // taken; for Label1, with -1, the advance of its English text.
    const int expected = width >= 0 ? width : w->fontMetrics().horizontalAdvance(w->text());
    // Comparing the whole rectangle also holds the top edge and the height to their start values.
    QCOMPARE(w->geometry(), QRect(left, start.y(), expected, start.height()));

    ClickLanguage();
    QCOMPARE(w->geometry(), start);
}

// These are the three labels with a fixed width in englishWidths_data(). The others are as wide as
// their text and leave no free width to centre in.
void TestLanguage::centredTextInWidenedLabels_data()
{
    QTest::addColumn<QString>("label");
    QTest::newRow("Label2") << QStringLiteral("Label2");
    QTest::newRow("Label3") << QStringLiteral("Label3");
    QTest::newRow("Label14") << QStringLiteral("Label14");
}

// A widened label draws its English text in the middle of its width.
void TestLanguage::centredTextInWidenedLabels()
{
    QFETCH(QString, label);
    auto *w = Form1->findChild<TLabel *>(label);
    ClickLanguage();
    const int first = FirstInkColumn(w);
    QVERIFY2(first >= 0, "the label shows no text");
    // Centred: the text's advance starts half the free width in from the left edge.
    const QFontMetrics metrics = w->fontMetrics();
    const int advance = metrics.horizontalAdvance(w->text());
    // The left bearing is the gap between the point where the text's advance starts and the first
    // glyph's ink. For example, width 97, advance 71 and bearing 1 give (97 - 71) / 2 + 1 = 14,
    // and columns 12 to 16 pass. The division drops the half pixel of an odd free width, which the
    // tolerance takes up.
    const int expectedFirst = (w->width() - advance) / 2 + metrics.leftBearing(w->text().front());
    QVERIFY2(std::abs(first - expectedFirst) <= 2,
             qPrintable(QStringLiteral("text of advance %1 drawn from column %2 of %3, expected "
                                       "from column %4")
                            .arg(advance)
                            .arg(first)
                            .arg(w->width())
                            .arg(expectedFirst)));
}

// Two clicks give back every text and every label's place and size of the start.
void TestLanguage::roundTripRestoresStartExactly()
{
    // Shows that the reset itself gives the start look, so a failure of the last comparison can be
    // put down to the two clicks.
    QCOMPARE(Differences(StartLook, Look()), QString());
    ClickLanguage();
    // Without this check, a button that does nothing would pass the test.
    QVERIFY(Differences(StartLook, Look()) != QString());
    ClickLanguage();
    QCOMPARE(Differences(StartLook, Look()), QString());
}

// Any number of clicks alternates strictly between the two sets.
void TestLanguage::clicksAlternate()
{
    ClickLanguage();
    // The look after click 1 serves as the reference for all later English states.
    const TLook english = Look();
    for (int click = 2; click <= 7; ++click) {
        ClickLanguage();
        // Click 1 led to English, so odd clicks give English and even ones Polish: 2 is Polish, 3
        // English, and 7, the last, English.
        const bool englishNow = click % 2 == 1;
        QCOMPARE(programLanguage().english(), englishNow);
        QCOMPARE(Form1->Button1->text(), WindowText("Button1", englishNow));
        // Each look is compared with the first of its language, not with the previous one, so a
        // small shift that adds up over the clicks is found.
        const QString differences = Differences(englishNow ? english : StartLook, Look());
        QVERIFY2(differences.isEmpty(),
                 qPrintable(QStringLiteral("after click %1:\n%2").arg(click).arg(differences)));
    }
}

// The switch leaves controls, camera and model as they were and paints nothing.
void TestLanguage::nothingElseChanges()
{
    // The controls are first moved away from their start values; otherwise a switch that put
    // everything back to the start would go unnoticed.
    Form1->SBA->setValue(33);
    Form1->SBgamma->setValue(121);
    Form1->SBFI->setValue(200);
    ClickCheckBox();
    QVERIFY(ShowHkl);
    Form1->RGhkl110->click();
    // With the 110 family picked, the track bar's 4 goes to HklNumber110. The two checks below
    // confirm this before the state is recorded.
    Form1->TBhkl->setValue(4);
    QCOMPARE(HklFamily, std::int8_t(2));
    QCOMPARE(HklNumber110, std::int8_t(4));
    // Done before the snapshot and the frame count, so that what comes with the window's
    // activation is not put down to the click.
    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));

    // Taken once: both clicks, to English and back, are measured against the same state.
    const TState before = State();
    for (int click = 1; click <= 2; ++click) {
        const quint64 frames = Form1->OGLPanel->FrameCount();
        ClickLanguage();
        // A widget's update() only queues a repaint. Handling the waiting events lets such a paint
        // happen, so the frame count below would show it.
        QCoreApplication::processEvents();
        QCOMPARE(Form1->OGLPanel->FrameCount(), frames);
        // Makes sure the click did switch the language, without which an unchanged state would
        // prove nothing.
        QCOMPARE(programLanguage().english(), click == 1);
        const QString differences = StateDifferences(before, State());
        QVERIFY2(differences.isEmpty(),
                 qPrintable(QStringLiteral("after click %1:\n%2").arg(click).arg(differences)));
    }
}

// Key presses go to the widget that has the focus, so after the click it must be the main window
// itself, not the button or another control. Both directions of the switch are tried.
void TestLanguage::focusOnMainWindowAfterClick()
{
    for (int click = 1; click <= 2; ++click) {
        ClickLanguage();
        // Qt takes the focus from a widget that is disabled, so a button left disabled could also
        // explain a moved focus.
        QVERIFY(Form1->Button1->isEnabled());
        QVERIFY2(QApplication::focusWidget() == Form1,
                 qPrintable(QStringLiteral("after click %1 the focus is on %2, expected the "
                                           "main window")
                                .arg(click)
                                .arg(FocusName())));
    }
}

// Pairs of a control and its text. The read-outs, such as 50, 90 and 0, are those of the start
// values, so the rows hold only after the reset in init().
void TestLanguage::textsWithoutWordsStay_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    const char *const rows[][2] = {
        {"Label5", "A"},     {"Label6", "B"},     {"Label7", "C"},     {"Label8", "α"},
        {"Label9", "β"},     {"Label10", "γ"},    {"Label11", "φ"},    {"Label12", "Φ"},
        {"Label13", "φ"},    {"Label15", "o"},    {"Label16", "o"},    {"Label17", "o"},
        {"Label18", "o"},    {"Label19", "o"},    {"Label20", "o"},    {"LA", "50"},
        {"LB", "50"},        {"LC", "50"},        {"Lalfa", "90"},     {"Lbeta", "90"},
        {"Lgamma", "90"},    {"Lfi1", "0"},       {"LFI", "0"},        {"Lfi2", "0"},
        {"Lhkl", "1"},       {"RGhkl111", "111"}, {"RGhkl110", "110"}, {"RGhkl100", "100"},
        {"Button3", "|<--"}, {"Button4", "|<--"}, {"Button5", "|<--"},
    };
    for (const auto &row : rows)
        QTest::newRow(row[0]) << QString::fromLatin1(row[0]) << QString::fromUtf8(row[1]);
}

// Letters, degree signs, value read-outs, family items and reset buttons read
// the same in both languages, in the same place.
void TestLanguage::textsWithoutWordsStay()
{
    QFETCH(QString, control);
    QFETCH(QString, text);
    QWidget *w = Control(control);
    QVERIFY(w);
    const QRect place = w->geometry();
    // Pass 0 checks the start before any click, pass 1 English and pass 2 Polish again.
    for (int click = 0; click <= 2; ++click) {
        if (click > 0)
            ClickLanguage();
        QCOMPARE(TextOf(w), text);
        QCOMPARE(w->geometry(), place);
    }
}

// The hint in the view carries both languages and does not follow the button.
void TestLanguage::viewHintSameInBothLanguages()
{
    // If the hint were hidden, two pictures without it would agree and the test would prove
    // nothing.
    QVERIFY(View()->keyHintShown());
    // Only this corner, 500 by 50 from the top left of the frame, is compared.
    const QRect hint(0, 0, 500, 50);
    const QImage polish = Frame().copy(hint);
    ClickLanguage();
    const QImage english = Frame().copy(hint);
    int differing = 0;
    for (int y = 0; y < hint.height(); ++y)
        for (int x = 0; x < hint.width(); ++x)
            differing += polish.pixel(x, y) != english.pixel(x, y);
    QVERIFY2(differing == 0,
             qPrintable(QStringLiteral("%1 pixels of the hint differ between the languages, "
                                       "expected none")
                            .arg(differing)));
}

STEREON_TEST(TestLanguage, Program);
#include "tst_language.moc"
