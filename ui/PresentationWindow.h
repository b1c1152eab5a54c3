// SPDX-License-Identifier: MIT
// PresentationWindow: the construction for a lecture hall, full screen on one
// screen, from its opening to its leaving (it is deleted when closed). On the left a second 3-D
// view of the crystal model, square, with its own camera (turned by the arrow keys and the mouse as
// in the main window); on the right the pole figure's own window, borrowed while the presentation
// is open and then given back as it was (parent, window flags, geometry,
// shown or hidden, scale). The figure's canvas is as large a square as the
// screen's height leaves below it for the readout, at most half the width;
// the 3-D view is the largest square in the rest; the two sit side by side,
// Margin apart and from the screen's edges, centred.
//
// Keys: Home gives the 3-D view the start camera and T looks from above;
// Ctrl+plus (or Ctrl+=) and Ctrl+minus step through Scales, Ctrl+0 returns to
// 1: the 3-D view's lines and points and the figure's lines, marks and texts
// grow together. Esc leaves the presentation, as F11 and the window manager's
// close do. Inside it, Esc and F2 are the presentation's: the figure's path
// and measurement are cleared with Clear in the figure's menu, and the
// figure has no Close entry, so it never leaves a hole.
//
// A lecture: setSlide gives the slide shown, of how many, and its title,
// shown at the top in letters for a lecture hall (no band where the slide has
// none). PgDn and PgUp (what a presenter's clicker sends) choose the next and
// the previous slide, Ctrl+Home and Ctrl+End the first and the last; Home
// keeps giving the start camera. The window only says which slide is chosen
// (slideChosen); its owner applies it and calls setSlide.
#pragma once

#include <QWidget>

#include <array>
#include <cstddef>
#include <optional>

class CrystalModel;
class CrystalView;
class PoleFigureWindow;
class QAction;
class QLabel;
class QMenu;
class QScreen;
class QTimer;
class TOpenGLPanel;

class PresentationWindow : public QWidget
{
    Q_OBJECT

public:
    // The sizes the size control steps through, from the designed one.
    static constexpr std::array<double, 4> Scales{1, 1.5, 2, 3};
    // Around and between the two halves, in pixels.
    static constexpr int Margin = 12;

    // A presentation of `model`, borrowing `poleFigure` while it is open.
    PresentationWindow(CrystalModel *model, PoleFigureWindow *poleFigure,
                       QWidget *parent = nullptr);
    // Gives the figure back where it is still borrowed.
    ~PresentationWindow() override;

    CrystalView *view() const { return crystalView; }
    TOpenGLPanel *panel() const { return glPanel; }
    // The size of lines, points, marks and texts now: one of Scales.
    double scale() const { return Scales[scaleStep]; }

    // Opens full screen on `screen` with the figure inside, the 3-D view's
    // camera and key hint as `from` has them, at the first size; where it is
    // open already, it only comes to the front.
    void present(QScreen *screen, const CrystalView &from);

    // Slide `index` (from 0) of `count` is shown, with `title` (empty: none);
    // a count of 0: no lecture, and no slide keys.
    void setSlide(int index, int count, const QString &title);
    int slideIndex() const { return slide; }
    int slideCount() const { return slides; }
    // The title shown at the top; empty where none is.
    QString title() const;
    // Whether the figure's window is shown when the presentation is left.
    void setFigureShownAfter(bool shown);

signals:
    // The presentation has opened or has been left.
    void shownChanged(bool shown);
    // A slide key chose slide `index` (from 0) of the lecture.
    void slideChosen(int index);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // Where the borrowed figure was, to be given back so.
    struct FigureHome {
        QWidget *parent;
        Qt::WindowFlags flags;
        QRect geometry;
        bool visible;
        double scale;
    };

    void createActions();
    // The texts in the language now installed.
    void retranslate();
    void setScaleStep(std::size_t step);
    void borrowFigure();
    void giveBackFigure();
    void arrange();
    void chooseSlide(int index);

    TOpenGLPanel *glPanel;
    CrystalView *crystalView;
    PoleFigureWindow *figure;
    std::optional<FigureHome> figureHome; // while the figure is inside
    std::size_t scaleStep = 0;
    QTimer *ticker;
    QLabel *titleLabel;
    int slide = 0, slides = 0;
    QMenu *menu;
    QAction *resetAction, *aboveAction, *largerAction, *smallerAction, *originalAction,
        *leaveAction, *firstSlideAction, *previousSlideAction, *nextSlideAction, *lastSlideAction;
};
