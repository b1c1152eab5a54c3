// SPDX-License-Identifier: MIT
#include "ui/CentreDialog.h"

#include "model/Centring.h"
#include "model/Families.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace
{

// Whole numbers a space or a comma apart, a typographic minus taken as one;
// nothing for anything else.
std::optional<std::vector<int>> typedIndices(QString text)
{
    // Qt's number parsing below is given an ASCII hyphen, while the dialog's own tool tip writes
    // the typographic sign.
    text.replace(QChar(0x2212), QLatin1Char('-'));
    static const QRegularExpression apart(QStringLiteral("[\\s,]+"));
    std::vector<int> numbers;
    // Skipping empty parts allows stray separators at either end. Blank text gives an empty list
    // rather than nothing, and '111' is the single number 111.
    for (const QString &item : text.split(apart, Qt::SkipEmptyParts)) {
        bool ok = false;
        const int value = item.toInt(&ok);
        // toInt also fails on a number too large for an int, so overflow is refused like any other
        // bad text.
        if (!ok)
            return std::nullopt;
        numbers.push_back(value);
    }
    return numbers;
}

} // namespace

// Creates the widgets without their translated texts, which retranslate() fills in at the end and
// again at each language change. Afterwards setCrystal() supplies the crystal, and the Ok button
// runs centre(), which either shows a message or emits orientationChosen.
CentreDialog::CentreDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("centreDialog"));
    kindBox = new QComboBox(this);
    kindBox->setObjectName(QStringLiteral("kindBox"));
    // The two entries must exist before retranslate() can set their texts by index.
    kindBox->addItems({QString(), QString()});
    indicesEdit = new QLineEdit(QStringLiteral("1 1 1"), this);
    indicesEdit->setObjectName(QStringLiteral("indicesEdit"));
    rightEdit = new QLineEdit(this);
    rightEdit->setObjectName(QStringLiteral("rightEdit"));
    kindLabel = new QLabel(this);
    indicesLabel = new QLabel(this);
    rightLabel = new QLabel(this);
    // The buddies make the & shortcuts in the label texts move the focus to the matching field.
    kindLabel->setBuddy(kindBox);
    indicesLabel->setBuddy(indicesEdit);
    rightLabel->setBuddy(rightEdit);
    messageLabel = new QLabel(this);
    messageLabel->setObjectName(QStringLiteral("messageLabel"));
    messageLabel->setTextFormat(Qt::PlainText);
    messageLabel->setWordWrap(true);
    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Close, this);

    auto *form = new QFormLayout;
    form->addRow(kindLabel, kindBox);
    form->addRow(indicesLabel, indicesEdit);
    form->addRow(rightLabel, rightEdit);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(messageLabel);
    layout->addWidget(buttons);

    // Ok goes to centre() and not to accept(), so the dialog stays open for correcting the input
    // or centring on something else.
    connect(buttons, &QDialogButtonBox::accepted, this, &CentreDialog::centre);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Comes last because it writes to the labels, the edits and the buttons made above.
    retranslate();
}

// centre() reads the cell, the construction and the group from here, so this has to be called
// whenever another crystal is shown. The typed indices and the message are left as they are.
void CentreDialog::setCrystal(const Crystal &shown)
{
    crystal = shown;
}

void CentreDialog::retranslate()
{
    setWindowTitle(tr("Centre on"));
    kindLabel->setText(tr("&Centre"));
    // The order is fixed: centre() takes index 0 as a direction and any other as a plane.
    kindBox->setItemText(0, tr("the direction [u v w]"));
    kindBox->setItemText(1, tr("the pole of the plane (h k l)"));
    indicesLabel->setText(tr("&Indices"));
    indicesEdit->setToolTip(tr("Three indices, or four on a hexagonal cell, −9 to 9"));
    rightLabel->setText(tr("&Right"));
    rightEdit->setToolTip(tr("A direction [u v w] to put at the figure's right; empty: the "
                             "shortest lattice direction perpendicular to the centre"));
    rightEdit->setPlaceholderText(tr("optional"));
    buttons->button(QDialogButtonBox::Ok)->setText(tr("C&entre"));
    buttons->button(QDialogButtonBox::Close)->setText(tr("Close"));
    // A message on show is in the previous language and is not kept in a form that could be
    // translated again.
    messageLabel->clear();
}

void CentreDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

// Reads the centre, then the optional right direction, then asks for the orientation. Each failure
// leaves its reason in the message label and returns without emitting.
void CentreDialog::centre()
{
    const CellParameters &cell = crystal.inputs.cell;
    // The family `text` gives, or nothing with the reason shown.
    const auto familyOf = [this, &cell](const QString &text, PoleKind kind,
                                        const QString &what) -> std::optional<FamilySpec> {
        const std::optional<std::vector<int>> numbers = typedIndices(text);
        // Text that is not whole numbers never reaches familyFromIndices, so this starting value
        // selects the last message, the one about three or four whole numbers.
        FamilyProblem problem = FamilyProblem::Count;
        const std::optional<FamilySpec> family =
            numbers ? familyFromIndices(kind, *numbers, cell, problem) : std::nullopt;
        if (!family)
            messageLabel->setText(
                problem == FamilyProblem::NotHexagonal
                    ? tr("%1: four indices need a cell in hexagonal axes.").arg(what)
                : problem == FamilyProblem::ThirdIndex
                    ? tr("%1: the third of four indices must be minus the sum of the first two.")
                          .arg(what)
                : problem == FamilyProblem::Zero
                    ? tr("%1: the indices must not all be zero.").arg(what)
                    : tr("%1: three or four whole numbers from −9 to 9.").arg(what));
        return family;
    };
    const PoleKind kind = kindBox->currentIndex() == 0 ? PoleKind::Direction : PoleKind::Plane;
    const std::optional<FamilySpec> centre = familyOf(indicesEdit->text(), kind, tr("Indices"));
    if (!centre)
        return;
    std::optional<FamilySpec> right;
    // A blank field means no choice and is not an error, so it is tested before familyOf can
    // complain about it.
    if (!rightEdit->text().trimmed().isEmpty()) {
        // The right side is read as a direction even when the centre is the pole of a plane.
        right = familyOf(rightEdit->text(), PoleKind::Direction, tr("Right"));
        if (!right)
            return;
    }
    CentringProblem problem = CentringProblem::None;
    const std::optional<EulerAngles> euler = centredOrientation(
        cell, crystal.inputs.construction, crystal.group, *centre, right, problem);
    if (!euler) {
        // Only a right direction along the centre has its own message; any other failure is
        // reported as no cell.
        messageLabel->setText(problem == CentringProblem::RightParallel
                                  ? tr("Right: the direction lies along the centre.")
                                  : tr("No cell is drawn."));
        return;
    }
    // Removes the reason left by an earlier failed attempt.
    messageLabel->clear();
    emit orientationChosen(*euler);
}
