// SPDX-License-Identifier: MIT
// Stereon: how one point of a pole figure arises.
#include "Application.h"
#include "CommandLine.h"
#include "Unit1.h"

#include <QGuiApplication>
#include <QIcon>

#include <cstdio>
#include <exception>

namespace
{

// Prints `text` on standard output; false when it could not be written.
bool print(const QString &text)
{
    return std::fputs(text.toUtf8().constData(), stdout) >= 0 && std::fflush(stdout) == 0;
}

int runWindow(const StartOptions &options, int &argc, char **argv)
{
    if (const std::optional<QString> missing = missingDisplay()) {
        reportError(*missing);
        return ExitFailure;
    }
    catchDisplayFailure();
    TApplication application(argc, argv);
    displayOpened();
    application.setApplicationName(QStringLiteral("Stereon"));
    application.setDesktopFileName(QStringLiteral(STEREON_APP_ID));
    application.setWindowIcon(QIcon(QStringLiteral(":/" STEREON_APP_ID ".svg")));
    try {
        CreateForms();
        applyToWindow(options, *Form1);
    } catch (const std::exception &error) {
        TApplication::ShowException(QString::fromLocal8Bit(error.what()));
        DestroyForms();
        return ExitFailure; // a failed start is not a success
    }
    application.exec();
    DestroyForms();
    return ExitSuccess;
}

} // namespace

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int k = 0; k < argc; ++k)
        arguments << QString::fromLocal8Bit(argv[k]);
    QString error;
    const std::optional<StartOptions> options = parseCommandLine(arguments, error);
    if (!options) {
        reportError(error);
        return ExitBadInput;
    }

    int qtArgc = 1; // Qt sees the program's name alone: every option is the program's own
    switch (options->mode) {
    case StartOptions::Mode::Help:
        return print(helpText()) ? ExitSuccess : ExitFailure;
    case StartOptions::Mode::Version:
        return print(versionText()) ? ExitSuccess : ExitFailure;
    case StartOptions::Mode::ListPoles:
        if (print(poleList(*options)))
            return ExitSuccess;
        reportError(QStringLiteral("--list-poles: could not write to standard output"));
        return ExitFailure;
    case StartOptions::Mode::Export: {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication application(qtArgc, argv);
        if (writeFigure(*options, error))
            return ExitSuccess;
        reportError(error);
        return ExitFailure;
    }
    case StartOptions::Mode::Window:
        break;
    }
    return runWindow(*options, qtArgc, argv);
}
