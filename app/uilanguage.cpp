// SPDX-License-Identifier: GPL-3.0-or-later
// The language the window speaks.
#include "app/uilanguage.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include "app/qttranslations.h"
#include "platform/datafiles.h"
#include "platform/messagelanguage.h"

namespace sorvanto {

// Picks Russian or English and switches the program's texts to it. An explicit "ru" or "en" wins;
// otherwise only the desktop's first language counts, so "ru-RU" gives Russian, while "de"
// followed by "ru" gives English. installLanguage then replaces the translators of the previous
// call, which it keeps in static pointers.
UiLanguage chosenLanguage(const std::string& setting, const QStringList& desktopLanguages) {
    if (setting == "ru") return UiLanguage::Russian;
    if (setting == "en") return UiLanguage::English;
    if (desktopLanguages.isEmpty()) return UiLanguage::English;
    const QString first = desktopLanguages.first();
    return first == QLatin1String("ru") || first.startsWith(QLatin1String("ru-")) ||
                   first.startsWith(QLatin1String("ru_"))
               ? UiLanguage::Russian
               : UiLanguage::English;
}

const char* languageCode(UiLanguage language) {
    return language == UiLanguage::English ? "en" : "ru";
}

bool installLanguage(QCoreApplication& app, UiLanguage language) {
    // A language chosen again replaces the one before (the tests switch).
    static QPointer<QTranslator> own;
    static QPointer<QTranslator> qt;
    // Deleting a translator also takes it off the application. Both pointers start null and turn
    // null if the application deletes its children, so this is harmless on a first call.
    delete own;
    delete qt;
    qt = installQtTranslations(app, QLocale(QString::fromLatin1(languageCode(language))));
    setMessageLanguage(language == UiLanguage::English ? MessageLanguage::English
                                                       : MessageLanguage::Russian);
    if (language == UiLanguage::Russian) return true;
    own = new QTranslator(&app);
    const QString file = QFile::decodeName(findDataFile("sorvanto_en.qm").c_str());
    // Qt asks the translator installed last first, so the program's own texts come before Qt's. On
    // failure only this one is dropped; the message language and Qt's translator stay English.
    if (!own->load(file) || !QCoreApplication::installTranslator(own)) {
        delete own;
        return false;
    }
    return true;
}

}  // namespace sorvanto
