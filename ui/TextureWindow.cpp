// SPDX-License-Identifier: MIT
#include "ui/TextureWindow.h"

#include "base/Language.h"
#include "base/Texts.h"
#include "figure/FigureTexts.h"
#include "io/FigureFile.h"
#include "io/ScanFile.h"
#include "model/Rotation.h"
#include "texture/DensityGrid.h"
#include "ui/FamiliesDialog.h"
#include "ui/PoleFigureWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPromise>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <cmath>

namespace
{

// saveTo() passes this fixed size to the export, so a saved figure doesn't depend on how large the
// window happens to be.
constexpr int SavedSize = 1200;
constexpr QSize DefaultSize(980, 640);
// The progress shows only for work that lasts longer than this.
constexpr int ProgressDelay = 300;

// What a job needs, copied: it runs on a thread of its own.
struct Job {
    // Its set, density and grid are shared pointers to const objects, so copying the result copies
    // no data, and the window can go on drawing from them while the job reads them.
    TextureResult last; // what it may keep
    // Asks for the set in `last` to be used again; run() still makes a new one if there is none.
    bool keepSet = false;
    TextureSource source;
    // Parsed by start() before the job begins; empty when the set comes from a file.
    std::vector<TextureComponent> components;
    CrystalInputs crystal;
    FamilySpec family;
    double halfWidth = 5;
    Net net = Net::EqualArea;
    bool lower = false;
    bool scatter = false; // every pole drawn instead of the density
    // Copied so that the loader can word its error without asking the window's thread for the
    // current language.
    Language language = Language::Polish;
};

// Compares exactly, without a tolerance and in order: the same normals in another order count as
// different. That suits its use, which is to tell whether a density was made from the very normals
// the crystal and family give now.
bool sameNormals(const std::vector<Vec3> &a, const std::vector<Vec3> &b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t k = 0; k < a.size(); ++k)
        if (a[k].x != b[k].x || a[k].y != b[k].y || a[k].z != b[k].z)
            return false;
    return true;
}

// The set, its density and the grid, in three steps, each skipped where the
// last result serves; a cancelled job ends between steps with no result.
void run(QPromise<TextureResult> &promise, const Job &job)
{
    // The three steps match the range 0 to 3 of the window's progress bar, which takes these
    // values directly.
    promise.setProgressRange(0, 3);
    // Starts from the last result, so whatever no step replaces is carried over into the new one.
    TextureResult r = job.last;
    r.error.clear();
    // A new set makes the old warning, phase and density meaningless, so all three are dropped
    // along with it.
    if (!job.keepSet || !r.set) {
        r.warning.clear();
        r.phase.reset();
        if (job.source.path.isEmpty()) {
            // The callback lets the generator ask whether the job has been cancelled. Whatever it
            // returns after that is thrown away by the check that follows this step.
            r.set = std::make_shared<const OrientationSet>(
                generateTexture(job.components, job.source.count, job.source.seed,
                                [&promise] { return promise.isCanceled(); }));
        } else {
            QString error;
            std::optional<OrientationScan> scan =
                loadOrientationsIn(job.language, job.source.path, job.source.phase, error);
            // A failed read still adds a result, which carries the error and the old set.
            // jobDone() shows the error and leaves before taking anything else from it, so the
            // previous figure stays.
            if (!scan) {
                r.error = error;
                promise.addResult(r);
                return;
            }
            r.warning = shortScanWarning(job.source.path, *scan).value_or(QString());
            // Finds the description of the phase that the scan was read for. If no entry has that
            // number, r.phase stays empty and the crystal given with the job makes the family.
            for (const ScanPhase &p : scan->phases)
                if (p.number == scan->phase)
                    r.phase = p;
            // The set is moved out of the scan, so this comes after the warning and the phase,
            // which are read from the scan while it is whole.
            r.set = std::make_shared<const OrientationSet>(std::move(scan->set));
        }
        // Without this, equal normals and an equal half-width would let the old set's density pass
        // for the new one's in the test below.
        r.density.reset();
    }
    promise.setProgressValue(1);
    if (promise.isCanceled())
        return;
    // A scan's phase sets the crystal, whose symmetry makes the family.
    CrystalInputs crystal = job.crystal;
    // The phase is applied just when its set was read by this job. For a kept set the window's
    // crystal rules, since it may have been changed after the scan was read.
    if (r.phase && !(job.keepSet && job.last.set))
        applyPhase(*r.phase, crystal);
    const std::vector<Vec3> normals = laueFamilyNormals(crystal, job.family);
    // The density is made again for a new set, other normals or another half-width. A change of
    // net, hemisphere or display alone passes this test by and costs just the projection below.
    // Going from 5° to 7.5° keeps the set but not the density.
    if (!r.density || !sameNormals(normals, r.normals) || r.density->halfWidth() != job.halfWidth) {
        r.density = std::make_shared<const PoleDensity>(*r.set, normals, job.halfWidth);
        r.normals = normals;
    }
    promise.setProgressValue(2);
    if (promise.isCanceled())
        return;
    // The grid belongs to one net and one hemisphere, neither of which is compared with the last
    // result, so it is made anew by each job that gets this far.
    r.grid = std::make_shared<const DensityGrid>(
        densityGrid(*r.density, job.net, job.lower, PrimitiveRadius));
    // Positions of single poles are worked out just for the display that draws them; otherwise the
    // null pointer replaces any scatter left from the last result.
    r.scatter = job.scatter ? std::make_shared<const PoleScatter>(
                                  poleScatter(*r.set, normals, job.net, job.lower, PrimitiveRadius))
                            : nullptr;
    promise.setProgressValue(3);
    // Added last, so a job that stopped at one of the checks has no result, which jobDone() tests
    // for.
    promise.addResult(r);
}

} // namespace

// The figure, painted from the window's scene through a cache; a drag with
// Ctrl turns the crystal, the pointer's place is read out.
class TextureCanvas : public QWidget
{
public:
    explicit TextureCanvas(TextureWindow *owner) : QWidget(owner), window(owner)
    {
        setObjectName(QStringLiteral("textureCanvas"));
        // Without tracking, Qt sends move events only while a button is held, and the readout
        // would not follow a free pointer.
        setMouseTracking(true);
        setMinimumSize(300, 300);
        // Tells Qt not to clear the background first, so the painting has to cover the whole
        // widget.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    // Public because copyToClipboard() paints with the same cache.
    TextureCache cache;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        paintTextureFigure(painter, size(), window->figureScene, window->english(), &cache);
    }
    void mousePressEvent(QMouseEvent *event) override
    {
        // Ctrl matters at the press alone: later moves look at window->turning, so the key may be
        // let go during the drag.
        if (event->button() == Qt::LeftButton && event->modifiers() & Qt::ControlModifier)
            window->startTurn(event->position());
    }
    void mouseMoveEvent(QMouseEvent *event) override
    {
        // The turn comes before the readout, which is brought up to date for the pointer's place
        // whether or not a drag is under way.
        if (window->turning)
            window->turnTo(event->position());
        window->updateReadout(event->position());
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // Also reached after a plain click, where there is no turn to end and the reset does
        // nothing.
        if (event->button() == Qt::LeftButton)
            window->endTurn();
    }
    void leaveEvent(QEvent *) override { window->updateReadout(std::nullopt); }

private:
    TextureWindow *window;
};

// Builds the controls without texts, then lays them out, connects them, and lets retranslate() and
// showSourceKind() fill in the texts and the enabled state. Those two come last because they touch
// widgets made throughout the constructor.
TextureWindow::TextureWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("textureWindow"));
    auto *settings = new QWidget(this);
    settings->setObjectName(QStringLiteral("textureSettings"));
    auto *form = new QFormLayout;
    generatedButton = new QRadioButton(settings);
    generatedButton->setObjectName(QStringLiteral("generatedButton"));
    generatedButton->setChecked(true);
    fileButton = new QRadioButton(settings);
    fileButton->setObjectName(QStringLiteral("fileButton"));
    specLabel = new QLabel(settings);
    specEdit = new QLineEdit(TextureSource{}.spec, settings);
    specEdit->setObjectName(QStringLiteral("specEdit"));
    countLabel = new QLabel(settings);
    countBox = new QSpinBox(settings);
    countBox->setObjectName(QStringLiteral("countBox"));
    countBox->setRange(1, int(MaxTextureCount));
    countBox->setValue(int(TextureSource{}.count));
    countBox->setGroupSeparatorShown(true);
    seedLabel = new QLabel(settings);
    seedBox = new QSpinBox(settings);
    seedBox->setObjectName(QStringLiteral("seedBox"));
    // The upper limit fits an int, which is what a QSpinBox holds.
    seedBox->setRange(0, 999999999);
    seedBox->setValue(1);
    fileLabel = new QLabel(settings);
    pathLabel = new QLabel(settings);
    pathLabel->setObjectName(QStringLiteral("pathLabel"));
    pathLabel->setWordWrap(true);
    fileButtonOpen = new QPushButton(settings);
    fileButtonOpen->setObjectName(QStringLiteral("openScanButton"));
    phaseLabel = new QLabel(settings);
    phaseBox = new QSpinBox(settings);
    phaseBox->setObjectName(QStringLiteral("phaseBox"));
    // 0 is no phase number here: the box shows it as "most indexed", and source() then leaves the
    // phase unset.
    phaseBox->setRange(0, 99);
    familyLabel = new QLabel(settings);
    familyEdit = new QLineEdit(QStringLiteral("1 1 1"), settings);
    familyEdit->setObjectName(QStringLiteral("familyEdit"));
    halfWidthLabel = new QLabel(settings);
    halfWidthBox = new QDoubleSpinBox(settings);
    halfWidthBox->setObjectName(QStringLiteral("halfWidthBox"));
    halfWidthBox->setRange(1, 30);
    halfWidthBox->setDecimals(1);
    halfWidthBox->setValue(5);
    halfWidthBox->setSuffix(QStringLiteral("°"));
    levelsLabel = new QLabel(settings);
    levelsEdit = new QLineEdit(settings);
    levelsEdit->setObjectName(QStringLiteral("levelsEdit"));
    netLabel = new QLabel(settings);
    netBox = new QComboBox(settings);
    netBox->setObjectName(QStringLiteral("netBox"));
    // The two empty entries get their texts in retranslate(). The code goes by index: 0 is
    // equal-area, 1 equal-angle, so the order must agree with setNet(), state() and start().
    netBox->addItems({QString(), QString()}); // Schmidt first: the custom for textures
    hemisphereLabel = new QLabel(settings);
    hemisphereBox = new QComboBox(settings);
    hemisphereBox->setObjectName(QStringLiteral("hemisphereBox"));
    // By index again: 0 is the upper hemisphere, 1 the lower.
    hemisphereBox->addItems({QString(), QString()});
    displayLabel = new QLabel(settings);
    displayBox = new QComboBox(settings);
    displayBox->setObjectName(QStringLiteral("displayBox"));
    // Index 1 is what makes start() ask for the scatter of single poles.
    displayBox->addItems({QString(), QString()});
    displayLabel->setBuddy(displayBox);
    drawButton = new QPushButton(settings);
    drawButton->setObjectName(QStringLiteral("drawButton"));
    drawButton->setDefault(true);
    cancelButton = new QPushButton(settings);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    progress = new QProgressBar(settings);
    progress->setObjectName(QStringLiteral("progress"));
    progress->setRange(0, 3);
    messageLabel = new QLabel(settings);
    messageLabel->setObjectName(QStringLiteral("messageLabel"));
    messageLabel->setWordWrap(true);
    messageLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);

    specLabel->setBuddy(specEdit);
    countLabel->setBuddy(countBox);
    seedLabel->setBuddy(seedBox);
    phaseLabel->setBuddy(phaseBox);
    familyLabel->setBuddy(familyEdit);
    halfWidthLabel->setBuddy(halfWidthBox);
    levelsLabel->setBuddy(levelsEdit);
    netLabel->setBuddy(netBox);
    hemisphereLabel->setBuddy(hemisphereBox);
    form->addRow(generatedButton);
    form->addRow(specLabel, specEdit);
    form->addRow(countLabel, countBox);
    form->addRow(seedLabel, seedBox);
    form->addRow(fileButton);
    auto *fileRow = new QHBoxLayout;
    fileRow->addWidget(pathLabel, 1);
    fileRow->addWidget(fileButtonOpen);
    form->addRow(fileLabel, fileRow);
    form->addRow(phaseLabel, phaseBox);
    form->addRow(familyLabel, familyEdit);
    form->addRow(halfWidthLabel, halfWidthBox);
    form->addRow(levelsLabel, levelsEdit);
    form->addRow(netLabel, netBox);
    form->addRow(hemisphereLabel, hemisphereBox);
    form->addRow(displayLabel, displayBox);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(drawButton);
    buttons->addWidget(cancelButton);
    auto *column = new QVBoxLayout(settings);
    column->addLayout(form);
    column->addLayout(buttons);
    column->addWidget(progress);
    column->addWidget(messageLabel);
    column->addStretch(1);
    settings->setMaximumWidth(380);

    canvasWidget = new TextureCanvas(this);
    readoutLabel = new QLabel(this);
    readoutLabel->setObjectName(QStringLiteral("readoutLabel"));
    auto *right = new QVBoxLayout;
    right->addWidget(canvasWidget, 1);
    right->addWidget(readoutLabel);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(settings);
    layout->addLayout(right, 1);

    menu = new QMenu(this);
    // Runs after the menu has been used, so it reads the place that contextMenuEvent() stored in
    // menuPixel and not the pointer's place at that moment.
    nearestAction = menu->addAction(QString(), this, [this] { takeNearestGrain(menuPixel); });
    nearestAction->setObjectName(QStringLiteral("nearestGrainAction"));
    menu->addSeparator();
    copyAction = menu->addAction(QString(), this, &TextureWindow::copyToClipboard);
    copyAction->setShortcut(QKeySequence::Copy);
    // Added to the window as well as to the menu, so that the shortcut works while the menu is
    // closed; the same goes for saving.
    addAction(copyAction);
    saveAction = menu->addAction(QString(), this, &TextureWindow::saveAs);
    saveAction->setShortcut(QKeySequence::Save);
    addAction(saveAction);

    // One connection serves both radio buttons: they share a parent and exclude each other, so
    // choosing either one toggles this one.
    connect(generatedButton, &QRadioButton::toggled, this, &TextureWindow::showSourceKind);
    connect(fileButtonOpen, &QPushButton::clicked, this, &TextureWindow::chooseFile);
    connect(drawButton, &QPushButton::clicked, this, &TextureWindow::apply);
    connect(cancelButton, &QPushButton::clicked, this, &TextureWindow::cancel);
    connect(familyEdit, &QLineEdit::returnPressed, this, &TextureWindow::apply);
    connect(specEdit, &QLineEdit::returnPressed, this, &TextureWindow::apply);
    connect(levelsEdit, &QLineEdit::returnPressed, this, &TextureWindow::apply);
    // The net and the hemisphere need only the grid anew.
    connect(netBox, &QComboBox::currentIndexChanged, this, [this] {
        if (result.set)
            start(true);
    });
    connect(hemisphereBox, &QComboBox::currentIndexChanged, this, [this] {
        if (result.set)
            start(true);
    });
    connect(displayBox, &QComboBox::currentIndexChanged, this, [this] {
        if (result.set)
            start(true);
    });
    // The watcher lives in the window's thread and reports there, so the job itself never touches
    // a widget.
    connect(&watcher, &QFutureWatcher<TextureResult>::progressValueChanged, progress,
            &QProgressBar::setValue);
    connect(&watcher, &QFutureWatcher<TextureResult>::finished, this, &TextureWindow::jobDone);
    connect(&programLanguage(), &ProgramLanguage::changed, this, &TextureWindow::retranslate);

    progress->hide();
    cancelButton->setEnabled(false);
    resize(DefaultSize);
    retranslate();
    showSourceKind();
}

TextureWindow::~TextureWindow()
{
    // Cancelling only asks the job to stop. The wait keeps the window from going while its job
    // still runs, and lasts until the job comes to its next check.
    watcher.cancel();
    watcher.waitForFinished();
}

bool TextureWindow::english() const
{
    return programLanguage().english();
}

QWidget *TextureWindow::canvas() const
{
    return canvasWidget;
}

TextureLayout TextureWindow::canvasLayout() const
{
    return textureLayout(canvasWidget->size());
}

bool TextureWindow::isWorking() const
{
    return watcher.isRunning();
}

void TextureWindow::retranslate()
{
    setWindowTitle(textureTexts(english()).windowTitle);
    generatedButton->setText(tr("&Generated"));
    specLabel->setText(tr("&Texture:"));
    specEdit->setToolTip(tr("NAME[:WEIGHT[:HALFWIDTH]], … with NAME random, cube, goss, brass, "
                            "copper, s or φ1/Φ/φ2 in degrees"));
    countLabel->setText(tr("&Orientations:"));
    // The spin box groups its digits by its own locale, so it has to be told when the language
    // changes.
    countBox->setLocale(QLocale(english() ? QLocale::English : QLocale::Polish));
    seedLabel->setText(tr("S&eed:"));
    fileButton->setText(tr("From a &file (.ang, .ctf, .csv, .txt)"));
    fileLabel->setText(tr("File:"));
    fileButtonOpen->setText(tr("&Browse…"));
    if (drawnSource.path.isEmpty() && pathLabel->text().isEmpty())
        pathLabel->setText(tr("none"));
    phaseLabel->setText(tr("P&hase:"));
    phaseBox->setSpecialValueText(tr("most indexed"));
    familyLabel->setText(tr("&Planes {hkl}:"));
    halfWidthLabel->setText(tr("Half-&width:"));
    levelsLabel->setText(tr("&Contours (m.r.d.):"));
    levelsEdit->setPlaceholderText(tr("1, 2, 4, 8, … up to the maximum"));
    netLabel->setText(tr("&Net:"));
    netBox->setItemText(0, tr("Schmidt (equal-area)"));
    netBox->setItemText(1, tr("Wulff (equal-angle)"));
    netBox->setToolTip(tr("Schmidt's equal-area net is the custom for textures: equal areas of "
                          "the sphere, equal areas of the figure."));
    hemisphereLabel->setText(tr("Hemi&sphere:"));
    hemisphereBox->setItemText(0, tr("upper"));
    hemisphereBox->setItemText(1, tr("lower"));
    displayLabel->setText(tr("Displ&ay:"));
    displayBox->setItemText(0, tr("the density, m.r.d."));
    displayBox->setItemText(1, tr("every pole"));
    drawButton->setText(tr("&Draw"));
    cancelButton->setText(tr("Cancel"));
    nearestAction->setText(tr("Take the nearest grain's orientation"));
    copyAction->setText(tr("Copy"));
    saveAction->setText(tr("Save as…"));
    canvasWidget->setToolTip(tr("Ctrl+drag turns the crystal, whose poles are drawn over the "
                                "density; right-click takes a grain's orientation."));
    // Puts the general hint, in the new language, in place of a reading worded in the old one.
    updateReadout(std::nullopt);
    canvasWidget->update();
}

void TextureWindow::showSourceKind()
{
    // The fields of the other source are disabled but keep their values, so switching back and
    // forth loses nothing.
    const bool generated = generatedButton->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{specEdit, countBox, seedBox})
        w->setEnabled(generated);
    for (QWidget *w : std::initializer_list<QWidget *>{fileButtonOpen, phaseBox})
        w->setEnabled(!generated);
}

void TextureWindow::chooseFile()
{
    QFileDialog dialog(this, tr("Open orientations"), QDir::homePath(),
                       tr("Orientations (*.ang *.ctf *.csv *.txt);;All files (*)"));
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    // Starts from the present controls, so a phase number already set is applied to the new file
    // too. setSource() then ticks the file button, without which apply() would generate a texture
    // instead of reading.
    TextureSource s = source();
    s.path = dialog.selectedFiles().constFirst();
    setSource(s);
    apply();
}

TextureSource TextureWindow::source() const
{
    TextureSource s;
    s.spec = specEdit->text().trimmed();
    s.count = std::size_t(countBox->value());
    s.seed = std::uint64_t(seedBox->value());
    // An empty path is what marks a generated set everywhere in this class, so the path and the
    // phase are filled in only while the file button is checked.
    if (fileButton->isChecked()) {
        // The full path is kept as a property because the label's text is just the file name.
        s.path = pathLabel->property("path").toString();
        if (phaseBox->value() > 0)
            s.phase = phaseBox->value();
    }
    return s;
}

void TextureWindow::setSource(const TextureSource &s)
{
    specEdit->setText(s.spec);
    countBox->setValue(int(s.count));
    seedBox->setValue(int(s.seed));
    (s.path.isEmpty() ? generatedButton : fileButton)->setChecked(true);
    // An empty path leaves the label and its property alone, so a file chosen earlier is there
    // again when the user goes back to the file button.
    if (!s.path.isEmpty()) {
        pathLabel->setProperty("path", s.path);
        pathLabel->setText(QFileInfo(s.path).fileName());
        pathLabel->setToolTip(QDir::toNativeSeparators(s.path));
    }
    phaseBox->setValue(s.phase.value_or(0));
}

void TextureWindow::setFamily(const FamilySpec &family)
{
    familyEdit->setText(indicesText(family.indices, family.four, ' ', ' ').trimmed());
}

void TextureWindow::setHalfWidth(double degrees)
{
    halfWidthBox->setValue(degrees);
}

void TextureWindow::setNet(Net net)
{
    // If a set is drawn and the index really changes, the box's signal starts a job at once,
    // without apply().
    netBox->setCurrentIndex(net == Net::EqualArea ? 0 : 1);
}

void TextureWindow::setLower(bool lower)
{
    hemisphereBox->setCurrentIndex(lower ? 1 : 0);
}

TextureState TextureWindow::state() const
{
    TextureState t;
    t.source = source();
    // A state can always be made: unreadable indices become 1 1 1 and unreadable contours an empty
    // list, the same as an empty field.
    t.family = typedIndices(familyEdit->text()).value_or(std::vector<int>{1, 1, 1});
    t.halfWidth = halfWidthBox->value();
    t.contours = typedLevels().value_or(std::vector<double>{});
    t.net = netBox->currentIndex() == 0 ? Net::EqualArea : Net::EqualAngle;
    t.lower = hemisphereBox->currentIndex() == 1;
    t.shown = isVisible();
    return t;
}

void TextureWindow::setState(const TextureState &t)
{
    setSource(t.source);
    QStringList indices;
    for (const int n : t.family)
        indices << QString::number(n);
    familyEdit->setText(indices.join(QLatin1Char(' ')));
    halfWidthBox->setValue(t.halfWidth);
    // The levels are joined by commas, which typedLevels() reads as separators. QString::number
    // writes a decimal point whatever the language, so 1.5 comes back as 1.5.
    QStringList levels;
    for (const double level : t.contours)
        levels << QString::number(level);
    levelsEdit->setText(levels.join(QStringLiteral(", ")));
    // Without a set drawn, the net's and the hemisphere's boxes start no job.
    setNet(t.net);
    setLower(t.lower);
}

std::optional<FamilySpec> TextureWindow::typedFamily(QString *why) const
{
    const std::optional<std::vector<int>> indices = typedIndices(familyEdit->text());
    // This start value is the problem reported when the text gives no list of indices, since
    // familyFromIndices() is then not called to set another.
    FamilyProblem problem = FamilyProblem::Count;
    std::optional<FamilySpec> family =
        indices ? familyFromIndices(PoleKind::Plane, *indices, crystal.inputs.cell, problem)
                : std::nullopt;
    // `why` may be null; it is written only on failure, so a caller's text stays as it was when
    // the family is good.
    if (!family && why)
        *why = problemText(problem, PoleKind::Plane, indices.value_or(std::vector<int>{}));
    return family;
}

// An empty field gives an empty list, which is valid; nullopt means the text was refused.
std::optional<std::vector<double>> TextureWindow::typedLevels() const
{
    std::vector<double> levels;
    QString text = levelsEdit->text();
    // Commas and semicolons both become spaces, so "1; 2, 4" gives 1, 2, 4. A decimal comma is
    // therefore not understood: "1,5" gives the two levels 1 and 5.
    text.replace(QLatin1Char(';'), QLatin1Char(' ')).replace(QLatin1Char(','), QLatin1Char(' '));
    for (const QString &part : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        bool ok = false;
        const double value = part.toDouble(&ok);
        // Each level must exceed the one before: "1, 2, 2" is refused at the third number. The
        // limits 0.01 and 1000 are themselves allowed, and a 21st number fails because 20 are
        // already held.
        if (!ok || value < 0.01 || value > 1000 || (!levels.empty() && value <= levels.back()) ||
            levels.size() >= 20)
            return std::nullopt;
        levels.push_back(value);
    }
    return levels;
}

// Checks the family, the contours and the source in turn, and stops at the first bad one with a
// message. Nothing the figure depends on is changed until all of them have passed.
void TextureWindow::apply()
{
    QString why;
    const std::optional<FamilySpec> family = typedFamily(&why);
    if (!family) {
        messageLabel->setText(why);
        return;
    }
    const std::optional<std::vector<double>> levels = typedLevels();
    if (!levels) {
        messageLabel->setText(tr("The contours are rising numbers of m.r.d. from 0.01 to 1000, "
                                 "at most 20, e.g. 1, 2, 4, 8."));
        return;
    }
    const TextureSource s = source();
    // This has to come before the next test, where an empty path would be taken for a generated
    // texture.
    if (fileButton->isChecked() && s.path.isEmpty()) {
        messageLabel->setText(tr("Choose a file of orientations."));
        return;
    }
    if (s.path.isEmpty()) {
        std::string error;
        // Parsed here for the sake of the error message; start() parses the text again for the
        // components.
        if (!parseTexture(s.spec.toStdString(), error)) {
            messageLabel->setText(tr("The texture: %1.").arg(QString::fromStdString(error)));
            return;
        }
    }
    messageLabel->clear();
    figureScene.levels = *levels;
    drawnFamily = *family;
    drawnHalfWidth = halfWidthBox->value();
    // With the same source as the drawn set's, the set is kept, so drawing the same file again
    // with another family or half-width does not read it anew.
    start(s == drawnSource && result.set != nullptr);
}

void TextureWindow::start(bool keepSet)
{
    // One job at a time: the running one is cancelled and waited for before the watcher is given
    // another.
    if (watcher.isRunning()) {
        watcher.cancel();
        watcher.waitForFinished();
    }
    Job job;
    job.last = result;
    job.keepSet = keepSet;
    // A kept set goes with the source it was made from, not with what the controls say now, which
    // may have been edited since without pressing Draw.
    job.source = keepSet ? drawnSource : source();
    if (job.source.path.isEmpty()) {
        std::string error;
        job.components = parseTexture(job.source.spec.toStdString(), error)
                             .value_or(std::vector<TextureComponent>{});
    }
    job.crystal = crystal.inputs;
    // The family and the half-width are those apply() accepted last, so changing the net does not
    // draw a half-typed family. The net, hemisphere and display come straight from their boxes,
    // which start jobs of their own.
    job.family = drawnFamily;
    job.halfWidth = drawnHalfWidth;
    job.net = netBox->currentIndex() == 0 ? Net::EqualArea : Net::EqualAngle;
    job.lower = hemisphereBox->currentIndex() == 1;
    job.scatter = displayBox->currentIndex() == 1;
    job.language = programLanguage().language();
    drawButton->setEnabled(false);
    cancelButton->setEnabled(true);
    progress->setValue(0);
    // The bar is the timer's context object, so the call is dropped if the bar is destroyed first.
    // A job that is done within the delay never shows it.
    QTimer::singleShot(ProgressDelay, progress, [this] {
        if (watcher.isRunning())
            progress->show();
    });
    // Becomes drawnSource only when the job succeeds; after a failure or a cancel, drawnSource
    // still describes the set that is kept.
    pendingSource = job.source;
    // The job is captured by value, so later changes to the window's fields can't reach the
    // running thread.
    watcher.setFuture(
        QtConcurrent::run([job](QPromise<TextureResult> &promise) { run(promise, job); }));
}

void TextureWindow::cancel()
{
    // Does not wait: the buttons and the message are put right by jobDone() once the job has
    // really ended.
    watcher.cancel();
}

void TextureWindow::jobDone()
{
    drawButton->setEnabled(true);
    cancelButton->setEnabled(false);
    progress->hide();
    const QFuture<TextureResult> future = watcher.future();
    // Tested before result() is called, which needs a result to be there.
    if (future.isCanceled() || future.resultCount() == 0) {
        messageLabel->setText(tr("Cancelled: the figure is as it was."));
        emit finished();
        return;
    }
    TextureResult done = future.result();
    if (!done.error.isEmpty()) {
        messageLabel->setText(done.error);
        emit finished();
        return;
    }
    messageLabel->setText(done.warning);
    // A kept set is the same object, so comparing the pointers tells whether it is new. This must
    // precede the move below, after which `result` holds the new set as well.
    const bool newSet = done.set != result.set;
    result = std::move(done);
    drawnSource = pendingSource;
    // Announced just for a newly read set whose phase has a cell. Otherwise a mere change of net
    // would bring the scan's crystal back over one chosen since.
    if (newSet && result.phase && result.phase->cell) {
        CrystalInputs inputs = crystal.inputs;
        applyPhase(*result.phase, inputs);
        // `result` is already in place, so a listener that answers at once with setCrystal() has
        // its crystal compared with the new normals, not the old.
        emit crystalChosen(inputs);
    }
    figureScene.grid = result.grid;
    figureScene.scatter = result.scatter;
    figureScene.family = familySpecText(drawnFamily);
    figureScene.count = result.set->size();
    figureScene.halfWidth = drawnHalfWidth;
    // Comes after the new grid, whose net and hemisphere decide where the poles are drawn.
    updatePoles();
    updateReadout(std::nullopt);
    // Listeners hear of this job before the test below may start another, which will end with a
    // finished() of its own.
    emit finished();
    // The crystal changed while the job ran: the density follows its symmetry.
    if (!sameNormals(laueFamilyNormals(crystal.inputs, drawnFamily), result.normals))
        start(true);
}

void TextureWindow::setCrystal(const Crystal &next)
{
    // Turning the crystal moves its poles but not the family's normals, so a drag costs no new
    // density. While a job runs nothing is started here; jobDone() makes the same comparison at
    // its end.
    crystal = next;
    updatePoles();
    // The density's normals follow the crystal's point group and cell.
    if (result.density && !watcher.isRunning() &&
        !sameNormals(laueFamilyNormals(crystal.inputs, drawnFamily), result.normals))
        start(true);
}

void TextureWindow::updatePoles()
{
    figureScene.crystalPoles.clear();
    // Without a grid there is no net or hemisphere to project on, so the list just stays empty.
    if (figureScene.grid) {
        const Matrix3 g = matrixFromEuler(crystal.inputs.euler);
        const bool lower = figureScene.grid->lower;
        for (const Vec3 h : laueFamilyNormals(crystal.inputs, drawnFamily)) {
            // g takes sample directions to the crystal's axes, so its transpose brings a crystal
            // normal into the sample, where the figure is drawn.
            const Vec3 p = transposed(g) * h;
            // The equator's poles, within a rounding, on either hemisphere.
            if (isUpper(lower ? -p : p))
                figureScene.crystalPoles.push_back(
                    projectDirection(figureScene.grid->net, p, PrimitiveRadius));
        }
    }
    canvasWidget->update();
}

Vec3 TextureWindow::directionAt(QPointF pixel) const
{
    // Before the first figure, the net is taken as equal-area and the hemisphere as the upper one.
    const Net net = figureScene.grid ? figureScene.grid->net : Net::EqualArea;
    Point2 p = canvasLayout().toFigure(pixel);
    const double r = std::hypot(p.x, p.y);
    // Beyond the rim the point is drawn back along its radius: with a radius R, (2R, 0) becomes
    // (R, 0). A drag can thus leave the circle and still turn the crystal.
    if (r > PrimitiveRadius)
        p = {p.x * PrimitiveRadius / r, p.y * PrimitiveRadius / r};
    const Vec3 v = unprojectUpper(net, p, PrimitiveRadius).value_or(Vec3{0, 0, 1});
    // The inverse projection gives the upper hemisphere, so on a lower figure z changes its sign.
    return figureScene.grid && figureScene.grid->lower ? Vec3{v.x, v.y, -v.z} : v;
}

void TextureWindow::updateReadout(std::optional<QPointF> pixel)
{
    if (!pixel || !figureScene.grid) {
        readoutLabel->setText(figureScene.grid ? tr("Point at the figure to read its density.")
                                               : tr("Choose a texture and press Draw."));
        return;
    }
    const Point2 p = canvasLayout().toFigure(*pixel);
    // Outside the circle nothing is read out. The test is needed here because directionAt() would
    // answer with the rim's direction.
    if (std::hypot(p.x, p.y) > PrimitiveRadius) {
        readoutLabel->clear();
        return;
    }
    const Vec3 v = directionAt(*pixel);
    // Undoes the change of sign, so the angle is measured from the figure's centre on both
    // hemispheres: there a lower figure has v = (0, 0, -1) and shown = (0, 0, 1).
    const Vec3 shown = figureScene.grid->lower ? Vec3{v.x, v.y, -v.z} : v;
    readoutLabel->setText(tr("θ = %1°, azimuth = %2: %3 m.r.d.")
                              .arg(decimalText(polarAngle(shown), 1), azimuthText(shown),
                                   decimalText(figureScene.grid->at(p), 2)));
}

void TextureWindow::startTurn(QPointF pixel)
{
    // Keeps the direction under the pointer and the orientation at the press, from which the whole
    // drag is reckoned.
    turning = Turn{directionAt(pixel), crystal.inputs.euler};
}

void TextureWindow::turnTo(QPointF pixel)
{
    // The turn goes from the press to the present place and is applied to the starting
    // orientation, so rounding does not add up over many moves. The window's own crystal is left
    // alone: its poles move when setCrystal() brings the new one. `turning` must hold a value,
    // which the canvas checks before the call.
    if (const std::optional<Matrix3> turn = shortestTurn(turning->from, directionAt(pixel)))
        emit orientationChosen(turnedEuler(turning->start, *turn));
}

// Goes through the whole set for the largest cosine between y and a pole. Of equal cosines the
// first wins: with 0.2, 0.95 and 0.95 for three grains, the second is taken.
std::optional<EulerAngles> TextureWindow::nearestGrain(Vec3 y) const
{
    if (!result.set || result.set->size() == 0)
        return std::nullopt;
    // Lower than any cosine, so the first pole compared always replaces it.
    double best = -2;
    std::size_t grain = 0;
    for (std::size_t k = 0; k < result.set->size(); ++k) {
        const Matrix3 g = matrixFromQuaternion(result.set->quaternion(k));
        // y . g^T h = (g y) . h
        const Vec3 gy = g * y;
        // y is turned into the crystal once for each grain, which saves turning every normal into
        // the sample.
        for (const Vec3 &h : result.normals) {
            const double c = gy.x * h.x + gy.y * h.y + gy.z * h.z;
            if (c > best) {
                best = c;
                grain = k;
            }
        }
    }
    return eulerFromQuaternion(result.set->quaternion(grain));
}

void TextureWindow::takeNearestGrain(QPointF pixel)
{
    // A place beyond the rim counts as the rim's nearest direction, and with no set nothing is
    // emitted.
    if (const std::optional<EulerAngles> euler = nearestGrain(directionAt(pixel)))
        emit orientationChosen(*euler);
}

void TextureWindow::contextMenuEvent(QContextMenuEvent *event)
{
    // The event gives its place in the window's coordinates, while the figure's layout works in
    // the canvas's.
    menuPixel = canvasWidget->mapFrom(this, event->pos());
    // The menu can also open beside the canvas, where no grain can be pointed at; copying and
    // saving stay available.
    nearestAction->setEnabled(result.set != nullptr &&
                              canvasWidget->rect().contains(menuPixel.toPoint()));
    // popup() returns at once, before an item is chosen, which is why the place is kept in a
    // member.
    menu->popup(event->globalPos());
}

bool TextureWindow::saveTo(const QString &path)
{
    QString error;
    if (exportTextureFigure(path, SavedSize, figureScene, english(), &error,
                            programLanguage().language()))
        return true;
    showSaveFailure(this, error);
    return false;
}

void TextureWindow::saveAs()
{
    const FigureTexts &t = figureTexts(english());
    QFileDialog dialog(this, t.saveTitle, QDir::home().filePath(tr("texture.png")), t.fileTypes);
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Gives a name typed without an extension one, since the extension decides the format.
    dialog.setDefaultSuffix(QStringLiteral("png"));
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        saveTo(dialog.selectedFiles().constFirst());
}

void TextureWindow::copyToClipboard()
{
    const qreal ratio = canvasWidget->devicePixelRatioF();
    // Sized in device pixels: a canvas of 500 by 400 at a ratio of 2 gives an image of 1000 by
    // 800. With the ratio set on the image, the painting below still works in the canvas's own
    // size.
    QImage image(canvasWidget->size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    paintTextureFigure(painter, canvasWidget->size(), figureScene, english(), &canvasWidget->cache);
    // The painter must let go of the image before it is handed to the clipboard.
    painter.end();
    QGuiApplication::clipboard()->setImage(image);
}

void TextureWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous events come from the window system, for example when a minimised window is
    // restored, and don't count as the program showing the window.
    if (!event->spontaneous())
        emit shownChanged(true);
}

void TextureWindow::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous() && !isMinimized())
        emit shownChanged(false);
}
