// SPDX-License-Identifier: GPL-3.0-or-later
// The language the window speaks: Russian, its texts as written, or English
// from its translation; chosen by the desktop or by the settings key
// "language".
#pragma once

#include <QStringList>
#include <string>

class QCoreApplication;

namespace sorvanto {

enum class UiLanguage { Russian, English };

// The choice of the setting "language": "ru" and "en" choose; anything else
// ("auto") takes the first of the desktop's languages (QLocale's
// uiLanguages, LANGUAGE first): Russian when it is Russian, else English.
UiLanguage chosenLanguage(const std::string& setting, const QStringList& desktopLanguages);

// The two-letter code of a language, as the setting writes it.
const char* languageCode(UiLanguage language);

// Installs the program's translation for language (Russian needs none) and
// Qt's own for its dialogs, and has the engine's messages speak it. False when
// the program's translation was not found: the window then speaks Russian.
bool installLanguage(QCoreApplication& app, UiLanguage language);

}  // namespace sorvanto
