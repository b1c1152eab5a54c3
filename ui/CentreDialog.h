// SPDX-License-Identifier: MIT
// CentreDialog: asks which direction [uvw] or plane (hkl) of the crystal to put
// at the figure's centre, and optionally which direction to its right, in
// three indices or, on a cell in hexagonal axes, four. It shows why indices are
// refused and asks for the orientation that centres them through its signal.
#pragma once

#include "model/Crystal.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QDialogButtonBox;

class CentreDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CentreDialog(QWidget *parent);

    // The crystal whose cell and point group the indices are read in.
    void setCrystal(const Crystal &crystal);
    void retranslate();

signals:
    void orientationChosen(const EulerAngles &euler);

protected:
    void changeEvent(QEvent *event) override;

private:
    // Centres what is typed, or shows why it cannot.
    void centre();

    Crystal crystal;
    QComboBox *kindBox;
    QLineEdit *indicesEdit, *rightEdit;
    QLabel *kindLabel, *indicesLabel, *rightLabel, *messageLabel;
    QDialogButtonBox *buttons;
};
