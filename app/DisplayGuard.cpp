// SPDX-License-Identifier: MIT
#include "app/DisplayGuard.h"

#include "app/CommandLine.h"
#include "base/Texts.h"

#include <QtGlobal>

#include <cstdlib>
#include <utility>
#include <vector>

namespace
{

// The messages of the platform held while the display opens, and the handler
// they go to once it is open.
struct HeldMessage {
    QtMsgType type;
    const char *file, *function, *category; // static strings, as Qt's contexts hold
    int line;
    QString text;
};
std::vector<HeldMessage> heldMessages;
QtMessageHandler handlerAfterOpening = nullptr;

// The display that could not be opened, as a message names it.
QString displayName()
{
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform.startsWith(QLatin1String("xcb")))
        return QStringLiteral("the display ") + shownText(qEnvironmentVariable("DISPLAY")) +
               QStringLiteral(" (DISPLAY)");
    return QStringLiteral("the display platform ") + shownText(platform) +
           QStringLiteral(" (QT_QPA_PLATFORM)");
}

void holdUntilDisplayOpens(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) { // the platform plugin could not start
        reportError(QStringLiteral("no display: cannot open ") + displayName() +
                    QStringLiteral("; use --list-poles or --export, which need none"));
        std::_Exit(ExitFailure);
    }
    heldMessages.push_back(
        {type, context.file, context.function, context.category, context.line, text});
}

void dropMessage(QtMsgType type, const QMessageLogContext &, const QString &)
{
    if (type == QtFatalMsg)
        std::abort();
}

} // namespace

std::optional<QString> missingDisplay()
{
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith(QLatin1String("xcb")))
        return std::nullopt;
    if (!qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return std::nullopt;
    return QStringLiteral("no display: DISPLAY is not set (nor WAYLAND_DISPLAY); use --list-poles "
                          "or --export, which need none");
}

void catchDisplayFailure()
{
    handlerAfterOpening = qInstallMessageHandler(holdUntilDisplayOpens);
}

void displayOpened()
{
    qInstallMessageHandler(handlerAfterOpening);
    for (const HeldMessage &m : std::exchange(heldMessages, {})) {
        const QMessageLogContext context(m.file, m.line, m.function, m.category);
        handlerAfterOpening(m.type, context, m.text);
    }
}

void silenceQtMessages()
{
    qInstallMessageHandler(dropMessage);
}
