// SPDX-License-Identifier: MIT
// PoleFigureWindow: the pole figure of the current family, live beside the
// main window. It draws the crystal it is given at every change, and asks for
// a plane through planeChosen; it knows nothing else of the main window.
#pragma once

#include "FigurePainter.h"
#include "PoleFigure.h"

#include <QWidget>

#include <optional>

class FamiliesDialog;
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
    // The dialog of the families and their symmetry (F3 and the menu open it).
    FamiliesDialog *families() const { return familiesDialog; }
    // The planes whose traces are drawn beside the selected one's.
    const std::vector<PoleRef> &markedTraces() const { return marked; }
    // Draws the trace of the plane `ref` names, or no longer.
    void setTraceMarked(PoleRef ref, bool drawn);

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
    // A click on a pole of the designed family asks the main window for plane
    // `number`; one of an added family, for that member.
    void planeChosen(int number);
    void poleChosen(PoleChoice choice);
    // The exact cell was switched on or off in the figure's menu.
    void constructionChosen(Construction construction);
    // The direction of the selected plane (and the plane of a selected
    // direction) was switched on or off.
    void companionChosen(bool shown);
    // The families or the point group were changed in the families' dialog.
    void familiesChosen(const std::vector<FamilySpec> &families);
    void pointGroupChosen(std::optional<PointGroup> group);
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
    void showFamiliesDialog();
    // From the canvas, in its pixels.
    void hoverAt(QPointF pixel);
    void clickAt(QPointF pixel, bool measure);
    double hitTolerance() const;

    Crystal crystal;
    FigureOptions figureOptions;
    bool inEnglish = false;
    PoleTrail trail;
    std::optional<PoleRef> measureTo;
    std::vector<PoleRef> marked;
    FigureScene figureScene;
    bool placed = false;

    FigureCanvas *canvasWidget;
    QLabel *planeLabel, *poleLabel, *companionLabel, *conditionLabel, *cellLabel, *orientationLabel,
        *measureLabel, *cursorLabel;
    QMenu *menu;
    QAction *wulffAction, *schmidtAction, *oppositeAction, *companionAction, *exactAction,
        *familiesAction, *clearAction, *clearTracesAction, *copyAction, *saveAction, *closeAction;
    FamiliesDialog *familiesDialog;
};
