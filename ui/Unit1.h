// SPDX-License-Identifier: MIT
// TForm1: the main window, the 500 x 500 view at its top left and the control
// panel to its right. It owns the crystal (a CrystalModel): its handlers write
// what the controls show into it, and its controls follow every change of it
// from elsewhere. The arrow keys belong to the camera, never to a control.
#pragma once

#include "ui_Unit1.h"

#include "io/LectureFile.h"
#include "model/Crystal.h"

#include <QFont>
#include <QImage>
#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>

class CrystalModel;
class CrystalView;
class HelpWindow;
class QAction;
class QKeyEvent;
class QMenu;
class QTimer;
class QVariantAnimation;
class PoleFigureWindow;
class TextureWindow;
struct SavedState;
class PresentationWindow;
class TForm2;

class TForm1 : public QWidget, public Ui::TForm1
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    QTimer *Timer1;
    // The 3-D view's context menu (right mouse button).
    QMenu *viewMenu;

    // The crystal the window shows and sets, and its 3-D view.
    CrystalModel *crystalModel() const { return crystal; }
    CrystalView *view() const { return crystalView; }

    // The window's creation; masks every floating-point exception.
    void FormCreate(QObject *Sender);

    // The view.
    void OGLPanelInit(QObject *Sender);
    void OGLPanelPaint(QObject *Sender);
    void Timer1Timer(QObject *Sender);

    // The cell's edges, angles and orientation.
    void SBAChange(QObject *Sender);
    void SBBChange(QObject *Sender);
    void SBCChange(QObject *Sender);
    void SBalfaChange(QObject *Sender);
    void SBbetaChange(QObject *Sender);
    void SBgammaChange(QObject *Sender);
    void SBfi1Change(QObject *Sender);
    void SBFIChange(QObject *Sender);
    void SBfi2Change(QObject *Sender);
    void Button3Click(QObject *Sender);
    void Button4Click(QObject *Sender);
    void Button5Click(QObject *Sender);

    // The {hkl} plane group.
    void CBhkl_visibleClick(QObject *Sender);
    void RGhklClick(QObject *Sender);
    void TBhklChange(QObject *Sender);
    void TBhklKeyDown(QObject *Sender, std::uint16_t &Key, Qt::KeyboardModifiers Shift);

    // The language and the credits.
    void Button1Click(QObject *Sender);
    void Button2Click(QObject *Sender);

    // The 3-D view's own commands: the start camera (Home), the view as it is
    // drawn DefaultViewSize pixels square (viewPicture) copied to the clipboard
    // (Ctrl+Shift+C) or saved as a PNG file (Ctrl+Shift+S).
    void resetView();
    void copyView();
    void saveView();

    // Puts the window at its designed place, or, where it would not lie wholly on
    // the screen's available area there, the least distance from it where it does.
    void placeOnScreen();

    // The pole figure's window: top-level, hidden until F2 or the view's menu opens it.
    PoleFigureWindow *poleFigure = nullptr;
    // Shows the pole figure beside the main window, or hides it.
    void setPoleFigureShown(bool shown);

    // The texture figure's window: top-level, hidden until F4 ("Texture…" in the
    // view's menu) opens it; it follows the crystal and turns it.
    TextureWindow *texture = nullptr;
    void setTextureShown(bool shown);

    // The presentation: the 3-D view and the pole figure full screen, for a
    // lecture hall (F11 here and on the figure, and the view's menu); null
    // while none is open.
    PresentationWindow *presentation() const;
    // Opens the presentation on this window's screen, or leaves it and gives
    // this window the focus back.
    void setPresentationShown(bool shown);

    // The lecture's state: the crystal, the figure's net, options and window,
    // the language. "Save state…" (Ctrl+S) and "Open state…" (Ctrl+O) in the
    // view's menu ask for a file and go through these; the command line's
    // options are applied as the state they give.
    SavedState state() const;
    void applyState(const SavedState &saved);
    // Write the state to `path`, or open the one saved there, changing
    // nothing when it is refused: an empty string, or one line saying why.
    QString saveStateTo(const QString &path) const;
    QString openStateFrom(const QString &path);
    void saveState();
    void openState();

    // The help (F1 here, on the figure and in the presentation): made at its
    // first opening, one window for all three, null before.
    HelpWindow *help() const { return helpWindow; }
    void showHelp();
    // A lecture's slides in the presentation. openLecture applies slide
    // `index` of `lecture` as applyState does and opens the presentation on
    // it; its slide keys then go through showSlide, which applies a slide the
    // same way while the crystal turns from its orientation there the shortest
    // way in SlideTurnMilliseconds (the other inputs at once, the slide's
    // exact state when the turn ends). Leaving the presentation ends the
    // lecture. "Open lecture…" in the view's menu asks for a file and goes
    // through openLectureFrom, which changes nothing when the file is refused
    // and returns one line saying why (else an empty string).
    static constexpr int SlideTurnMilliseconds = 600;
    void openLecture(const Lecture &lecture, int index = 0);
    QString openLectureFrom(const QString &path);
    void openLectureFile();
    void showSlide(int index);
    // The slide shown (from 0) while a lecture is open.
    std::optional<int> slide() const;

    // The crystal of a CIF file: "Open crystal…" in the view's and the
    // figure's menus asks for a file (over `over`, this window without one),
    // and a .cif dropped on either window is opened, through
    // openCrystalFrom, which changes nothing when the file is refused and
    // returns one line saying why (else an empty string).
    QString openCrystalFrom(const QString &path);
    void openCrystal(QWidget *over = nullptr);
    // Opens the file, or shows why it was refused over `over`.
    void openCrystalShowingFailure(const QString &path, QWidget *over);

    // The credits dialog that Button2 opens; the window is enabled again when it closes.
    void setCreditsDialog(TForm2 *dialog);

    // The selected item of RGhkl, counting from 0.
    int ItemIndex() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // A scroll bar with its value label and the input it sets: a cell parameter
    // or an Euler angle.
    struct BarRow {
        QScrollBar *bar;
        TLabel *label;
        float CellParameters::*cell;
        double EulerAngles::*euler;
        int minimum, maximum, start;
    };
    const BarRow &barRow(const QScrollBar *bar) const;

    void ConnectHandlers();
    void setUpControls();
    void ScrollBarChange(const QScrollBar *bar);
    void ResetGroup(std::initializer_list<QScrollBar *> bars, int value, QPushButton *button);
    // The controls follow a change of the crystal made elsewhere, running no handler;
    // the view says why where it draws no cell.
    void showCrystal(const Crystal &crystal);
    void showViewMessage();
    void FocusDrop(QWidget *control);
    void createPoleFigure();
    void createTexture();
    bool actionKeyPress(const QKeyEvent &press);
    void setUpPresentation();
    void setUpHelp();
    void createPresentation();
    void choosePlane(int number);
    void choosePole(PoleChoice choice);
    void setUpView();
    void showTexts();
    void showViewTexts();
    bool viewKeyPress(const QKeyEvent &press);
    // The view's picture for copyView and saveView; where none can be drawn, a
    // message box titled `title` says why.
    std::optional<QImage> drawViewPicture(const QString &title);

    CrystalModel *crystal;
    CrystalView *crystalView = nullptr;
    std::array<BarRow, 9> bars{};

    QAction *resetViewAction = nullptr;
    QAction *lookFromAboveAction = nullptr;
    QAction *traceAction = nullptr;
    QAction *lightAction = nullptr; // the view on white; the view holds the flag
    QAction *copyViewAction = nullptr;
    QAction *saveViewAction = nullptr;

    QAction *poleFigureAction = nullptr;
    QAction *textureAction = nullptr;
    QAction *exactCellAction = nullptr;
    QAction *saveStateAction = nullptr;
    QAction *openStateAction = nullptr;
    QAction *openLectureAction = nullptr;
    QAction *openCrystalAction = nullptr;
    QAction *presentationAction = nullptr;
    QAction *helpAction = nullptr;
    QTimer *noticeTimer = nullptr; // ends the view's "Copied"
    HelpWindow *helpWindow = nullptr;
    QPointer<PresentationWindow> presentationWindow; // while one is open
    void presentationLeft();

    std::optional<Lecture> lecture; // while its presentation is open
    int slideIndex = 0;
    QVariantAnimation *slideTurn = nullptr;
    EulerAngles turnFrom;  // where the crystal's turn to the slide began
    SavedState slideState; // the state of the slide shown

    TForm2 *creditsDialog = nullptr;
};

extern TForm1 *Form1;
