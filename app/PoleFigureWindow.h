// SPDX-License-Identifier: MIT
// PoleFigureWindow: the pole figure of the current family, live beside the
// main window. It draws the crystal it is given at every change, and asks for
// a plane through planeChosen; it knows nothing else of the main window.
#pragma once

#include "FigurePainter.h"
#include "PoleFigure.h"

#include <QWidget>

#include <optional>

class QAction;
class QLabel;
class QMenu;
class FigureCanvas;

class PoleFigureWindow : public QWidget
{
    Q_OBJECT

public:
    // The size of the figure written by "Save as…", in pixels (PNG) or nominal pixels.
    static constexpr int SavedSize = 1200;

    explicit PoleFigureWindow(QWidget *parent = nullptr);

    void setNet(Net net);
    void setOppositePoles(bool shown);
    FigureOptions options() const { return figureOptions; }

    // The figure as now drawn.
    const FigureScene &scene() const { return figureScene; }
    // Where the figure is painted, and where a point of the figure lies on it.
    QWidget *canvas() const;
    FigureLayout canvasLayout() const;

    // Puts the window beside `mainWindow` (right, else left) where the screen
    // allows, shrinking it if need be, and always inside the screen.
    void placeBeside(const QWidget *mainWindow);
    // Shows the window, beside `mainWindow` the first time.
    void showBeside(const QWidget *mainWindow);

    // Writes the figure to `path` (its extension gives the format); a failure is
    // shown in a message box with its reason.
    bool saveTo(const QString &path);

public slots:
    // The crystal has changed: the figure, its path and the readout follow it.
    void setCrystal(const Crystal &crystal);
    void setEnglish(bool english);
    // Clears the pole's path and the measurement (Esc).
    void clearMarks();
    void copyToClipboard();
    void saveAs();

signals:
    // A click on a pole of `number` asks the main window for that plane.
    void planeChosen(int number);
    // The exact cell was switched on or off in the figure's menu.
    void constructionChosen(Construction construction);
    // The window has been shown or hidden (not merely minimised).
    void shownChanged(bool shown);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    friend class FigureCanvas;

    void createActions();
    void retranslate();
    void followCrystal();
    void rebuild();
    void updateReadout();
    // From the canvas, in its pixels.
    void hoverAt(QPointF pixel);
    void clickAt(QPointF pixel, bool measure);
    double hitTolerance() const;

    Crystal crystal;
    FigureOptions figureOptions;
    bool inEnglish = false;
    PoleTrail trail;
    std::optional<PoleRef> measureTo;
    FigureScene figureScene;
    bool placed = false;

    FigureCanvas *canvasWidget;
    QLabel *planeLabel, *poleLabel, *conditionLabel, *cellLabel, *orientationLabel, *measureLabel,
        *cursorLabel;
    QMenu *menu;
    QAction *wulffAction, *schmidtAction, *oppositeAction, *exactAction, *clearAction, *copyAction,
        *saveAction, *closeAction;
};
