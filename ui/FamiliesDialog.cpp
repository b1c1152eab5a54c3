// SPDX-License-Identifier: MIT
#include "ui/FamiliesDialog.h"

#include "base/Font.h"
#include "base/Texts.h"
#include "figure/FigurePainter.h"
#include "figure/FigureTexts.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <string_view>
#include <utility>

namespace
{

// Edits the pole figure's families without owning them. setCrystal stores a copy of the crystal,
// showGroup and showFamilies fill the widgets from it, and the user's actions build a changed list
// or pick a group and emit it. Those actions leave the copy as it is, so a change counts as made
// once the owner calls setCrystal with the result. Typed indices pass through typedIndices,
// familyFromIndices and listedAs before addFamilies emits. Row 0 of the list is the designed
// family and row k + 1 is added family k, an offset that filling, ticking, removing and offering
// multiples share.
constexpr QSize DefaultSize(420, 460);
constexpr int SwatchSide = 12; // the swatch of a family's colour and marker, in pixels

QString symbolText(PointGroup group)
{
    return utf8(pointGroupSymbol(group));
}

// `formula` for a line that wraps: never broken after a slash ("6/mmm") or
// around an equals sign ("γ = 120°").
QString unbroken(QString formula)
{
    // U+2060 is a word joiner, which has no width and forbids a break after the slash; U+00A0 is a
    // no-break space. An equals sign matches only with a plain space on either side.
    return formula.replace(QLatin1Char('/'), QStringLiteral("/\u2060"))
        .replace(QStringLiteral(" = "), QStringLiteral("\u00a0=\u00a0"));
}

// The family of `families` with the kind and three-index indices of `family`, or nullptr.
const FamilySpec *listedAs(const std::vector<FamilySpec> &families, const FamilySpec &family)
{
    // The shown and labelled flags are left out of the comparison, so a hidden family still counts
    // as listed and is not added twice.
    const auto same = [&family](const FamilySpec &f) {
        return f.kind == family.kind && f.indices == family.indices;
    };
    const auto found = std::find_if(families.begin(), families.end(), same);
    // The pointer leads into the caller's vector, so it must not be used after that vector
    // changes.
    return found == families.end() ? nullptr : &*found;
}

// A swatch of a family's colour in its marker's shape, for `ratio` device pixels per pixel.
QIcon swatch(PoleMarker marker, const QColor &colour, qreal ratio)
{
    // The pixmap is sized in device pixels and then told its ratio, so that drawing stays in
    // logical ones: at ratio 2 it is 24 by 24 device pixels, while the painter's coordinates still
    // run from 0 to 12.
    QPixmap pixmap(QSize(SwatchSide, SwatchSide) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    // A new pixmap's pixels are uninitialised, so they are cleared before the marker is drawn.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    drawPoleMarker(painter, marker, QPointF(SwatchSide / 2.0, SwatchSide / 2.0), 0.34 * SwatchSide,
                   Qt::NoPen, colour);
    return QIcon(pixmap);
}

// "a cubic cell", as the point groups' needs name it.
QString latticeCell(LatticeSystem lattice)
{
    switch (lattice) {
    case LatticeSystem::Triclinic:
        return FamiliesDialog::tr("a triclinic cell");
    case LatticeSystem::Monoclinic:
        return FamiliesDialog::tr("a monoclinic cell");
    case LatticeSystem::Orthorhombic:
        return FamiliesDialog::tr("an orthorhombic cell");
    case LatticeSystem::Tetragonal:
        return FamiliesDialog::tr("a tetragonal cell");
    case LatticeSystem::Rhombohedral:
        return FamiliesDialog::tr("a rhombohedral cell");
    case LatticeSystem::Hexagonal:
        return FamiliesDialog::tr("a hexagonal cell");
    case LatticeSystem::Cubic:
        // Leaves the switch for the return below, which also gives the function a value on every
        // path.
        break;
    }
    return FamiliesDialog::tr("a cubic cell");
}

// "m-3m needs a cubic cell: a = b = c, α = β = γ = 90°".
QString neededCell(PointGroup group)
{
    QStringList cells;
    // A group may fit more than one lattice, so each is listed with its condition and the
    // alternatives are joined by "; or ".
    for (LatticeSystem lattice : neededLattices(group))
        cells << QStringLiteral("%1: %2").arg(latticeCell(lattice),
                                              unbroken(utf8(latticeCondition(lattice))));
    return FamiliesDialog::tr("%1 needs %2")
        .arg(unbroken(symbolText(group)), cells.join(FamiliesDialog::tr("; or ")));
}

QLabel *messageLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    // As plain text, a character such as < in a message is shown and not read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

// Empty or blank text gives an empty list, not nullopt, and the number of values is not checked
// here. One bad part refuses the whole text: "1 x 0" gives nothing, not 1 0.
std::optional<std::vector<int>> typedIndices(const QString &typed)
{
    // With Unicode properties \s also matches the no-break space and its kin, which pasted text
    // may hold. The number pattern spells out [0-9] and so still takes ASCII digits only.
    static const QRegularExpression separators(QStringLiteral("[\\s,]+"),
                                               QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression number(QStringLiteral("^[+-]?[0-9]+$"));
    QString plain = typed;
    // U+2212 is the typographic minus. The number pattern below accepts only the ASCII sign, so it
    // is replaced before splitting.
    plain.replace(QChar(0x2212), QLatin1Char('-'));
    std::vector<int> values;
    for (const QString &part : plain.split(separators, Qt::SkipEmptyParts)) {
        if (!number.match(part).hasMatch())
            return std::nullopt;
        bool ok = false;
        const int value = part.toInt(&ok);
        // A number too long for an int lies outside the indices' range all the same.
        const int beyond = part.startsWith(QLatin1Char('-')) ? -MaxIndex - 1 : MaxIndex + 1;
        // The pattern has matched already, so toInt fails here only on overflow. Thus 99999999999
        // becomes MaxIndex + 1 and can be refused for its range, not as something that is no
        // number.
        values.push_back(ok ? value : beyond);
    }
    return values;
}

QString problemText(FamilyProblem problem, PoleKind kind, const std::vector<int> &indices)
{
    switch (problem) {
    case FamilyProblem::Count:
        return FamiliesDialog::tr("Give three or four whole numbers separated by spaces or "
                                  "commas, e.g. 1 1 0 or 1 0 −1 2.");
    case FamilyProblem::Range:
        return FamiliesDialog::tr("Each index must lie between %1 and %2.")
            .arg(decimalText(-MaxIndex, 0), decimalText(MaxIndex, 0));
    case FamilyProblem::Zero:
        return FamiliesDialog::tr("The indices must not all be zero.");
    // Reads the first two indices unchecked, so this problem must come with at least two of them.
    // For 1 1 0 2 the text asks for −(1 + 1) = −2 in third place.
    case FamilyProblem::ThirdIndex: {
        const QString third = decimalText(-(indices[0] + indices[1]), 0);
        return kind == PoleKind::Plane
                   ? FamiliesDialog::tr(
                         "In (h k i l) the third index must be i = −(h + k), here %1.")
                         .arg(third)
                   : FamiliesDialog::tr(
                         "In [U V T W] the third index must be T = −(U + V), here %1.")
                         .arg(third);
    }
    case FamilyProblem::NotHexagonal:
        return FamiliesDialog::tr("Four indices need a cell in hexagonal axes: %1.")
            .arg(unbroken(utf8(latticeCondition(LatticeSystem::Hexagonal))));
    case FamilyProblem::None:
        break;
    }
    // Reached for None: with nothing refused, the message is empty.
    return {};
}

// The crystal starts as the one computed from default inputs, because retranslate at the end
// already fills the group and the list from it, before setCrystal is first called. That call also
// needs every widget to exist, so it must stay after their creation.
FamiliesDialog::FamiliesDialog(QWidget *parent) : QDialog(parent), crystal(computeCrystal({}))
{
    setObjectName(QStringLiteral("familiesDialog"));
    setFont(programFont(12));

    // Made in the order Tab visits them.
    groupLabel = new QLabel(this);
    groupCombo = new QComboBox(this);
    groupCombo->setObjectName(QStringLiteral("groupCombo"));
    groupCombo->addItem(QString()); // the cell's lattice, named by retranslate
    // The lattice entry comes first, so PointGroups[i] is entry i + 1. chooseGroup and showGroup
    // both count on this shift.
    for (PointGroup group : PointGroups)
        groupCombo->addItem(symbolText(group));
    groupCombo->setMaxVisibleItems(12);
    groupLabel->setBuddy(groupCombo);
    groupMessage = messageLabel(this, "groupMessage");

    familiesLabel = new QLabel(this);
    familyList = new QTreeWidget(this);
    familyList->setObjectName(QStringLiteral("familyList"));
    familyList->setColumnCount(4);
    familyList->setRootIsDecorated(false);
    familyList->setUniformRowHeights(true);
    familyList->setAllColumnsShowFocus(true);
    familyList->setSelectionMode(QAbstractItemView::SingleSelection);
    familyList->setIconSize(QSize(SwatchSide, SwatchSide));
    // Otherwise the last column would stretch as well and compete with the first, which is meant
    // to take the width that the others leave.
    familyList->header()->setStretchLastSection(false);
    familyList->header()->setSectionsMovable(false);
    familyList->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    familyList->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    familyList->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    familyList->header()->setSectionResizeMode(3, QHeaderView::ResizeToContents);
    familiesLabel->setBuddy(familyList);
    auto *removeAction = new QAction(familyList);
    removeAction->setShortcut(QKeySequence::Delete);
    // Delete removes a family only while the list itself has the focus, so in the indices field
    // the key still deletes text.
    removeAction->setShortcutContext(Qt::WidgetShortcut);
    familyList->addAction(removeAction);
    removeButton = new QPushButton(this);
    removeButton->setObjectName(QStringLiteral("removeButton"));
    presetButton = new QPushButton(this);
    presetButton->setObjectName(QStringLiteral("presetButton"));
    multipleButton = new QPushButton(this);
    multipleButton->setObjectName(QStringLiteral("multipleButton"));

    addBox = new QGroupBox(this);
    indicesLabel = new QLabel(addBox);
    indicesEdit = new QLineEdit(addBox);
    indicesEdit->setObjectName(QStringLiteral("indicesEdit"));
    indicesLabel->setBuddy(indicesEdit);
    addButton = new QPushButton(addBox);
    addButton->setObjectName(QStringLiteral("addButton"));
    addButton->setDefault(true); // Enter adds
    planeButton = new QRadioButton(addBox);
    planeButton->setObjectName(QStringLiteral("planeButton"));
    // Radio buttons with the same parent exclude each other. One checked from the start therefore
    // keeps exactly one kind chosen, and addTyped needs to ask only one of the two.
    planeButton->setChecked(true);
    directionButton = new QRadioButton(addBox);
    directionButton->setObjectName(QStringLiteral("directionButton"));
    addMessage = messageLabel(addBox, "addMessage");

    showDirectionBox = new QCheckBox(this);
    showDirectionBox->setObjectName(QStringLiteral("showDirectionBox"));
    closeButton = new QPushButton(this);
    closeButton->setObjectName(QStringLiteral("closeButton"));

    auto *layout = new QVBoxLayout(this);
    auto *groupRow = new QHBoxLayout;
    groupRow->addWidget(groupLabel);
    groupRow->addWidget(groupCombo, 1);
    layout->addLayout(groupRow);
    layout->addWidget(groupMessage);
    layout->addWidget(familiesLabel);
    layout->addWidget(familyList, 1);
    auto *listButtons = new QHBoxLayout;
    listButtons->addWidget(removeButton);
    listButtons->addWidget(multipleButton);
    listButtons->addStretch(1);
    listButtons->addWidget(presetButton);
    layout->addLayout(listButtons);
    auto *addLayout = new QGridLayout(addBox);
    addLayout->addWidget(indicesLabel, 0, 0);
    addLayout->addWidget(indicesEdit, 0, 1);
    addLayout->addWidget(addButton, 0, 2);
    auto *kinds = new QHBoxLayout;
    kinds->addWidget(planeButton);
    kinds->addWidget(directionButton);
    kinds->addStretch(1);
    addLayout->addLayout(kinds, 1, 1, 1, 2);
    addLayout->addWidget(addMessage, 2, 0, 1, 3);
    addLayout->setColumnStretch(1, 1);
    layout->addWidget(addBox);
    auto *bottomRow = new QHBoxLayout;
    bottomRow->addWidget(showDirectionBox);
    bottomRow->addStretch(1);
    bottomRow->addWidget(closeButton, 0, Qt::AlignBottom);
    layout->addLayout(bottomRow);

    // activated comes from the user's choice and not from setCurrentIndex, so showGroup can move
    // the box without calling chooseGroup.
    connect(groupCombo, &QComboBox::activated, this, &FamiliesDialog::chooseGroup);
    connect(familyList, &QTreeWidget::itemChanged, this, &FamiliesDialog::shownTicked);
    connect(familyList, &QTreeWidget::itemSelectionChanged, this,
            &FamiliesDialog::updateRemoveButton);
    connect(removeAction, &QAction::triggered, this, &FamiliesDialog::removeSelected);
    connect(removeButton, &QPushButton::clicked, this, &FamiliesDialog::removeSelected);
    connect(presetButton, &QPushButton::clicked, this, &FamiliesDialog::addStandardFamilies);
    connect(multipleButton, &QPushButton::clicked, this, &FamiliesDialog::addMultiple);
    connect(addButton, &QPushButton::clicked, this, &FamiliesDialog::addTyped);
    // clicked is not emitted by setChecked, which is what lets setShowDirection change the box
    // silently; toggled would report that change too.
    connect(showDirectionBox, &QCheckBox::clicked, this, &FamiliesDialog::showDirectionChanged);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);

    retranslate();
    // boundedTo takes the smaller width and the smaller height: with 400 pixels of height
    // available, the window opens at 420 by 400.
    resize(DefaultSize.boundedTo(screen()->availableSize()));
}

void FamiliesDialog::retranslate()
{
    setWindowTitle(tr("Families and symmetry"));
    groupLabel->setText(tr("Point &group:"));
    familiesLabel->setText(tr("&Families:"));
    familyList->setAccessibleName(tr("Families"));
    familyList->setHeaderLabels({tr("Family"), tr("Members"), tr("Labels"), tr("Reflections")});
    removeButton->setText(tr("&Remove"));
    multipleButton->setToolTip(
        tr("Add the first multiple of the selected absent family that the space group lets "
           "diffract"));
    presetButton->setText(tr("&Standard projection"));
    presetButton->setToolTip(tr("Add the standard families of the cell's lattice"));
    addBox->setTitle(tr("Add a family"));
    indicesLabel->setText(tr("&Indices:"));
    indicesEdit->setPlaceholderText(tr("e.g. 1 1 0 or 1 0 −1 2"));
    planeButton->setText(tr("&Plane {h k l}"));
    directionButton->setText(tr("&Direction <u v w>"));
    addButton->setText(tr("&Add"));
    showDirectionBox->setText(
        tr("S&how the direction of a selected plane\nand the plane of a selected direction"));
    closeButton->setText(tr("&Close"));
    addMessage->setText(addProblem ? addProblem() : QString());
    // The group entry, its message and the list's rows hold translated words built from the
    // crystal, so they are made again and not merely relabelled.
    showGroup();
    showFamilies();
}

void FamiliesDialog::changeEvent(QEvent *event)
{
    // Qt sends this event when a translator is installed or removed.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void FamiliesDialog::setCrystal(const Crystal &given)
{
    // Stored first, since both calls below read the member and not the argument.
    crystal = given;
    showGroup();
    showFamilies();
}

void FamiliesDialog::setShowDirection(bool shown)
{
    showDirectionBox->setChecked(shown);
}

void FamiliesDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    indicesEdit->setFocus(Qt::OtherFocusReason);
}

void FamiliesDialog::chooseGroup(int entry)
{
    // Entry 0 stands for no group of the user's own; entry 3, for example, is PointGroups[2].
    const std::optional<PointGroup> group =
        entry > 0 ? std::optional(PointGroups[std::size_t(entry - 1)]) : std::nullopt;
    // A group that does not fit is remembered, not emitted, so that showGroup can say which cell
    // it needs. Any other choice, entry 0 included, clears the earlier refusal.
    if (group && !fits(*group, crystal.inputs.cell))
        refused = group;
    else
        refused.reset();
    showGroup(); // the group in force until the owner tells another
    // A file's crystal keeps its group when that group is chosen again.
    if (!refused && !(crystal.inputs.material && group == crystal.inputs.pointGroup))
        emit pointGroupChosen(group);
}

void FamiliesDialog::showGroup()
{
    const CrystalInputs &in = crystal.inputs;
    // The first entry names the holohedry of the present cell, so its text is set anew whenever
    // the crystal or the language changes.
    groupCombo->setItemText(
        0, tr("the cell's lattice: %1").arg(symbolText(holohedry(latticeSystem(in.cell)))));
    const auto place = [](PointGroup group) {
        return int(std::find(PointGroups.begin(), PointGroups.end(), group) - PointGroups.begin());
    };
    groupCombo->setCurrentIndex(in.pointGroup ? place(*in.pointGroup) + 1 : 0);
    // The messages are ranked: a file's crystal comes first, then a chosen group that differs from
    // the one in use, and a refused choice shows only when neither applies.
    if (in.material)
        groupMessage->setText(
            tr("The space group %1 gives %2 in the file's axes; another group leaves the "
               "file's crystal for the nearest typed cell.")
                .arg(unbroken(utf8(in.material->spaceGroup.symbol)),
                     unbroken(utf8(orientedPointGroup(in.material->spaceGroup.symbol)))));
    else if (in.pointGroup && crystal.group != *in.pointGroup)
        groupMessage->setText(
            tr("%1; the families use %2, the group of the cell's lattice")
                .arg(neededCell(*in.pointGroup), unbroken(symbolText(crystal.group))));
    else
        groupMessage->setText(refused ? neededCell(*refused) : QString());
}

void FamiliesDialog::showFamilies()
{
    // Setting texts and ticks makes the list emit itemChanged, which would run shownTicked on
    // half-filled rows. The blocker also silences the selection signal when a selected row is
    // deleted, which is why updateRemoveButton is called by hand at the end.
    const QSignalBlocker blocker(familyList);
    const std::vector<FamilySpec> &families = crystal.inputs.families;
    const int rows = int(families.size()) + 1; // the designed family first
    // Rows are reused and only the surplus goes, so the selection can outlast an update; it stays
    // with its row number, not with its family. takeTopLevelItem hands the item over to the
    // caller, who must delete it.
    while (familyList->topLevelItemCount() > rows)
        delete familyList->takeTopLevelItem(rows);
    while (familyList->topLevelItemCount() < rows) {
        auto *item = new QTreeWidgetItem(familyList);
        // The constructor has appended the item already, so a count of 1 means this is the
        // designed family's row. It is made unselectable and so never becomes the target of a
        // removal.
        item->setFlags(familyList->topLevelItemCount() == 1
                           ? Qt::ItemIsEnabled | Qt::ItemIsUserCheckable
                           : Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    }
    familyList->topLevelItem(0)->setText(
        0, tr("%1 — main window").arg(familyText(crystal.inputs.family)));
    familyList->topLevelItem(0)->setCheckState(0, crystal.inputs.familyShown ? Qt::Checked
                                                                             : Qt::Unchecked);
    const qreal ratio = devicePixelRatioF();
    for (int k = 0; k < int(families.size()); ++k) {
        const FamilySpec &family = families[std::size_t(k)];
        QTreeWidgetItem *item = familyList->topLevelItem(k + 1);
        item->setText(0, familySpecText(family));
        item->setIcon(0, swatch(familyMarker(family.kind, k), familyColour(k), ratio));
        item->setCheckState(0, family.shown ? Qt::Checked : Qt::Unchecked);
        item->setCheckState(2, family.labelled ? Qt::Checked : Qt::Unchecked);
        // members runs parallel to the added families, so it needs an entry for each of them; the
        // designed family has none there.
        item->setText(1, QString::number(crystal.members[std::size_t(k)].size()));
        // There are three outcomes: no value leaves the column blank, false reads as present and
        // true as absent. The comparison with true below fails for a missing value too, so the
        // space group is read only on a definite absence.
        const std::optional<bool> absent = familyAbsent(crystal.inputs, family);
        const std::optional<int> n =
            absent == true
                ? firstPresentMultiple(crystal.inputs.material->spaceGroup, family.indices)
                : std::nullopt;
        item->setText(3, !absent    ? QString()
                         : !*absent ? tr("present")
                         : n ? tr("absent; %1 present").arg(familySpecText(multipleOf(family, *n)))
                             : tr("absent"));
    }
    updateRemoveButton();
}

void FamiliesDialog::shownTicked(QTreeWidgetItem *item, int column)
{
    const int row = familyList->indexOfTopLevelItem(item);
    // Only columns 0 and 2 carry tick boxes, and the designed family has one in column 0 alone;
    // changes elsewhere are ignored.
    if (row < 0 || (column != 0 && column != 2) || (row == 0 && column == 2))
        return;
    if (row == 0) {
        const bool shown = item->checkState(0) == Qt::Checked;
        // itemChanged does not tell what changed in the item, so the tick is compared with the
        // crystal and an equal one emits nothing.
        if (shown != crystal.inputs.familyShown)
            emit familyShownChanged(shown);
        return;
    }
    std::vector<FamilySpec> families = crystal.inputs.families;
    // Row 1 is families[0]. The reference leads into the local copy, so the tick alters the list
    // to be emitted and not the crystal shown.
    FamilySpec &family = families[std::size_t(row - 1)];
    (column == 0 ? family.shown : family.labelled) = item->checkState(column) == Qt::Checked;
    if (families != crystal.inputs.families)
        emit familiesChanged(families);
}

void FamiliesDialog::updateRemoveButton()
{
    // The designed family cannot be selected, so a selection always means a row that may be
    // removed.
    removeButton->setEnabled(!familyList->selectedItems().isEmpty());
    const std::optional<FamilySpec> multiple = offeredMultiple();
    // Multiples are judged by a space group, which only a file's crystal has; without one the
    // button is hidden, not just disabled.
    multipleButton->setVisible(bool(crystal.inputs.material));
    multipleButton->setEnabled(bool(multiple));
    multipleButton->setText(multiple ? tr("Add %1").arg(familySpecText(*multiple))
                                     : tr("Add the first present multiple"));
}

std::optional<FamilySpec> FamiliesDialog::offeredMultiple() const
{
    const QList<QTreeWidgetItem *> selected = familyList->selectedItems();
    // No selection gives 0, the designed family's row, so the one test below turns away both.
    const int row = selected.isEmpty() ? 0 : familyList->indexOfTopLevelItem(selected.front());
    const std::vector<FamilySpec> &families = crystal.inputs.families;
    // The upper bound keeps the index inside the vector should the list have more rows than the
    // crystal has families.
    if (row < 1 || row > int(families.size()))
        return std::nullopt;
    const FamilySpec &family = families[std::size_t(row - 1)];
    // An optional without a value also differs from true, so only a family known to be absent goes
    // on.
    if (familyAbsent(crystal.inputs, family) != true)
        return std::nullopt;
    const std::optional<int> n =
        firstPresentMultiple(crystal.inputs.material->spaceGroup, family.indices);
    if (!n)
        return std::nullopt;
    FamilySpec multiple = multipleOf(family, *n);
    // The flags are set afresh, so a multiple offered for a hidden or unlabelled family still
    // appears with its labels.
    multiple.shown = multiple.labelled = true;
    if (listedAs(families, multiple))
        return std::nullopt;
    return multiple;
}

void FamiliesDialog::addMultiple()
{
    // Worked out again at the click and not kept from the last update, so it follows the present
    // selection and crystal.
    if (const std::optional<FamilySpec> multiple = offeredMultiple())
        addFamilies({*multiple});
}

void FamiliesDialog::removeSelected()
{
    const QList<QTreeWidgetItem *> selected = familyList->selectedItems();
    const int row = selected.isEmpty() ? 0 : familyList->indexOfTopLevelItem(selected.front());
    if (row < 1) // the designed family stays
        return;
    std::vector<FamilySpec> families = crystal.inputs.families;
    // Row 3 erases families[2]. Only the copy shrinks here; the row itself goes when setCrystal
    // brings the shorter list.
    families.erase(families.begin() + (row - 1));
    emit familiesChanged(families);
}

void FamiliesDialog::showAddProblem(std::function<QString()> problem)
{
    // The problem is kept as a function and not as text, so that retranslate can call it again and
    // get the same refusal in another language. An empty function clears the message.
    addProblem = std::move(problem);
    addMessage->setText(addProblem ? addProblem() : QString());
}

void FamiliesDialog::addTyped()
{
    const PoleKind kind = directionButton->isChecked() ? PoleKind::Direction : PoleKind::Plane;
    const std::optional<std::vector<int>> indices = typedIndices(indicesEdit->text());
    // Count covers text that typedIndices could not read at all, when familyFromIndices is not
    // called.
    FamilyProblem problem = FamilyProblem::Count;
    const std::optional<FamilySpec> family =
        indices ? familyFromIndices(kind, *indices, crystal.inputs.cell, problem) : std::nullopt;
    if (!family) {
        // The closure outlives this call, so it copies what it needs. Unreadable text leaves an
        // empty list, which suits Count, whose message does not read the indices.
        showAddProblem([problem, kind, given = indices.value_or(std::vector<int>{})] {
            return problemText(problem, kind, given);
        });
        return;
    }
    // The comparison is made on three indices, so a plane typed as 1 0 −1 2 is found when 1 0 2 is
    // listed.
    if (const FamilySpec *listed = listedAs(crystal.inputs.families, *family)) {
        // The name is captured as finished text because the pointer leads into the crystal's list,
        // which the next setCrystal replaces.
        showAddProblem(
            [name = familySpecText(*listed)] { return tr("%1 is listed already.").arg(name); });
        return;
    }
    showAddProblem({});
    // Only an accepted family empties the field; after a refusal the text stays there to be
    // corrected.
    indicesEdit->clear();
    addFamilies({*family});
}

void FamiliesDialog::addStandardFamilies()
{
    addFamilies(standardFamilies(crystal.inputs.cell));
}

void FamiliesDialog::addFamilies(const std::vector<FamilySpec> &added)
{
    std::vector<FamilySpec> families = crystal.inputs.families;
    // Each family is looked up in the growing copy, so one that occurs twice in `added` is also
    // taken once.
    for (const FamilySpec &family : added)
        if (!listedAs(families, family))
            families.push_back(family);
    // The copy can only grow, so an equal size means nothing new and no signal. With five listed
    // and three given, two of them known, six are emitted.
    if (families.size() != crystal.inputs.families.size())
        emit familiesChanged(families);
}
