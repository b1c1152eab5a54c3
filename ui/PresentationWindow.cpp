// SPDX-License-Identifier: MIT
#include "ui/PresentationWindow.h"

#include "base/Language.h"
#include "render/OpenGLPanel.h"
#include "render/View.h"
#include "ui/CrystalModel.h"
#include "ui/PoleFigureWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QScreen>
#include <QTimer>

#include <algorithm>

// Shows a crystal full screen as two halves, its own 3-D view and a pole figure widget borrowed
// from elsewhere. present() takes the figure in, and closing or destroying the window gives it
// back; figureHome holds a value just in between, and arrange() does nothing without it. Changes
// of size, scale, slide, crystal or window geometry all end in arrange(), which shares out the
// room. Slide keys merely emit slideChosen, and the shown slide changes when setSlide() is called.
// The constructor needs its order: createActions() already uses the panel, the view and the title
// label.
PresentationWindow::PresentationWindow(CrystalModel *model, PoleFigureWindow *poleFigure,
                                       QWidget *parent)
    : QWidget(parent), figure(poleFigure)
{
    setObjectName(QStringLiteral("presentation"));
    // Qt ends the program when the last window with this attribute closes; leaving a presentation
    // does not count towards that.
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_DeleteOnClose); // closing a window ends its GL surface for good
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);

    glPanel = new TOpenGLPanel(this);
    glPanel->setObjectName(QStringLiteral("presentationPanel"));
    glPanel->setFont(viewFont());
    crystalView = new CrystalView(glPanel, this);
    // The signal connected next reports later changes alone, so the present crystal is handed over
    // here.
    crystalView->setCrystal(model->crystal());
    connect(model, &CrystalModel::changed, crystalView, &CrystalView::setCrystal);
    // The legend beside a larger figure may need another width.
    connect(model, &CrystalModel::changed, this, &PresentationWindow::arrange);

    titleLabel = new QLabel(this);
    titleLabel->setObjectName(QStringLiteral("slideTitle"));
    titleLabel->setAlignment(Qt::AlignCenter);
    titleLabel->hide();

    ticker = new QTimer(this);
    ticker->setInterval(FrameMilliseconds);
    // A coarse timer may be off by about 5 %, which would show as uneven motion. The ticker starts
    // in showEvent, not here.
    ticker->setTimerType(Qt::PreciseTimer);
    connect(ticker, &QTimer::timeout, crystalView, &CrystalView::tick);

    createActions();
    retranslate();
    connect(&programLanguage(), &ProgramLanguage::changed, this, &PresentationWindow::retranslate);
}

// Covers destruction without a close event. As a child of this window the figure would be deleted
// by the QWidget destructor, so it has to be moved out before that runs. After a normal close
// figureHome is already empty.
PresentationWindow::~PresentationWindow()
{
    if (figureHome)
        giveBackFigure();
}

// The keys' actions, also the entries of the 3-D view's context menu.
void PresentationWindow::createActions()
{
    menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("presentationMenu"));
    const auto action = [this](QAction **to, const char *name, const QList<QKeySequence> &keys) {
        *to = new QAction(this);
        (*to)->setObjectName(QLatin1String(name));
        (*to)->setShortcuts(keys);
        // Belonging to the window, not just to the menu, lets the shortcuts work while the menu is
        // closed.
        addAction(*to);
        menu->addAction(*to);
    };
    action(&resetAction, "resetViewAction", {Qt::Key_Home});
    action(&aboveAction, "lookFromAboveAction", {Qt::Key_T});
    menu->addSeparator();
    action(&nextSlideAction, "nextSlideAction", {Qt::Key_PageDown});
    action(&previousSlideAction, "previousSlideAction", {Qt::Key_PageUp});
    action(&firstSlideAction, "firstSlideAction", {Qt::CTRL | Qt::Key_Home});
    action(&lastSlideAction, "lastSlideAction", {Qt::CTRL | Qt::Key_End});
    menu->addSeparator();
    action(&largerAction, "largerAction", {Qt::CTRL | Qt::Key_Plus, Qt::CTRL | Qt::Key_Equal});
    action(&smallerAction, "smallerAction", {Qt::CTRL | Qt::Key_Minus});
    action(&originalAction, "originalSizeAction", {Qt::CTRL | Qt::Key_0});
    menu->addSeparator();
    action(&leaveAction, "leaveAction", {Qt::Key_Escape});

    connect(resetAction, &QAction::triggered, crystalView, &CrystalView::resetCamera);
    connect(aboveAction, &QAction::triggered, crystalView, &CrystalView::lookFromAbove);
    connect(largerAction, &QAction::triggered, this,
            [this] { setScaleStep(std::min(scaleStep + 1, Scales.size() - 1)); });
    // The step is unsigned: subtracting from 0 would wrap to a huge index, hence the test first.
    connect(smallerAction, &QAction::triggered, this,
            [this] { setScaleStep(scaleStep > 0 ? scaleStep - 1 : 0); });
    connect(originalAction, &QAction::triggered, this, [this] { setScaleStep(0); });
    // Goes through closeEvent, so that Esc gives the figure back by the same path as every other
    // close.
    connect(leaveAction, &QAction::triggered, this, &QWidget::close);
    connect(nextSlideAction, &QAction::triggered, this, [this] { chooseSlide(slide + 1); });
    connect(previousSlideAction, &QAction::triggered, this, [this] { chooseSlide(slide - 1); });
    connect(firstSlideAction, &QAction::triggered, this, [this] { chooseSlide(0); });
    connect(lastSlideAction, &QAction::triggered, this, [this] { chooseSlide(slides - 1); });
    connect(glPanel, &TOpenGLPanel::contextMenuRequested, menu,
            [this](QPoint globalPos) { menu->popup(globalPos); });
    // Both calls touch actions made above, so they stay last. They set the first enabled states
    // and hide the slide entries until a lecture is set.
    setScaleStep(0);
    setSlide(0, 0, QString());
}

void PresentationWindow::setSlide(int index, int count, const QString &title)
{
    slide = index;
    slides = count;
    // A hidden action's shortcut does not fire either, so without a lecture these keys do nothing.
    for (QAction *step : {firstSlideAction, previousSlideAction, nextSlideAction, lastSlideAction})
        step->setVisible(count > 0);
    previousSlideAction->setEnabled(index > 0);
    firstSlideAction->setEnabled(index > 0);
    nextSlideAction->setEnabled(index + 1 < count);
    lastSlideAction->setEnabled(index + 1 < count);
    titleLabel->setText(title);
    titleLabel->setVisible(count > 0 && !title.isEmpty());
    arrange();
}

QString PresentationWindow::title() const
{
    // isVisible() also depends on the parents, so the text is returned only while the window
    // itself is shown.
    return titleLabel->isVisible() ? titleLabel->text() : QString();
}

void PresentationWindow::setFigureShownAfter(bool shown)
{
    // Overwrites the remembered state that giveBackFigure() reads; with no figure borrowed the
    // call has no effect.
    if (figureHome)
        figureHome->visible = shown;
}

// A slide key's choice, within the lecture.
void PresentationWindow::chooseSlide(int index)
{
    // Refuses steps past either end: with 5 slides, Next on slide 4 asks for 5 and is dropped.
    // `slide` stays as it is until setSlide() is called.
    if (slides > 0 && index >= 0 && index < slides && index != slide)
        emit slideChosen(index);
}

void PresentationWindow::retranslate()
{
    setWindowTitle(tr("Presentation"));
    glPanel->setAccessibleName(tr("3-D view"));
    resetAction->setText(tr("Reset view"));
    aboveAction->setText(tr("Look from above"));
    largerAction->setText(tr("Larger"));
    smallerAction->setText(tr("Smaller"));
    originalAction->setText(tr("Original size"));
    leaveAction->setText(tr("Leave presentation"));
    nextSlideAction->setText(tr("Next slide"));
    previousSlideAction->setText(tr("Previous slide"));
    firstSlideAction->setText(tr("First slide"));
    lastSlideAction->setText(tr("Last slide"));
}

// `step` must be below Scales.size(), as scale() indexes without a check; the callers clamp it.
void PresentationWindow::setScaleStep(std::size_t step)
{
    scaleStep = step;
    crystalView->setLineScale(scale());
    // Passing the largest scale as the readout's room keeps the canvas equally high at every size
    // above 1.
    if (figureHome)
        figure->setFigureScale(scale(), Scales.back());
    largerAction->setEnabled(step + 1 < Scales.size());
    smallerAction->setEnabled(step > 0);
    originalAction->setEnabled(step > 0);
    arrange();
}

void PresentationWindow::present(QScreen *screen, const CrystalView &from)
{
    if (figureHome) {
        raise();
        activateWindow();
        return;
    }
    crystalView->setCamera(from.camera());
    crystalView->setKeyHintShown(from.keyHintShown());
    // Before the window is shown, so that figureHome is set when the resize to full screen arrives
    // and arrange() can act on it.
    borrowFigure();
    setScreen(screen);
    setGeometry(screen->geometry()); // where no window manager makes it full screen
    showFullScreen();
    raise();
    activateWindow();
}

// The figure's window as a part of this one, at the presentation's scale,
// its showing and hiding here no opening or closing of it.
void PresentationWindow::borrowFigure()
{
    // Taken before anything below alters the parent, flags, geometry, visibility or scale.
    figureHome = FigureHome{figure->parentWidget(), figure->windowFlags(), figure->geometry(),
                            figure->isVisible(), figure->options().scale};
    // Before setParent(), which hides the widget: once embedded, the figure does not report that
    // as being closed. For the same reason show() is needed afterwards.
    figure->setEmbedded(true);
    figure->setParent(this, Qt::Widget);
    figure->setFigureScale(scale(), Scales.back());
    figure->show();
    arrange();
}

void PresentationWindow::giveBackFigure()
{
    const FigureHome home = *figureHome;
    // Emptied first, so that an arrange() or a second return from here on finds nothing borrowed.
    figureHome.reset();
    // Reparenting hides the figure, so it happens while still embedded. The geometry is restored
    // later because it is relative to the new parent, or to the screen for a window.
    figure->setParent(home.parent, home.flags);
    figure->setEmbedded(false);
    figure->setFigureScale(home.scale);
    figure->setGeometry(home.geometry);
    if (home.visible)
        figure->show();
}

void PresentationWindow::arrange()
{
    if (!figureHome)
        return;
    QRect room = rect().marginsRemoved(QMargins(Margin, Margin, Margin, Margin));
    if (titleLabel->isVisible()) {
        // Letters a twentieth of the screen's height high, at least 28 pixels.
        QFont font = titleLabel->font();
        // 54 pixels on a screen 1080 high; the lower bound takes over below 580. The font is set
        // before sizeHint() is read, as the band's height follows from it.
        font.setPixelSize(std::max(28, height() / 20));
        font.setBold(true);
        titleLabel->setFont(font);
        const int band = titleLabel->sizeHint().height();
        titleLabel->setGeometry(room.left(), room.top(), room.width(), band);
        // Moving the top keeps the bottom, so the room shrinks: a band of 70 turns top 12, height
        // 1056 into top 94, height 974.
        room.setTop(room.top() + band + Margin);
    }
    figure->layout()->activate(); // the readout as it is now
    const QMargins around = figure->layout()->contentsMargins();
    const int besideCanvas = around.left() + around.right();
    // What the figure needs besides its canvas: readout, spacing and margins.
    const int belowCanvas = figure->minimumSizeHint().height() - figure->canvas()->minimumHeight();
    const int canvasHeight = room.height() - belowCanvas;
    // At size 1 the two halves share the width. Larger, the disk takes the
    // figure's whole height first, the legend beside it, and the 3-D view
    // what is left (but never less than a third of the width): so the disk
    // never shrinks as the size grows.
    const int canvasWidth =
        scale() > 1 ? std::min(figure->canvasWidthBeside(canvasHeight),
                               (room.width() - Margin) * 2 / 3 - besideCanvas)
                    : std::min((room.width() - Margin) / 2 - besideCanvas, canvasHeight);
    const int figureWidth = canvasWidth + besideCanvas;
    const int viewSide = std::min(room.height(), room.width() - Margin - figureWidth);
    // Width is left over when the height limits the view; half of it goes on each side.
    const int left = room.left() + (room.width() - viewSide - Margin - figureWidth) / 2;
    glPanel->setGeometry(left, room.top() + (room.height() - viewSide) / 2, viewSide, viewSide);
    figure->setGeometry(left + viewSide + Margin, room.top(), figureWidth, room.height());
}

void PresentationWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrange();
}

void PresentationWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous events come from the window system, such as restoring a minimised window, and
    // are no opening. hideEvent makes the same distinction, so start and stop stay paired.
    if (event->spontaneous())
        return;
    ticker->start();
    emit shownChanged(true);
}

void PresentationWindow::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (event->spontaneous())
        return;
    ticker->stop();
    emit shownChanged(false);
}

// However it is left (Esc, F11, the window manager), the figure goes back first.
void PresentationWindow::closeEvent(QCloseEvent *event)
{
    // Done before the window hides, so receivers of shownChanged(false) find the figure already
    // back in its place.
    if (figureHome)
        giveBackFigure();
    event->accept();
}
