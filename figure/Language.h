// SPDX-License-Identifier: MIT
// The program's two languages. Every text is written in English in the code
// (and in the windows' designs) and translated into Polish by Qt's translation
// system, from the Polish translations compiled into the program.
#pragma once

#include <QString>

enum class Language { Polish, English };

// Shows the texts of every window made or retranslated from now on in
// `language`: installs the Polish translations for the whole program, or
// removes them. Until it is first called, the texts are shown as written.
void setLanguage(Language language);
Language language();

// `source` of `context` (told apart from the same source by `disambiguation`)
// in `language`, whatever language the program shows.
QString translated(Language language, const char *context, const char *source,
                   const char *disambiguation = nullptr);
