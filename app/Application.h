// SPDX-License-Identifier: MIT
// TApplication: the application object. An exception that escapes an event
// handler is shown in a critical message box with its message, and the
// message loop goes on.
#pragma once

#include <QApplication>

class TApplication : public QApplication
{
public:
    using QApplication::QApplication;

    bool notify(QObject *receiver, QEvent *event) override;

    // The standard error box: a critical message box with `message`.
    static void ShowException(const QString &message);
};

// Creates Form1 and Form2 (hidden) and shows Form1. Throws on failure.
void CreateForms();
// Destroys both windows.
void DestroyForms();
