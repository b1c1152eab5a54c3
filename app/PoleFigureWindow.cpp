// SPDX-License-Identifier: MIT
#include "PoleFigureWindow.h"

#include "FamiliesDialog.h"
#include "FigureExport.h"
#include "FigureTexts.h"
#include "Font.h"
#include "Placement.h"

#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

namespace
{

// Shows the pole figure in a window of its own, with readouts below it and a menu of actions. The
// state is the crystal, the figure options, the trail, the measurement's target and the marked
// traces; rebuild turns them into figureScene, which painting, readouts and hit tests all read.
// The canvas only paints and passes mouse events on to the window. A click on a pole changes
// nothing here but emits a signal, and the new selection comes back through setCrystal. While the
// window is hidden the scene is left as it was, and showEvent brings it up to date.
constexpr QSize DefaultSize(560, 600);
constexpr QSize MinimumSize(320, 400);
constexpr int Gap = 8;          // between the main window and the figure
constexpr double HitPixels = 9; // how near a pole a click must land

} // namespace

// The area the figure is painted on; mouse events go to the window.
class FigureCanvas : public QWidget
{
public:
    explicit FigureCanvas(PoleFigureWindow &window) : QWidget(&window), window(window)
    {
        setObjectName(QStringLiteral("figureCanvas"));
        // Without tracking, moves would arrive only while a button is held, and the cursor readout
        // would stand still.
        setMouseTracking(true);
        setMinimumSize(240, 240);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // Qt does not clear the background before painting, so paintFigure has to cover the whole
        // area.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    // Kept between paints and also used by copyToClipboard.
    FigureCache cache;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        paintFigure(painter, size(), window.figureScene, window.inEnglish, &cache);
    }
    void enterEvent(QEnterEvent *event) override { window.hoverAt(event->position()); }
    void mouseMoveEvent(QMouseEvent *event) override { window.hoverAt(event->position()); }
    void mousePressEvent(QMouseEvent *event) override
    {
        if (event->button() != Qt::LeftButton)
            return QWidget::mousePressEvent(event);
        window.clickAt(event->position(), event->modifiers().testFlag(Qt::ShiftModifier));
    }
    // (-1, -1) lies outside the canvas, which makes hoverAt put the hint back in place of a
    // position.
    void leaveEvent(QEvent *) override { window.hoverAt(QPointF(-1, -1)); }

private:
    PoleFigureWindow &window;
};

PoleFigureWindow::PoleFigureWindow(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("poleFigure"));
    // A figure left open does not keep the program running once the main window is closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    // The keyboard focus stays with the main window when the figure appears.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFont(programFont(12));
    resize(DefaultSize);
    setMinimumSize(MinimumSize);

    canvasWidget = new FigureCanvas(*this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(2);
    layout->addWidget(canvasWidget, 1);
    // The order here is the order of the lines below the figure.
    const std::pair<QLabel **, const char *> labels[] = {
        {&planeLabel, "planeLabel"},         {&poleLabel, "poleLabel"},
        {&companionLabel, "companionLabel"}, {&conditionLabel, "conditionLabel"},
        {&cellLabel, "cellLabel"},           {&orientationLabel, "orientationLabel"},
        {&measureLabel, "measureLabel"},     {&cursorLabel, "cursorLabel"},
    };
    // Plain text keeps a label from reading indices such as <1 1 0> as markup.
    for (auto [label, name] : labels) {
        *label = new QLabel(this);
        (*label)->setObjectName(QLatin1String(name));
        (*label)->setTextFormat(Qt::PlainText);
        (*label)->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(*label);
    }
    // Has to exist before createActions, which connects its signals; the actions in turn have to
    // exist before retranslate sets their texts.
    familiesDialog = new FamiliesDialog(this);
    createActions();
    retranslate();
    // Start values give rebuild a crystal to draw before the first setCrystal.
    crystal = computeCrystal({});
    rebuild();
}

void PoleFigureWindow::createActions()
{
    menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("figureMenu"));
    const auto action = [this](QAction **to, const char *name, const QKeySequence &keys = {}) {
        *to = new QAction(this);
        (*to)->setObjectName(QLatin1String(name));
        (*to)->setShortcut(keys);
        // Adding the action to the window as well makes its shortcut work while the menu is
        // closed.
        addAction(*to);
        menu->addAction(*to);
    };
    action(&wulffAction, "wulffAction");
    action(&schmidtAction, "schmidtAction");
    menu->addSeparator();
    action(&oppositeAction, "oppositeAction");
    action(&companionAction, "companionAction");
    action(&exactAction, "exactCellAction");
    action(&familiesAction, "familiesAction", Qt::Key_F3);
    menu->addSeparator();
    action(&clearAction, "clearAction", Qt::Key_Escape);
    action(&clearTracesAction, "clearTracesAction");
    menu->addSeparator();
    action(&copyAction, "copyAction", QKeySequence::Copy);
    action(&saveAction, "saveAction", QKeySequence::Save);
    menu->addSeparator();
    action(&closeAction, "closeAction", Qt::Key_F2);

    auto *nets = new QActionGroup(this);
    for (QAction *a : {wulffAction, schmidtAction}) {
        a->setCheckable(true);
        nets->addAction(a);
    }
    wulffAction->setChecked(true);
    oppositeAction->setCheckable(true);
    // Set before the connection below, so it does not call setOppositePoles during construction.
    oppositeAction->setChecked(figureOptions.oppositePoles);
    exactAction->setCheckable(true);
    companionAction->setCheckable(true);

    // `triggered` fires on the user's choice but not on setChecked, so setNet and setCrystal can
    // update the check marks without being called back.
    connect(wulffAction, &QAction::triggered, this, [this] { setNet(Net::EqualAngle); });
    connect(schmidtAction, &QAction::triggered, this, [this] { setNet(Net::EqualArea); });
    // `toggled` also fires on setChecked, but only when the state changes, so the call back from
    // setOppositePoles ends after one round.
    connect(oppositeAction, &QAction::toggled, this, &PoleFigureWindow::setOppositePoles);
    connect(companionAction, &QAction::triggered, this, &PoleFigureWindow::companionChosen);
    connect(familiesAction, &QAction::triggered, this, &PoleFigureWindow::showFamiliesDialog);
    connect(clearTracesAction, &QAction::triggered, this, [this] {
        marked.clear();
        rebuild();
    });
    connect(familiesDialog, &FamiliesDialog::familiesChanged, this,
            &PoleFigureWindow::familiesChosen);
    connect(familiesDialog, &FamiliesDialog::pointGroupChosen, this,
            &PoleFigureWindow::pointGroupChosen);
    connect(familiesDialog, &FamiliesDialog::showDirectionChanged, this,
            &PoleFigureWindow::companionChosen);
    // Only asks for the other construction; setCrystal sets the check mark to match the crystal
    // that arrives.
    connect(exactAction, &QAction::triggered, this, [this](bool exact) {
        emit constructionChosen(exact ? Construction::Exact : Construction::Designed);
    });
    connect(clearAction, &QAction::triggered, this, &PoleFigureWindow::clearMarks);
    connect(copyAction, &QAction::triggered, this, &PoleFigureWindow::copyToClipboard);
    connect(saveAction, &QAction::triggered, this, &PoleFigureWindow::saveAs);
    connect(closeAction, &QAction::triggered, this, &QWidget::close);
}

// Sets the fixed texts and puts the cursor line back to its hint; the other labels depend on the
// scene and are left to updateReadout.
void PoleFigureWindow::retranslate()
{
    const FigureTexts &t = figureTexts(inEnglish);
    setWindowTitle(t.windowTitle);
    wulffAction->setText(t.menuWulff);
    schmidtAction->setText(t.menuSchmidt);
    oppositeAction->setText(t.menuOpposite);
    companionAction->setText(t.menuCompanion);
    exactAction->setText(t.menuExactCell);
    familiesAction->setText(t.menuFamilies);
    clearTracesAction->setText(t.menuClearTraces);
    clearAction->setText(t.menuClear);
    copyAction->setText(t.menuCopy);
    saveAction->setText(t.menuSave);
    closeAction->setText(t.menuClose);
    canvasWidget->setAccessibleName(t.windowTitle);
    canvasWidget->setAccessibleDescription(
        QStringList{t.upperPole, t.lowerPole, t.selectedPlane, t.trail, t.measurement}.join(
            QStringLiteral("; ")));
    cursorLabel->setText(t.cursorHint);
}

QWidget *PoleFigureWindow::canvas() const
{
    return canvasWidget;
}

// Computed afresh on each call, so mouse positions are converted with the present size, scene and
// language.
FigureLayout PoleFigureWindow::canvasLayout() const
{
    return figureLayout(canvasWidget->size(), figureScene, inEnglish);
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
    // A measurement cannot end on an opposite pole that is no longer shown.
    if (measureTo && measureTo->opposite && !shown)
        measureTo.reset();
    rebuild();
}

void PoleFigureWindow::setTraceMarked(PoleRef ref, bool drawn)
{
    // Marks are stored without the opposite flag, so both ends of a pole share one trace; erasing
    // before adding keeps each mark in the list once.
    ref.opposite = false;
    std::erase(marked, ref);
    if (drawn)
        marked.push_back(ref);
    rebuild();
}

// The families' dialog beside the figure, on the screen.
void PoleFigureWindow::showFamiliesDialog()
{
    // A dialog that is already open stays where the user put it; one that was closed is placed
    // again.
    if (!familiesDialog->isVisible()) {
        const QRect figure = frameGeometry();
        const QRect available = screen()->availableGeometry();
        const QSize size = familiesDialog->frameGeometry().size();
        // QRect::right() is the last column inside, hence the 1: a figure at 0 with width 560 ends
        // at 559, and the dialog starts at 568.
        const QPoint right(figure.right() + 1 + Gap, figure.top());
        const QPoint left(figure.left() - Gap - size.width(), figure.top());
        // The right side is taken only if the whole dialog fits there, in height too; fitInside
        // then corrects whichever side was chosen.
        const QRect place(available.contains(QRect(right, size)) ? right : left, size);
        familiesDialog->move(fitInside(place, available));
    }
    familiesDialog->show();
    familiesDialog->raise();
    familiesDialog->activateWindow();
}

void PoleFigureWindow::setEnglish(bool english)
{
    // The scene is built without regard to the language, so new texts and a repaint are enough and
    // no rebuild is needed.
    inEnglish = english;
    retranslate();
    familiesDialog->retranslate();
    updateReadout();
    canvasWidget->update();
}

void PoleFigureWindow::setCrystal(const Crystal &shown)
{
    // The comparison has to come before `crystal` is replaced. Poles with a negative family index
    // belong to the selected plane's own family, so their marks survive a change of the added
    // families.
    if (shown.inputs.families != crystal.inputs.families) {
        // The marks name members by their places, which the new families change.
        std::erase_if(marked, [](const PoleRef &ref) { return ref.family >= 0; });
        if (measureTo && measureTo->family >= 0)
            measureTo.reset();
    }
    crystal = shown;
    familiesDialog->setCrystal(shown);
    familiesDialog->setShowDirection(shown.inputs.companion);
    companionAction->setChecked(shown.inputs.companion);
    exactAction->setChecked(crystal.inputs.construction == Construction::Exact);
    // A hidden window skips the steps in between: when shown again, it compares the latest crystal
    // with the last scene it built.
    if (isVisible())
        followCrystal();
}

// The path and the measurement follow the selected plane: a new family ends
// both, a new plane the path.
void PoleFigureWindow::followCrystal()
{
    // figureScene still holds the previous family and number here, so this check must run before
    // rebuild overwrites them.
    if (crystal.inputs.family != figureScene.family) {
        measureTo.reset();
        trail.clear();
    } else if (crystal.inputs.plane() != figureScene.number) {
        trail.clear();
    }
    // Added after any clearing, so a new path starts at the present pole.
    trail.add(crystal.plane.pole);
    rebuild();
}

// Ends the path and the measurement; marked traces stay, as they have an action of their own.
void PoleFigureWindow::clearMarks()
{
    trail.clear();
    trail.add(crystal.plane.pole);
    measureTo.reset();
    rebuild();
}

// Changes to the crystal, the options, the trail, the measurement or the marks show only after
// this call. The scene is assigned first because the readout and the painting read it.
void PoleFigureWindow::rebuild()
{
    figureScene = buildScene(crystal, figureOptions, trail, measureTo, marked);
    clearTracesAction->setEnabled(!marked.empty());
    updateReadout();
    canvasWidget->update();
}

void PoleFigureWindow::updateReadout()
{
    const FigureTexts &t = figureTexts(inEnglish);
    const FigurePole *pole = figureScene.selectedPole();
    if (pole) {
        const Vec3 v = toVec3(pole->pole);
        const QString hemisphere = pole->upper ? t.upperHemisphere : t.lowerHemisphere;
        // A negative family means a plane named by its number in the selected family; otherwise
        // the value is an index into the inputs' added families.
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
        poleLabel->setText(t.pole.arg(decimalText(polarAngle(v)), decimalText(azimuth(v)),
                                      decimalText(pole->place.x), decimalText(pole->place.y)));
    } else {
        planeLabel->setText(t.plane.arg(familyText(figureScene.family),
                                        QString::number(figureScene.number), QStringLiteral("—"),
                                        QStringLiteral("—")));
        // Tells a plane that has no pole in an existing cell from the case where there is no cell
        // at all.
        poleLabel->setText(figureScene.hasCell() ? t.noPole : t.noPoleNoCell);
    }
    companionLabel->setVisible(bool(figureScene.companion));
    if (const auto &c = figureScene.companion; c && pole)
        companionLabel->setText(
            t.companionAngle.arg(poleText(*pole), poleText(c->pole), decimalText(c->angle, 2)));
    const bool exact = figureScene.construction == Construction::Exact;
    const CellCondition condition = figureScene.condition;
    conditionLabel->setVisible(condition != CellCondition::Real);
    conditionLabel->setText(t.noRealCell.arg(conditionText(condition, inEnglish)));
    const CellShape &c = figureScene.cell;
    if (figureScene.hasCell())
        cellLabel->setText((exact ? t.exactCell : t.cell)
                               .arg(decimalText(c.a), decimalText(c.b), decimalText(c.c),
                                    decimalText(c.alfa), decimalText(c.beta),
                                    decimalText(c.gamma)));
    else
        cellLabel->setText(t.noExactCell);
    const EulerAngles &e = figureScene.euler;
    orientationLabel->setText(
        t.orientation.arg(decimalText(e.phi1, 2), decimalText(e.Phi, 2), decimalText(e.phi2, 2)));
    // `from` and `to` are positions in this scene's list of poles, so a measurement is valid only
    // together with the scene that holds it.
    if (const auto &m = figureScene.measurement) {
        const QString from = indicesText(figureScene.poles[std::size_t(m->from)].indices);
        const QString to = indicesText(figureScene.poles[std::size_t(m->to)].indices);
        const QString angle = decimalText(m->angle, 2);
        // An empty zone means the two poles are parallel, which leaves no common axis to name.
        measureLabel->setText(
            m->zone.empty() ? t.parallelPoles.arg(from, to, angle)
                            : t.measured.arg(from, to, angle, indicesText(m->axisLabel, '[', ']')));
    } else {
        measureLabel->setText(t.measureHint);
    }
}

double PoleFigureWindow::hitTolerance() const
{
    // Dividing by the scale turns pixels into figure units, so the reach on screen stays at 9
    // pixels at any window size: at a scale of 3 it is 3 units.
    return HitPixels / canvasLayout().scale;
}

void PoleFigureWindow::hoverAt(QPointF pixel)
{
    const FigureTexts &t = figureTexts(inEnglish);
    const FigureLayout layout = canvasLayout();
    const Point2 at = layout.toFigure(pixel);
    // Outside the canvas, or where the net gives no direction for the point, the hint is shown
    // instead of angles.
    const std::optional<Vec3> v = canvasWidget->rect().contains(pixel.toPoint())
                                      ? unprojectUpper(figureOptions.net, at, PrimitiveRadius)
                                      : std::nullopt;
    cursorLabel->setText(v ? t.cursor.arg(decimalText(polarAngle(*v)), decimalText(azimuth(*v)))
                           : t.cursorHint);
    // Uses the same tolerance as clickAt.
    const bool onPole = !polesAt(figureScene, at, hitTolerance()).empty();
    canvasWidget->setCursor(onPole ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void PoleFigureWindow::clickAt(QPointF pixel, bool measure)
{
    const Point2 at = canvasLayout().toFigure(pixel);
    // With Shift the click sets the measurement's target and leaves the selection alone; where no
    // target is found, the present measurement stays.
    if (measure) {
        if (const auto target = measureTargetAt(figureScene, at, hitTolerance(), measureTo)) {
            measureTo = target;
            rebuild();
        }
    } else if (const std::optional<PoleRef> choice = choiceAt(figureScene, at, hitTolerance())) {
        if (choice->family < 0)
            emit planeChosen(choice->number);
        else
            emit poleChosen(PoleChoice{choice->family, choice->number});
    }
}

void PoleFigureWindow::placeBeside(const QWidget *mainWindow)
{
    const QRect main = mainWindow->frameGeometry();
    const QRect inner = mainWindow->geometry();
    // The main window's borders are taken for this window too, since its own are not known until
    // it has been shown.
    const QMargins frame(inner.left() - main.left(), inner.top() - main.top(),
                         main.right() - inner.right(), main.bottom() - inner.bottom());
    const QRect available = mainWindow->screen()->availableGeometry();

    // The frame's size, made to fit the space beside the main window if it can.
    QSize outer = DefaultSize.grownBy(frame);
    // Free columns beside the main window after the gap. With the screen ending at 1919 and the
    // main window at 1299, 612 remain on the right.
    const int right = available.right() - main.right() - Gap;
    const int left = main.left() - available.left() - Gap;
    const int minimumWidth = minimumSizeHint().expandedTo(MinimumSize).grownBy(frame).width();
    const int room = std::max(right, left);
    // Narrows the window only if the wider side can still hold its minimum: with a minimum of 340,
    // room for 450 gives a width of 450, while room for 200 leaves the width alone and the window
    // overlaps.
    if (outer.width() > room && room >= minimumWidth)
        outer.setWidth(room);
    outer = outer.boundedTo(available.size());
    // resize takes the size without borders, while move below takes the position of the frame, so
    // the borders come off here only.
    resize(outer.shrunkBy(frame));

    // Right of the main window, else left; where neither has room, over the
    // 3-D view's side rather than the controls.
    int x = available.left();
    if (right >= outer.width())
        x = main.right() + 1 + Gap;
    else if (left >= outer.width())
        x = main.left() - Gap - outer.width();
    move(fitInside(QRect(QPoint(x, main.top()), outer), available));
    // From now on showBeside leaves the window where the user has moved it.
    placed = true;
}

void PoleFigureWindow::showBeside(const QWidget *mainWindow)
{
    if (!placed)
        placeBeside(mainWindow);
    show();
}

bool PoleFigureWindow::saveTo(const QString &path)
{
    QString error;
    if (exportFigure(path, SavedSize, figureScene, inEnglish, &error))
        return true;
    // open() returns at once, so the caller gets false while the box is still showing; the box
    // deletes itself when closed.
    auto *box = new QMessageBox(QMessageBox::Warning, figureTexts(inEnglish).saveFailed, error,
                                QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("saveFailedBox"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    return false;
}

void PoleFigureWindow::saveAs()
{
    const FigureTexts &t = figureTexts(inEnglish);
    QFileDialog dialog(this, t.saveTitle, QDir::home().filePath(t.fileName), t.fileTypes);
    dialog.setWindowModality(Qt::WindowModal); // the main window stays in use
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("png"));
    // The suffix follows the chosen filter: "PNG (*.png)" is cut after its first dot to "png)" and
    // then before the bracket to "png". This needs filters with a single pattern and no earlier
    // dot.
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString &filter) {
        dialog.setDefaultSuffix(
            filter.section(QLatin1Char('.'), 1, 1).section(QLatin1Char(')'), 0, 0));
    });
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        saveTo(dialog.selectedFiles().constFirst());
}

void PoleFigureWindow::copyToClipboard()
{
    const qreal ratio = canvasWidget->devicePixelRatioF();
    // Sized in device pixels: a 500 by 500 canvas at ratio 2 gives 1000 by 1000. A new QImage is
    // not initialised, so paintFigure has to fill all of it.
    QImage image(canvasWidget->size() * ratio, QImage::Format_RGB32);
    // Lets the painter go on working in the canvas's logical coordinates.
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    paintFigure(painter, canvasWidget->size(), figureScene, inEnglish, &canvasWidget->cache);
    // The painter must let go of the image before it is handed to the clipboard.
    painter.end();
    QGuiApplication::clipboard()->setImage(image);
}

void PoleFigureWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous events come from the window system, as when a minimised window is restored; they
    // neither extend the path nor report the window as opened.
    if (event->spontaneous())
        return;
    // The path goes on from where it was when the window closed.
    followCrystal();
    emit shownChanged(true);
}

void PoleFigureWindow::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Minimising is not reported as closing.
    if (!event->spontaneous())
        emit shownChanged(false);
}

// Over a plane's pole, the menu begins with the entry that draws its trace.
void PoleFigureWindow::contextMenuEvent(QContextMenuEvent *event)
{
    // The event's position is relative to the window, while the layout counts from the canvas's
    // corner.
    const QPointF at = canvasWidget->mapFrom(this, event->pos());
    const std::vector<PoleRef> refs =
        polesAt(figureScene, canvasLayout().toFigure(at), hitTolerance());
    const FigurePole *pole = refs.empty() ? nullptr : findPole(figureScene, refs.front());
    // A menu opened from the keyboard does not point at a pole, so it gets the plain menu, as do
    // directions and empty places.
    if (!pole || pole->kind != PoleKind::Plane || event->reason() != QContextMenuEvent::Mouse) {
        menu->popup(event->globalPos());
        return;
    }
    // A copy, so the action does not depend on a scene that may be rebuilt while the menu is open.
    // The flag is cleared because marks are stored without it, and the search below would
    // otherwise miss them.
    PoleRef ref = pole->ref;
    ref.opposite = false;
    auto *poleMenu = new QMenu(this);
    poleMenu->setAttribute(Qt::WA_DeleteOnClose);
    QAction *trace = poleMenu->addAction(figureTexts(inEnglish).menuTrace.arg(poleText(*pole)));
    trace->setObjectName(QStringLiteral("traceAction"));
    trace->setCheckable(true);
    // Set before connecting, so showing the present state does not mark the trace again.
    trace->setChecked(std::find(marked.begin(), marked.end(), ref) != marked.end());
    connect(trace, &QAction::toggled, this,
            [this, ref](bool drawn) { setTraceMarked(ref, drawn); });
    poleMenu->addSeparator();
    // These are the same action objects as in the main menu; they belong to the window and outlive
    // this menu.
    poleMenu->addActions(menu->actions());
    poleMenu->popup(event->globalPos());
}
