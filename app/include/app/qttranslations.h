// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts (the buttons and labels of its standard dialogs) in the
// language of the desktop.
#pragma once

#include <QLocale>

class QCoreApplication;
class QTranslator;

namespace sorvanto {

// Installs Qt's translation for the language of locale into app, from Qt's
// translations folder; null when there is none (English stays). The
// translator belongs to app.
QTranslator* installQtTranslations(QCoreApplication& app,
                                   const QLocale& locale = QLocale::system());

}  // namespace sorvanto
