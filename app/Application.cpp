// SPDX-License-Identifier: MIT
#include "app/Application.h"

#include "ui/Unit1.h"
#include "ui/Unit2.h"

#include <QMessageBox>
#include <QWindow>

#include <exception>

// Keeps the message loop running when an event handler throws, and makes and destroys the two
// global forms. notify hands the exception's text to ShowException and reports the event as not
// handled. CreateForms sets both globals before it links them; DestroyForms deletes them in
// reverse order and nulls them.
bool TApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        ShowException(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        ShowException(QStringLiteral("Unknown error."));
    }
    return false;
}

void TApplication::ShowException(const QString &message)
{
    QMessageBox::critical(nullptr, QApplication::applicationDisplayName(), message);
}

void CreateForms(const SavedState &start, const std::optional<Lecture> &lecture, int slide)
{
    Form1 = new TForm1;
    Form2 = new TForm2;
    Form1->setCreditsDialog(Form2);
    Form1->show();
    Form1->placeOnScreen(); // again, now that the window's frame may be known
    // winId() forces the hidden Form2's native window into being; before that its windowHandle()
    // is null.
    Form2->winId();
    Form2->windowHandle()->setTransientParent(Form1->windowHandle());
    Form1->applyState(start);
    if (lecture) {
        // The slide as the other options changed it.
        Lecture shown = *lecture;
        shown.slides[std::size_t(slide)].state = start;
        Form1->openLecture(shown, slide);
    }
}

void DestroyForms()
{
    delete Form2;
    Form2 = nullptr;
    delete Form1;
    Form1 = nullptr;
}
