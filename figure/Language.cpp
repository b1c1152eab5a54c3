// SPDX-License-Identifier: MIT
#include "Language.h"

#include <QCoreApplication>
#include <QTranslator>

namespace
{

// The Polish translations, loaded once from the program's resources.
QTranslator &polish()
{
    static QTranslator translator;
    // The static initialiser runs the load once, on the first call; if it fails, the translator
    // stays empty and lookups find nothing.
    static const bool loaded = translator.load(QStringLiteral(":/i18n/stereon_pl.qm"));
    Q_UNUSED(loaded);
    return translator;
}

Language shown = Language::English; // until setLanguage: the texts as written

} // namespace

void setLanguage(Language language)
{
    // A first call with English ends here, so the translations are not even loaded.
    if (language == shown)
        return;
    shown = language;
    if (language == Language::Polish)
        QCoreApplication::installTranslator(&polish());
    else
        QCoreApplication::removeTranslator(&polish());
}

Language language()
{
    return shown;
}

QString translated(Language language, const char *context, const char *source,
                   const char *disambiguation)
{
    if (language == Language::Polish) {
        // Asks the translator itself, so it need not be installed; an empty result means no
        // translation, and the source text is returned instead.
        const QString text = polish().translate(context, source, disambiguation);
        if (!text.isEmpty())
            return text;
    }
    return QString::fromUtf8(source);
}
