// SPDX-License-Identifier: MIT
// The real program run as a process, as a user runs it from a shell.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <functional>

// How a run ended and what it printed; exit code -1 where it did not end in a minute.
struct Run {
    int exitCode = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    QByteArray out, err;
};

// The program the tests run: the build's own.
QString programPath();

// The tests' environment with no display at all, with a runtime folder as a
// desktop session has one (Qt warns without it).
QProcessEnvironment withoutDisplay();

// Whether the tests have a display (X11 or Wayland).
bool hasDisplay();

// Runs `program` (the build's own unless given) with `arguments` in `folder`,
// without a display unless `environment` says otherwise; `inChild` runs in
// the child before the program starts.
Run runProgram(const QStringList &arguments, const QString &folder = QDir::tempPath(),
               const QProcessEnvironment &environment = withoutDisplay(),
               const std::function<void()> &inChild = {}, const QString &program = programPath());

// Whether `err` is exactly one line from the program holding every word;
// otherwise says why in `why`.
bool oneLineNaming(const QByteArray &err, const QStringList &words, QString &why);
