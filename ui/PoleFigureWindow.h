// SPDX-License-Identifier: MIT
// PoleFigureWindow: the pole figure of the current family, live beside the
// main window. It draws the crystal it is given at every change, and asks for
// a plane through planeChosen; it knows nothing else of the main window.
#pragma once

#include "figure/FigurePainter.h"
#include "figure/PoleFigure.h"

#include <QWidget>

#include <optional>

class CentreDialog;
class FamiliesDialog;
class OrientationDialog;
class QAction;
class QLabel;
class QDialog;
class QMenu;
class QTimer;
class FigureCanvas;

// A figure that could not be saved: a message box over `window` with the
// reason, in the program's language.
void showSaveFailure(QWidget *window, const QString &error);

class PoleFigureWindow : public QWidget
{
    Q_OBJECT

public:
    // The size of the figure written by "Save as…", in pixels (PNG) or nominal pixels.
    static constexpr int SavedSize = 1200;
    // How long "Copied" stays on the figure after Ctrl+C, and over the 3-D view
    // after its copy.
    static constexpr int NoticeMilliseconds = 1500;

    explicit PoleFigureWindow(QWidget *parent = nullptr);

    void setNet(Net net);
    void setOppositePoles(bool shown);
    // The poles the figure shows: both hemispheres, the upper or the lower one.
    void setHemisphere(Hemisphere hemisphere);
    FigureOptions options() const { return figureOptions; }

    // The figure as now drawn.
    const FigureScene &scene() const { return figureScene; }
    // Where the figure is painted, and where a point of the figure lies on it.
    QWidget *canvas() const;
    FigureLayout canvasLayout() const;
    // The dialog of the families and their symmetry (F3 and the menu open it).
    FamiliesDialog *families() const { return familiesDialog; }
    // The dialogs of the orientation in its four forms and of the pole to centre.
    OrientationDialog *orientation() const { return orientationDialog; }
    CentreDialog *centring() const { return centreDialog; }
    // The planes whose traces are drawn beside the selected one's.
    const std::vector<PoleRef> &markedTraces() const { return marked; }
    // Draws the trace of the plane `ref` names, or no longer.
    void setTraceMarked(PoleRef ref, bool drawn);

    // Puts the window beside `mainWindow` (right, else left, else moving the
    // main window left) where the screen allows, shrinking it if need be, and
    // always inside the screen (see placeWindows). Where the two cannot lie
    // wholly side by side, the readout says how to reach the presentation.
    void placeBeside(QWidget *mainWindow);
    // Shows the window, beside `mainWindow` the first time.
    void showBeside(QWidget *mainWindow);

    // Lines, marks and texts this many times their size (options().scale, 1 at
    // first), on screen and in the figure saved or copied.
    // Above 1, each line of the readout keeps the height it has at
    // `readoutRoom` times its size, so that the canvas is as high at every size.
    void setFigureScale(double scale, double readoutRoom = 1);
    // The canvas' width at which, `height` high, the disk takes its whole
    // height and the legend stands beside it.
    int canvasWidthBeside(int height) const;
    // Inside another window, which then owns Esc and F2: the path is cleared
    // from the menu alone, the Close entry is gone, and being shown or hidden
    // there neither opens nor closes the figure (no shownChanged).
    void setEmbedded(bool inside);

    // Writes the figure to `path` (its extension gives the format); a failure is
    // shown in a message box with its reason.
    bool saveTo(const QString &path);

public slots:
    // The crystal has changed: the figure, its path and the readout follow it.
    void setCrystal(const Crystal &crystal);
    // Clears the pole's path and the measurement (Esc).
    void clearMarks();
    // The figure on the clipboard, and "Copied" on it for a moment.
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
    // The main window's family was shown or hidden in the families' dialog.
    void familyShownChosen(bool shown);
    // The crystal was turned on the figure (a drag or a key), centred, or given
    // an orientation in the dialog: its new orientation.
    void orientationChosen(const EulerAngles &euler);
    void pointGroupChosen(std::optional<PointGroup> group);
    // The window has been shown or hidden (not merely minimised).
    void shownChanged(bool shown);
    // "Open crystal…" was chosen in the figure's menu, or a CIF file dropped on the window.
    void crystalFileAsked();
    void crystalFileDropped(const QString &path);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    friend class FigureCanvas;

    void createActions();
    // The texts in the program's language, the figure's and its dialogs'.
    bool english() const;
    void showLanguage();
    void retranslate();
    void followCrystal();
    void rebuild();
    void updateReadout();
    // From the canvas, in its pixels.
    void hoverAt(QPointF pixel);
    void clickAt(QPointF pixel, bool measure);
    // A drag that turns the crystal: so that the point under the pointer
    // follows it, or about the figure's centre.
    enum class TurnMode { Free, AboutCentre };
    void startTurn(QPointF pixel, TurnMode mode);
    void turnTo(QPointF pixel);
    bool isTurning() const { return turning.has_value(); }
    void endTurn() { turning.reset(); }
    // The unit direction whose pole is drawn at `pixel` (the rim's nearest
    // beyond it), on the lower hemisphere if `lower`.
    Vec3 directionAt(QPointF pixel, bool lower) const;
    // Turns the crystal by `degrees` anticlockwise about the selected pole (the
    // figure's centre when there is none), seen from outside the sphere.
    void turnAboutSelected(double degrees);
    void centreOn(const FigurePole &pole);
    void showDialog(QDialog *dialog);
    void showNotice(const QString &text);
    double hitTolerance() const;

    Crystal crystal;
    FigureOptions figureOptions;
    PoleTrail trail;
    std::optional<PoleRef> measureTo;
    std::vector<PoleRef> marked;
    // The drag turning the crystal: how, from where, and the orientation it started from.
    struct Turn {
        TurnMode mode = TurnMode::Free;
        Vec3 from;
        bool lower = false;
        EulerAngles start;
    };
    std::optional<Turn> turning;
    FigureScene figureScene;
    bool placed = false;
    bool embedded = false;
    bool narrowScreen = false; // the windows do not fit wholly side by side

    FigureCanvas *canvasWidget;
    QLabel *planeLabel, *poleLabel, *companionLabel, *conditionLabel, *cellLabel, *orientationLabel,
        *measureLabel, *cursorLabel;
    QLabel *presentationLabel; // shown where the windows do not fit side by side
    QMenu *menu;
    QAction *wulffAction, *schmidtAction, *oppositeAction, *companionAction, *exactAction,
        *familiesAction, *openCrystalAction, *clearAction, *clearTracesAction, *copyAction,
        *saveAction, *closeAction;
    FamiliesDialog *familiesDialog;
    OrientationDialog *orientationDialog;
    CentreDialog *centreDialog;
    QAction *orientationAction, *centreAction;
    QMenu *turnMenu;
    QLabel *noticeLabel; // over the canvas' corner while a notice is shown
    QTimer *noticeTimer;
    QMenu *hemisphereMenu;
    QAction *bothHemispheresAction, *upperHemisphereAction, *lowerHemisphereAction;
};
