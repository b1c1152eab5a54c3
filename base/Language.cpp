// SPDX-License-Identifier: MIT
#include "base/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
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

// Qt's own Polish texts (file dialogs, standard buttons, message boxes), from
// the system's Qt translations; where they are missing, Qt's texts stay English.
QTranslator &qtPolish()
{
    static QTranslator translator;
    static const bool loaded = translator.load(QStringLiteral("qtbase_pl"),
                                               QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    Q_UNUSED(loaded);
    return translator;
}

void installPolish()
{
    if (!qtPolish().isEmpty())
        QCoreApplication::installTranslator(&qtPolish());
    QCoreApplication::installTranslator(&polish());
}

void removePolish()
{
    QCoreApplication::removeTranslator(&polish());
    QCoreApplication::removeTranslator(&qtPolish());
}

} // namespace

ProgramLanguage::ProgramLanguage()
{
    installPolish();
}

void ProgramLanguage::setLanguage(Language language)
{
    if (language == shown)
        return;
    shown = language;
    if (language == Language::Polish)
        installPolish();
    else
        removePolish();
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
