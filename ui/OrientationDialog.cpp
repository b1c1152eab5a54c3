// SPDX-License-Identifier: MIT
#include "ui/OrientationDialog.h"

#include "base/Font.h"
#include "base/Texts.h"
#include "figure/FigureTexts.h"
#include "model/Rotation.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{

// Decimals shown: enough for the shown values to name the same orientation when applied.
constexpr int AngleDecimals = 4;
// For matrix entries, axis components and quaternion parts; the angle ω is shown with
// AngleDecimals, like the Euler angles.
constexpr int EntryDecimals = 6;
// The widest texts the fields show.
const QString WidestAngle = QStringLiteral("359.9999");
// One digit before the point is enough, as the entries of a rotation lie between −1 and 1. The six
// zeros must follow EntryDecimals, or the fields would be too narrow or too wide.
const QString WidestEntry = QStringLiteral("\u22120.000000");

// The number typed in a field: a decimal point or comma, an ASCII or a
// typographic minus, an exponent; nothing for anything else or a non-finite value.
std::optional<double> typedNumber(QString text)
{
    // " −0,5 " becomes "-0.5". A comma is a decimal sign here and never groups thousands: "1,234"
    // is read as 1.234, and "1,234.5" turns into "1.234.5" and is refused.
    text = text.trimmed()
               .replace(QChar(0x2212), QLatin1Char('-'))
               .replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = QLocale::c().toDouble(text, &ok);
    // The conversion accepts "inf" and "nan" as numbers, so its success alone is not enough.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// An angle of [0, 360) as shown: one that rounds to 360 is shown as 0.
QString angleText(double degrees)
{
    const double step = std::pow(10.0, -AngleDecimals);
    // Rounded here, before the test against 360, and not left to decimalText(): 359.99996 is below
    // 360 but would be printed as 360.0000. It rounds to 360 and is shown as 0, while 359.99994 is
    // shown as 359.9999.
    const double shown = std::round(degrees / step) * step;
    return decimalText(shown >= 360.0 ? shown - 360.0 : shown, AngleDecimals);
}

QString entryText(double value)
{
    return decimalText(value, EntryDecimals);
}

// A field for numbers as wide as `widest` needs, named `name`.
QLineEdit *numberField(QWidget *parent, const QString &name, const QString &widest)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QStyleOptionFrame option;
    option.initFrom(field);
    option.lineWidth = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field);
    const QFontMetrics metrics = field->fontMetrics();
    const QMargins margins = field->textMargins();
    // The line edit keeps two pixels on each side of its text, and a cursor's width.
    const QSize text(metrics.horizontalAdvance(widest) + margins.left() + margins.right() + 6,
                     metrics.height());
    // The style adds its own frame and padding to the text's size. The width is worked out once,
    // from the font the field has now, so a later change of font would not be followed.
    field->setFixedWidth(
        field->style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, field).width());
    return field;
}

QLabel *symbolLabel(QWidget *parent, const QString &symbol, QWidget *buddy)
{
    auto *label = new QLabel(symbol, parent);
    label->setBuddy(buddy);
    return label;
}

} // namespace

OrientationDialog::OrientationDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("orientationDialog"));
    // Set before the fields are made: they inherit this font, and numberField() measures their
    // width with it.
    setFont(programFont(12));

    conventionsLabel = new QLabel(this);
    conventionsLabel->setObjectName(QStringLiteral("conventionsLabel"));
    conventionsLabel->setTextFormat(Qt::PlainText);
    conventionsLabel->setWordWrap(true);
    conventionsLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // Made in the order Tab visits them.
    const std::array<const char *, FormCount> formNames{"euler", "matrix", "axisAngle",
                                                        "quaternion"};
    // Fills forms[form] with a box, its fields and its Apply button. formNames is indexed by Form
    // and must keep that order. The order of fieldNames is the order of widgets.fields, on which
    // the layouts, retranslate(), showHeld() and the values handed on by apply() all rely.
    const auto makeForm = [this, &formNames](Form form, const QStringList &fieldNames,
                                             const QString &widest) -> FormWidgets & {
        FormWidgets &widgets = forms[form];
        widgets.box = new QGroupBox(this);
        widgets.box->setObjectName(QLatin1String(formNames[form]) + QStringLiteral("Box"));
        for (const QString &name : fieldNames)
            widgets.fields << numberField(widgets.box, name + QStringLiteral("Edit"), widest);
        widgets.applyButton = new QPushButton(widgets.box);
        widgets.applyButton->setObjectName(QLatin1String(formNames[form]) +
                                           QStringLiteral("ApplyButton"));
        // Enter applies the form that holds the focus, never another's button.
        widgets.applyButton->setAutoDefault(false);
        // form is captured by value, since the button is clicked long after this lambda's
        // arguments are gone.
        connect(widgets.applyButton, &QPushButton::clicked, this, [this, form] { apply(form); });
        widgets.box->installEventFilter(this);
        return widgets;
    };

    {
        const FormWidgets &euler = makeForm(
            EulerForm, {QStringLiteral("phi1"), QStringLiteral("Phi"), QStringLiteral("phi2")},
            WidestAngle);
        auto *layout = new QGridLayout(euler.box);
        const QStringList symbols{QStringLiteral("φ1"), QStringLiteral("Φ"), QStringLiteral("φ2")};
        for (int row = 0; row < 3; ++row) {
            layout->addWidget(symbolLabel(euler.box, symbols[row], euler.fields[row]), row, 0);
            layout->addWidget(euler.fields[row], row, 1);
        }
        layout->addWidget(euler.applyButton, 2, 2, Qt::AlignRight);
        layout->setColumnStretch(2, 1);
    }
    {
        QStringList names;
        // Row by row, so field k is row k / 3 + 1 and column k % 3 + 1: k = 5 is g23. showHeld()
        // writes the entries in the same order.
        for (int row = 1; row <= 3; ++row)
            for (int column = 1; column <= 3; ++column)
                names << QStringLiteral("g%1%2").arg(row).arg(column);
        const FormWidgets &matrix = makeForm(MatrixForm, names, WidestEntry);
        auto *layout = new QGridLayout(matrix.box);
        for (int k = 0; k < 9; ++k)
            layout->addWidget(matrix.fields[k], k / 3, k % 3);
        layout->addWidget(matrix.applyButton, 2, 3, Qt::AlignRight);
        layout->setColumnStretch(3, 1);
    }
    {
        const FormWidgets &axisAngle = makeForm(AxisAngleForm,
                                                {QStringLiteral("axisX"), QStringLiteral("axisY"),
                                                 QStringLiteral("axisZ"), QStringLiteral("angle")},
                                                WidestEntry);
        auto *layout = new QGridLayout(axisAngle.box);
        const QStringList symbols{QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")};
        for (int k = 0; k < 3; ++k) {
            layout->addWidget(symbolLabel(axisAngle.box, symbols[k], axisAngle.fields[k]), 0,
                              2 * k);
            layout->addWidget(axisAngle.fields[k], 0, 2 * k + 1);
        }
        layout->addWidget(symbolLabel(axisAngle.box, QStringLiteral("ω"), axisAngle.fields[3]), 1,
                          0);
        layout->addWidget(axisAngle.fields[3], 1, 1);
        // Beside ω, across columns 2 to 5, which hold y and z with their fields in the row above.
        layout->addWidget(axisAngle.applyButton, 1, 2, 1, 4, Qt::AlignRight);
    }
    {
        const FormWidgets &quaternion = makeForm(QuaternionForm,
                                                 {QStringLiteral("q0"), QStringLiteral("q1"),
                                                  QStringLiteral("q2"), QStringLiteral("q3")},
                                                 WidestEntry);
        auto *layout = new QGridLayout(quaternion.box);
        // Two parts to a row, each a label and a field: q3 has its label in row 1, column 2, and
        // its field in column 3.
        for (int k = 0; k < 4; ++k) {
            layout->addWidget(
                symbolLabel(quaternion.box, QStringLiteral("q%1").arg(k), quaternion.fields[k]),
                k / 2, 2 * (k % 2));
            layout->addWidget(quaternion.fields[k], k / 2, 2 * (k % 2) + 1);
        }
        layout->addWidget(quaternion.applyButton, 1, 4, Qt::AlignRight);
        layout->setColumnStretch(4, 1);
    }

    messageLabel = new QLabel(this);
    messageLabel->setObjectName(QStringLiteral("messageLabel"));
    messageLabel->setTextFormat(Qt::PlainText);
    messageLabel->setWordWrap(true);
    messageLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    closeButton = new QPushButton(this);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    closeButton->setAutoDefault(false);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(conventionsLabel);
    auto *formsLayout = new QGridLayout;
    for (int form = 0; form < FormCount; ++form)
        formsLayout->addWidget(forms[form].box, form / 2, form % 2);
    layout->addLayout(formsLayout);
    auto *bottomRow = new QHBoxLayout;
    bottomRow->addWidget(messageLabel, 1);
    bottomRow->addWidget(closeButton, 0, Qt::AlignBottom);
    layout->addLayout(bottomRow);

    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);

    // Both calls need all the widgets made above: retranslate() names each field and button, and
    // showHeld() fills the fields of all four forms.
    retranslate();
    showHeld();
}

// Sets titles, tips, accessible names and the message, but leaves the fields' contents alone, so
// half-typed input outlasts a change of language.
void OrientationDialog::retranslate()
{
    setWindowTitle(tr("Orientation"));
    conventionsLabel->setText(
        tr("g takes sample coordinates to crystal coordinates (Bunge); gᵀ turns the crystal "
           "into the sample frame.\nAxis–angle and quaternion describe g with P = −1 "
           "(Rowenhorst et al. 2015)."));

    const FormWidgets &euler = forms[EulerForm];
    // The letter after & is the Alt shortcut that leads to the box, handled in eventFilter().
    // Within one language the four boxes and the Close button need different letters, or a
    // shortcut would be ambiguous.
    euler.box->setTitle(tr("&Euler angles (Bunge), degrees"));
    euler.box->setToolTip(tr("φ1 and φ2 in [0, 360), Φ in [0, 180]; other values are taken "
                             "and shown in these ranges."));
    const QStringList eulerSymbols{QStringLiteral("φ1"), QStringLiteral("Φ"), QStringLiteral("φ2")};
    for (int k = 0; k < 3; ++k)
        euler.fields[k]->setAccessibleName(tr("Euler angle %1").arg(eulerSymbols[k]));
    euler.applyButton->setAccessibleName(tr("Apply the Euler angles"));

    const FormWidgets &matrix = forms[MatrixForm];
    matrix.box->setTitle(tr("&Rotation matrix g"));
    matrix.box->setToolTip(tr("Row i: crystal axis i in sample coordinates; column j: sample "
                              "axis j in crystal coordinates. A matrix within %1 of a rotation "
                              "is taken as the nearest rotation.")
                               .arg(decimalText(RotationTolerance, 3)));
    for (int k = 0; k < 9; ++k)
        matrix.fields[k]->setAccessibleName(
            tr("Matrix g, row %1, column %2").arg(k / 3 + 1).arg(k % 3 + 1));
    matrix.applyButton->setAccessibleName(tr("Apply the matrix"));

    const FormWidgets &axisAngle = forms[AxisAngleForm];
    axisAngle.box->setTitle(tr("A&xis and angle, degrees"));
    axisAngle.box->setToolTip(tr("The crystal turned from the sample axes counter-clockwise by "
                                 "ω about the axis, which has the same coordinates in both "
                                 "frames."));
    const QStringList axisSymbols{QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")};
    for (int k = 0; k < 3; ++k)
        axisAngle.fields[k]->setAccessibleName(tr("Axis, component %1").arg(axisSymbols[k]));
    axisAngle.fields[3]->setAccessibleName(tr("Angle ω"));
    axisAngle.applyButton->setAccessibleName(tr("Apply the axis and angle"));

    const FormWidgets &quaternion = forms[QuaternionForm];
    quaternion.box->setTitle(tr("&Quaternion"));
    quaternion.box->setToolTip(tr("Scalar part q0 first; any non-zero length is scaled to 1."));
    for (int k = 0; k < 4; ++k)
        quaternion.fields[k]->setAccessibleName(
            tr("Quaternion, component %1").arg(QStringLiteral("q%1").arg(k)));
    quaternion.applyButton->setAccessibleName(tr("Apply the quaternion"));

    for (const FormWidgets &widgets : forms)
        widgets.applyButton->setText(tr("Apply"));
    closeButton->setText(tr("&Close"));
    // The reason is kept as a function and not as text, so calling it again gives the same message
    // in the new language.
    messageLabel->setText(problem ? problem() : QString());
}

void OrientationDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

// Takes over the Alt shortcut of a box's title, so that it leads to a number field. Returning true
// keeps the group box from moving the focus itself; other events pass on.
bool OrientationDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Shortcut)
        for (const FormWidgets &widgets : forms)
            if (watched == widgets.box) {
                // The box remembers which of its children last had the focus. If that was the
                // Apply button, or none, the cast gives null, the list does not contain it, and
                // the first field is taken.
                auto *last = qobject_cast<QLineEdit *>(widgets.box->focusWidget());
                (widgets.fields.contains(last) ? last : widgets.fields.first())
                    ->setFocus(Qt::ShortcutFocusReason);
                return true;
            }
    return QDialog::eventFilter(watched, event);
}

void OrientationDialog::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter on the keypad carries KeypadModifier; without masking it out, that key would not apply
    // the form.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (enter && modifiers == Qt::NoModifier) {
        // The box around the focus decides which form is applied. With the focus elsewhere, or
        // nowhere, no box matches and the key goes to QDialog.
        for (int form = 0; form < FormCount; ++form)
            if (forms[form].box->isAncestorOf(focusWidget())) {
                apply(Form(form));
                return;
            }
    }
    QDialog::keyPressEvent(event);
}

void OrientationDialog::setCrystal(const Crystal &crystal)
{
    // A change of the crystal that leaves the angles as they are, such as new edges, does not
    // rewrite the fields.
    if (crystal.inputs.euler == held)
        return;
    held = crystal.inputs.euler;
    showHeld();
}

// True only with the focus in the form and something typed there. The dialog's focusWidget() stays
// the same while another window is active, so typed numbers survive the crystal being turned
// elsewhere. A form with typed text that has lost the focus does not count, and showHeld()
// overwrites it.
bool OrientationDialog::isBeingEdited(Form form) const
{
    const FormWidgets &widgets = forms[form];
    return widgets.box->isAncestorOf(focusWidget()) &&
           std::any_of(widgets.fields.cbegin(), widgets.fields.cend(),
                       [](const QLineEdit *field) { return field->isModified(); });
}

// Works out all four forms from the one held orientation, so they agree with each other. Only a
// form being edited is left behind, until it is applied or the focus leaves it and the fields are
// next filled.
void OrientationDialog::showHeld()
{
    const EulerAngles euler = heldEuler(held);
    const Matrix3 g = matrixFromEuler(held);
    const Quaternion q = quaternionFromEuler(held);
    const AxisAngle turn = axisAngleFromQuaternion(q);
    // In the order of Form, each list as long as that form's fields: 3, 9, 4 and 4. The matrix's
    // list starts empty and is filled below.
    std::array<QStringList, FormCount> texts{
        QStringList{angleText(euler.phi1), angleText(euler.Phi), angleText(euler.phi2)},
        QStringList{},
        QStringList{entryText(turn.axis.x), entryText(turn.axis.y), entryText(turn.axis.z),
                    angleText(turn.angle)},
        QStringList{entryText(q.q0), entryText(q.q1), entryText(q.q2), entryText(q.q3)}};
    for (const auto &row : g.m)
        for (double entry : row)
            texts[MatrixForm] << entryText(entry);

    for (int form = 0; form < FormCount; ++form) {
        if (isBeingEdited(Form(form)))
            continue;
        const FormWidgets &widgets = forms[form];
        for (int k = 0; k < widgets.fields.size(); ++k)
            widgets.fields[k]->setText(texts[form][k]); // also marks the field unmodified
        // The input the message spoke of has just been replaced, so the message goes too. One
        // about a form still being edited stays.
        if (problem && refused == form)
            showProblem(refused, {});
    }
}

// An empty reason clears the message. The form is noted with it, so that showHeld() can tell whose
// message it is.
void OrientationDialog::showProblem(Form form, std::function<QString()> reason)
{
    refused = form;
    problem = std::move(reason);
    messageLabel->setText(problem ? problem() : QString());
}

void OrientationDialog::apply(Form form)
{
    const FormWidgets &widgets = forms[form];
    // Nothing was typed, so nothing is sent: the fields show rounded values, and applying those
    // could move the orientation by a rounding step.
    if (std::none_of(widgets.fields.cbegin(), widgets.fields.cend(),
                     [](const QLineEdit *field) { return field->isModified(); })) {
        showProblem(form, {});
        return;
    }
    std::vector<double> values;
    for (QLineEdit *field : widgets.fields) {
        const std::optional<double> value = typedNumber(field->text());
        if (!value) {
            // Stops at the first field that does not hold a number and selects its text, so that
            // typing replaces it. The held orientation is not touched.
            field->setFocus(Qt::OtherFocusReason);
            field->selectAll();
            showProblem(form, [] { return tr("Type a number in every field."); });
            return;
        }
        values.push_back(*value);
    }
    const std::optional<EulerAngles> euler = typedOrientation(form, values);
    // The member typedOrientation() has already shown the reason. The fields stay modified, so the
    // input can be corrected and applied again.
    if (!euler)
        return;
    showProblem(form, {});
    // Cleared before the signal: a receiver may call setCrystal() at once, and the showHeld() in
    // it would skip this form as still being edited.
    for (QLineEdit *field : widgets.fields)
        field->setModified(false);
    emit orientationChosen(*euler);
    // Needed even if setCrystal() was called, since that returns early for equal angles. With φ1
    // held at 10, typing 370 changes nothing held, and this call puts 10.0000 back in the field.
    showHeld();
}

std::optional<EulerAngles> OrientationDialog::typedOrientation(Form form,
                                                               const std::vector<double> &values)
{
    // This local hides the member of the same name; the member is set through showProblem().
    OrientationProblem problem = OrientationProblem::None;
    double defect = 0;
    // The leading :: picks the free function; without it the name would find this member, which
    // takes other arguments. The cast needs Form and OrientationForm to number the forms alike.
    const std::optional<EulerAngles> euler =
        ::typedOrientation(OrientationForm(form), values, problem, defect);
    switch (problem) {
    case OrientationProblem::None:
        break;
    case OrientationProblem::NotRotation:
        // Copies defect, because the function is kept and runs again at a change of language, when
        // this call's locals are gone.
        showProblem(form, [defect] {
            return tr("Not a rotation: gᵀg differs from I, or det g from 1, by %1; at most %2 "
                      "is allowed.")
                .arg(decimalText(defect, 4), decimalText(RotationTolerance, 3));
        });
        break;
    case OrientationProblem::ZeroAxis:
        showProblem(form, [] { return tr("The axis must not be zero."); });
        break;
    case OrientationProblem::ZeroQuaternion:
        showProblem(form, [] { return tr("The quaternion must not be zero."); });
        break;
    }
    return euler;
}
