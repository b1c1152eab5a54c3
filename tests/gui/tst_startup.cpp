// SPDX-License-Identifier: MIT
// The main window as it opens: every control in its start state, the fixed
// window, nothing run by creating it, and floating-point faults masked.
#include "GuiTest.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <stdexcept>

namespace
{

// Starts the program as a user would and compares what the main window and the crystal model hold
// with fixed expectations. Each TControl row gives one control's start state, and startControls
// finds the control by object name and checks it, filling gaps in the row from Bars or WindowText.
// Other tests use a window of their own or run the start again over a zeroed model, so that a
// value found afterwards was set by the start. The tests share Form1, Form2 and the global model,
// which init resets before each of them.
struct TControl {
    const char *name;
    const char *kind;
    int left, top, width, height; // width -1: a label as wide as its text
    const char *text;             // nullptr: its Polish text of Texts, or its bar's value
    int minimum, maximum, value;  // value -1: none, or a scroll bar's of Bars
    bool enabled;
    bool rightAligned;
};

// clang-format off
const TControl StartControls[] = {
    {"OGLPanel", "TOpenGLPanel", 0, 0, 500, 500, "", 0, 0, -1, true, false},
    {"Label1", "TLabel", 544, 8, -1, 13, nullptr, 0, 0, -1, true, false},
    {"Label2", "TLabel", 568, 32, -1, 13, nullptr, 0, 0, -1, true, false},
    {"Label5", "TLabel", 528, 56, -1, 13, "A", 0, 0, -1, true, false},
    {"Label6", "TLabel", 528, 80, -1, 13, "B", 0, 0, -1, true, false},
    {"Label7", "TLabel", 528, 104, -1, 13, "C", 0, 0, -1, true, false},
    {"SBA", "QScrollBar", 552, 56, 121, 16, "", 0, 0, -1, true, false},
    {"SBB", "QScrollBar", 552, 80, 121, 16, "", 0, 0, -1, true, false},
    {"SBC", "QScrollBar", 552, 104, 121, 16, "", 0, 0, -1, true, false},
    {"LA", "TLabel", 690, 56, -1, 13, nullptr, 0, 0, -1, true, false},
    {"LB", "TLabel", 690, 80, -1, 13, nullptr, 0, 0, -1, true, false},
    {"LC", "TLabel", 690, 104, -1, 13, nullptr, 0, 0, -1, true, false},
    {"Button3", "QPushButton", 720, 72, 25, 25, "|<--", 0, 0, -1, true, false},
    {"Label3", "TLabel", 552, 136, -1, 13, nullptr, 0, 0, -1, true, false},
    {"Label8", "TLabel", 528, 160, -1, 16, "α", 0, 0, -1, true, false},
    {"Label9", "TLabel", 528, 184, -1, 16, "β", 0, 0, -1, true, false},
    {"Label10", "TLabel", 528, 208, -1, 16, "γ", 0, 0, -1, true, false},
    {"SBalfa", "QScrollBar", 552, 160, 121, 16, "", 0, 0, -1, true, false},
    {"SBbeta", "QScrollBar", 552, 184, 121, 16, "", 0, 0, -1, true, false},
    {"SBgamma", "QScrollBar", 552, 208, 121, 16, "", 0, 0, -1, true, false},
    {"Lalfa", "TLabel", 690, 160, -1, 13, nullptr, 0, 0, -1, true, true},
    {"Lbeta", "TLabel", 690, 184, -1, 13, nullptr, 0, 0, -1, true, true},
    {"Lgamma", "TLabel", 690, 208, -1, 13, nullptr, 0, 0, -1, true, true},
    {"Label15", "TLabel", 704, 155, -1, 13, "o", 0, 0, -1, true, false},
    {"Label16", "TLabel", 704, 179, -1, 13, "o", 0, 0, -1, true, false},
    {"Label17", "TLabel", 704, 203, -1, 13, "o", 0, 0, -1, true, false},
    {"Button4", "QPushButton", 720, 176, 27, 25, "|<--", 0, 0, -1, true, false},
    {"Label4", "TLabel", 584, 240, -1, 13, nullptr, 0, 0, -1, true, false},
    {"Label11", "TLabel", 528, 264, -1, 16, "φ", 0, 0, -1, true, false},
    {"Label12", "TLabel", 528, 288, -1, 16, "Φ", 0, 0, -1, true, false},
    {"Label13", "TLabel", 528, 312, -1, 16, "φ", 0, 0, -1, true, false},
    {"SBfi1", "QScrollBar", 552, 264, 121, 16, "", 0, 0, -1, true, false},
    {"SBFI", "QScrollBar", 552, 288, 121, 16, "", 0, 0, -1, true, false},
    {"SBfi2", "QScrollBar", 552, 312, 121, 16, "", 0, 0, -1, true, false},
    {"Lfi1", "TLabel", 696, 264, -1, 13, nullptr, 0, 0, -1, true, true},
    {"LFI", "TLabel", 696, 288, -1, 13, nullptr, 0, 0, -1, true, true},
    {"Lfi2", "TLabel", 696, 312, -1, 13, nullptr, 0, 0, -1, true, true},
    {"Label18", "TLabel", 704, 259, -1, 13, "o", 0, 0, -1, true, false},
    {"Label19", "TLabel", 704, 283, -1, 13, "o", 0, 0, -1, true, false},
    {"Label20", "TLabel", 704, 307, -1, 13, "o", 0, 0, -1, true, false},
    {"Button5", "QPushButton", 720, 280, 25, 25, "|<--", 0, 0, -1, true, false},
    {"CBhkl_visible", "QCheckBox", 568, 344, 145, 17, nullptr, 0, 0, 0, true, false},
    {"RGhkl", "QGroupBox", 520, 376, 81, 73, nullptr, 0, 2, 0, false, false},
    {"Label14", "TLabel", 632, 376, -1, 13, nullptr, 0, 0, -1, true, false},
    {"TBhkl", "QSlider", 624, 400, 105, 25, "", 1, 8, 1, false, false},
    {"Lhkl", "TLabel", 672, 432, -1, 13, "1", 0, 0, -1, false, false},
    {"Button1", "QPushButton", 544, 464, 75, 25, nullptr, 0, 0, -1, true, false},
    {"Button2", "QPushButton", 640, 464, 75, 25, nullptr, 0, 0, -1, true, false},
};
// clang-format on

// The program started anew: the model as before the view's start (all zero),
// then the windows created and the first frames drawn.
bool RestartProgram()
{
    // The zeroing stands between the two calls so that the start values found later come from the
    // new start and are not left over from an earlier test.
    DestroyForms();
    modeltest::zeroModel();
    return StartForms();
}

} // namespace

// Qt Test runs the slots in the order declared here, so startTheProgram has made the windows anew
// before startControls looks at them.
class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void creatingTheWindowRunsNoHandler();
    void divisionByZeroGivesInfinityAfterFormCreate();
    void startTheProgram();
    void startControls_data();
    void startControls();
    void windowIsFixed();
    void radioGroupStartsAtFirstItem();
    void excludedControlsAreNoTabStops_data();
    void excludedControlsAreNoTabStops();
    void screenReadersSeeValuesAndNames();
    void threeDigitAnglesGrowLeftwards();
    void modelHasItsStartValuesAfterTheViewStarts();
    void handlerErrorIsShownAndTheLoopGoesOn();
};

// Runs before each test function and again before each data row, so a test may move bars or change
// the crystal without restoring them.
void TestStartup::init()
{
    QVERIFY2(EnsureForms(), "the view painted no frame");
    QVERIFY(ResetProgram());
}

// The window's crystal has its start values from the moment the window exists,
// before any view starts, and giving the controls their start positions runs
// none of their handlers (which would change the crystal again).
void TestStartup::creatingTheWindowRunsNoHandler()
{
    // From all zeros, a value such as EdgeA = 50 below can only have been written while the window
    // was being made.
    modeltest::zeroModel();
    // A window local to the test, beside the shared Form1, and destroyed when the function ends.
    TForm1 form;
    QSignalSpy changes(form.crystalModel(), &CrystalModel::changed);
    // Compares all inputs at once with a default-made CrystalInputs; the globals checked next show
    // that the same values reached the model's variables.
    QVERIFY(form.crystalModel()->inputs() == CrystalInputs{});
    QCOMPARE(EdgeA, 50.0f);
    QCOMPARE(AngleGamma, 90.0f);
    QCOMPARE(HklFamily, std::int8_t(1));
    QCOMPARE(ShowHkl, false);
    // A derived value: with edges of 50 and right angles the corner across the cell's body lies at
    // (50, 50, 50), so the geometry was computed too and not only the inputs stored.
    MODEL_CHECK(modeltest::vecMismatch("corner 4", toVec3(CellVertex[4]), {50, 50, 50}));
    QCOMPARE(form.Lhkl->text(), QStringLiteral("1"));
    QCOMPARE(form.LA->text(), QString::number(Bars[0].reset));
    QCOMPARE(changes.count(), 0);
}

// Turns the traps on, lets FormCreate turn them off, then performs the operations that would
// otherwise end the process with SIGFPE.
void TestStartup::divisionByZeroGivesInfinityAfterFormCreate()
{
    TForm1 form;
    feenableexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW); // as a run time may start
    form.FormCreate(&form);
    // fegetexcept returns the set of enabled traps, so 0 means none. It is checked before the
    // divisions because a failed QCOMPARE returns: a trap left on is then reported as a failure
    // instead of stopping the whole test program.
    QCOMPARE(fegetexcept(), 0);
    // volatile keeps the compiler from working out the results itself, so the operations really
    // run on the processor. 1e308 * 10 exceeds the largest double, about 1.8e308, and overflows to
    // infinity.
    volatile double zero = 0.0, huge = 1e308;
    QVERIFY(std::isinf(1.0 / zero));
    QVERIFY(std::isnan(zero / zero));
    QVERIFY(std::isinf(huge * 10.0));
    // On x86 a long double is computed by the x87 unit, whose control word is separate from the
    // one for SSE doubles, so its mask needs a check of its own.
    volatile long double zeroX87 = 0.0L;
    QVERIFY(std::isinf(1.0L / zeroX87));
    // The rounding mode is kept in the same control words as the masks, so changing the masks must
    // leave it as it was.
    QCOMPARE(std::fegetround(), FE_TONEAREST);
}

void TestStartup::startTheProgram()
{
    QVERIFY2(RestartProgram(), "the view painted no frame");
    QVERIFY(Form1->isVisible());
    QVERIFY(!Form2->isVisible());
}

// A row carries only an index into StartControls, which spares declaring the struct as a meta
// type; the control's name becomes the row's tag in the test report.
void TestStartup::startControls_data()
{
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(std::size(StartControls)); ++i)
        QTest::newRow(StartControls[i].name) << i;
}

// Checks one table row: class, text, enabled state and place for each control, then range and
// value for bars and the slider.
void TestStartup::startControls()
{
    QFETCH(int, row);
    const TControl &c = StartControls[row];
    auto *w = Form1->findChild<QWidget *>(QLatin1String(c.name));
    QVERIFY2(w, c.name);
    // className gives the most derived class that declares Q_OBJECT, so a control of a subclass
    // with its own meta object does not pass for its base.
    QCOMPARE(w->metaObject()->className(), c.kind);
    // One entry of Bars serves two rows, the scroll bar by its name and the value label by its
    // label, so both are held to the same reset value.
    const TBar *bar = std::find_if(std::begin(Bars), std::end(Bars), [&c](const TBar &b) {
        return qstrcmp(b.name, c.name) == 0 || qstrcmp(b.label, c.name) == 0;
    });
    const bool ofBar = bar != std::end(Bars); // a scroll bar or its value label
    // The table's own text wins, even when it is empty, so a scroll bar expects "". With nullptr,
    // a value label such as LA expects its bar's reset value in digits, and another control such
    // as Label1 takes its text from WindowText.
    const QString text = c.text  ? QString::fromUtf8(c.text)
                         : ofBar ? QString::number(bar->reset)
                                 : WindowText(c.name);
    QCOMPARE(TextOf(w), text);
    QCOMPARE(w->isEnabled(), c.enabled);
    QCOMPARE(w->y(), c.top);
    // A label's height follows the font in use, so the table's height counts only for controls
    // with a fixed width.
    QCOMPARE(w->height(), c.width < 0 ? QFontMetrics(w->font()).height() : c.height);
    if (c.width >= 0) {
        QCOMPARE(w->geometry(), QRect(c.left, c.top, c.width, c.height));
    } else {
        // Measured with the label's own font, since the text's width in pixels depends on the
        // fonts installed.
        const int textWidth = QFontMetrics(w->font()).horizontalAdvance(text);
        QCOMPARE(w->width(), textWidth);
        // For a right-aligned label the left position depends on the text's width, so the table's
        // left is not used and the right edge is checked instead.
        if (c.rightAligned)
            QCOMPARE(w->x() + w->width(), 702);
        else
            QCOMPARE(w->x(), c.left);
    }
    // QScrollBar and QSlider both derive from QAbstractSlider. Scroll bars take their range and
    // value from Bars, while TBhkl is not in it and uses the row's 1 to 8, starting at 1.
    if (auto *slider = qobject_cast<QAbstractSlider *>(w)) {
        QCOMPARE(slider->minimum(), ofBar ? bar->minimum : c.minimum);
        QCOMPARE(slider->maximum(), ofBar ? bar->maximum : c.maximum);
        QCOMPARE(slider->value(), ofBar ? bar->reset : c.value);
        QCOMPARE(slider->orientation(), Qt::Horizontal);
    }
    if (auto *box = qobject_cast<QCheckBox *>(w))
        QCOMPARE(box->isChecked(), false);
}

// Equal minimum and maximum sizes are what fix the window; Qt clamps a resize to them, so the
// request for 900 x 600 below still leaves 756 x 501.
void TestStartup::windowIsFixed()
{
    QCOMPARE(Form1->size(), QSize(756, 501));
    QCOMPARE(Form1->minimumSize(), QSize(756, 501));
    QCOMPARE(Form1->maximumSize(), QSize(756, 501));
    QCOMPARE(Form1->pos(), QPoint(211, 107));
    QCOMPARE(Form1->windowTitle(), WindowText("Form1"));
    Form1->resize(900, 600);
    QCOMPARE(Form1->size(), QSize(756, 501));
    QVERIFY(!Form2->isVisible());
}

void TestStartup::radioGroupStartsAtFirstItem()
{
    const auto items = Form1->RGhkl->findChildren<QRadioButton *>();
    QCOMPARE(items.size(), 3);
    QCOMPARE(Form1->ItemIndex(), 0);
    QCOMPARE(Form1->RGhkl111->text(), QStringLiteral("111"));
    QCOMPARE(Form1->RGhkl110->text(), QStringLiteral("110"));
    QCOMPARE(Form1->RGhkl100->text(), QStringLiteral("100"));
    // In Qt a child of a disabled widget reports itself disabled, so the disabled RGhkl is enough
    // to make all three items fail isEnabled.
    for (QRadioButton *item : items)
        QVERIFY2(!item->isEnabled(), qPrintable(item->text()));
    QCOMPARE(Form1->TBhkl->pageStep(), 2);
    QCOMPARE(Form1->TBhkl->singleStep(), 1);
    QCOMPARE(Form1->TBhkl->tickPosition(), QSlider::TicksAbove);
    QCOMPARE(Form1->TBhkl->tickInterval(), 1);
}

void TestStartup::excludedControlsAreNoTabStops_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name :
         {"SBA", "SBB", "SBC", "SBalfa", "SBbeta", "SBgamma", "SBfi1", "SBFI", "SBfi2",
          "CBhkl_visible", "TBhkl", "Button1", "Button2", "Button3", "Button4", "Button5"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestStartup::excludedControlsAreNoTabStops()
{
    QFETCH(QString, name);
    auto *w = Form1->findChild<QWidget *>(name);
    QVERIFY(w);
    // Tests the Tab bit alone: ClickFocus passes, while StrongFocus, which includes TabFocus,
    // fails.
    QVERIFY2(!(w->focusPolicy() & Qt::TabFocus),
             qPrintable(QStringLiteral("focus policy %1").arg(int(w->focusPolicy()))));
}

// Asks Qt's accessibility layer, as a screen reader does, instead of reading the widgets'
// properties.
void TestStartup::screenReadersSeeValuesAndNames()
{
    QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(Form1->SBalfa);
    QVERIFY(bar && bar->valueInterface());
    QCOMPARE(bar->valueInterface()->currentValue().toInt(), 90);
    // A scroll bar shows no text that could serve as its name, so one has to be supplied for it.
    QVERIFY(!bar->text(QAccessible::Name).isEmpty());
    QAccessibleInterface *button = QAccessible::queryAccessibleInterface(Form1->Button2);
    QCOMPARE(button->text(QAccessible::Name), WindowText("Button2"));
    QAccessibleInterface *box = QAccessible::queryAccessibleInterface(Form1->CBhkl_visible);
    QCOMPARE(box->text(QAccessible::Name), WindowText("CBhkl_visible"));
}

// A value label keeps its right edge at 702, left of the degree sign at 704.
void TestStartup::threeDigitAnglesGrowLeftwards()
{
    // Both values have three digits, the widest an angle label has to show here.
    Form1->SBalfa->setValue(160);
    Form1->SBfi1->setValue(359);
    for (TLabel *label : {Form1->Lalfa, Form1->Lfi1}) {
        QCOMPARE(label->x() + label->width(), 702);
        QVERIFY(label->x() + label->width() <= Form1->Label15->x());
        QCOMPARE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
    }
    QCOMPARE(Form1->Lalfa->text(), QStringLiteral("160"));
    QCOMPARE(Form1->Lfi1->text(), QStringLiteral("359"));
    // Going back to two digits makes the label narrower, and the right edge must stay where it was
    // in this direction as well.
    Form1->SBalfa->setValue(90);
    Form1->SBfi1->setValue(0);
    QCOMPARE(Form1->Lalfa->x() + Form1->Lalfa->width(), 702);
}

// Unlike the test on a bare window, this one goes through the whole start, view included, and then
// reads the globals.
void TestStartup::modelHasItsStartValuesAfterTheViewStarts()
{
    QVERIFY2(RestartProgram(), "the view painted no frame");
    QCOMPARE(EdgeA, 50.0f);
    QCOMPARE(AngleBeta, 90.0f);
    QCOMPARE(EulerFI, 0.0f);
    QCOMPARE(HklFamily, std::int8_t(1));
    QCOMPARE(HklNumber110, std::int8_t(1));
    QCOMPARE(ShowHkl, false);
    QCOMPARE(CellVertex[4].x, 50.0f);
    QCOMPARE(CellVertex[4].z, 50.0f);
}

// An error that escapes an event handler shows a critical message box with its
// message; once it is closed, events are handled as before.
void TestStartup::handlerErrorIsShownAndTheLoopGoesOn()
{
    // The timers' lambda writes to these by reference, so they must live until it has run; the
    // wait below, at most 3000 ms against the timer's 200, keeps the function from returning
    // earlier.
    QString shown;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // Throwing from a timer makes the error leave a handler called by the event loop, not a call
    // made by the test itself.
    QTimer::singleShot(0, Form1, [] { throw std::runtime_error("the handler failed"); });
    // Set before the wait starts, because a modal message box runs its own event loop: the timer
    // fires inside that loop and closes the box, which would otherwise hold up the test.
    QTimer::singleShot(200, Form1, [&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible()) {
                shown = box->text();
                icon = box->icon();
                box->accept();
            }
    });
    QVERIFY(QTest::qWaitFor([&] { return !shown.isEmpty(); }, 3000));
    QCOMPARE(shown, QStringLiteral("the handler failed"));
    QCOMPARE(icon, QMessageBox::Critical);
    const int before = Form1->SBB->value();
    // One step down changes the value only if the bar stands above its minimum, since setValue
    // clamps; the label following it shows that handlers still run.
    Form1->SBB->setValue(before - 1);
    QCOMPARE(Form1->LB->text(), QString::number(before - 1));
}

STEREON_TEST(TestStartup, Program);
#include "tst_startup.moc"
