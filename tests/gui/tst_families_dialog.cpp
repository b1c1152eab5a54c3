// SPDX-License-Identifier: MIT
// The dialog of the added families and their point group, driven as a
// lecturer drives it and wired to a crystal owner of its own as the program
// wires it: families typed with three and four indices and the members
// crystallography gives them, every refused input named, no family listed
// twice, removal, showing and hiding, the standard projection of each kind of
// cell, a group the cell cannot have refused and one that stops fitting named,
// the keyboard alone, the swatches, and every text through the translator.
#include "GuiTest.h"

#include "TestSupport.h"
#include "base/Language.h"
#include "io/CrystalFile.h"
#include "ui/FamiliesDialog.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QStyleOptionViewItem>
#include <QTranslator>
#include <QTreeWidget>

#include <string_view>
#include <tuple>
#include <vector>

// QTest::addColumn and QFETCH store and hand back a data table's cells by meta type, so the two
// types declared here can stand in the columns of the tests below.
Q_DECLARE_METATYPE(PoleKind)
Q_DECLARE_METATYPE(std::vector<FamilySpec>)

namespace
{

using enum PoleKind;

// The numbers are the edges a, b, c and then the angles α, β, γ in degrees. All edges equal and
// all angles 90° give the lattice's group m-3m, the one with the largest member counts in the
// tables below.
const CellParameters CubicCell{50, 50, 50, 90, 90, 90};
// With a = b, α = β = 90° and γ = 120° this is the one cell here on which four indices are
// accepted.
const CellParameters HexagonalCell{30, 30, 50, 90, 90, 120};
// Only a = b holds among the edges, so the lattice's group is 4/mmm and c is not interchangeable
// with a or b.
const CellParameters TetragonalCell{50, 50, 60, 90, 90, 90};
const CellParameters SquareBaseCell{30, 30, 50, 90, 90, 90}; // a = b, but gamma = 90
// Three different edges leave the lattice no more than mmm, so a group that needs a = b is refused
// on it.
const CellParameters OrthorhombicCell{30, 40, 50, 90, 90, 90};
// Equal edges and equal angles other than 90° make the second kind of cell a trigonal group
// accepts, besides the hexagonal one.
const CellParameters RhombohedralCell{50, 50, 50, 70, 70, 70};
// None of the angles is 90°, so even 2/m, which needs two right angles, is refused and the
// lattice's group is -1.
const CellParameters TriclinicCell{40, 45, 50, 80, 70, 100};

// The text of row 0 as long as a test leaves the model's own family at its starting value.
// Families added in the dialog follow from row 1 on, so row r of the list is element r - 1 of the
// model's families.
const QString DesignedRow = QStringLiteral("{111} — main window");

// Builds the expected value that a test compares with the model's list. A family typed with four
// indices carries both forms: {1 0 −1 2} is indices {1, 0, 2} together with four {1, 0, −1, 2}.
// One typed with three leaves `four` empty.
FamilySpec Family(PoleKind kind, Indices indices, std::optional<FourIndices> four = std::nullopt,
                  bool shown = true)
{
    FamilySpec family;
    family.kind = kind;
    family.indices = indices;
    family.four = four;
    family.shown = shown;
    return family;
}

// One family as text for a failure message, for instance "plane 1 0 2 as 1 0 -1 2 hidden". The
// four indices and the word "hidden" appear only when they apply, so two specs that differ in them
// also read differently.
QString Describe(const FamilySpec &f)
{
    // Each arg() fills the lowest numbered marker still left, so the order of the calls is the
    // order of the words.
    QString text = QStringLiteral("%1 %2 %3 %4")
                       .arg(f.kind == Plane ? QStringLiteral("plane") : QStringLiteral("direction"))
                       .arg(f.indices.h)
                       .arg(f.indices.k)
                       .arg(f.indices.l);
    if (f.four)
        text += QStringLiteral(" as %1 %2 %3 %4")
                    .arg(f.four->h)
                    .arg(f.four->k)
                    .arg(f.four->i)
                    .arg(f.four->l);
    return f.shown ? text : text + QStringLiteral(" hidden");
}

// The whole list in its order, for instance "[plane 1 0 0, direction 1 1 1]". An empty list reads
// "[]", which keeps a message about missing families readable.
QString Describe(const std::vector<FamilySpec> &families)
{
    QStringList parts;
    for (const FamilySpec &f : families)
        parts << Describe(f);
    return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
}

// The group chosen in `inputs`: its symbol, or "none" for the holohedry of the cell's lattice.
QString ChosenGroup(const CrystalInputs &inputs)
{
    if (!inputs.pointGroup)
        return QStringLiteral("none");
    // A string_view need not end in a zero byte, so the length goes along with the pointer.
    const std::string_view symbol = pointGroupSymbol(*inputs.pointGroup);
    return QString::fromUtf8(symbol.data(), qsizetype(symbol.size()));
}

// The middle of a row's first column, away from its check box.
QPoint FamilyCell(const QTreeWidget *list, int row)
{
    // visualItemRect() spans all the columns of the row, so only its height is used here and the x
    // position comes from the header's first section. The point is in viewport coordinates, hence
    // the clicks go to list->viewport(). The row must exist, as topLevelItem() gives null for one
    // out of range.
    const QRect rect = list->visualItemRect(list->topLevelItem(row));
    return {list->header()->sectionViewportPosition(0) + list->header()->sectionSize(0) / 2,
            rect.center().y()};
}

// The middle of a row's check box, where the style puts it.
QPoint CheckBoxOf(QTreeWidget *list, int row)
{
    const QTreeWidgetItem *item = list->topLevelItem(row);
    const QRect rect = list->visualItemRect(item);
    // The style computes the box's place from an option like the one the view paints with. Check
    // box, icon and text are laid out together, so the option names all three and carries their
    // contents and the icon's size; otherwise the computed place could differ from the painted
    // one.
    QStyleOptionViewItem option;
    option.initFrom(list);
    // Cut down to the first column, because the row's rectangle reaches across all of them and the
    // box lies in the first.
    option.rect = QRect(list->header()->sectionViewportPosition(0), rect.top(),
                        list->header()->sectionSize(0), rect.height());
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay |
                      QStyleOptionViewItem::HasDecoration;
    option.checkState = item->checkState(0);
    option.text = item->text(0);
    option.icon = item->icon(0);
    option.decorationSize = list->iconSize();
    option.viewItemPosition = QStyleOptionViewItem::Beginning;
    // Asking the list's own style keeps the clicks on the box whatever style the tests run under.
    // The centre is in viewport coordinates, as in FamilyCell().
    return list->style()
        ->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list)
        .center();
}

// A message as it reads: the joiners and no-break spaces that keep a formula
// on one line read as nothing and as spaces.
QString Read(const QLabel *label)
{
    // text() returns a copy, so the replacing leaves the label itself untouched.
    return label->text().remove(QChar(0x2060)).replace(QChar(0x00a0), QLatin1Char(' '));
}

// The texts of one column from row `from` to the end. Starting at 1 leaves out the main window's
// family in row 0, and a start beyond the last row gives an empty list.
QStringList Column(const QTreeWidget *list, int column, int from)
{
    QStringList texts;
    for (int row = from; row < list->topLevelItemCount(); ++row)
        texts << list->topLevelItem(row)->text(column);
    return texts;
}

} // namespace

// Each test drives the dialog with mouse and keys and then checks two ends: the families or group
// the CrystalModel holds, and what the dialog shows. Between them runs a loop: the dialog signals
// a wish, the model takes it and emits changed(), and setCrystal() brings the new crystal back
// into the dialog. A row seen in the list has therefore gone through the model.
class TestFamiliesDialog : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs init() and cleanup() around each test function and, for one with a data table,
    // around each of its rows, so no row sees the families or the group another one left behind.
    void init();
    void cleanup();

    // QtTest calls a slot ending in _data first to fill the table, then runs the slot of the same
    // name once for each row.
    void addsFamilies_data();
    void addsFamilies();
    void refusesIndices_data();
    void refusesIndices();
    void listsEachFamilyOnce_data();
    void listsEachFamilyOnce();
    void removesFamilies_data();
    void removesFamilies();
    void keepsTheDesignedFamily();
    void hidesTheDesignedFamily();
    void typedIndicesAfterF3();
    void showsAndHides_data();
    void showsAndHides();
    void addsTheStandardProjection_data();
    void addsTheStandardProjection();
    void choosesGroups_data();
    void choosesGroups();
    void refusesGroupsTheCellCannotHave_data();
    void refusesGroupsTheCellCannotHave();
    void namesAChosenGroupThatStopsFitting_data();
    void namesAChosenGroupThatStopsFitting();
    void worksFromTheKeyboardAlone();
    void swatchesInTheFamilysColour_data();
    void swatchesInTheFamilysColour();
    void showDirectionBox();
    void marksAbsentFamiliesAndOffersMultiples();
    void translatesEveryText();

private:
    // Types `typed` as indices of a family of `kind` and clicks Add.
    void add(PoleKind kind, const QString &typed);
    // Opens the group list, goes to the entry `entry` and takes it with Enter.
    void choose(const QString &entry);
    // Starts at row 0, so the expected lists begin with the main window's family.
    QStringList rows() const { return Column(list, 0, 0); }
    // Column 1 holds the member counts. It starts at row 1, so the counts line up with the model's
    // families and not with rows().
    QStringList members() const { return Column(list, 1, 1); }
    // Every text the dialog shows, but the indices and symbols it lists.
    QStringList texts() const;

    // init() builds the model and the dialog on the figure, and cleanup() deletes the figure
    // alone. The pointers below are assigned anew by init() before the next test uses them.
    PoleFigureWindow *figure = nullptr;
    CrystalModel *model = nullptr;
    FamiliesDialog *dialog = nullptr;
    QComboBox *groups = nullptr;
    QLabel *groupMessage = nullptr, *addMessage = nullptr;
    QTreeWidget *list = nullptr;
    QPushButton *removeButton = nullptr, *presetButton = nullptr, *addButton = nullptr;
    QLineEdit *indices = nullptr;
    QRadioButton *plane = nullptr, *direction = nullptr;
    QCheckBox *showDirection = nullptr;
};

// Builds the figure, the model and the dialog, joins them in a loop and looks up the dialog's
// widgets by object name. Renaming a widget in the dialog means changing its name here as well.
void TestFamiliesDialog::init()
{
    // The expected messages and the Alt keys below are the English ones, and the language is set
    // before the dialog is built.
    programLanguage().setLanguage(Language::English);
    figure = new PoleFigureWindow;
    model = new CrystalModel(figure);
    dialog = new FamiliesDialog(figure);
    // The dialog's wishes go to the model and the model's changes come back to the dialog. Without
    // the third connection an added family would reach the model but not the list.
    connect(dialog, &FamiliesDialog::familiesChanged, model, &CrystalModel::setFamilies);
    connect(dialog, &FamiliesDialog::pointGroupChosen, model, &CrystalModel::setPointGroup);
    connect(model, &CrystalModel::changed, dialog, &FamiliesDialog::setCrystal);
    // The connection above carries only changes made from now on, so the starting crystal is
    // handed over once by hand.
    dialog->setCrystal(model->crystal());
    groups = Part<QComboBox>(dialog, "groupCombo");
    groupMessage = Part<QLabel>(dialog, "groupMessage");
    addMessage = Part<QLabel>(dialog, "addMessage");
    list = Part<QTreeWidget>(dialog, "familyList");
    removeButton = Part<QPushButton>(dialog, "removeButton");
    presetButton = Part<QPushButton>(dialog, "presetButton");
    addButton = Part<QPushButton>(dialog, "addButton");
    indices = Part<QLineEdit>(dialog, "indicesEdit");
    plane = Part<QRadioButton>(dialog, "planeButton");
    direction = Part<QRadioButton>(dialog, "directionButton");
    showDirection = Part<QCheckBox>(dialog, "showDirectionBox");
    dialog->show();
    dialog->activateWindow();
    // Keyboard focus and shortcuts work only in an active window, so no test begins before the
    // dialog is one.
    QVERIFY(QTest::qWaitForWindowActive(dialog));
}

// Deletes the figure, on which the model and the dialog were constructed; neither is deleted here
// on its own. A second delete of the same figure would do nothing, since the pointer is reset to
// null.
void TestFamiliesDialog::cleanup()
{
    delete figure;
    figure = nullptr;
}

// Goes the way of a mouse user: the kind, the field, the indices, the Add button. It checks
// nothing itself, so it serves accepted and refused input alike. Adding with Enter is left to the
// keyboard tests.
void TestFamiliesDialog::add(PoleKind kind, const QString &typed)
{
    QRadioButton *choice = kind == Plane ? plane : direction;
    // The click is aimed at the round indicator, because the middle of a wide radio button may lie
    // beyond its text, where a click does not count.
    QTest::mouseClick(choice, Qt::LeftButton, {},
                      Indicator(choice, QStyle::SE_RadioButtonIndicator));
    QTest::mouseClick(indices, Qt::LeftButton);
    // Refused indices stay in the field, so the old text is selected and erased first. Otherwise
    // the digits of a refused "1 1" would mix with those of the next entry.
    QTest::keyClick(indices, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(indices, Qt::Key_Backspace);
    Type(indices, typed);
    QTest::mouseClick(addButton, Qt::LeftButton);
}

// Takes an entry as a user does, through the opened list, so that the dialog's checks on a user's
// choice run. The entry must match in full, as findText() compares exactly by default. A failed
// check leaves only this helper: the test is marked as failed, but its next lines still run.
void TestFamiliesDialog::choose(const QString &entry)
{
    const int row = groups->findText(entry);
    QVERIFY2(row >= 0, qPrintable(QStringLiteral("no entry %1 in the group list").arg(entry)));
    groups->showPopup();
    QAbstractItemView *popup = groups->view();
    // The popup may open and close with a delay, so both states are waited for; a key sent before
    // it is visible could be lost.
    QTRY_VERIFY(popup->isVisible());
    popup->setCurrentIndex(groups->model()->index(row, 0));
    QTest::keyClick(popup, Qt::Key_Return);
    QTRY_VERIFY(!popup->isVisible());
}

// Gathers the texts for translatesEveryText(). The same widgets are visited in the same order on
// each call, so two results can be compared entry by entry.
QStringList TestFamiliesDialog::texts() const
{
    // Of the group list only entry 0 is taken, since the others are bare symbols, and of the
    // family list only row 0, whose text holds the words "main window".
    QStringList all{dialog->windowTitle(),          groups->itemText(0),
                    list->topLevelItem(0)->text(0), list->headerItem()->text(0),
                    list->headerItem()->text(1),    list->accessibleName(),
                    indices->placeholderText(),     presetButton->toolTip()};
    for (const QLabel *label : dialog->findChildren<QLabel *>())
        all << label->text();
    for (const QAbstractButton *button : dialog->findChildren<QAbstractButton *>())
        all << button->text();
    for (const QGroupBox *box : dialog->findChildren<QGroupBox *>())
        all << box->title();
    // Labels without a message and buttons with only an icon give empty strings. Dropping them
    // also means that a text which vanishes in a translation changes the length of the list.
    all.removeAll(QString());
    return all;
}

// ---------------------------------------------------------------- adding

void TestFamiliesDialog::addsFamilies_data()
{
    QTest::addColumn<CellParameters>("cell");
    QTest::addColumn<QString>("group"); // empty: the cell's lattice
    QTest::addColumn<PoleKind>("kind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("count");
    QTest::addColumn<std::vector<FamilySpec>>("families");

    // Fills one row and wraps its single family in a vector, because the test compares the model's
    // whole list. That way a stray second family fails the row too.
    const auto row = [](const char *name, CellParameters cell, const char *group, PoleKind kind,
                        const QString &typed, const QString &shown, const char *count,
                        FamilySpec family) {
        QTest::newRow(name) << cell << QString::fromLatin1(group) << kind << typed << shown
                            << QString::fromLatin1(count) << std::vector{family};
    };
    // The zero can stand in three places and the two ones take four sign pairs: 3 × 4 = 12.
    row("{110} in m-3m", CubicCell, "", Plane, "1 1 0", "{1 1 0}", "12", Family(Plane, {1, 1, 0}));
    // Three different indices give the full 48: 6 orders times 8 sign combinations. The commas
    // vanish in the row's text, which is written with spaces.
    row("{123} in m-3m, with commas", CubicCell, "", Plane, "1,2,3", "{1 2 3}", "48",
        Family(Plane, {1, 2, 3}));
    // Spaces around the commas, in front and at the end are accepted; the 8 members are the 8 sign
    // combinations.
    row("<111> in m-3m", CubicCell, "", Direction, " 1, 1 ,1 ", "<1 1 1>", "8",
        Family(Direction, {1, 1, 1}));
    // 23 has no inversion, so the 8 planes of m-3m fall into two sets of 4, and (1 1 1) does not
    // bring in its opposite.
    row("{111} in 23", CubicCell, "23", Plane, "1 1 1", "{1 1 1}", "4", Family(Plane, {1, 1, 1}));
    // The minus sign U+2212 is taken as input and is also what the row shows, whichever minus was
    // typed.
    row("<1 −1 0> in 432, a typographic minus", CubicCell, "432", Direction, "1 −1 0", "<1 −1 0>",
        "12", Family(Direction, {1, -1, 0}));
    // Four positions around c, each with l = 1 and l = −1, make 8. In m-3m the same indices would
    // give 12.
    row("{101} in 4/mmm", TetragonalCell, "", Plane, "1 0 1", "{1 0 1}", "8",
        Family(Plane, {1, 0, 1}));
    // With l = 0 the mirror across c adds nothing, so only the four sign pairs of (1 1) remain.
    row("<110> in 4/mmm", TetragonalCell, "", Direction, "1 1 0", "<1 1 0>", "4",
        Family(Direction, {1, 1, 0}));
    // The threefold axis turns (1 0 0) into (0 1 0) and (0 0 1); without an inversion the opposite
    // planes are not added.
    row("{100} in 3, rhombohedral axes", RhombohedralCell, "3", Plane, "1 0 0", "{1 0 0}", "3",
        Family(Plane, {1, 0, 0}));
    row("{100} in -1", TriclinicCell, "", Plane, "1 0 0", "{1 0 0}", "2", Family(Plane, {1, 0, 0}));
    // For a plane the third of the four indices is dropped: (1 0 −1 2) has i = −(1 + 0) = −1 and
    // is kept as (1 0 2). Six positions around c times two signs of l make 12.
    row("{10-12} in 6/mmm", HexagonalCell, "", Plane, "1 0 -1 2", "{1 0 −1 2}", "12",
        Family(Plane, {1, 0, 2}, FourIndices{1, 0, -1, 2}));
    row("{0001} in 6/mmm", HexagonalCell, "", Plane, "0 0 0 1", "{0 0 0 1}", "2",
        Family(Plane, {0, 0, 1}, FourIndices{0, 0, 0, 1}));
    // 6 holds only rotations about c, so l keeps its sign and the 12 planes of 6/mmm are halved.
    row("{10-11} in 6", HexagonalCell, "6", Plane, "1 0 -1 1", "{1 0 −1 1}", "6",
        Family(Plane, {1, 0, 1}, FourIndices{1, 0, -1, 1}));
    // A direction is converted and not just shortened: u = U − T = 2 + 1 = 3, v = V − T = −1 + 1 =
    // 0, w = 0, and [3 0 0] divided by its common factor is [1 0 0].
    row("<2-1-10> in 6/mmm", HexagonalCell, "", Direction, "2,-1,-1,0", "<2 −1 −1 0>", "6",
        Family(Direction, {1, 0, 0}, FourIndices{2, -1, -1, 0}));
    // Here u = 1 + 2 = 3, v = 1 + 2 = 3 and w = 3, so [3 3 3] becomes [1 1 1]. Dropping the third
    // index alone would give the wrong [1 1 3].
    row("<11-23> in 6/mmm", HexagonalCell, "", Direction, "1 1 -2 3", "<1 1 −2 3>", "12",
        Family(Direction, {1, 1, 1}, FourIndices{1, 1, -2, 3}));
}

void TestFamiliesDialog::addsFamilies()
{
    QFETCH(CellParameters, cell);
    QFETCH(QString, group);
    QFETCH(PoleKind, kind);
    QFETCH(QString, typed);
    QFETCH(QString, row);
    QFETCH(QString, count);
    QFETCH(std::vector<FamilySpec>, families);
    // The cell is set before the indices are typed, because four indices are accepted or refused
    // by the cell in force. Cell and group go straight to the model, as a change from outside the
    // dialog would.
    model->setCell(cell);
    model->setPointGroup(pointGroupFromSymbol(group.toStdString()));

    add(kind, typed);
    // QVERIFY2 with Describe() names both lists in a failure, in words a reader can compare.
    QVERIFY2(model->inputs().families == families,
             qPrintable(QStringLiteral("expected the families %1, found %2")
                            .arg(Describe(families), Describe(model->inputs().families))));
    QCOMPARE(rows(), QStringList({DesignedRow, row}));
    QCOMPARE(members(), QStringList{count});
    QCOMPARE(list->topLevelItem(1)->checkState(0), Qt::Checked);
    // Accepted indices leave the field empty for the next family, while refused ones stay, as
    // refusesIndices() checks.
    QCOMPARE(indices->text(), QString());
    QCOMPARE(addMessage->text(), QString());
}

// Besides the message for each kind of mistake, several rows show which one is given when more
// than one could apply.
void TestFamiliesDialog::refusesIndices_data()
{
    QTest::addColumn<CellParameters>("cell");
    QTest::addColumn<PoleKind>("kind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");

    const QString count = QStringLiteral("Give three or four whole numbers separated by spaces or "
                                         "commas, e.g. 1 1 0 or 1 0 −1 2.");
    const QString range = QStringLiteral("Each index must lie between −9 and 9.");
    const QString zero = QStringLiteral("The indices must not all be zero.");
    const QString hexagonal =
        QStringLiteral("Four indices need a cell in hexagonal axes: a = b, α = β = 90°, γ = 120°.");
    QTest::newRow("nothing") << CubicCell << Plane << QString() << count;
    QTest::newRow("two numbers") << CubicCell << Plane << QStringLiteral("1 1") << count;
    QTest::newRow("five numbers") << HexagonalCell << Plane << QStringLiteral("1 0 -1 0 1")
                                  << count;
    QTest::newRow("a letter") << CubicCell << Direction << QStringLiteral("1 a 0") << count;
    QTest::newRow("a fraction") << CubicCell << Plane << QStringLiteral("1 0.5 0") << count;
    // "111" is one number and not three indices, so the message asks for separators and does not
    // complain that 111 is beyond 9.
    QTest::newRow("written together") << CubicCell << Plane << QStringLiteral("111") << count;
    QTest::newRow("10") << CubicCell << Plane << QStringLiteral("10 0 0") << range;
    QTest::newRow("−10, a typographic minus")
        << CubicCell << Direction << QStringLiteral("0 −10 1") << range;
    // 99999999999 is larger than a 32-bit int can hold (2147483647). It must still be known as a
    // whole number out of range, and not be taken for something that is no number.
    QTest::newRow("beyond any int")
        << CubicCell << Plane << QStringLiteral("1 99999999999 0") << range;
    // The third index is right, −(1 + 0) = −1, so the −12 in the last place is the only mistake.
    QTest::newRow("four, one beyond")
        << HexagonalCell << Plane << QStringLiteral("1 0 -1 -12") << range;
    QTest::newRow("three zeros") << CubicCell << Plane << QStringLiteral("0 0 0") << zero;
    // The rule for the third index holds here, 0 = −(0 + 0), and the cell is hexagonal, which
    // leaves the zeros as the reason.
    QTest::newRow("four zeros") << HexagonalCell << Direction << QStringLiteral("0,0,0,0") << zero;
    // The message gives the value that would fit: h + k = 1 + 1 = 2, so i must be −2.
    QTest::newRow("plane, i not −(h + k)")
        << HexagonalCell << Plane << QStringLiteral("1 1 0 0")
        << QStringLiteral("In (h k i l) the third index must be i = −(h + k), here −2.");
    // For a direction the message speaks of [U V T W] and T: 2 + 1 = 3, so T must be −3.
    QTest::newRow("direction, T not −(U + V)")
        << HexagonalCell << Direction << QStringLiteral("2 1 0 1")
        << QStringLiteral("In [U V T W] the third index must be T = −(U + V), here −3.");
    // The indices are right in themselves, as −(1 + 0) = −1; only the cell is the reason for
    // refusing them.
    QTest::newRow("four on a cubic cell")
        << CubicCell << Plane << QStringLiteral("1 0 -1 2") << hexagonal;
    // This cell has a = b and α = β = 90° like a hexagonal one, so the row fails if γ is left out
    // of the check.
    QTest::newRow("four on a = b, γ = 90°")
        << SquareBaseCell << Direction << QStringLiteral("2 -1 -1 0") << hexagonal;
}

void TestFamiliesDialog::refusesIndices()
{
    QFETCH(CellParameters, cell);
    QFETCH(PoleKind, kind);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    model->setCell(cell);
    // Watches the dialog's signal, so a refusal must happen in the dialog itself and not only in
    // the model behind it.
    QSignalSpy changes(dialog, &FamiliesDialog::familiesChanged);

    add(kind, typed);
    QCOMPARE(Read(addMessage), message);
    QCOMPARE(changes.count(), 0);
    QVERIFY2(model->inputs().families.empty(),
             qPrintable(QStringLiteral("expected no family, found %1")
                            .arg(Describe(model->inputs().families))));
    QCOMPARE(rows(), QStringList{DesignedRow});
    QCOMPARE(indices->text(), typed); // kept to be corrected

    // Indices that are taken clear the message.
    add(Plane, QStringLiteral("1 1 0"));
    // The correction has three indices, which each cell of the table accepts, the hexagonal one
    // included; there the family is listed with three as well.
    QCOMPARE(addMessage->text(), QString());
    QCOMPARE(rows(), QStringList({DesignedRow, QStringLiteral("{1 1 0}")}));
}

// Two entries are the same family when kind and three indices agree, however they were typed. The
// family listed first keeps its notation, and the message names it in that notation.
void TestFamiliesDialog::listsEachFamilyOnce_data()
{
    QTest::addColumn<CellParameters>("cell");
    QTest::addColumn<PoleKind>("firstKind");
    QTest::addColumn<QString>("first");
    QTest::addColumn<PoleKind>("secondKind");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QString>("message");

    QTest::newRow("the same indices again")
        << CubicCell << Plane << QStringLiteral("1 1 0") << Plane << QStringLiteral("1,1,0")
        << QStringList{QStringLiteral("{1 1 0}")} << QStringLiteral("{1 1 0} is listed already.");
    // (0 0 0 1) without its third index is (0 0 1), so the second entry is known as the first.
    QTest::newRow("four indices, then the same three")
        << HexagonalCell << Plane << QStringLiteral("0 0 0 1") << Plane << QStringLiteral("0 0 1")
        << QStringList{QStringLiteral("{0 0 0 1}")}
        << QStringLiteral("{0 0 0 1} is listed already.");
    // [2 −1 −1 0] converts to [3 0 0] and reduces to [1 0 0], so this row fails if the common
    // factor is not taken out before comparing.
    QTest::newRow("a direction by four indices, then by three")
        << HexagonalCell << Direction << QStringLiteral("2 -1 -1 0") << Direction
        << QStringLiteral("1 0 0") << QStringList{QStringLiteral("<2 −1 −1 0>")}
        << QStringLiteral("<2 −1 −1 0> is listed already.");
    // The kind is part of the comparison: the same numbers as plane and as direction are two
    // families, and no message appears.
    QTest::newRow("a plane and the direction of its indices")
        << CubicCell << Plane << QStringLiteral("1 1 0") << Direction << QStringLiteral("1 1 0")
        << QStringList{QStringLiteral("{1 1 0}"), QStringLiteral("<1 1 0>")} << QString();
}

void TestFamiliesDialog::listsEachFamilyOnce()
{
    QFETCH(CellParameters, cell);
    QFETCH(PoleKind, firstKind);
    QFETCH(QString, first);
    QFETCH(PoleKind, secondKind);
    QFETCH(QString, second);
    QFETCH(QStringList, listed);
    QFETCH(QString, message);
    model->setCell(cell);
    QSignalSpy changes(dialog, &FamiliesDialog::familiesChanged);

    add(firstKind, first);
    add(secondKind, second);
    QCOMPARE(Read(addMessage), message);
    QCOMPARE(rows(), QStringList{DesignedRow} + listed);
    QCOMPARE(int(model->inputs().families.size()), listed.size());
    // One signal for each family that was listed: 1 where the second entry was a repetition, 2 for
    // the plane and the direction.
    QCOMPARE(changes.count(), listed.size()); // a family listed already is not asked for
}

// ---------------------------------------------------------------- the list

void TestFamiliesDialog::removesFamilies_data()
{
    QTest::addColumn<bool>("byKey"); // the Delete key, else the Remove button
    QTest::newRow("Delete key") << true;
    QTest::newRow("Remove button") << false;
}

// Takes the families away one after another without a new click in between, so it also checks
// where the selection goes after a removal. Both ways of removing must behave alike.
void TestFamiliesDialog::removesFamilies()
{
    QFETCH(bool, byKey);
    model->setCell(CubicCell);
    add(Plane, QStringLiteral("1 0 0"));
    add(Direction, QStringLiteral("1 1 1"));
    add(Plane, QStringLiteral("1 1 0"));
    QCOMPARE(members(),
             QStringList({QStringLiteral("6"), QStringLiteral("8"), QStringLiteral("12")}));
    QVERIFY(!removeButton->isEnabled()); // nothing selected

    const auto remove = [&] {
        if (byKey)
            QTest::keyClick(list, Qt::Key_Delete);
        else
            QTest::mouseClick(removeButton, Qt::LeftButton);
    };
    // Row 2 is the second added family, <1 1 1>. Removing from the middle shows that the
    // neighbours on both sides stay and keep their order.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, FamilyCell(list, 2));
    QVERIFY(removeButton->isEnabled());
    remove();
    const std::vector<FamilySpec> left{Family(Plane, {1, 0, 0}), Family(Plane, {1, 1, 0})};
    QVERIFY2(model->inputs().families == left,
             qPrintable(QStringLiteral("expected the families %1, found %2")
                            .arg(Describe(left), Describe(model->inputs().families))));
    QCOMPARE(rows(),
             QStringList({DesignedRow, QStringLiteral("{1 0 0}"), QStringLiteral("{1 1 0}")}));
    QCOMPARE(members(), QStringList({QStringLiteral("6"), QStringLiteral("12")}));

    // The family that took the removed one's place is the selected one now.
    remove();
    const std::vector<FamilySpec> last{Family(Plane, {1, 0, 0})};
    QVERIFY2(model->inputs().families == last,
             qPrintable(QStringLiteral("expected the families %1, found %2")
                            .arg(Describe(last), Describe(model->inputs().families))));
    QCOMPARE(rows(), QStringList({DesignedRow, QStringLiteral("{1 0 0}")}));

    // The last one gone, the one before it is selected; with it gone, nothing is.
    QVERIFY(list->topLevelItem(1)->isSelected());
    remove();
    QVERIFY2(model->inputs().families.empty(),
             qPrintable(QStringLiteral("expected no family, found %1")
                            .arg(Describe(model->inputs().families))));
    QCOMPARE(rows(), QStringList{DesignedRow});
    // The main window's family is the only row left, and it does not take over the selection, so
    // there is nothing to remove.
    QVERIFY(!removeButton->isEnabled());
}

// The first row belongs to the main window: its text follows the model's family, a click does not
// select it, and neither the button nor the Delete key removes it.
void TestFamiliesDialog::keepsTheDesignedFamily()
{
    add(Plane, QStringLiteral("1 1 0"));
    QCOMPARE(rows().value(0), DesignedRow);
    model->setFamily(3);
    QCOMPARE(rows(),
             QStringList({QStringLiteral("{100} — main window"), QStringLiteral("{1 1 0}")}));

    // Created after the family was added, so it counts only what the click and the Delete key
    // below cause.
    QSignalSpy changes(dialog, &FamiliesDialog::familiesChanged);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, FamilyCell(list, 0));
    QVERIFY(!list->topLevelItem(0)->isSelected());
    QVERIFY(!removeButton->isEnabled());
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(changes.count(), 0);
    QCOMPARE(rows().size(), 2);
}

// The main window's family has a box on its row: cleared, the family leaves the
// figure (the owner's input says so); ticked again, it comes back.
void TestFamiliesDialog::hidesTheDesignedFamily()
{
    // This signal is not connected in init(); without the connection the click would change the
    // box but never reach the model.
    connect(dialog, &FamiliesDialog::familyShownChanged, model, &CrystalModel::setFamilyShown);
    // Hiding the main window's family travels by its own signal. The list of added families is not
    // sent again, so this count stays at 0.
    QSignalSpy changes(dialog, &FamiliesDialog::familiesChanged);
    QCOMPARE(list->topLevelItem(0)->checkState(0), Qt::Checked);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, CheckBoxOf(list, 0));
    QCOMPARE(model->inputs().familyShown, false);
    QCOMPARE(list->topLevelItem(0)->checkState(0), Qt::Unchecked);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, CheckBoxOf(list, 0));
    QCOMPARE(model->inputs().familyShown, true);
    QCOMPARE(changes.count(), 0);
    QCOMPARE(rows().value(0), DesignedRow);
}

// F3 on the figure opens its dialog with the focus in the indices: typed indices
// and Enter add the family, and the point group stays as it was.
void TestFamiliesDialog::typedIndicesAfterF3()
{
    // The figure opens a dialog of its own here. The one from init() is hidden so that it cannot
    // hold the active window or the focus.
    dialog->hide();
    // The figure's own dialog reaches the model through the figure's signals, so the loop built in
    // init() is built here once more around the figure.
    connect(figure, &PoleFigureWindow::familiesChosen, model, &CrystalModel::setFamilies);
    connect(figure, &PoleFigureWindow::pointGroupChosen, model, &CrystalModel::setPointGroup);
    connect(model, &CrystalModel::changed, figure, &PoleFigureWindow::setCrystal);
    model->setCell(CubicCell);
    // Sets a group explicitly, so that a change can be noticed: had the focus been in the group
    // list, typing "2" could have picked another entry.
    model->setPointGroup(PointGroup::Oh);
    figure->show();
    figure->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(figure));
    figure->canvas()->setFocus();
    QTRY_VERIFY(figure->canvas()->hasFocus());
    Press(Qt::Key_F3);
    FamiliesDialog *opened = figure->families();
    QTRY_VERIFY(opened->isVisible());
    QTRY_VERIFY(QTest::qWaitForWindowActive(opened));
    // Focus arrives only as the window system's events are handled, so it is waited for and not
    // read at once.
    QTRY_COMPARE(FocusName(), QStringLiteral("indicesEdit"));
    Type(QApplication::focusWidget(), QStringLiteral("2 1 0"));
    Press(Qt::Key_Return);
    QCOMPARE(ChosenGroup(model->inputs()), QStringLiteral("m-3m"));
    const std::vector<FamilySpec> added{Family(Plane, {2, 1, 0})};
    QVERIFY2(model->inputs().families == added,
             qPrintable(QStringLiteral("expected the families %1, found %2")
                            .arg(Describe(added), Describe(model->inputs().families))));
}

void TestFamiliesDialog::showsAndHides_data()
{
    QTest::addColumn<bool>("byKey"); // Space on the selected row, else a click on its box
    QTest::newRow("Space") << true;
    QTest::newRow("click on the box") << false;
}

// Hides the second added family and shows it again. Each step must send one signal, change only
// that family's flag and leave the other row and both member counts alone.
void TestFamiliesDialog::showsAndHides()
{
    QFETCH(bool, byKey);
    model->setCell(CubicCell);
    add(Plane, QStringLiteral("1 0 0"));
    add(Direction, QStringLiteral("1 1 1"));
    QSignalSpy changes(dialog, &FamiliesDialog::familiesChanged);
    const auto tick = [&] {
        if (byKey) {
            // Space acts on the current row, so the row is selected first by a click beside its
            // box. A click on the box itself would already toggle it.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, FamilyCell(list, 2));
            QTest::keyClick(list, Qt::Key_Space);
        } else {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, CheckBoxOf(list, 2));
        }
    };

    tick();
    const std::vector<FamilySpec> hidden{Family(Plane, {1, 0, 0}),
                                         Family(Direction, {1, 1, 1}, std::nullopt, false)};
    QCOMPARE(changes.count(), 1);
    QVERIFY2(model->inputs().families == hidden,
             qPrintable(QStringLiteral("expected the families %1, found %2")
                            .arg(Describe(hidden), Describe(model->inputs().families))));
    QCOMPARE(list->topLevelItem(2)->checkState(0), Qt::Unchecked);
    QCOMPARE(list->topLevelItem(1)->checkState(0), Qt::Checked);
    // A hidden family leaves the figure but stays in the list with its count.
    QCOMPARE(members(), QStringList({QStringLiteral("6"), QStringLiteral("8")}));

    tick();
    const std::vector<FamilySpec> shown{Family(Plane, {1, 0, 0}), Family(Direction, {1, 1, 1})};
    QCOMPARE(changes.count(), 2);
    QVERIFY2(model->inputs().families == shown,
             qPrintable(QStringLiteral("expected the families %1, found %2")
                            .arg(Describe(shown), Describe(model->inputs().families))));
    QCOMPARE(list->topLevelItem(2)->checkState(0), Qt::Checked);
}

// The families the button adds depend on the cell. The counts are those of the lattice's own
// group, as no group is chosen in this test.
void TestFamiliesDialog::addsTheStandardProjection_data()
{
    QTest::addColumn<CellParameters>("cell");
    QTest::addColumn<QString>("before"); // a plane added first, if any
    QTest::addColumn<std::vector<FamilySpec>>("families");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QStringList>("counts");

    QTest::newRow("cubic") << CubicCell << QString()
                           << std::vector{Family(Plane, {1, 0, 0}), Family(Plane, {1, 1, 0}),
                                          Family(Plane, {1, 1, 1})}
                           << QStringList{"{1 0 0}", "{1 1 0}", "{1 1 1}"}
                           << QStringList{"6", "12", "8"};
    // A family already listed keeps its place, and only the missing ones are appended: {1 1 0}
    // stays first, then {1 0 0} and {1 1 1} follow.
    QTest::newRow("cubic, {110} listed")
        << CubicCell << QStringLiteral("1 1 0")
        << std::vector{Family(Plane, {1, 1, 0}), Family(Plane, {1, 0, 0}), Family(Plane, {1, 1, 1})}
        << QStringList{"{1 1 0}", "{1 0 0}", "{1 1 1}"} << QStringList{"12", "6", "8"};
    // The families are added with four indices, in the notation of hexagonal axes. {1 0 −1 1} has
    // 12 members because l may be 1 or −1; the two with l = 0 have 6 each.
    QTest::newRow("hexagonal") << HexagonalCell << QString()
                               << std::vector{Family(Plane, {0, 0, 1}, FourIndices{0, 0, 0, 1}),
                                              Family(Plane, {1, 0, 0}, FourIndices{1, 0, -1, 0}),
                                              Family(Plane, {1, 1, 0}, FourIndices{1, 1, -2, 0}),
                                              Family(Plane, {1, 0, 1}, FourIndices{1, 0, -1, 1})}
                               << QStringList{"{0 0 0 1}", "{1 0 −1 0}", "{1 1 −2 0}", "{1 0 −1 1}"}
                               << QStringList{"2", "6", "6", "12"};
    // The cells that are neither cubic nor hexagonal in this table get the three axis planes and
    // the three axis directions.
    const std::vector<FamilySpec> axes{Family(Plane, {1, 0, 0}),     Family(Plane, {0, 1, 0}),
                                       Family(Plane, {0, 0, 1}),     Family(Direction, {1, 0, 0}),
                                       Family(Direction, {0, 1, 0}), Family(Direction, {0, 0, 1})};
    const QStringList axesListed{"{1 0 0}", "{0 1 0}", "{0 0 1}", "<1 0 0>", "<0 1 0>", "<0 0 1>"};
    QTest::newRow("orthorhombic") << OrthorhombicCell << QString() << axes << axesListed
                                  << QStringList{"2", "2", "2", "2", "2", "2"};
    // In 4/mmm {1 0 0} and {0 1 0} are the same four planes, which is why each counts 4. Both are
    // listed all the same, since the check for repetitions compares indices and not members.
    QTest::newRow("tetragonal") << TetragonalCell << QString() << axes << axesListed
                                << QStringList{"4", "4", "2", "4", "4", "2"};
}

void TestFamiliesDialog::addsTheStandardProjection()
{
    QFETCH(CellParameters, cell);
    QFETCH(QString, before);
    QFETCH(std::vector<FamilySpec>, families);
    QFETCH(QStringList, listed);
    QFETCH(QStringList, counts);
    model->setCell(cell);
    if (!before.isEmpty())
        add(Plane, before);

    QTest::mouseClick(presetButton, Qt::LeftButton);
    QVERIFY2(model->inputs().families == families,
             qPrintable(QStringLiteral("expected the families %1, found %2")
                            .arg(Describe(families), Describe(model->inputs().families))));
    QCOMPARE(rows(), QStringList{DesignedRow} + listed);
    QCOMPARE(members(), counts);

    // Once more: every family is listed already.
    QSignalSpy changes(dialog, &FamiliesDialog::familiesChanged);
    QTest::mouseClick(presetButton, Qt::LeftButton);
    QCOMPARE(changes.count(), 0);
    QCOMPARE(rows(), QStringList{DesignedRow} + listed);
}

// ---------------------------------------------------------------- the point group

void TestFamiliesDialog::choosesGroups_data()
{
    QTest::addColumn<CellParameters>("cell");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("before"); // the members in the lattice's group
    QTest::addColumn<QString>("after");

    // Without the inversion of m-3m the 8 planes become 4.
    QTest::newRow("23, cubic cell") << CubicCell << "1 1 1"
                                    << "23"
                                    << "8"
                                    << "4";
    // A cubic cell also meets the condition a = b with right angles, so the lower group is
    // allowed. c is then no longer exchanged with a and b: of the 12 planes only (±1 ±1 0) remain,
    // which are 4.
    QTest::newRow("4/mmm, cubic cell") << CubicCell << "1 1 0"
                                       << "4/mmm"
                                       << "12"
                                       << "4";
    QTest::newRow("6, hexagonal cell") << HexagonalCell << "1 0 -1 1"
                                       << "6"
                                       << "12"
                                       << "6";
    // The lattice's group has an inversion and the group 3 does not, so three of the 6 planes
    // remain.
    QTest::newRow("3, rhombohedral cell") << RhombohedralCell << "1 0 0"
                                          << "3"
                                          << "6"
                                          << "3";
}

// Chooses a group and then the lattice's entry again. Each choice must send one signal, and the
// second must bring back the member count of the start.
void TestFamiliesDialog::choosesGroups()
{
    QFETCH(CellParameters, cell);
    QFETCH(QString, typed);
    QFETCH(QString, group);
    QFETCH(QString, before);
    QFETCH(QString, after);
    model->setCell(cell);
    add(Plane, typed);
    QCOMPARE(members(), QStringList{before});
    QSignalSpy chosen(dialog, &FamiliesDialog::pointGroupChosen);

    choose(group);
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(ChosenGroup(model->inputs()), group);
    QCOMPARE(groups->currentText(), group);
    QCOMPARE(Read(groupMessage), QString());
    QCOMPARE(members(), QStringList{after});

    // Back to the cell's lattice.
    const QString lattice = groups->itemText(0);
    choose(lattice);
    QCOMPARE(chosen.count(), 2);
    QCOMPARE(ChosenGroup(model->inputs()), QStringLiteral("none"));
    QCOMPARE(groups->currentIndex(), 0);
    QCOMPARE(members(), QStringList{before});
}

void TestFamiliesDialog::refusesGroupsTheCellCannotHave_data()
{
    QTest::addColumn<CellParameters>("cell");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("lattice");

    QTest::newRow("m-3m, tetragonal cell") << TetragonalCell << "m-3m"
                                           << "m-3m needs a cubic cell: a = b = c, α = β = γ = 90°"
                                           << "the cell's lattice: 4/mmm";
    // a = b holds for this cell but γ is 90° and not 120°, so the group fails by the angle alone.
    QTest::newRow("6/mmm, cubic cell")
        << CubicCell << "6/mmm"
        << "6/mmm needs a hexagonal cell: a = b, α = β = 90°, γ = 120°"
        << "the cell's lattice: m-3m";
    // A trigonal group fits two kinds of cell, and the message must name both when neither is
    // present.
    QTest::newRow("-3m, orthorhombic cell")
        << OrthorhombicCell << "-3m"
        << "-3m needs a hexagonal cell: a = b, α = β = 90°, γ = 120°; or a rhombohedral cell: "
           "a = b = c, α = β = γ"
        << "the cell's lattice: mmm";
    QTest::newRow("4mm, orthorhombic cell") << OrthorhombicCell << "4mm"
                                            << "4mm needs a tetragonal cell: a = b, α = β = γ = 90°"
                                            << "the cell's lattice: mmm";
    // The angles 80°, 70° and 100° hold no right angle where two are needed.
    QTest::newRow("2/m, triclinic cell")
        << TriclinicCell << "2/m"
        << "2/m needs a monoclinic cell: at least two of α, β, γ = 90°"
        << "the cell's lattice: -1";
}

void TestFamiliesDialog::refusesGroupsTheCellCannotHave()
{
    QFETCH(CellParameters, cell);
    QFETCH(QString, group);
    QFETCH(QString, message);
    QFETCH(QString, lattice);
    model->setCell(cell);
    QSignalSpy chosen(dialog, &FamiliesDialog::pointGroupChosen);
    // Watching the model as well shows that a refused group is stopped in the dialog: neither the
    // wish nor a change of the crystal may occur.
    QSignalSpy changes(model, &CrystalModel::changed);

    choose(group);
    QCOMPARE(Read(groupMessage), message);
    QCOMPARE(chosen.count(), 0);
    QCOMPARE(changes.count(), 0);
    QCOMPARE(ChosenGroup(model->inputs()), QStringLiteral("none"));
    QCOMPARE(groups->currentIndex(), 0); // back to the group in force
    QCOMPARE(groups->currentText(), lattice);

    // A choice the cell takes clears the line.
    choose(lattice);
    // Entry 0 was already the current one and the choice still counts. The dialog must therefore
    // react to a user's pick and not only to a changed index, or the old message would stay.
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(Read(groupMessage), QString());
}

// `used` is the group the families fall back to, that of the new cell's lattice.
void TestFamiliesDialog::namesAChosenGroupThatStopsFitting_data()
{
    QTest::addColumn<CellParameters>("cell");
    QTest::addColumn<QString>("used");
    QTest::addColumn<QString>("count"); // of {110} in the group used

    QTest::newRow("tetragonal") << TetragonalCell << "4/mmm"
                                << "4";
    QTest::newRow("orthorhombic") << OrthorhombicCell << "mmm"
                                  << "4";
    // On hexagonal axes (1 1 0) is (1 1 −2 0), which has 6 members.
    QTest::newRow("hexagonal") << HexagonalCell << "6/mmm"
                               << "6";
}

// A group the user picks is refused at once if it does not fit, but one picked earlier survives a
// change of the cell. It stays chosen and is named in the message, while the members are counted
// in the lattice's group.
void TestFamiliesDialog::namesAChosenGroupThatStopsFitting()
{
    QFETCH(CellParameters, cell);
    QFETCH(QString, used);
    QFETCH(QString, count);
    model->setCell(CubicCell);
    add(Plane, QStringLiteral("1 1 0"));
    choose(QStringLiteral("m-3m"));
    QCOMPARE(Read(groupMessage), QString());

    model->setCell(cell); // from the main window
    QCOMPARE(Read(groupMessage),
             QStringLiteral("m-3m needs a cubic cell: a = b = c, α = β = γ = 90°; the families "
                            "use %1, the group of the cell's lattice")
                 .arg(used));
    QCOMPARE(groups->currentText(), QStringLiteral("m-3m")); // still the choice
    QCOMPARE(ChosenGroup(model->inputs()), QStringLiteral("m-3m"));
    QCOMPARE(members(), QStringList{count});

    // The choice was kept, so going back to a cubic cell puts m-3m in force again without another
    // pick, and the count returns from the fallback's value to 12.
    model->setCell(CubicCell);
    QCOMPARE(Read(groupMessage), QString());
    QCOMPARE(members(), QStringList{QStringLiteral("12")});
}

// ---------------------------------------------------------------- the keyboard

void TestFamiliesDialog::worksFromTheKeyboardAlone()
{
    model->setCell(CubicCell);
    QSignalSpy shown(dialog, &FamiliesDialog::showDirectionChanged);
    // It opens with the focus in the indices.
    QCOMPARE(FocusName(), QStringLiteral("indicesEdit"));
    Type(QApplication::focusWidget(), QStringLiteral("1 1 0"));
    Press(Qt::Key_Return);
    QCOMPARE(rows(), QStringList({DesignedRow, QStringLiteral("{1 1 0}")}));

    Press(Qt::Key_D, Qt::AltModifier);
    // Qt presses a button on its shortcut and releases it a moment later, so the effect is waited
    // for; the same holds for Alt+S and Alt+H below. A shortcut that only moves the focus is
    // checked at once.
    QTRY_VERIFY(direction->isChecked());
    Press(Qt::Key_I, Qt::AltModifier);
    QCOMPARE(FocusName(), QStringLiteral("indicesEdit"));
    Type(QApplication::focusWidget(), QStringLiteral("1 1 1"));
    // The key of the number pad, which Qt reports separately from Return; both must add the
    // family.
    Press(Qt::Key_Enter);
    QCOMPARE(rows(),
             QStringList({DesignedRow, QStringLiteral("{1 1 0}"), QStringLiteral("<1 1 1>")}));

    // To the list, down to {1 1 0}, hide it, remove it.
    Press(Qt::Key_F, Qt::AltModifier);
    QCOMPARE(FocusName(), QStringLiteral("familyList"));
    Press(Qt::Key_Home);
    Press(Qt::Key_Down);
    Press(Qt::Key_Space);
    // Element 0 is the family in row 1, so Home and Down must have led to {1 1 0}.
    QCOMPARE(model->inputs().families.at(0).shown, false);
    Press(Qt::Key_Delete);
    const std::vector<FamilySpec> left{Family(Direction, {1, 1, 1})};
    QVERIFY2(model->inputs().families == left,
             qPrintable(QStringLiteral("expected the families %1, found %2")
                            .arg(Describe(left), Describe(model->inputs().families))));

    Press(Qt::Key_S, Qt::AltModifier);
    // The direction left over and the three planes of the cubic projection: 1 + 3 = 4.
    QTRY_COMPARE(int(model->inputs().families.size()), 4);

    Press(Qt::Key_G, Qt::AltModifier);
    QCOMPARE(FocusName(), QStringLiteral("groupCombo"));
    // In the closed list End takes the last entry, here m-3m, which a cubic cell can have.
    Press(Qt::Key_End);
    QCOMPARE(ChosenGroup(model->inputs()), QStringLiteral("m-3m"));

    Press(Qt::Key_H, Qt::AltModifier);
    QTRY_COMPARE(shown.count(), 1);
    QCOMPARE(shown.at(0).at(0).toBool(), true);

    Press(Qt::Key_Escape);
    QTRY_VERIFY(!dialog->isVisible());
}

// ---------------------------------------------------------------- looks and texts

void TestFamiliesDialog::swatchesInTheFamilysColour_data()
{
    QTest::addColumn<int>("index"); // among the added families
    // One row for each of the five families the test adds; the count must follow if a family is
    // added there.
    for (int index = 0; index < 5; ++index)
        QTest::addRow("family %d", index) << index;
}

// Each row's swatch is in its family's colour, as the figure draws the family.
void TestFamiliesDialog::swatchesInTheFamilysColour()
{
    QFETCH(int, index);
    model->setCell(CubicCell);
    add(Plane, QStringLiteral("1 0 0"));
    add(Direction, QStringLiteral("1 0 0"));
    add(Direction, QStringLiteral("1 1 0"));
    add(Plane, QStringLiteral("1 1 1"));
    add(Direction, QStringLiteral("1 1 1"));
    QCOMPARE(rows().size(), 6);

    // Row 0 is the main window's family, so the added family `index` stands one row lower.
    const QIcon icon = list->topLevelItem(index + 1)->icon(0);
    // The pixmap is drawn at the screen's pixel ratio, so its size in pixels can differ from
    // iconSize().
    const QImage image = icon.pixmap(list->iconSize(), dialog->devicePixelRatioF()).toImage();
    QVERIFY2(!image.isNull(), "the row has no swatch");
    // Takes the place as a fraction of the image, which keeps the test free of the pixel ratio. In
    // a 16 × 16 image (0.5, 0.6) is pixel (8, 9). Both fractions must stay below 1.
    const auto at = [&image](double x, double y) {
        return image.pixelColor(int(x * image.width()), int(y * image.height()));
    };
    const QColor colour = familyColour(index);
    const QColor middle = at(0.5, 0.6);
    QVERIFY2(Near(middle, colour, 2),
             qPrintable(QStringLiteral("expected the family's colour %1 in "
                                       "the middle, found %2")
                            .arg(Describe(colour), Describe(middle))));
}

// The box tells the outside of a user's click, while a value set from outside only shows. If the
// setter sent the signal as well, an owner that answers the signal by calling the setter would be
// called again for nothing.
void TestFamiliesDialog::showDirectionBox()
{
    QSignalSpy shown(dialog, &FamiliesDialog::showDirectionChanged);
    const QPoint box = Indicator(showDirection, QStyle::SE_CheckBoxIndicator);
    QTest::mouseClick(showDirection, Qt::LeftButton, {}, box);
    QTest::mouseClick(showDirection, Qt::LeftButton, {}, box);
    QCOMPARE(shown.count(), 2);
    QCOMPARE(shown.at(0).at(0).toBool(), true);
    QCOMPARE(shown.at(1).at(0).toBool(), false);

    // Set from outside: shown, and not told back.
    dialog->setShowDirection(true);
    QVERIFY(showDirection->isChecked());
    QCOMPARE(shown.count(), 2);
}

// Brings the dialog into a state with both message lines filled, then compares its texts before,
// during and after a marking translator. Empty labels are dropped by texts(), so without the two
// refusals the messages would go unchecked.
void TestFamiliesDialog::translatesEveryText()
{
    model->setCell(TetragonalCell);
    choose(QStringLiteral("m-3m")); // refused: the group's line speaks
    add(Plane, QStringLiteral("1 1 0"));
    add(Plane, QStringLiteral("1 1")); // refused: the adding's line speaks
    const QStringList english = texts();
    QVERIFY(english.contains(QStringLiteral("Families and symmetry")));
    QCOMPARE(Read(groupMessage),
             QStringLiteral("m-3m needs a cubic cell: a = b = c, α = β = γ = 90°"));
    QVERIFY(!addMessage->text().isEmpty());

    MarkingTranslator translator("FamiliesDialog");
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // Installing a translator makes Qt send a LanguageChange event to the widgets, so the new
    // texts are waited for.
    QTRY_COMPARE(translator.unmarked(texts()), QString());
    // The same number as before: no text was lost or became empty under the translator.
    QCOMPARE(texts().size(), english.size());

    // retranslate() reads the translations anew.
    translator.open = QStringLiteral("«");
    translator.close = QStringLiteral("»");
    // Changing the marks sends no event, so only this call can bring them into the dialog, and the
    // check after it needs no waiting.
    dialog->retranslate();
    QCOMPARE(translator.unmarked(texts()), QString());

    QVERIFY(QCoreApplication::removeTranslator(&translator));
    QTRY_COMPARE(texts(), english);
}

// With copper (F m -3 m), {1 0 0} is absent (h, k, l not all odd or all
// even) and {1 1 1} present; the selected absent family offers {2 0 0} once.
// Choosing the crystal's own group again keeps the crystal.
void TestFamiliesDialog::marksAbsentFamiliesAndOffersMultiples()
{
    QString error;
    const std::optional<Material> copper = loadCrystal(crystalFile("copper.cif"), error);
    QVERIFY2(copper, qPrintable(error));
    model->setMaterial(*copper);
    add(Plane, QStringLiteral("1 0 0"));
    add(Plane, QStringLiteral("1 1 1"));
    add(Direction, QStringLiteral("1 1 0"));
    // Column 3 tells whether a plane family appears in the crystal. It stays empty for a
    // direction, to which the rule does not apply. {1 0 0} mixes odd and even and is absent, {1 1
    // 1} is all odd, and {2 0 0} is all even.
    QCOMPARE(Column(list, 3, 1), QStringList({QStringLiteral("absent; {2 0 0} present"),
                                              QStringLiteral("present"), QString()}));
    auto *multiple = Part<QPushButton>(dialog, "multipleButton");
    // The button shows as soon as there is a crystal, but can be used only while an absent family
    // with an unlisted multiple is selected.
    QVERIFY(multiple->isVisible() && !multiple->isEnabled());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, FamilyCell(list, 2));
    QVERIFY(!multiple->isEnabled()); // {1 1 1} is present
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, FamilyCell(list, 1));
    QVERIFY(multiple->isEnabled());
    QCOMPARE(multiple->text(), QStringLiteral("Add {2 0 0}"));
    QTest::mouseClick(multiple, Qt::LeftButton);
    QCOMPARE(rows().mid(1), QStringList({QStringLiteral("{1 0 0}"), QStringLiteral("{1 1 1}"),
                                         QStringLiteral("<1 1 0>"), QStringLiteral("{2 0 0}")}));
    // Row 4 is the family just added, behind the three from before.
    QCOMPARE(Column(list, 3, 4), QStringList{QStringLiteral("present")});
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, FamilyCell(list, 1));
    QVERIFY(!multiple->isEnabled()); // {2 0 0} is listed already
    QVERIFY(groupMessage->text().contains(QStringLiteral("F m -3 m")));
    choose(QStringLiteral("m-3m"));
    QVERIFY(model->inputs().material);
    // A cell set by hand ends the crystal read from the file. The four families stay, but nothing
    // can be said about their presence, so column 3 empties and the button disappears.
    model->setCell(CubicCell);
    QVERIFY(!multiple->isVisible());
    QCOMPARE(Column(list, 3, 1), QStringList(4, QString()));
}

STEREON_TEST(TestFamiliesDialog, Program);
#include "tst_families_dialog.moc"
