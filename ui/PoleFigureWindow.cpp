// SPDX-License-Identifier: MIT
#include "ui/PoleFigureWindow.h"

#include "base/Font.h"
#include "base/Language.h"
#include "base/Texts.h"
#include "figure/FigureTexts.h"
#include "io/FigureFile.h"
#include "model/Centring.h"
#include "model/Rotation.h"
#include "ui/CentreDialog.h"
#include "ui/CrystalDrop.h"
#include "ui/FamiliesDialog.h"
#include "ui/OrientationDialog.h"
#include "ui/Placement.h"

#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QDropEvent>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>
#include <numbers>
#include <tuple>

namespace
{

constexpr QSize DefaultSize(560, 600);
// Sizes without the window frame; placeBeside adds the frame before it compares them with the
// screen.
constexpr QSize MinimumSize(320, 400);
constexpr int Gap = 8;               // between the main window and the figure
constexpr double HitPixels = 9;      // how near a pole a click must land, at the figure's scale 1
constexpr double ReadoutPixels = 12; // the readout's text at the figure's scale 1
// The turns about the selected pole that the keys make, in degrees.
constexpr double TurnStep = 1, FineTurnStep = 0.1;

} // namespace

// The area the figure is painted on; mouse events go to the window.
class FigureCanvas : public QWidget
{
public:
    explicit FigureCanvas(PoleFigureWindow &window) : QWidget(&window), window(window)
    {
        setObjectName(QStringLiteral("figureCanvas"));
        // Without tracking, Qt sends move events only while a button is held, and the readout
        // under the pointer would stand still.
        setMouseTracking(true);
        setMinimumSize(240, 240);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // Qt no longer clears the background before a paint, so paintFigure has to cover the whole
        // canvas.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    // Shared by paintEvent and the window's copyToClipboard, which paint the same scene.
    FigureCache cache;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        paintFigure(painter, size(), window.figureScene, window.english(), &cache);
    }
    void enterEvent(QEnterEvent *event) override { window.hoverAt(event->position()); }
    void mouseMoveEvent(QMouseEvent *event) override
    {
        // During a turn the moves go to turnTo alone, so the closed hand set by startTurn stays
        // until the release.
        if (window.isTurning())
            window.turnTo(event->position());
        else
            window.hoverAt(event->position());
    }
    // A left click selects (Shift: measures to) a pole; with Ctrl the drag turns
    // the crystal, with Alt or Ctrl+Shift about the centre.
    void mousePressEvent(QMouseEvent *event) override
    {
        if (event->button() != Qt::LeftButton)
            return QWidget::mousePressEvent(event);
        const Qt::KeyboardModifiers keys = event->modifiers();
        using Mode = PoleFigureWindow::TurnMode;
        // This test comes before the one for Ctrl alone, which Ctrl+Shift would also pass. Shift
        // without Ctrl or Alt falls through to the click and makes it a measurement.
        if (keys.testFlag(Qt::AltModifier) ||
            (keys.testFlag(Qt::ControlModifier) && keys.testFlag(Qt::ShiftModifier)))
            window.startTurn(event->position(), Mode::AboutCentre);
        else if (keys.testFlag(Qt::ControlModifier))
            window.startTurn(event->position(), Mode::Free);
        else
            window.clickAt(event->position(), keys.testFlag(Qt::ShiftModifier));
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // A plain click starts no turn, so its release does nothing here. After a turn, hoverAt
        // puts back the cursor and the readout for the place where the drag ended.
        if (event->button() == Qt::LeftButton && window.isTurning()) {
            window.endTurn();
            window.hoverAt(event->position());
        }
    }
    // A point outside the canvas, from which hoverAt takes no direction, so the readout doesn't
    // keep the last position after the pointer has left.
    void leaveEvent(QEvent *) override { window.hoverAt(QPointF(-1, -1)); }

private:
    PoleFigureWindow &window;
};

// The order of the steps matters: the dialogs exist before createActions connects to them, the
// actions and labels exist before retranslate gives them texts, and the crystal is computed before
// rebuild makes the first scene from it.
PoleFigureWindow::PoleFigureWindow(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("poleFigure"));
    // This window doesn't count when Qt decides whether the last window has closed, so leaving it
    // open doesn't keep the program running.
    setAttribute(Qt::WA_QuitOnClose, false);
    // Showing the figure leaves the keyboard focus with the window the user is working in.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFont(programFont(ReadoutPixels));
    resize(DefaultSize);
    setMinimumSize(MinimumSize);

    canvasWidget = new FigureCanvas(*this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(2);
    layout->addWidget(canvasWidget, 1);
    // Each entry holds the address of a label member and its object name. The loop below creates
    // the labels and adds them to the layout in this order, which is their order under the canvas.
    const std::pair<QLabel **, const char *> labels[] = {
        {&planeLabel, "planeLabel"},         {&poleLabel, "poleLabel"},
        {&companionLabel, "companionLabel"}, {&conditionLabel, "conditionLabel"},
        {&cellLabel, "cellLabel"},           {&orientationLabel, "orientationLabel"},
        {&measureLabel, "measureLabel"},     {&cursorLabel, "cursorLabel"},
    };
    presentationLabel = new QLabel(this);
    presentationLabel->setObjectName(QStringLiteral("presentationLabel"));
    presentationLabel->setVisible(false);
    for (auto [label, name] : labels) {
        *label = new QLabel(this);
        (*label)->setObjectName(QLatin1String(name));
        (*label)->setTextFormat(Qt::PlainText);
        (*label)->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(*label);
    }
    // A child of the canvas that is in no layout, so it floats over the figure and takes no room
    // from it; showNotice sizes and places it by hand.
    noticeLabel = new QLabel(canvasWidget);
    noticeLabel->setObjectName(QStringLiteral("noticeLabel"));
    noticeLabel->setStyleSheet(QStringLiteral(
        "QLabel { background: rgba(0, 0, 0, 190); color: rgb(255, 230, 120); padding: 6px; }"));
    noticeLabel->hide();
    noticeTimer = new QTimer(this);
    // Starting a single-shot timer that is already running begins its interval again, so a second
    // notice stays for its full time.
    noticeTimer->setSingleShot(true);
    noticeTimer->setInterval(NoticeMilliseconds);
    connect(noticeTimer, &QTimer::timeout, noticeLabel, &QWidget::hide);
    presentationLabel->setTextFormat(Qt::PlainText);
    layout->addWidget(presentationLabel);
    familiesDialog = new FamiliesDialog(this);
    orientationDialog = new OrientationDialog(this);
    centreDialog = new CentreDialog(this);
    createActions();
    retranslate();
    connect(&programLanguage(), &ProgramLanguage::changed, this, &PoleFigureWindow::showLanguage);
    // The crystal of the default inputs, so that the mouse handlers, the readout and the
    // comparison in setCrystal have a complete crystal before the first one is given.
    crystal = computeCrystal({});
    rebuild();
}

void PoleFigureWindow::createActions()
{
    menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("figureMenu"));
    // Creates an action and adds it both to the window and to the menu. The window needs it for
    // the shortcut to work while the menu is closed.
    const auto action = [this](QAction **to, const char *name, const QKeySequence &keys = {}) {
        *to = new QAction(this);
        (*to)->setObjectName(QLatin1String(name));
        (*to)->setShortcut(keys);
        addAction(*to);
        menu->addAction(*to);
    };
    action(&wulffAction, "wulffAction");
    action(&schmidtAction, "schmidtAction");
    menu->addSeparator();
    action(&oppositeAction, "oppositeAction");
    hemisphereMenu = menu->addMenu(QString());
    hemisphereMenu->setObjectName(QStringLiteral("hemisphereMenu"));
    auto *hemispheres = new QActionGroup(this);
    const std::tuple<QAction **, const char *, Hemisphere> shownHemispheres[] = {
        {&bothHemispheresAction, "bothHemispheresAction", Hemisphere::Both},
        {&upperHemisphereAction, "upperHemisphereAction", Hemisphere::Upper},
        {&lowerHemisphereAction, "lowerHemisphereAction", Hemisphere::Lower}};
    for (const auto &[to, name, hemisphere] : shownHemispheres) {
        *to = hemisphereMenu->addAction(QString());
        (*to)->setObjectName(QLatin1String(name));
        (*to)->setCheckable(true);
        (*to)->setChecked(hemisphere == figureOptions.hemisphere);
        hemispheres->addAction(*to);
        // The hemisphere is copied into the lambda, which runs long after the table above has gone
        // out of scope.
        connect(*to, &QAction::triggered, this,
                [this, hemisphere = hemisphere] { setHemisphere(hemisphere); });
    }
    action(&companionAction, "companionAction");
    action(&exactAction, "exactCellAction");
    action(&familiesAction, "familiesAction", Qt::Key_F3);
    action(&openCrystalAction, "openCrystalAction", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    menu->addSeparator();
    action(&orientationAction, "orientationAction", QKeySequence(Qt::CTRL | Qt::Key_R));
    action(&centreAction, "centreAction", QKeySequence(Qt::CTRL | Qt::Key_E));
    turnMenu = menu->addMenu(QString());
    turnMenu->setObjectName(QStringLiteral("turnMenu"));
    const std::pair<const char *, QKeyCombination> turns[] = {
        {"turnAnticlockwiseAction", Qt::CTRL | Qt::Key_Left},
        {"turnClockwiseAction", Qt::CTRL | Qt::Key_Right},
        {"turnFineAnticlockwiseAction", Qt::CTRL | Qt::SHIFT | Qt::Key_Left},
        {"turnFineClockwiseAction", Qt::CTRL | Qt::SHIFT | Qt::Key_Right}};
    // These actions belong to the submenu, so they don't go through the helper above, but they are
    // still added to the window for their shortcuts. For k from 0 to 3 the turns are 1, -1, 0.1
    // and -0.1 degrees. The retranslate method names the entries by the same rule on their index,
    // so the table and both rules must change together.
    for (int k = 0; k < 4; ++k) {
        QAction *turn = turnMenu->addAction(QString());
        turn->setObjectName(QLatin1String(turns[k].first));
        turn->setShortcut(turns[k].second);
        addAction(turn);
        const double degrees = (k < 2 ? TurnStep : FineTurnStep) * (k % 2 == 0 ? 1 : -1);
        connect(turn, &QAction::triggered, this, [this, degrees] { turnAboutSelected(degrees); });
    }
    menu->addSeparator();
    action(&clearAction, "clearAction", Qt::Key_Escape);
    action(&clearTracesAction, "clearTracesAction");
    menu->addSeparator();
    action(&copyAction, "copyAction", QKeySequence::Copy);
    action(&saveAction, "saveAction", QKeySequence::Save);
    menu->addSeparator();
    action(&closeAction, "closeAction", Qt::Key_F2);

    // An action group is exclusive by default: checking one net unchecks the other, which setNet
    // relies on.
    auto *nets = new QActionGroup(this);
    for (QAction *a : {wulffAction, schmidtAction}) {
        a->setCheckable(true);
        nets->addAction(a);
    }
    wulffAction->setChecked(true);
    oppositeAction->setCheckable(true);
    // Set before toggled is connected below; otherwise a check made here would call
    // setOppositePoles, and through it rebuild, while the constructor is still at work.
    oppositeAction->setChecked(figureOptions.oppositePoles);
    exactAction->setCheckable(true);
    companionAction->setCheckable(true);

    // The signal is triggered, which setChecked doesn't emit, so the setChecked call inside setNet
    // doesn't lead back here.
    connect(wulffAction, &QAction::triggered, this, [this] { setNet(Net::EqualAngle); });
    connect(schmidtAction, &QAction::triggered, this, [this] { setNet(Net::EqualArea); });
    // Here the signal is toggled, which setOppositePoles can raise itself through setChecked. It
    // is emitted only when the state changes, so the call ends after one round.
    connect(oppositeAction, &QAction::toggled, this, &PoleFigureWindow::setOppositePoles);
    connect(companionAction, &QAction::triggered, this, &PoleFigureWindow::companionChosen);
    connect(familiesAction, &QAction::triggered, this, [this] { showDialog(familiesDialog); });
    connect(openCrystalAction, &QAction::triggered, this, &PoleFigureWindow::crystalFileAsked);
    setAcceptDrops(true); // a .cif file dropped on the figure opens its crystal
    connect(orientationAction, &QAction::triggered, this,
            [this] { showDialog(orientationDialog); });
    connect(centreAction, &QAction::triggered, this, [this] { showDialog(centreDialog); });
    connect(orientationDialog, &OrientationDialog::orientationChosen, this,
            &PoleFigureWindow::orientationChosen);
    connect(centreDialog, &CentreDialog::orientationChosen, this,
            &PoleFigureWindow::orientationChosen);
    // Removes the traces only; the path and the measurement stay. The Escape entry does the
    // reverse through clearMarks.
    connect(clearTracesAction, &QAction::triggered, this, [this] {
        marked.clear();
        rebuild();
    });
    connect(familiesDialog, &FamiliesDialog::familiesChanged, this,
            &PoleFigureWindow::familiesChosen);
    connect(familiesDialog, &FamiliesDialog::familyShownChanged, this,
            &PoleFigureWindow::familyShownChosen);
    connect(familiesDialog, &FamiliesDialog::pointGroupChosen, this,
            &PoleFigureWindow::pointGroupChosen);
    connect(familiesDialog, &FamiliesDialog::showDirectionChanged, this,
            &PoleFigureWindow::companionChosen);
    // Only asks for the other construction. The check mark is set again from the crystal's inputs
    // when setCrystal is called.
    connect(exactAction, &QAction::triggered, this, [this](bool exact) {
        emit constructionChosen(exact ? Construction::Exact : Construction::Designed);
    });
    connect(clearAction, &QAction::triggered, this, &PoleFigureWindow::clearMarks);
    connect(copyAction, &QAction::triggered, this, &PoleFigureWindow::copyToClipboard);
    connect(saveAction, &QAction::triggered, this, &PoleFigureWindow::saveAs);
    connect(closeAction, &QAction::triggered, this, &QWidget::close);
}

// Sets the texts that don't depend on the crystal; updateReadout writes the rest. The constructor
// calls this before the first scene is built, so nothing here may rely on the scene.
void PoleFigureWindow::retranslate()
{
    const FigureTexts &t = figureTexts(english());
    setWindowTitle(t.windowTitle);
    presentationLabel->setText(t.presentationHint);
    wulffAction->setText(t.menuWulff);
    schmidtAction->setText(t.menuSchmidt);
    oppositeAction->setText(t.menuOpposite);
    companionAction->setText(t.menuCompanion);
    exactAction->setText(t.menuExactCell);
    familiesAction->setText(t.menuFamilies);
    openCrystalAction->setText(t.menuOpenCrystal);
    orientationAction->setText(t.menuOrientation);
    centreAction->setText(t.menuCentre);
    turnMenu->setTitle(t.menuTurn);
    hemisphereMenu->setTitle(t.menuHemisphere);
    bothHemispheresAction->setText(t.menuBothHemispheres);
    upperHemisphereAction->setText(t.menuUpperHemisphere);
    lowerHemisphereAction->setText(t.menuLowerHemisphere);
    // The entries are known by their index alone: even ones turn anticlockwise, and the first two
    // use the coarse step, as in createActions.
    const QList<QAction *> turns = turnMenu->actions();
    for (int k = 0; k < turns.size(); ++k)
        turns[k]->setText((k % 2 == 0 ? t.menuTurnAnticlockwise : t.menuTurnClockwise)
                              .arg(decimalText(k < 2 ? TurnStep : FineTurnStep)));
    clearTracesAction->setText(t.menuClearTraces);
    clearAction->setText(t.menuClear);
    copyAction->setText(t.menuCopy);
    saveAction->setText(t.menuSave);
    closeAction->setText(t.menuClose);
    canvasWidget->setAccessibleName(t.windowTitle);
    canvasWidget->setToolTip(embedded ? QString() : t.turnHint);
    canvasWidget->setAccessibleDescription(
        QStringList{t.upperPole, t.lowerPole, t.selectedPlane, t.trail, t.measurement}.join(
            QStringLiteral("; ")));
    // Replaces whatever position was shown, in the old language, with the hint until the pointer
    // moves again.
    cursorLabel->setText(t.cursorHint);
}

QWidget *PoleFigureWindow::canvas() const
{
    return canvasWidget;
}

// Worked out afresh on each call from the canvas size, the scene and the language, so a pixel is
// converted with the values that hold at that moment, even after a resize.
FigureLayout PoleFigureWindow::canvasLayout() const
{
    return figureLayout(canvasWidget->size(), figureScene, english());
}

void PoleFigureWindow::setNet(Net net)
{
    figureOptions.net = net;
    (net == Net::EqualAngle ? wulffAction : schmidtAction)->setChecked(true);
    rebuild();
}

void PoleFigureWindow::setOppositePoles(bool shown)
{
    figureOptions.oppositePoles = shown;
    oppositeAction->setChecked(shown);
    // A measurement to an opposite pole can't outlive the hiding of those poles; one to any other
    // pole is kept.
    if (measureTo && measureTo->opposite && !shown)
        measureTo.reset();
    rebuild();
}

void PoleFigureWindow::setHemisphere(Hemisphere hemisphere)
{
    figureOptions.hemisphere = hemisphere;
    (hemisphere == Hemisphere::Both    ? bothHemispheresAction
     : hemisphere == Hemisphere::Upper ? upperHemisphereAction
                                       : lowerHemisphereAction)
        ->setChecked(true);
    rebuild();
}

// Scales the figure and the readout together. Above scale 1 the readout is also compact:
// updateReadout, called through rebuild, then hides the cell, orientation and cursor lines.
void PoleFigureWindow::setFigureScale(double scale, double readoutRoom)
{
    figureOptions.scale = scale;
    // The readout grows with the figure; larger, it keeps to the selected pole,
    // each line as high as at `readoutRoom`, so that the canvas keeps its height.
    const QFont font = programFont(ReadoutPixels * scale);
    // The line height comes from the larger of the two factors. With scale 2 and readoutRoom 3 the
    // text is 24 pixels high but each line is given the height of a 36 pixel font, so the canvas
    // doesn't change height between those scales. At scale 1 or less the minimum is dropped again.
    const int least =
        QFontMetrics(programFont(ReadoutPixels * std::max(scale, readoutRoom))).height();
    for (QLabel *label : {planeLabel, poleLabel, companionLabel, conditionLabel, cellLabel,
                          orientationLabel, measureLabel, cursorLabel}) {
        label->setFont(font);
        label->setMinimumHeight(scale > 1 ? least : 0);
    }
    rebuild();
}

// The width is the height again plus the legend column with a quarter to spare, rounded up. For a
// height of 800 and a column of 200 that is 800 + 250 = 1050.
int PoleFigureWindow::canvasWidthBeside(int height) const
{
    // Room for an entry or two more than now, as the path or a measurement appear.
    return height + int(std::ceil(1.25 * legendColumnWidth(height, figureScene, english())));
}

void PoleFigureWindow::setEmbedded(bool inside)
{
    embedded = inside;
    presentationLabel->setVisible(narrowScreen && !inside);
    // While embedded, Escape no longer triggers this action and is free for the window around it;
    // the shortcut returns when the figure stands alone.
    clearAction->setShortcut(inside ? QKeySequence() : QKeySequence(Qt::Key_Escape));
    closeAction->setVisible(!inside);
    // No tool tip over a projected figure: it would cover the labels.
    canvasWidget->setToolTip(inside ? QString() : figureTexts(english()).turnHint);
}

// A plane and its opposite pole share one trace, so the reference is stored with opposite cleared.
// Erasing before adding keeps each plane in the list at most once, even when it is marked twice.
void PoleFigureWindow::setTraceMarked(PoleRef ref, bool drawn)
{
    ref.opposite = false;
    std::erase(marked, ref);
    if (drawn)
        marked.push_back(ref);
    rebuild();
}

// The families' dialog beside the figure, on the screen.
// Shows `dialog` beside the figure (right, else left) the first time it opens.
void PoleFigureWindow::showDialog(QDialog *dialog)
{
    // The position is set whenever a hidden dialog opens. One that is already open stays where the
    // user moved it and is only brought to the front.
    if (!dialog->isVisible()) {
        // Inside another window the geometry is relative to the parent, so the place on the screen
        // is worked out through mapToGlobal.
        const QRect figure = isWindow() ? frameGeometry() : QRect(mapToGlobal(QPoint()), size());
        const QRect available = screen()->availableGeometry();
        // Before its first showing, a dialog's size is not yet its own: it opens at its hint.
        const QSize size = dialog->frameGeometry().size().expandedTo(dialog->sizeHint());
        // QRect::right() is the last pixel within the rectangle, hence the 1. A figure at 100, 560
        // wide, has right() 659, and the dialog starts at 668, which leaves the gap of 8.
        const QPoint right(figure.right() + 1 + Gap, figure.top());
        const QPoint left(figure.left() - Gap - size.width(), figure.top());
        // The left side is taken without a test of its own; if the dialog doesn't fit there
        // either, fitInside moves it onto the screen, where it may cover part of the figure.
        const QRect place(available.contains(QRect(right, size)) ? right : left, size);
        dialog->move(fitInside(place, available));
    }
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

bool PoleFigureWindow::english() const
{
    return programLanguage().english();
}

// The scene needn't be built again, because the language is passed in when it is painted. The
// readout is, since its texts are composed from the scene.
void PoleFigureWindow::showLanguage()
{
    retranslate();
    familiesDialog->retranslate();
    orientationDialog->retranslate();
    centreDialog->retranslate();
    updateReadout();
    canvasWidget->update();
}

// Takes the crystal as the new state and passes it to the dialogs and the check marks. The choices
// made in this window come back by this way: its handlers emit a signal and leave the crystal
// unchanged until this call.
void PoleFigureWindow::setCrystal(const Crystal &shown)
{
    // Must come before the new crystal is stored, as it compares the two lists. References with a
    // negative family belong to the crystal's own selected family, not to a place in the list, so
    // they survive.
    if (shown.inputs.families != crystal.inputs.families) {
        // The marks name members by their places, which the new families change.
        std::erase_if(marked, [](const PoleRef &ref) { return ref.family >= 0; });
        if (measureTo && measureTo->family >= 0)
            measureTo.reset();
    }
    crystal = shown;
    familiesDialog->setCrystal(shown);
    familiesDialog->setShowDirection(shown.inputs.companion);
    orientationDialog->setCrystal(shown);
    centreDialog->setCrystal(shown);
    // Changing a check mark in code emits toggled but not triggered, so this isn't sent out again
    // as the user's choice.
    companionAction->setChecked(shown.inputs.companion);
    exactAction->setChecked(crystal.inputs.construction == Construction::Exact);
    // A hidden window keeps its old scene and adds nothing to the path; showEvent catches up when
    // it is shown.
    if (isVisible())
        followCrystal();
}

// The path and the measurement follow the selected plane: a new family ends
// both, a new plane the path.
void PoleFigureWindow::followCrystal()
{
    // The scene still holds the family and plane shown last, which is what makes the comparison
    // possible. It must therefore be done before rebuild replaces the scene.
    if (crystal.inputs.family != figureScene.family) {
        measureTo.reset();
        trail.clear();
    } else if (crystal.inputs.plane() != figureScene.number) {
        trail.clear();
    }
    trail.add(crystal.plane.pole);
    rebuild();
}

void PoleFigureWindow::clearMarks()
{
    trail.clear();
    // The path begins again with the present pole, so the next change of orientation continues
    // from where the pole is now.
    trail.add(crystal.plane.pole);
    measureTo.reset();
    rebuild();
}

// The methods that change the options, path, measurement or marks end here. The scene comes first
// because the readout is composed from it. Calling update() only schedules a paint, so several
// rebuilds in a row can share one.
void PoleFigureWindow::rebuild()
{
    figureScene = buildScene(crystal, figureOptions, trail, measureTo, marked);
    clearTracesAction->setEnabled(!marked.empty());
    updateReadout();
    canvasWidget->update();
}

void PoleFigureWindow::updateReadout()
{
    const FigureTexts &t = figureTexts(english());
    // Null when the scene holds no pole for the selected plane; the lines below then give the
    // reason in place of the coordinates.
    const FigurePole *pole = figureScene.selectedPole();
    if (pole) {
        const Vec3 v = toVec3(pole->pole);
        const QString hemisphere = pole->upper ? t.upperHemisphere : t.lowerHemisphere;
        // A negative family means the crystal's own family and plane number; otherwise the value
        // is an index into the families of the inputs, and the text names that family and whether
        // the pole is a plane or a direction.
        if (pole->ref.family < 0)
            planeLabel->setText(t.plane.arg(familyText(figureScene.family),
                                            QString::number(figureScene.number),
                                            indicesText(pole->indices), hemisphere));
        else
            planeLabel->setText(
                (pole->kind == PoleKind::Plane ? t.familyPlane : t.familyDirection)
                    .arg(poleText(*pole),
                         familySpecText(crystal.inputs.families[std::size_t(pole->ref.family)]),
                         hemisphere));
        poleLabel->setText(t.pole.arg(decimalText(polarAngle(v)), azimuthText(v),
                                      decimalText(pole->place.x), decimalText(pole->place.y)));
    } else {
        planeLabel->setText(t.plane.arg(familyText(figureScene.family),
                                        QString::number(figureScene.number), QStringLiteral("—"),
                                        QStringLiteral("—")));
        // The reasons are tested from the most basic: without a cell there can be no pole, whether
        // or not the family is shown.
        poleLabel->setText(!figureScene.hasCell()        ? t.noPoleNoCell
                           : !crystal.inputs.familyShown ? t.noPoleFamilyHidden
                                                         : t.noPole);
    }
    companionLabel->setVisible(bool(figureScene.companion));
    if (const auto &c = figureScene.companion; c && pole)
        companionLabel->setText(
            t.companionAngle.arg(poleText(*pole), poleText(c->pole), decimalText(c->angle, 2)));
    const bool exact = figureScene.construction == Construction::Exact;
    const CellCondition condition = figureScene.condition;
    conditionLabel->setVisible(condition != CellCondition::Real);
    conditionLabel->setText(t.noRealCell.arg(conditionText(condition, english())));
    const CellShape &c = figureScene.cell;
    // A material's own cell text comes before the computed cell, and the line saying there is none
    // is used only when both are absent.
    if (figureScene.material)
        cellLabel->setText(crystalCellText(*figureScene.material, english()));
    else if (figureScene.hasCell())
        cellLabel->setText((exact ? t.exactCell : t.cell)
                               .arg(decimalText(c.a), decimalText(c.b), decimalText(c.c),
                                    decimalText(c.alfa), decimalText(c.beta),
                                    decimalText(c.gamma)));
    else
        cellLabel->setText(t.noExactCell);
    const EulerAngles &e = figureScene.euler;
    orientationLabel->setText(
        t.orientation.arg(decimalText(e.phi1, 2), decimalText(e.Phi, 2), decimalText(e.phi2, 2)));
    if (const auto &m = figureScene.measurement) {
        const QString from = indicesText(figureScene.poles[std::size_t(m->from)].indices);
        const QString to = indicesText(figureScene.poles[std::size_t(m->to)].indices);
        const QString angle = decimalText(m->angle, 2);
        // An empty zone means that the two poles are parallel or opposite and no single zone axis
        // exists, so the text gives only the angle.
        measureLabel->setText(
            m->zone.empty() ? t.parallelPoles.arg(from, to, angle)
                            : t.measured.arg(from, to, angle, indicesText(m->axisLabel, '[', ']')));
    } else {
        measureLabel->setText(t.measureHint);
    }
    // In the compact readout the measurement line stays only while there is a measurement; its
    // hint is left out.
    const bool compact = figureOptions.scale > 1;
    for (QLabel *label : {cellLabel, orientationLabel, cursorLabel})
        label->setVisible(!compact);
    measureLabel->setVisible(!compact || figureScene.measurement);
}

// Converts the click distance from pixels to the figure's own units, in which polesAt and choiceAt
// compare. At figure scale 1 and a layout of 200 pixels to the unit it is 9 / 200 = 0.045. It
// grows with the figure scale, so larger poles are as easy to hit.
double PoleFigureWindow::hitTolerance() const
{
    return HitPixels * figureOptions.scale / canvasLayout().scale;
}

void PoleFigureWindow::hoverAt(QPointF pixel)
{
    const FigureTexts &t = figureTexts(english());
    const FigureLayout layout = canvasLayout();
    const Point2 at = layout.toFigure(pixel);
    // There is no direction when the pixel is off the canvas or when the unprojection yields none,
    // and the hint is shown instead.
    const std::optional<Vec3> v = canvasWidget->rect().contains(pixel.toPoint())
                                      ? unprojectUpper(figureOptions.net, at, PrimitiveRadius)
                                      : std::nullopt;
    const std::vector<PoleRef> here = polesAt(figureScene, at, hitTolerance());
    // The poles under the pointer by name, upper before lower, each name once.
    QStringList names;
    for (const PoleRef &ref : here)
        if (const FigurePole *pole = findPole(figureScene, ref)) {
            const QString name =
                pole->upper ? poleText(*pole) : t.lowerPoleName.arg(poleText(*pole));
            // Different references can carry the same name, as when a plane appears in more than
            // one family, so a name already listed is skipped.
            if (!names.contains(name))
                names << name;
        }
    const QString where =
        v ? t.cursor.arg(decimalText(polarAngle(*v)), azimuthText(*v)) : t.cursorHint;
    cursorLabel->setText(
        names.isEmpty() ? where : t.cursorOnPoles.arg(where, names.join(QStringLiteral(", "))));
    canvasWidget->setCursor(here.empty() ? Qt::ArrowCursor : Qt::PointingHandCursor);
}

void PoleFigureWindow::clickAt(QPointF pixel, bool measure)
{
    const Point2 at = canvasLayout().toFigure(pixel);
    if (measure) {
        // Where there is no target the measurement in place is kept, so a missed click doesn't
        // lose it.
        if (const auto target = measureTargetAt(figureScene, at, hitTolerance(), measureTo)) {
            measureTo = target;
            rebuild();
        }
    } else if (const std::optional<PoleRef> choice = choiceAt(figureScene, at, hitTolerance())) {
        // The figure itself doesn't change here; the selection appears once setCrystal brings the
        // crystal with the new plane. The sign of the family decides which of the two signals
        // fits.
        if (choice->family < 0)
            emit planeChosen(choice->number);
        else
            emit poleChosen(PoleChoice{choice->family, choice->number});
    }
}

// The direction under a pixel, for drags. Unlike hoverAt, it has to give one for any pixel, since
// a drag may leave the figure.
Vec3 PoleFigureWindow::directionAt(QPointF pixel, bool lower) const
{
    Point2 at = canvasLayout().toFigure(pixel);
    const double r = std::hypot(at.x, at.y);
    // A point outside the circle is drawn back along its radius to the edge: at twice
    // PrimitiveRadius both coordinates are halved. The drag then slides along the edge, and the
    // test also keeps r = 0 out of the division.
    if (r > PrimitiveRadius)
        at = {at.x * PrimitiveRadius / r, at.y * PrimitiveRadius / r};
    Vec3 v = unprojectUpper(figureOptions.net, at, PrimitiveRadius).value_or(Vec3{1, 0, 0});
    // Both hemispheres are drawn over the same circle, so a lower direction is the upper one at
    // that place mirrored in the projection plane.
    if (lower)
        v.z = -v.z;
    return v;
}

void PoleFigureWindow::startTurn(QPointF pixel, TurnMode mode)
{
    // A drag that starts on a pole of the lower hemisphere moves that pole.
    const std::vector<PoleRef> refs =
        polesAt(figureScene, canvasLayout().toFigure(pixel), hitTolerance());
    const FigurePole *pole = refs.empty() ? nullptr : findPole(figureScene, refs.front());
    const bool lower = pole && !pole->upper;
    // The turn keeps the direction and the orientation it began with. Each move is reckoned from
    // these and not from the last step, so rounding doesn't build up, though the crystal itself
    // changes during the drag.
    turning = Turn{mode, directionAt(pixel, lower), lower, crystal.inputs.euler};
    canvasWidget->setCursor(Qt::ClosedHandCursor);
}

// Reads the turn without testing it, so it may be called only between startTurn and endTurn; the
// canvas checks isTurning first.
void PoleFigureWindow::turnTo(QPointF pixel)
{
    const Vec3 to = directionAt(pixel, turning->lower);
    std::optional<Matrix3> turn;
    if (turning->mode == TurnMode::Free) {
        turn = shortestTurn(turning->from, to);
    } else {
        // About the centre only the change of azimuth counts. From 10 to 50 degrees gives a turn
        // of 40; across the jump of atan2, from 170 to -170, it gives -340, which is the same
        // rotation as 20.
        const double from = std::atan2(turning->from.y, turning->from.x);
        turn = sampleTurn({0, 0, 1}, (std::atan2(to.y, to.x) - from) * 180 / std::numbers::pi);
    }
    // When no turn can be derived nothing is emitted and the crystal keeps its orientation.
    if (turn)
        emit orientationChosen(turnedEuler(turning->start, *turn));
}

// Each call starts from the crystal's present orientation, so repeated key presses add up. With no
// selected pole the axis is z, the centre of the figure.
void PoleFigureWindow::turnAboutSelected(double degrees)
{
    const FigurePole *pole = figureScene.selectedPole();
    const Vec3 axis = pole ? toVec3(pole->pole) : Vec3{0, 0, 1};
    if (const std::optional<Matrix3> turn = sampleTurn(axis, degrees))
        emit orientationChosen(turnedEuler(crystal.inputs.euler, *turn));
}

// Asks for the orientation that brings this pole to the centre, with no second condition given. If
// none is found nothing is emitted; the problem reported is not shown.
void PoleFigureWindow::centreOn(const FigurePole &pole)
{
    CentringProblem problem = CentringProblem::None;
    const FamilySpec centre{pole.kind, pole.indices, std::nullopt, true};
    if (const std::optional<EulerAngles> euler =
            centredOrientation(crystal.inputs.cell, crystal.inputs.construction, crystal.group,
                               centre, std::nullopt, problem))
        emit orientationChosen(*euler);
}

void PoleFigureWindow::placeBeside(QWidget *mainWindow)
{
    const QRect main = mainWindow->frameGeometry();
    const QRect inner = mainWindow->geometry();
    // The widths of the main window's frame, used for the figure too, because a window has no
    // measured frame before it is first shown. With the frame's left at 100 and the contents' at
    // 108, the left margin is 8.
    const QMargins frame(inner.left() - main.left(), inner.top() - main.top(),
                         main.right() - inner.right(), main.bottom() - inner.bottom());
    const QSize minimum = minimumSizeHint().expandedTo(MinimumSize).grownBy(frame);
    const WindowPlaces places = placeWindows(main, DefaultSize.grownBy(frame), minimum,
                                             mainWindow->screen()->availableGeometry(), Gap);
    // Moved only when the placement asks for it, so a main window that already leaves room isn't
    // touched.
    if (places.main.topLeft() != main.topLeft())
        mainWindow->move(places.main.topLeft());
    // Remembered because setEmbedded needs it to bring the hint back when the figure leaves the
    // other window.
    narrowScreen = !places.whole;
    presentationLabel->setVisible(narrowScreen && !embedded);
    // The places are given as frames. For a window, resize takes the size without the frame, so
    // the margins come off again, while move takes the frame's corner.
    resize(places.figure.size().shrunkBy(frame));
    move(places.figure.topLeft());
    placed = true;
}

void PoleFigureWindow::showBeside(QWidget *mainWindow)
{
    // Only the first showing places the window; later ones leave it where the user put it.
    if (!placed)
        placeBeside(mainWindow);
    show();
}

// Returns false only after the failure has been shown, so a caller needs no message of its own.
bool PoleFigureWindow::saveTo(const QString &path)
{
    QString error;
    if (exportFigure(path, SavedSize, figureScene, english(), &error,
                     english() ? Language::English : Language::Polish))
        return true;
    showSaveFailure(this, error);
    return false;
}

void showSaveFailure(QWidget *window, const QString &error)
{
    auto *box =
        new QMessageBox(QMessageBox::Warning, figureTexts(programLanguage().english()).saveFailed,
                        error, QMessageBox::Ok, window);
    box->setObjectName(QStringLiteral("saveFailedBox"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Calling open() returns at once and blocks only the parent window. The box therefore lives on
    // the heap and deletes itself when closed.
    box->open();
}

void PoleFigureWindow::saveAs()
{
    const FigureTexts &t = figureTexts(english());
    QFileDialog dialog(this, t.saveTitle, QDir::home().filePath(t.fileName), t.fileTypes);
    dialog.setWindowModality(Qt::WindowModal);          // the main window stays in use
    dialog.setOption(QFileDialog::DontUseNativeDialog); // Qt's own, in the program's language
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("png"));
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString &filter) {
        // Takes the suffix from the first pattern of the chosen filter: "PNG (*.png)" gives "png)"
        // after the first dot and "png" before the bracket. A name typed without a suffix then
        // gets that of the selected type.
        dialog.setDefaultSuffix(
            filter.section(QLatin1Char('.'), 1, 1).section(QLatin1Char(')'), 0, 0));
    });
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        saveTo(dialog.selectedFiles().constFirst());
}

void PoleFigureWindow::copyToClipboard()
{
    // The image has the screen's real pixels: a canvas of 500 by 500 at ratio 1.5 gives 750 by
    // 750. Setting the ratio on the image lets the figure be painted in the canvas' own units, as
    // on the screen.
    const qreal ratio = canvasWidget->devicePixelRatioF();
    QImage image(canvasWidget->size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    paintFigure(painter, canvasWidget->size(), figureScene, english(), &canvasWidget->cache);
    // Painting must be finished before the image is handed to the clipboard.
    painter.end();
    QGuiApplication::clipboard()->setImage(image);
    showNotice(figureTexts(english()).copied);
}

// `text` in a box at the canvas' top left, over the figure, for NoticeMilliseconds.
void PoleFigureWindow::showNotice(const QString &text)
{
    noticeLabel->setText(text);
    noticeLabel->adjustSize();
    noticeLabel->move(Gap, Gap);
    noticeLabel->show();
    noticeLabel->raise();
    noticeTimer->start();
}

void PoleFigureWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A spontaneous event comes from the window system, for instance when a minimised window is
    // restored. The window wasn't closed then, so neither the path nor shownChanged is concerned.
    if (event->spontaneous())
        return;
    // The path goes on from where it was when the window closed.
    followCrystal();
    if (!embedded)
        emit shownChanged(true);
}

void PoleFigureWindow::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Minimising isn't closing, so it isn't reported; nor is hiding while embedded, as with
    // showEvent.
    if (!event->spontaneous() && !embedded)
        emit shownChanged(false);
}

// Over a plane's pole, the menu begins with the entry that draws its trace.
void PoleFigureWindow::dragEnterEvent(QDragEnterEvent *event)
{
    // A drag that isn't accepted here is refused by Qt, and no drop follows.
    if (draggedCrystalFile(event->mimeData()))
        event->acceptProposedAction();
}

void PoleFigureWindow::dropEvent(QDropEvent *event)
{
    if (const std::optional<QString> path = draggedCrystalFile(event->mimeData())) {
        event->acceptProposedAction();
        emit crystalFileDropped(*path);
    }
}

void PoleFigureWindow::contextMenuEvent(QContextMenuEvent *event)
{
    // The event's position is in the window's coordinates, while the layout counts from the
    // canvas' corner.
    const QPointF at = canvasWidget->mapFrom(this, event->pos());
    const std::vector<PoleRef> refs =
        polesAt(figureScene, canvasLayout().toFigure(at), hitTolerance());
    const FigurePole *pole = refs.empty() ? nullptr : findPole(figureScene, refs.front());
    // A menu asked for by the keyboard has no pole under the pointer to refer to, so it is the
    // plain one, as it is over an empty place.
    if (!pole || event->reason() != QContextMenuEvent::Mouse) {
        menu->popup(event->globalPos());
        return;
    }
    // Calling popup() returns while the menu is still open, so it can't be a local object; it
    // deletes itself on closing.
    auto *poleMenu = new QMenu(this);
    poleMenu->setAttribute(Qt::WA_DeleteOnClose);
    const FigureTexts &t = figureTexts(english());
    if (pole->kind == PoleKind::Plane) {
        PoleRef ref = pole->ref;
        // Brought to the form setTraceMarked stores, without which the search for the check mark
        // would miss a trace when the opposite pole is clicked.
        ref.opposite = false;
        QAction *trace = poleMenu->addAction(t.menuTrace.arg(poleText(*pole)));
        trace->setObjectName(QStringLiteral("traceAction"));
        trace->setCheckable(true);
        trace->setChecked(std::find(marked.begin(), marked.end(), ref) != marked.end());
        // Connected after the check mark is set, so that opening the menu over a marked plane
        // doesn't count as a change.
        connect(trace, &QAction::toggled, this,
                [this, ref](bool drawn) { setTraceMarked(ref, drawn); });
    }
    QAction *centre = poleMenu->addAction(t.menuCentreOn.arg(poleText(*pole)));
    centre->setObjectName(QStringLiteral("centreOnAction"));
    // The pole is copied because the pointer leads into the scene, which a rebuild may replace
    // while the menu is open.
    connect(centre, &QAction::triggered, this, [this, chosen = *pole] { centreOn(chosen); });
    poleMenu->addSeparator();
    // The same action objects as in the main menu, so check marks, texts and enabled states agree
    // in both.
    poleMenu->addActions(menu->actions());
    poleMenu->popup(event->globalPos());
}
