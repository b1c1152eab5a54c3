// SPDX-License-Identifier: MIT
#include "ui/Unit2.h"

#include "base/Font.h"
#include "base/Version.h"

#include <QCloseEvent>

// Builds a fixed-size dialog once and fills in its texts at each showing, so they follow the
// translation then in force. OK and the title bar's close button take separate paths that both end
// in closed().
TForm2 *Form2;

TForm2::TForm2(QWidget *parent) : QWidget(parent)
{
    setFont(programFont(11));
    setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    setFixedSize(288, 174);
    move(192, 107);
    setAttribute(Qt::WA_QuitOnClose, false); // closing the main window ends the program
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(Button1); });
}

void TForm2::showCredits()
{
    setWindowTitle(tr("About"));
    L1->SetCaption(tr("Program written by W.Z."));
    L2->SetCaption(tr("Stereon OpenGL, version %1").arg(QLatin1String(StereonVersion)));
    L3->SetCaption(tr("The program is a master's thesis work."));
    L4->SetCaption(tr("Written under the guidance of the thesis supervisor."));
    L5->SetCaption(QString());
    setVisible(true);
}

void TForm2::Button1Click(QObject *)
{
    // Hiding sends no close event, so closeEvent does not run and closed() is emitted once, with
    // the dialog already hidden.
    setVisible(false);
    emit closed();
}

void TForm2::FormClose(QObject *, TCloseAction &)
{
    emit closed();
}

void TForm2::closeEvent(QCloseEvent *event)
{
    // FormClose leaves this value unchanged, so the event is accepted and Qt hides the window
    // after the return; closed() is thus emitted while the dialog is still visible.
    TCloseAction action = TCloseAction::caHide;
    FormClose(this, action);
    event->setAccepted(action == TCloseAction::caHide);
}
