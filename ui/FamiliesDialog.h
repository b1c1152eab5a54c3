// SPDX-License-Identifier: MIT
// FamiliesDialog: the families of planes and directions the pole figure draws
// beside the designed family, and the point group that makes their members.
// It shows the crystal it is given and asks for every change through its
// signals, each carrying what the user chose; it knows nothing else of the
// program.
#pragma once

#include "model/Crystal.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

// The numbers of `typed`: whole numbers separated by spaces or commas, with an
// ASCII or a typographic minus; nothing when anything else is typed.
std::optional<std::vector<int>> typedIndices(const QString &typed);
// Why `indices` typed for a family of `kind` were refused, in the windows' language.
QString problemText(FamilyProblem problem, PoleKind kind, const std::vector<int> &indices);

class FamiliesDialog : public QDialog
{
    Q_OBJECT

public:
    explicit FamiliesDialog(QWidget *parent);

    // Shows what `crystal`'s inputs hold: the designed and the added families
    // (with their members in the group in use), the chosen group; indices
    // typed and the standard projection are taken on its cell.
    void setCrystal(const Crystal &crystal);
    // Ticks or clears "Show the direction of a selected plane" without emitting.
    void setShowDirection(bool shown);
    // Sets every text again, in the language now installed.
    void retranslate();

signals:
    // The user added, removed, showed or hid a family: the whole new list.
    void familiesChanged(const std::vector<FamilySpec> &families);
    // The user ticked or cleared the main window's family (shown on the figure).
    void familyShownChanged(bool shown);
    // The user chose a group that fits the cell (none: the holohedry of its lattice).
    void pointGroupChosen(std::optional<PointGroup> group);
    // The user ticked or cleared "Show the direction of a selected plane".
    void showDirectionChanged(bool shown);

protected:
    void changeEvent(QEvent *event) override;
    // Opens with the focus in the indices, so that typed indices and Enter add a family.
    void showEvent(QShowEvent *event) override;

private:
    void chooseGroup(int entry);
    void addTyped();
    void addStandardFamilies();
    // Emits the listed families with those of `added` not listed yet, if any.
    void addFamilies(const std::vector<FamilySpec> &added);
    void removeSelected();
    void shownTicked(QTreeWidgetItem *item, int column);
    void showGroup();
    void showFamilies();
    void showAddProblem(std::function<QString()> problem);
    void updateRemoveButton();
    // The selected family's first present multiple, where it is absent and that is not listed.
    std::optional<FamilySpec> offeredMultiple() const;
    void addMultiple();

    Crystal crystal;
    // The group last refused for the cell, until another entry is chosen.
    std::optional<PointGroup> refused;
    // Why the indices last given were not added, in the language installed; empty once added.
    std::function<QString()> addProblem;

    QLabel *groupLabel, *groupMessage, *familiesLabel, *indicesLabel, *addMessage;
    QComboBox *groupCombo;
    QTreeWidget *familyList;
    QPushButton *removeButton, *presetButton, *addButton, *closeButton, *multipleButton;
    QGroupBox *addBox;
    QLineEdit *indicesEdit;
    QRadioButton *planeButton, *directionButton;
    QCheckBox *showDirectionBox;
};
