// SPDX-License-Identifier: MIT
// TForm2: the credits dialog. Created hidden at start-up and never destroyed;
// shown modelessly by the main window, which stays disabled while it is visible.
#pragma once

#include "ui_Unit2.h"

#include <QWidget>

// What becomes of the dialog after a request to close it.
enum class TCloseAction { caNone, caHide };

class TForm2 : public QWidget, public Ui::TForm2
{
    Q_OBJECT

public:
    explicit TForm2(QWidget *parent = nullptr);

    // Sets the caption and the five lines in the language shown, and shows the
    // dialog (modeless).
    void showCredits();

    // OK: hides the dialog.
    void Button1Click(QObject *Sender);
    // A request to close the dialog's window; the window is then hidden.
    void FormClose(QObject *Sender, TCloseAction &Action);

signals:
    // The dialog has been closed (OK or a request to close its window).
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;
};

extern TForm2 *Form2;
