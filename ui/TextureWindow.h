// SPDX-License-Identifier: MIT
// TextureWindow: the texture pole figure of a set of orientations, generated
// or read from a file, with its settings beside it; the current crystal's
// poles of the family over the density, turned by Ctrl+drag as on the pole
// figure; a grain's orientation taken for the crystal. Reading and computing
// run off the window's thread, with progress and Cancel; the window owns the
// set, its density and the figure drawn from them.
#pragma once

#include "figure/TextureFigure.h"
#include "io/StateFile.h"
#include "model/Crystal.h"
#include "texture/OrientationFile.h"
#include "texture/OrientationSet.h"
#include "texture/PoleDensity.h"
#include "texture/Sampling.h"

#include <QFutureWatcher>
#include <QWidget>

#include <memory>
#include <optional>

class QButtonGroup;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TextureCanvas;

// What the figure is drawn from: the set, the density of a family over it and
// the density's grid for a net and hemisphere; what a job keeps of the last.
struct TextureResult {
    std::shared_ptr<const OrientationSet> set;
    std::vector<Vec3> normals; // the family's, which the density was made of
    std::shared_ptr<const PoleDensity> density;
    std::shared_ptr<const DensityGrid> grid;
    std::shared_ptr<const PoleScatter> scatter; // where every pole is drawn
    std::optional<ScanPhase> phase;             // the phase read, where the set is a scan's
    QString error;                              // one line: why the set could not be had
    QString warning;                            // one line: a scan cut short
};

class TextureWindow : public QWidget
{
    Q_OBJECT

public:
    explicit TextureWindow(QWidget *parent = nullptr);
    ~TextureWindow() override;

    // The figure as now drawn, where it is painted and how it lies there.
    const TextureScene &scene() const { return figureScene; }
    QWidget *canvas() const;
    TextureLayout canvasLayout() const;
    // The set drawn from, if any.
    const OrientationSet *orientations() const { return result.set.get(); }
    // Whether reading or computing is under way.
    bool isWorking() const;

    // The settings, as the controls show them; apply() draws from them.
    TextureSource source() const;
    void setSource(const TextureSource &source);
    void setFamily(const FamilySpec &family);
    void setHalfWidth(double degrees);
    void setNet(Net net);
    void setLower(bool lower);
    // The settings with whether the window is shown, as a state file keeps
    // them; setState() sets the controls (the figure is drawn by apply()).
    TextureState state() const;
    void setState(const TextureState &state);

    // The orientation of the grain whose pole of the family lies nearest the
    // unit sample direction y (either end of every normal counts).
    std::optional<EulerAngles> nearestGrain(Vec3 y) const;

    // Writes the figure to `path` (its extension gives the format); a failure
    // is shown in a message box.
    bool saveTo(const QString &path);

public slots:
    // The crystal has changed: its poles follow it, and a new point group or
    // cell makes the density anew.
    void setCrystal(const Crystal &crystal);
    // Draws the figure of the settings, reading and computing what changed.
    void apply();
    void cancel();

signals:
    // The crystal turned on the figure, or a grain's orientation taken.
    void orientationChosen(const EulerAngles &euler);
    // A scan's phase was read: the crystal it gives (applyPhase).
    void crystalChosen(const CrystalInputs &inputs);
    // The window has been shown or hidden (not merely minimised).
    void shownChanged(bool shown);
    // A job has ended: drawn, failed or cancelled.
    void finished();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    friend class TextureCanvas;

    bool english() const;
    void retranslate();
    void showSourceKind();
    void chooseFile();
    // Starts a job for the settings, keeping what of the last result they share.
    void start(bool keepSet);
    void jobDone();
    void updatePoles();
    void updateReadout(std::optional<QPointF> pixel);
    // The sample direction drawn at `pixel` on the figure's hemisphere (the
    // rim's nearest beyond it).
    Vec3 directionAt(QPointF pixel) const;
    void startTurn(QPointF pixel);
    void turnTo(QPointF pixel);
    void endTurn() { turning.reset(); }
    void takeNearestGrain(QPointF pixel);
    void saveAs();
    void copyToClipboard();
    std::optional<FamilySpec> typedFamily(QString *why) const;
    std::optional<std::vector<double>> typedLevels() const;

    Crystal crystal;
    TextureScene figureScene;
    TextureResult result;
    TextureSource drawnSource;   // the source of result.set
    TextureSource pendingSource; // the source of the job under way
    FamilySpec drawnFamily{};    // and of its density
    double drawnHalfWidth = 0;
    QFutureWatcher<TextureResult> watcher;
    struct Turn {
        Vec3 from;
        EulerAngles start;
    };
    std::optional<Turn> turning;

    QRadioButton *generatedButton, *fileButton;
    QLabel *specLabel, *countLabel, *seedLabel, *fileLabel, *phaseLabel, *familyLabel,
        *halfWidthLabel, *levelsLabel, *netLabel, *hemisphereLabel, *displayLabel;
    QLineEdit *specEdit, *familyEdit, *levelsEdit;
    QSpinBox *countBox, *seedBox, *phaseBox;
    QDoubleSpinBox *halfWidthBox;
    QPushButton *fileButtonOpen, *drawButton, *cancelButton;
    QLabel *pathLabel;
    QComboBox *netBox, *hemisphereBox, *displayBox;
    QProgressBar *progress;
    QLabel *messageLabel, *readoutLabel;
    TextureCanvas *canvasWidget;
    QMenu *menu;
    QAction *nearestAction, *copyAction, *saveAction;
    QPointF menuPixel;
};
