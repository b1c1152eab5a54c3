// SPDX-License-Identifier: MIT
// The program's two languages. Every text is written in English in the code
// (and in the windows' designs) and translated into Polish by Qt's translation
// system, from the Polish translations compiled into the program.
#pragma once

#include <QObject>
#include <QString>

enum class Language { Polish, English };

// The language the windows show: one for the whole program, as Qt's
// translators are installed for the whole application. It starts in Polish.
// Every window follows changed(); nothing else holds the language.
class ProgramLanguage : public QObject
{
    Q_OBJECT

public:
    Language language() const { return shown; }
    bool english() const { return shown == Language::English; }

    // Shows the texts of every window in `language` from now on: installs the
    // Polish translations for the whole application (the program's own and,
    // where the system has them, Qt's: file dialogs, standard buttons, message
    // boxes), or removes both, then
    // emits changed() (nothing happens for the language already shown).
    // Needs the application object.
    void setLanguage(Language language);

signals:
    void changed(Language language);

private:
    friend ProgramLanguage &programLanguage();
    ProgramLanguage();

    Language shown = Language::Polish;
};

// The program's language; made with the Polish translations installed on first
// use, which needs the application object.
ProgramLanguage &programLanguage();

// `source` of `context` (told apart from the same source by `disambiguation`)
// in `language`, whatever language the program shows.
QString translated(Language language, const char *context, const char *source,
                   const char *disambiguation = nullptr);
