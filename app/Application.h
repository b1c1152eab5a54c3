// SPDX-License-Identifier: MIT
// TApplication: the application object. An exception that escapes an event
// handler is shown in a critical message box with its message, and the
// message loop goes on.
#pragma once

#include "io/LectureFile.h"
#include "io/StateFile.h"

#include <QApplication>

class TApplication : public QApplication
{
public:
    using QApplication::QApplication;

    bool notify(QObject *receiver, QEvent *event) override;

    // The standard error box: a critical message box with `message`.
    static void ShowException(const QString &message);
};

// Creates Form1 and Form2 (hidden), shows Form1 and applies `start` to it (the
// start values unless given); with a lecture, opens its presentation on slide
// `slide` (from 0), whose state `start` then is. Throws on failure.
void CreateForms(const SavedState &start = {}, const std::optional<Lecture> &lecture = {},
                 int slide = 0);
// Destroys both windows.
void DestroyForms();
