// SPDX-License-Identifier: MIT
// OrientationDialog: the crystal's orientation in four forms, Bunge Euler
// angles, the orientation matrix g, an axis and angle and a unit quaternion,
// each of which can be typed and applied. It shows the crystal it is given and
// asks for a new orientation through its signal; it knows nothing else of the
// program.
#pragma once

#include "model/Crystal.h"

#include <QDialog>
#include <QList>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class OrientationDialog : public QDialog
{
    Q_OBJECT

public:
    explicit OrientationDialog(QWidget *parent);

    // Shows the orientation `crystal`'s inputs hold in every form when it
    // differs from the one shown; a form the user has edited and still holds
    // the focus keeps what is typed there.
    void setCrystal(const Crystal &crystal);
    // Sets every text again, in the language now installed.
    void retranslate();

signals:
    // The user applied a form: the Euler angles of its rotation, with phi1 and
    // phi2 in [0, 360) and Phi in [0, 180] (angles typed in those ranges that
    // already name the rotation as Bunge's angles do, exactly as typed).
    void orientationChosen(const EulerAngles &euler);

protected:
    void changeEvent(QEvent *event) override;
    // A form's mnemonic takes the focus to the field last used there, else its first.
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Enter or Return in a form applies that form.
    void keyPressEvent(QKeyEvent *event) override;

private:
    // In the order of OrientationForm.
    enum Form { EulerForm, MatrixForm, AxisAngleForm, QuaternionForm, FormCount };

    // A form's group, its fields in reading order, and its Apply button.
    struct FormWidgets {
        QGroupBox *box = nullptr;
        QList<QLineEdit *> fields;
        QPushButton *applyButton = nullptr;
    };

    // Takes what `form` holds: its rotation is emitted, or the reason it is
    // refused is shown. A form applied as it was filled asks for nothing.
    void apply(Form form);
    // The Euler angles of the rotation the numbers typed in `form` describe,
    // or nothing, with the reason shown.
    std::optional<EulerAngles> typedOrientation(Form form, const std::vector<double> &values);
    // Fills every form but one being edited with the held orientation.
    void showHeld();
    // Whether the user has changed a field of `form` and the focus is within it.
    bool isBeingEdited(Form form) const;
    // Shows why `form` was refused (no reason: clears the line).
    void showProblem(Form form, std::function<QString()> problem);

    EulerAngles held;
    std::array<FormWidgets, FormCount> forms;
    // Why a form was last refused, in the language installed, and which; empty once applied.
    std::function<QString()> problem;
    Form refused = EulerForm;

    QLabel *conventionsLabel, *messageLabel;
    QPushButton *closeButton;
};
