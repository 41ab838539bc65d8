// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts (the buttons and labels of its standard dialogs) in the
// language of the desktop.
#pragma once

class QCoreApplication;

namespace sorvanto {

// Installs Qt's translation for the system's language into app, from Qt's
// translations folder; false when there is none (English stays).
bool installQtTranslations(QCoreApplication& app);

}  // namespace sorvanto
