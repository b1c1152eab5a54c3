// SPDX-License-Identifier: MIT
#include "Unit2.h"

#include <QCloseEvent>

// Shows the program's credits in a small window of fixed size, in Polish or English, and reports
// when it is dismissed. showCredits chooses one of two constant sets of texts, fills the title and
// the labels, and makes the window visible. The button hides the window directly, while the title
// bar goes through closeEvent and FormClose; both ways end in closed().
TForm2 *Form2;

const TCredits PolishCredits = {
    "O programie",
    {
        "Autor programu: W.Z.",
        "Stereon OpenGL, wersja 0.9",
        "Program jest częścią pracy magisterskiej.",
        "Napisany pod kierunkiem promotora pracy.",
        "",
    },
};

const TCredits EnglishCredits = {
    "About",
    {
        "Program written by W.Z.",
        "Stereon OpenGL, version 0.9",
        "The program is a master's thesis work.",
        "Written under the guidance of the thesis supervisor.",
        "",
    },
};

TForm2::TForm2(QWidget *parent) : QWidget(parent)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    setFont(font);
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

void TForm2::showCredits(bool english)
{
    const TCredits &credits = english ? EnglishCredits : PolishCredits;
    setWindowTitle(QString::fromUtf8(credits.caption));
    TLabel *const lines[] = {L1, L2, L3, L4, L5};
    // The labels and the credit lines are paired by index, so both arrays need at least five
    // entries.
    for (int k = 0; k < 5; ++k)
        lines[k]->SetCaption(QString::fromUtf8(credits.lines[k]));
    setVisible(true);
}

void TForm2::Button1Click(QObject *)
{
    // Hiding sends no close event, so FormClose does not run here and closed() is emitted once.
    setVisible(false);
    emit closed();
}

void TForm2::FormClose(QObject *, TCloseAction &)
{
    emit closed();
}

void TForm2::closeEvent(QCloseEvent *event)
{
    // FormClose leaves the action at caHide, so the event is accepted and Qt hides the window.
    TCloseAction action = TCloseAction::caHide;
    FormClose(this, action);
    event->setAccepted(action == TCloseAction::caHide);
}
