// SPDX-License-Identifier: MIT
#include "ui/Unit1.h"

#include "base/Font.h"
#include "base/Language.h"
#include "base/Version.h"
#include "figure/FigureTexts.h"
#include "io/CrystalFile.h"
#include "io/LectureFile.h"
#include "io/StateFile.h"
#include "io/WholeFile.h"
#include "model/Rotation.h"
#include "render/KeyState.h"
#include "render/View.h"
#include "render/ViewPicture.h"
#include "ui/CrystalDrop.h"
#include "ui/CrystalModel.h"
#include "ui/HelpWindow.h"
#include "ui/Placement.h"
#include "ui/PoleFigureWindow.h"
#include "ui/PresentationWindow.h"
#include "ui/TextureWindow.h"
#include "ui/Unit2.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QDir>
#include <QDropEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QSignalBlocker>
#include <QTimer>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>
#include <tuple>

#include <cfenv>
#if defined(__i386__) || defined(__x86_64__)
#include <fpu_control.h>
#include <xmmintrin.h>
#endif

TForm1 *Form1;

TForm1::TForm1(QWidget *parent) : QWidget(parent), crystal(new CrystalModel(this))
{
    programLanguage(); // made, with its translations installed, before the first text
    setFont(programFont(11));
    setupUi(this);
    OGLPanel->setFont(viewFont());
    for (TLabel *label : {Label8, Label9, Label10, Label11, Label12, Label13})
        label->setFont(programFont(13));
    setUpControls();
    for (TLabel *label : findChildren<TLabel *>())
        label->Fit();
    showTexts();
    RGhklItems->setId(RGhkl111, 0);
    RGhklItems->setId(RGhkl110, 1);
    RGhklItems->setId(RGhkl100, 2);

    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    setFixedSize(756, 501);
    placeOnScreen();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(FrameMilliseconds);
    Timer1->setTimerType(Qt::PreciseTimer);

    viewMenu = new QMenu(this);
    viewMenu->setObjectName(QStringLiteral("viewMenu"));
    crystalView = new CrystalView(OGLPanel, this);
    crystalView->setCrystal(crystal->crystal());
    createPoleFigure();
    createTexture();
    setUpPresentation();
    setUpHelp();
    slideTurn = new QVariantAnimation(this);
    slideTurn->setStartValue(0.0);
    slideTurn->setEndValue(1.0);
    slideTurn->setDuration(SlideTurnMilliseconds);
    slideTurn->setEasingCurve(QEasingCurve::InOutSine);
    connect(slideTurn, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        if (slideTurn->state() == QAbstractAnimation::Running)
            crystal->setEuler(eulerBetween(turnFrom, slideState.inputs.euler, value.toDouble()));
    });
    connect(slideTurn, &QAbstractAnimation::finished, this,
            [this] { crystal->setInputs(slideState.inputs); });

    ConnectHandlers();
    setUpView();
    FormCreate(this);
    Timer1->start();
}

// The controls' ranges and start positions, from the model's facts; the value
// labels show the start positions.
void TForm1::setUpControls()
{
    constexpr auto edge = [](float CellParameters::*field) {
        return BarRow{nullptr, nullptr, field, nullptr, MinEdge, MaxEdge, int(StartEdge)};
    };
    constexpr auto angle = [](float CellParameters::*field) {
        return BarRow{nullptr, nullptr, field, nullptr, MinAngle, MaxAngle, int(StartAngle)};
    };
    constexpr auto euler = [](double EulerAngles::*field) {
        return BarRow{nullptr, nullptr, nullptr, field, MinEuler, MaxEuler, int(StartEuler)};
    };
    bars = {
        edge(&CellParameters::edgeA), edge(&CellParameters::edgeB), edge(&CellParameters::edgeC),
        angle(&CellParameters::alfa), angle(&CellParameters::beta), angle(&CellParameters::gamma),
        euler(&EulerAngles::phi1),    euler(&EulerAngles::Phi),     euler(&EulerAngles::phi2)};
    const std::pair<QScrollBar *, TLabel *> controls[] = {
        {SBA, LA},         {SBB, LB},     {SBC, LC},   {SBalfa, Lalfa}, {SBbeta, Lbeta},
        {SBgamma, Lgamma}, {SBfi1, Lfi1}, {SBFI, LFI}, {SBfi2, Lfi2}};
    for (std::size_t k = 0; k < bars.size(); ++k) {
        BarRow &row = bars[k];
        std::tie(row.bar, row.label) = controls[k];
        row.bar->setRange(row.minimum, row.maximum);
        row.bar->setValue(row.start);
        row.label->setText(QString::number(row.start));
    }
    TBhkl->setRange(1, planeCount(StartFamily));
    TBhkl->setValue(StartPlane);
    Lhkl->setText(QString::number(StartPlane));
}

const TForm1::BarRow &TForm1::barRow(const QScrollBar *bar) const
{
    return *std::find_if(bars.begin(), bars.end(),
                         [bar](const BarRow &row) { return row.bar == bar; });
}

void TForm1::ConnectHandlers()
{
    OGLPanel->OnInit = [this](QObject *sender) { OGLPanelInit(sender); };
    OGLPanel->OnPaint = [this](QObject *sender) { OGLPanelPaint(sender); };
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(Timer1); });

    const std::pair<QScrollBar *, void (TForm1::*)(QObject *)> bars[] = {
        {SBA, &TForm1::SBAChange},       {SBB, &TForm1::SBBChange},
        {SBC, &TForm1::SBCChange},       {SBalfa, &TForm1::SBalfaChange},
        {SBbeta, &TForm1::SBbetaChange}, {SBgamma, &TForm1::SBgammaChange},
        {SBfi1, &TForm1::SBfi1Change},   {SBFI, &TForm1::SBFIChange},
        {SBfi2, &TForm1::SBfi2Change},
    };
    for (auto [bar, handler] : bars)
        connect(bar, &QScrollBar::valueChanged, this,
                [this, bar, handler] { (this->*handler)(bar); });

    const std::pair<QPushButton *, void (TForm1::*)(QObject *)> buttons[] = {
        {Button1, &TForm1::Button1Click}, {Button2, &TForm1::Button2Click},
        {Button3, &TForm1::Button3Click}, {Button4, &TForm1::Button4Click},
        {Button5, &TForm1::Button5Click},
    };
    for (auto [button, handler] : buttons)
        connect(button, &QPushButton::clicked, this,
                [this, button, handler] { (this->*handler)(button); });

    connect(CBhkl_visible, &QCheckBox::clicked, this,
            [this] { CBhkl_visibleClick(CBhkl_visible); });
    connect(RGhklItems, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            RGhklClick(RGhkl);
    });
    connect(TBhkl, &QSlider::valueChanged, this, [this] { TBhklChange(TBhkl); });
    connect(OGLPanel, &TOpenGLPanel::contextMenuRequested, this,
            [this](QPoint globalPos) { viewMenu->popup(globalPos); });
    connect(crystal, &CrystalModel::changed, crystalView, &CrystalView::setCrystal);
    connect(crystal, &CrystalModel::changed, this, &TForm1::showCrystal);

    // Key preview: the window sees each key before the control that has the focus.
    for (QWidget *control : findChildren<QWidget *>())
        control->installEventFilter(this);
}

void TForm1::FormCreate(QObject *)
{
    std::feclearexcept(FE_ALL_EXCEPT);
#if defined(__i386__) || defined(__x86_64__)
    // x87: all six exceptions masked, 64-bit significand, round to nearest.
    fpu_control_t x87 = 0x133F;
    _FPU_SETCW(x87);
    // SSE: all six masked (bits 7..12), round to nearest (bits 13, 14 clear), flags clear.
    _mm_setcsr((_mm_getcsr() & ~0x603Fu) | 0x1F80u);
#else
    fedisableexcept(FE_ALL_EXCEPT);
    std::fesetround(FE_TONEAREST);
#endif
}

void TForm1::OGLPanelInit(QObject *)
{
    crystalView->initialize();
}

void TForm1::OGLPanelPaint(QObject *)
{
    crystalView->paint();
}

// Draws a frame when one would differ from the last: the picture on screen is
// always what a full frame would draw, and an unchanging view costs nothing.
// While the presentation is open, its view draws instead: this one, behind it,
// neither draws nor turns with the arrow keys.
void TForm1::Timer1Timer(QObject *)
{
    if (!presentationWindow || !presentationWindow->isVisible())
        crystalView->tick();
}

// The keyboard focus leaves `control` for the main window; the control stays enabled.
void TForm1::FocusDrop(QWidget *control)
{
    control->setEnabled(false);
    control->setEnabled(true);
    setFocus(Qt::OtherFocusReason);
}

// The bar's whole number into its label and its input; an Euler angle's bar
// leaves the other two angles as they are held.
void TForm1::ScrollBarChange(const QScrollBar *bar)
{
    const BarRow &row = barRow(bar);
    row.label->SetCaption(QString::number(bar->value()));
    if (row.cell) {
        // The cell the bars show: a file's crystal's nearest in their ranges.
        CellParameters cell = typedCell(crystal->inputs().cell);
        cell.*row.cell = static_cast<float>(bar->value());
        crystal->setCell(cell);
    } else {
        EulerAngles euler = crystal->inputs().euler;
        euler.*row.euler = bar->value();
        crystal->setEuler(euler);
    }
}

void TForm1::SBAChange(QObject *)
{
    ScrollBarChange(SBA);
}
void TForm1::SBBChange(QObject *)
{
    ScrollBarChange(SBB);
}
void TForm1::SBCChange(QObject *)
{
    ScrollBarChange(SBC);
}
void TForm1::SBalfaChange(QObject *)
{
    ScrollBarChange(SBalfa);
}
void TForm1::SBbetaChange(QObject *)
{
    ScrollBarChange(SBbeta);
}
void TForm1::SBgammaChange(QObject *)
{
    ScrollBarChange(SBgamma);
}
void TForm1::SBfi1Change(QObject *)
{
    ScrollBarChange(SBfi1);
}
void TForm1::SBFIChange(QObject *)
{
    ScrollBarChange(SBFI);
}
void TForm1::SBfi2Change(QObject *)
{
    ScrollBarChange(SBfi2);
}

// Sets the three scroll bars of a group to `value` in order (each one that moves
// runs its change handler), then drops the focus from the reset button.
// A bar that already shows `value` while its Euler angle is held at a
// fraction of a degree from it runs its handler too, so that a reset
// always leaves the value it shows.
void TForm1::ResetGroup(std::initializer_list<QScrollBar *> group, int value, QPushButton *button)
{
    for (QScrollBar *bar : group) {
        const BarRow &row = barRow(bar);
        if (bar->value() == value && row.euler && crystal->inputs().euler.*row.euler != value)
            ScrollBarChange(bar);
        bar->setValue(value);
    }
    FocusDrop(button);
}

void TForm1::Button3Click(QObject *)
{
    ResetGroup({SBA, SBB, SBC}, int(StartEdge), Button3);
}
void TForm1::Button4Click(QObject *)
{
    ResetGroup({SBalfa, SBbeta, SBgamma}, int(StartAngle), Button4);
}
void TForm1::Button5Click(QObject *)
{
    ResetGroup({SBfi1, SBFI, SBfi2}, int(StartEuler), Button5);
}

void TForm1::CBhkl_visibleClick(QObject *)
{
    FocusDrop(CBhkl_visible);
    const bool shown = !crystal->inputs().showPlane;
    crystal->setShowPlane(shown);
    RGhkl->setEnabled(shown);
    TBhkl->setEnabled(shown);
    Lhkl->setEnabled(shown);
    OGLPanel->Repaint();
}

int TForm1::ItemIndex() const
{
    return RGhklItems->checkedId();
}

void TForm1::RGhklClick(QObject *)
{
    FocusDrop(RGhkl);
    const int family = ItemIndex() + 1;
    const int kept = crystal->inputs().planeOf(family);
    crystal->setFamily(family);
    TBhkl->setMaximum(planeCount(family));
    TBhkl->setValue(kept);
}

void TForm1::TBhklChange(QObject *)
{
    Lhkl->SetCaption(QString::number(TBhkl->value()));
    crystal->setPlane(TBhkl->value());
}

// The nearest whole degree of a held Euler angle, as its scroll bar shows it.
static int wholeDegree(double angle)
{
    return int(std::lround(angle)) % int(EulerPeriod);
}

void TForm1::showCrystal(const Crystal &shown)
{
    const CrystalInputs &in = shown.inputs;
    exactCellAction->setChecked(in.construction == Construction::Exact);
    showViewMessage();
    for (const BarRow &row : bars) {
        const int value =
            row.cell ? int(std::lround(in.cell.*row.cell)) : wholeDegree(in.euler.*row.euler);
        if (row.bar->value() == value)
            continue;
        const QSignalBlocker quiet(row.bar);
        row.bar->setValue(value);
        row.label->SetCaption(QString::number(row.bar->value()));
    }
    if (CBhkl_visible->isChecked() != in.showPlane) {
        const QSignalBlocker quiet(CBhkl_visible);
        CBhkl_visible->setChecked(in.showPlane);
        RGhkl->setEnabled(in.showPlane);
        TBhkl->setEnabled(in.showPlane);
        Lhkl->setEnabled(in.showPlane);
    }
    if (ItemIndex() + 1 != in.family) {
        const QSignalBlocker quiet(RGhklItems);
        RGhklItems->button(in.family - 1)->setChecked(true);
    }
    if (TBhkl->maximum() != planeCount(in.family) || TBhkl->value() != in.plane()) {
        const QSignalBlocker quiet(TBhkl);
        TBhkl->setMaximum(planeCount(in.family));
        TBhkl->setValue(in.plane());
        Lhkl->SetCaption(QString::number(TBhkl->value()));
    }
}

// Any key takes the focus off the track bar; an arrow key (its code cleared
// here) leaves the plane number as it was.
void TForm1::TBhklKeyDown(QObject *, std::uint16_t &Key, Qt::KeyboardModifiers)
{
    FocusDrop(TBhkl);
    if (IsArrowKey(Key))
        Key = 0;
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto *press = static_cast<QKeyEvent *>(event);
    if (watched == TBhkl && focusWidget() == TBhkl) {
        const auto code = static_cast<std::uint16_t>(VirtualKeyCode(press->key()));
        std::uint16_t key = code;
        TBhklKeyDown(TBhkl, key, press->modifiers());
        return code != 0 && key == 0; // a cleared code stops the key here
    }
    if (viewKeyPress(*press))
        return true;
    if (actionKeyPress(*press))
        return true;
    if (IsArrowKey(VirtualKeyCode(press->key()))) {
        setFocus(Qt::OtherFocusReason); // arrows turn the camera, never a control
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::Button1Click(QObject *)
{
    FocusDrop(Button1);
    programLanguage().setLanguage(programLanguage().english() ? Language::Polish
                                                              : Language::English);
}

// The caption and the design's texts in the language shown; each label fits
// its new text, and in English three are then widened.
void TForm1::showTexts()
{
    setWindowTitle(tr("Stereon OpenGL - W.Z. (ver %1)").arg(QLatin1String(StereonVersion)));
    retranslateUi(this);
    for (TLabel *label : {Label1, Label2, Label3, Label4, Label14})
        label->Fit();
    if (programLanguage().english()) {
        Label2->SetWidth(97);
        Label3->SetWidth(121);
        Label14->SetWidth(93);
    }
}

SavedState TForm1::state() const
{
    const FigureOptions figure = poleFigure->options();
    return {crystal->inputs(),
            figure.net,
            figure.oppositePoles,
            programLanguage().english(),
            poleFigureAction->isChecked(),
            crystalView->lightBackground(),
            figure.hemisphere,
            texture->orientations() || texture->isVisible()
                ? std::optional<TextureState>(texture->state())
                : std::nullopt};
}

void TForm1::applyState(const SavedState &saved)
{
    crystal->setInputs(saved.inputs);
    programLanguage().setLanguage(saved.english ? Language::English : Language::Polish);
    poleFigure->setNet(saved.net);
    poleFigure->setOppositePoles(saved.oppositeEnds);
    poleFigure->setHemisphere(saved.hemisphere);
    if (presentationWindow) {
        // Inside the presentation the figure stays; it is shown or not when it is left.
        const QSignalBlocker blocker(poleFigureAction);
        poleFigureAction->setChecked(saved.poleFigure);
        presentationWindow->setFigureShownAfter(saved.poleFigure);
    } else {
        setPoleFigureShown(saved.poleFigure);
    }
    lightAction->setChecked(saved.lightView);
    if (saved.texture) {
        texture->setState(*saved.texture);
        textureAction->setChecked(saved.texture->shown);
        // Drawn anew from its source: a file that is missing says so in the window.
        if (saved.texture->shown)
            texture->apply();
    }
}

void TForm1::openLecture(const Lecture &opened, int index)
{
    if (opened.slides.empty())
        return;
    slideTurn->stop();
    lecture = opened;
    slideIndex = std::clamp(index, 0, int(opened.slides.size()) - 1);
    slideState = opened.slides[std::size_t(slideIndex)].state;
    applyState(slideState);
    poleFigure->clearMarks();
    presentationAction->setChecked(true); // opens the presentation where none is open
    presentationWindow->setSlide(slideIndex, int(lecture->slides.size()),
                                 lecture->slides[std::size_t(slideIndex)].title);
}

QString TForm1::openLectureFrom(const QString &path)
{
    QString error;
    const std::optional<Lecture> opened = loadLecture(path, error);
    if (opened)
        openLecture(*opened);
    return error;
}

void TForm1::openLectureFile()
{
    QFileDialog dialog(this, tr("Open lecture"), QString(), tr("Stereon lectures (*.json)"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString failure = openLectureFrom(dialog.selectedFiles().constFirst());
    if (!failure.isEmpty())
        QMessageBox::warning(this, tr("Open lecture"), failure);
}

QString TForm1::openCrystalFrom(const QString &path)
{
    QString error;
    const std::optional<Material> material =
        loadCrystalIn(programLanguage().language(), path, error);
    if (material)
        crystal->setMaterial(*material);
    return error;
}

void TForm1::openCrystalShowingFailure(const QString &path, QWidget *over)
{
    const QString failure = openCrystalFrom(path);
    if (!failure.isEmpty())
        QMessageBox::warning(over ? over : this, tr("Open crystal"), failure);
}

void TForm1::openCrystal(QWidget *over)
{
    QFileDialog dialog(over ? over : this, tr("Open crystal"), QString(),
                       tr("Crystallographic information files (*.cif *.CIF)"));
    dialog.setOption(QFileDialog::DontUseNativeDialog); // Qt's own, in the program's language
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    openCrystalShowingFailure(dialog.selectedFiles().constFirst(), over);
}

void TForm1::dragEnterEvent(QDragEnterEvent *event)
{
    if (draggedCrystalFile(event->mimeData()))
        event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent *event)
{
    if (const std::optional<QString> path = draggedCrystalFile(event->mimeData())) {
        event->acceptProposedAction();
        openCrystalShowingFailure(*path, this);
    }
}

void TForm1::showSlide(int index)
{
    if (!lecture || index < 0 || index >= int(lecture->slides.size()))
        return;
    slideTurn->stop();
    slideIndex = index;
    const Slide &slide = lecture->slides[std::size_t(index)];
    slideState = slide.state;
    turnFrom = crystal->inputs().euler;
    SavedState start = slideState;
    start.inputs.euler = turnFrom;
    applyState(start);
    poleFigure->clearMarks(); // the path then shows the pole's way in this turn alone
    if (presentationWindow)
        presentationWindow->setSlide(index, int(lecture->slides.size()), slide.title);
    slideTurn->start();
}

std::optional<int> TForm1::slide() const
{
    return lecture ? std::optional<int>(slideIndex) : std::nullopt;
}

// The lecture ends with its presentation; a turn under way ends at its slide.
void TForm1::presentationLeft()
{
    if (slideTurn->state() == QAbstractAnimation::Running) {
        slideTurn->stop();
        crystal->setInputs(slideState.inputs);
    }
    lecture.reset();
    poleFigureAction->setChecked(poleFigure->isVisible());
}

QString TForm1::saveStateTo(const QString &path) const
{
    return writeState(path, state(), programLanguage().language());
}

QString TForm1::openStateFrom(const QString &path)
{
    QString error;
    const std::optional<SavedState> saved = loadStateIn(programLanguage().language(), path, error);
    if (saved)
        applyState(*saved);
    return error;
}

void TForm1::saveState()
{
    QFileDialog dialog(this, tr("Save state"), QStringLiteral("lecture.json"),
                       tr("Stereon states (*.json)"));
    dialog.setOption(QFileDialog::DontUseNativeDialog); // Qt's own, in the program's language
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("json"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    const QString failure = saveStateTo(path);
    if (!failure.isEmpty())
        QMessageBox::warning(this, tr("Save state"), failure);
}

void TForm1::openState()
{
    QFileDialog dialog(this, tr("Open state"), QString(), tr("Stereon states (*.json)"));
    dialog.setOption(QFileDialog::DontUseNativeDialog); // Qt's own, in the program's language
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString failure = openStateFrom(dialog.selectedFiles().constFirst());
    if (!failure.isEmpty())
        QMessageBox::warning(this, tr("Open state"), failure);
}

void TForm1::setCreditsDialog(TForm2 *dialog)
{
    creditsDialog = dialog;
    connect(dialog, &TForm2::closed, this, [this] {
        setEnabled(true);
        activateWindow();
    });
}

void TForm1::Button2Click(QObject *)
{
    setEnabled(false);
    creditsDialog->showCredits();
    FocusDrop(Button2);
}

// ---------------------------------------------------------------- the view's commands

namespace
{

constexpr QPoint DesignedPosition(211, 107);

} // namespace

void TForm1::placeOnScreen()
{
    const QRect frame(DesignedPosition, frameGeometry().size());
    move(fitInside(frame, screen()->availableGeometry()));
}

// The view's context menu entries, its mouse, and the release of its GL resources.
void TForm1::setUpView()
{
    resetViewAction = viewMenu->addAction(QString(), this, &TForm1::resetView);
    resetViewAction->setShortcut(Qt::Key_Home); // shown; Home itself is handled by the key preview
    resetViewAction->setShortcutContext(Qt::WidgetShortcut);
    lookFromAboveAction = viewMenu->addAction(QString(), crystalView, &CrystalView::lookFromAbove);
    lookFromAboveAction->setObjectName(QStringLiteral("lookFromAboveAction"));
    lookFromAboveAction->setShortcut(Qt::Key_T); // shown; T is handled by the key preview
    lookFromAboveAction->setShortcutContext(Qt::WidgetShortcut);
    copyViewAction = viewMenu->addAction(QString(), this, &TForm1::copyView);
    copyViewAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    saveViewAction = viewMenu->addAction(QString(), this, &TForm1::saveView);
    saveViewAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    viewMenu->addSeparator();
    saveStateAction = viewMenu->addAction(QString(), this, &TForm1::saveState);
    saveStateAction->setObjectName(QStringLiteral("saveStateAction"));
    saveStateAction->setShortcut(QKeySequence::Save);
    openStateAction = viewMenu->addAction(QString(), this, &TForm1::openState);
    openStateAction->setObjectName(QStringLiteral("openStateAction"));
    openStateAction->setShortcut(QKeySequence::Open);
    openLectureAction = viewMenu->addAction(QString(), this, &TForm1::openLectureFile);
    openLectureAction->setObjectName(QStringLiteral("openLectureAction"));
    openCrystalAction = viewMenu->addAction(QString(), this, [this] { openCrystal(); });
    openCrystalAction->setObjectName(QStringLiteral("openCrystalAction"));
    openCrystalAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    viewMenu->addSeparator();
    traceAction = viewMenu->addAction(QString(), crystalView, &CrystalView::setTraceShown);
    traceAction->setObjectName(QStringLiteral("traceAction"));
    traceAction->setCheckable(true);
    traceAction->setChecked(crystalView->traceShown());
    lightAction = viewMenu->addAction(QString());
    lightAction->setObjectName(QStringLiteral("lightBackgroundAction"));
    lightAction->setCheckable(true);
    lightAction->setChecked(crystalView->lightBackground());
    connect(lightAction, &QAction::toggled, crystalView, &CrystalView::setLightBackground);
    exactCellAction = viewMenu->addAction(QString());
    exactCellAction->setObjectName(QStringLiteral("exactCellAction"));
    exactCellAction->setCheckable(true);
    connect(exactCellAction, &QAction::triggered, this, [this](bool exact) {
        crystal->setConstruction(exact ? Construction::Exact : Construction::Designed);
    });
    // Their shortcuts work in the whole window.
    addActions(
        {copyViewAction, saveViewAction, saveStateAction, openStateAction, openCrystalAction});
    setAcceptDrops(true); // a .cif file dropped on the window opens its crystal
    for (QAction *action : {copyViewAction, saveViewAction})
        action->setEnabled(OGLPanel->HasOpenGL());
    showViewTexts();
    connect(&programLanguage(), &ProgramLanguage::changed, this, [this] {
        showTexts();
        showViewTexts();
    });

    noticeTimer = new QTimer(this);
    noticeTimer->setObjectName(QStringLiteral("noticeTimer"));
    noticeTimer->setSingleShot(true);
    noticeTimer->setInterval(PoleFigureWindow::NoticeMilliseconds);
    connect(noticeTimer, &QTimer::timeout, this, [this] { crystalView->setNotice(QString()); });

    installEventFilter(this); // the key preview sees keys for the window itself too
}

// The view menu's texts and what screen readers call each control.
void TForm1::showViewTexts()
{
    resetViewAction->setText(tr("Reset view"));
    lookFromAboveAction->setText(tr("Look from above"));
    traceAction->setText(tr("Trace of the plane"));
    lightAction->setText(tr("Light background"));
    copyViewAction->setText(tr("Copy view"));
    saveViewAction->setText(tr("Save view as PNG…"));
    saveStateAction->setText(tr("Save state…"));
    openStateAction->setText(tr("Open state…"));
    openLectureAction->setText(tr("Open lecture…"));
    openCrystalAction->setText(figureTexts(programLanguage().english()).menuOpenCrystal);
    poleFigureAction->setText(figureTexts(programLanguage().english()).windowTitle);
    presentationAction->setText(tr("Presentation"));
    textureAction->setText(tr("Texture…"));
    exactCellAction->setText(figureTexts(programLanguage().english()).menuExactCell);
    showViewMessage();

    const std::pair<QWidget *, QString> names[] = {
        {OGLPanel, tr("3-D view")},
        {SBA, tr("Edge A")},
        {SBB, tr("Edge B")},
        {SBC, tr("Edge C")},
        {Button3, tr("Reset A, B, C")},
        {SBalfa, tr("Angle α")},
        {SBbeta, tr("Angle β")},
        {SBgamma, tr("Angle γ")},
        {Button4, tr("Reset α, β, γ")},
        {SBfi1, tr("Euler angle φ1")},
        {SBFI, tr("Euler angle Φ")},
        {SBfi2, tr("Euler angle φ2")},
        {Button5, tr("Reset φ1, Φ, φ2")},
        {TBhkl, tr("Surfaces number")},
    };
    for (const auto &[control, name] : names)
        control->setAccessibleName(name);

    // What each reset button resets, and which Euler angle each bar sets: both
    // bars' labels read φ, the tool tips tell φ1 from φ2.
    const std::pair<QWidget *, QString> tips[] = {
        {Button3, tr("Resets the edges A, B, C to 50")},
        {Button4, tr("Resets the angles α, β, γ to 90°")},
        {Button5, tr("Resets the orientation φ1, Φ, φ2 to 0°")},
        {SBfi1, tr("φ1: the first rotation, about z (Bunge)")},
        {SBFI, tr("Φ: the second rotation, about the new x (Bunge)")},
        {SBfi2, tr("φ2: the third rotation, about the new z (Bunge)")},
    };
    for (const auto &[control, tip] : tips)
        control->setToolTip(tip);
}

// Where the exact cell's angles make no real cell, nothing of it is drawn, and the view says why.
void TForm1::showViewMessage()
{
    const QString message = viewMessage(crystal->crystal(), programLanguage().english());
    crystalView->setMessage(message);
    if (presentationWindow)
        presentationWindow->view()->setMessage(message);
}

// Home brings back the start camera and T looks from above, unless the focused
// control is a scroll bar or the track bar: those keep Home's ordinary effect.
bool TForm1::viewKeyPress(const QKeyEvent &press)
{
    if ((press.key() != Qt::Key_Home && press.key() != Qt::Key_T) ||
        (press.modifiers() & ~Qt::KeypadModifier) || qobject_cast<QAbstractSlider *>(focusWidget()))
        return false;
    if (press.key() == Qt::Key_Home)
        resetView();
    else
        crystalView->lookFromAbove();
    return true;
}

void TForm1::resetView()
{
    crystalView->resetCamera();
}

std::optional<QImage> TForm1::drawViewPicture(const QString &title)
{
    QString error;
    std::optional<QImage> picture =
        viewPicture(crystalView->crystal(), crystalView->camera(), crystalView->sceneStyle(),
                    crystalView->message(), OGLPanel->font(), DefaultViewSize, error);
    if (!picture)
        QMessageBox::warning(this, title, error);
    return picture;
}

// The picture on the clipboard, and "Copied" over the view for as long as the
// figure shows it after its copy.
void TForm1::copyView()
{
    const std::optional<QImage> picture = drawViewPicture(tr("Copy view"));
    if (!picture)
        return;
    QGuiApplication::clipboard()->setImage(*picture);
    crystalView->setNotice(tr("Copied"));
    noticeTimer->start();
}

void TForm1::saveView()
{
    // The view as it is when asked, before the dialog.
    const std::optional<QImage> picture = drawViewPicture(tr("Save view as PNG"));
    if (!picture)
        return;
    QFileDialog dialog(this, tr("Save view as PNG"), QStringLiteral("stereon-view.png"),
                       tr("PNG images (*.png)"));
    dialog.setOption(QFileDialog::DontUseNativeDialog); // Qt's own, in the program's language
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("png"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    const QString failure = writePng(path, *picture, programLanguage().language());
    if (!failure.isEmpty())
        QMessageBox::warning(
            this, tr("Save view as PNG"),
            tr("Could not save the view to %1:\n%2").arg(QDir::toNativeSeparators(path), failure));
}

TForm1::~TForm1()
{
    delete presentationWindow; // it gives the figure back first
    delete poleFigure;
    delete texture;
    delete helpWindow;
}

// The pole figure's window, hidden, with F2 and the first entry of the view's
// menu to open and close it; it follows the model and the language.
void TForm1::createPoleFigure()
{
    poleFigure = new PoleFigureWindow;
    poleFigure->setCrystal(crystal->crystal());
    poleFigureAction = new QAction(this);
    poleFigureAction->setObjectName(QStringLiteral("poleFigureAction"));
    poleFigureAction->setCheckable(true);
    poleFigureAction->setShortcut(Qt::Key_F2);
    addAction(poleFigureAction);
    QAction *first = viewMenu->actions().value(0);
    viewMenu->insertAction(first, poleFigureAction);
    viewMenu->insertSeparator(first);

    connect(poleFigureAction, &QAction::toggled, this, &TForm1::setPoleFigureShown);
    connect(poleFigure, &PoleFigureWindow::shownChanged, poleFigureAction, &QAction::setChecked);
    connect(poleFigure, &PoleFigureWindow::planeChosen, this, &TForm1::choosePlane);
    connect(poleFigure, &PoleFigureWindow::poleChosen, this, &TForm1::choosePole);
    connect(poleFigure, &PoleFigureWindow::constructionChosen, crystal,
            &CrystalModel::setConstruction);
    connect(poleFigure, &PoleFigureWindow::familiesChosen, crystal, &CrystalModel::setFamilies);
    connect(poleFigure, &PoleFigureWindow::companionChosen, crystal, &CrystalModel::setCompanion);
    connect(poleFigure, &PoleFigureWindow::familyShownChosen, crystal,
            &CrystalModel::setFamilyShown);
    connect(poleFigure, &PoleFigureWindow::pointGroupChosen, crystal, &CrystalModel::setPointGroup);
    connect(poleFigure, &PoleFigureWindow::orientationChosen, crystal, &CrystalModel::setEuler);
    connect(poleFigure, &PoleFigureWindow::crystalFileAsked, this,
            [this] { openCrystal(poleFigure); });
    connect(poleFigure, &PoleFigureWindow::crystalFileDropped, this,
            [this](const QString &path) { openCrystalShowingFailure(path, poleFigure); });
    connect(crystal, &CrystalModel::changed, poleFigure, &PoleFigureWindow::setCrystal);
}

// The texture figure's window, hidden, with F4 and the entry after the pole
// figure's in the view's menu (F4 also on the pole figure) to open and close it.
void TForm1::createTexture()
{
    texture = new TextureWindow;
    texture->setCrystal(crystal->crystal());
    textureAction = new QAction(this);
    textureAction->setObjectName(QStringLiteral("textureAction"));
    textureAction->setCheckable(true);
    textureAction->setShortcut(Qt::Key_F4);
    addAction(textureAction);
    poleFigure->addAction(textureAction);
    const QList<QAction *> entries = viewMenu->actions();
    viewMenu->insertAction(entries.value(entries.indexOf(poleFigureAction) + 1), textureAction);
    connect(textureAction, &QAction::toggled, this, &TForm1::setTextureShown);
    connect(texture, &TextureWindow::shownChanged, textureAction, &QAction::setChecked);
    connect(texture, &TextureWindow::orientationChosen, crystal, &CrystalModel::setEuler);
    connect(texture, &TextureWindow::crystalChosen, crystal, &CrystalModel::setInputs);
    connect(crystal, &CrystalModel::changed, texture, &TextureWindow::setCrystal);
}

void TForm1::setTextureShown(bool shown)
{
    if (!shown) {
        texture->hide();
        return;
    }
    if (!texture->isVisible()) {
        // Over the middle of the main window's screen, whole on it.
        const QRect screen = this->screen()->availableGeometry();
        const QSize size = texture->size().boundedTo(screen.size() - QSize(40, 60));
        texture->resize(size);
        texture->move(screen.center() - QPoint(size.width() / 2, size.height() / 2));
    }
    texture->show();
    texture->raise();
    texture->activateWindow();
}

// F1 opens the help over the window it is pressed in, here and on the figure
// (and in the presentation, which adds the same action).
void TForm1::setUpHelp()
{
    helpAction = new QAction(this);
    helpAction->setObjectName(QStringLiteral("helpAction"));
    helpAction->setShortcut(Qt::Key_F1);
    addAction(helpAction);
    poleFigure->addAction(helpAction);
    connect(helpAction, &QAction::triggered, this, &TForm1::showHelp);
}

void TForm1::showHelp()
{
    if (!helpWindow)
        helpWindow = new HelpWindow;
    QWidget *active = QApplication::activeWindow();
    helpWindow->showOver(active && active != helpWindow ? active : this);
}

// F1, F2, F4 and F11 where they reach a control or the view as keys rather than as
// the window's shortcuts (where the keyboard follows the pointer).
bool TForm1::actionKeyPress(const QKeyEvent &press)
{
    if (press.modifiers() != Qt::NoModifier)
        return false;
    QAction *action = press.key() == Qt::Key_F1    ? helpAction
                      : press.key() == Qt::Key_F2  ? poleFigureAction
                      : press.key() == Qt::Key_F4  ? textureAction
                      : press.key() == Qt::Key_F11 ? presentationAction
                                                   : nullptr;
    if (!action)
        return false;
    action->trigger();
    return true;
}

void TForm1::setPoleFigureShown(bool shown)
{
    if (shown)
        poleFigure->showBeside(this);
    else
        poleFigure->hide();
}

// A plane chosen on the pole figure: shown, as if the track bar had been moved
// to it with the plane group on, in place of an added family's pole; the
// controls follow the crystal.
void TForm1::choosePlane(int number)
{
    CrystalInputs in = crystal->inputs();
    in.showPlane = true;
    in.setPlaneOf(in.family, number);
    in.chosen.reset();
    crystal->setInputs(in);
}

// A pole of an added family chosen on the pole figure: shown in 3-D instead of
// the designed plane, with the plane group on as a click on a designed pole puts it.
void TForm1::choosePole(PoleChoice choice)
{
    CrystalInputs in = crystal->inputs();
    in.showPlane = true;
    in.chosen = choice;
    crystal->setInputs(in);
}

// F11 and the entry after the pole figure's in the view's menu, here and on
// the figure's window, open the presentation and leave it.
void TForm1::setUpPresentation()
{
    presentationAction = new QAction(this);
    presentationAction->setObjectName(QStringLiteral("presentationAction"));
    presentationAction->setCheckable(true);
    presentationAction->setShortcut(Qt::Key_F11);
    addAction(presentationAction);
    poleFigure->addAction(presentationAction);
    const QList<QAction *> entries = viewMenu->actions();
    viewMenu->insertAction(entries.value(entries.indexOf(poleFigureAction) + 1),
                           presentationAction);
    connect(presentationAction, &QAction::toggled, this, &TForm1::setPresentationShown);
}

// The presentation's view follows the model (through the presentation), the
// trace switch and the message of this window's view, and the language.
void TForm1::createPresentation()
{
    presentationWindow = new PresentationWindow(crystal, poleFigure);
    presentationWindow->addAction(presentationAction); // F11 leaves it
    presentationWindow->addAction(helpAction);
    presentationWindow->view()->setTraceShown(crystalView->traceShown());
    connect(traceAction, &QAction::toggled, presentationWindow->view(),
            &CrystalView::setTraceShown);
    presentationWindow->view()->setLightBackground(crystalView->lightBackground());
    connect(lightAction, &QAction::toggled, presentationWindow->view(),
            &CrystalView::setLightBackground);
    connect(presentationWindow, &PresentationWindow::shownChanged, presentationAction,
            &QAction::setChecked);
    connect(presentationWindow, &PresentationWindow::shownChanged, this, [this](bool shown) {
        if (!shown)
            presentationLeft();
    });
    connect(presentationWindow, &PresentationWindow::slideChosen, this, &TForm1::showSlide);
    showViewMessage();
}

PresentationWindow *TForm1::presentation() const
{
    return presentationWindow;
}

void TForm1::setPresentationShown(bool shown)
{
    if (shown) {
        if (!presentationWindow)
            createPresentation();
        presentationWindow->present(screen(), *crystalView);
    } else if (presentationWindow) {
        presentationWindow->close(); // and deleted: another opening makes a new one
        presentationWindow = nullptr;
        activateWindow();
        setFocus(Qt::OtherFocusReason);
    }
}
