// SPDX-License-Identifier: MIT
#include "base/Language.h"

#include <QCoreApplication>
#include <QTranslator>

namespace
{

// The Polish translations, loaded once from the program's resources.
QTranslator &polish()
{
    static QTranslator translator;
    static const bool loaded = translator.load(QStringLiteral(":/i18n/stereon_pl.qm"));
    Q_UNUSED(loaded);
    return translator;
}

} // namespace

ProgramLanguage::ProgramLanguage()
{
    QCoreApplication::installTranslator(&polish());
}

void ProgramLanguage::setLanguage(Language language)
{
    if (language == shown)
        return;
    shown = language;
    if (language == Language::Polish)
        QCoreApplication::installTranslator(&polish());
    else
        QCoreApplication::removeTranslator(&polish());
    emit changed(language);
}

ProgramLanguage &programLanguage()
{
    static ProgramLanguage language;
    return language;
}

QString translated(Language language, const char *context, const char *source,
                   const char *disambiguation)
{
    if (language == Language::Polish) {
        const QString text = polish().translate(context, source, disambiguation);
        if (!text.isEmpty())
            return text;
    }
    return QString::fromUtf8(source);
}
