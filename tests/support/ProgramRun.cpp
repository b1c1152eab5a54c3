// SPDX-License-Identifier: MIT
#include "ProgramRun.h"

#include <QTemporaryDir>

// Runs an executable as a child process, collects its exit code, exit status and both output
// streams, and checks the wording of an error line. The child's environment is by default the
// tests' own with the display variables taken out. A run that cannot start or takes over a minute
// comes back as an untouched Run.
QString programPath()
{
    return QStringLiteral(STEREON_BINARY);
}

QProcessEnvironment withoutDisplay()
{
    // Static, so the folder outlasts the processes that are given its path and is removed only
    // when the tests exit.
    static const QTemporaryDir runtime;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    if (!environment.contains(QStringLiteral("XDG_RUNTIME_DIR")))
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    return environment;
}

bool hasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

Run runProgram(const QStringList &arguments, const QString &folder,
               const QProcessEnvironment &environment, const std::function<void()> &inChild,
               const QString &program)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    if (inChild)
        process.setChildProcessModifier(inChild);
    process.start(program, arguments);
    Run run;
    // Also false when the program could not be started, so that case returns exit code -1 too.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.exitCode = process.exitCode();
    run.status = process.exitStatus();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

bool oneLineNaming(const QByteArray &err, const QStringList &words, QString &why)
{
    const QString text = QString::fromLocal8Bit(err);
    // Ending in a newline and holding just one rules out a second line: "stereon: a\nb\n" has two
    // and fails.
    if (!text.startsWith(QLatin1String("stereon: ")) || !text.endsWith(QLatin1Char('\n')) ||
        text.count(QLatin1Char('\n')) != 1) {
        why = QStringLiteral("not one line starting \"stereon: \": \"%1\"").arg(text);
        return false;
    }
    for (const QString &word : words)
        if (!text.contains(word)) {
            why = QStringLiteral("\"%1\" does not name \"%2\"").arg(text.trimmed(), word);
            return false;
        }
    return true;
}
