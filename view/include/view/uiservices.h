// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program meets the desktop: message boxes, choosers and "open
// this". Tests plug in their own, so that nothing waits for a person.
#pragma once

#include <QFont>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>
#include <string>

#include "view/colourvalue.h"

class QWidget;

namespace sorvanto {

struct UiServices {
    // A modal message box: the text, an OK button, no icon, the program's title.
    std::function<void(const QString& text)> message;
    // Hands a file or link to the desktop's default program.
    std::function<void(const QUrl& url)> openUrl;
    // The folder chooser, opening on start; the chosen folder as the file
    // system's bytes, empty when cancelled.
    std::function<std::string(const QString& title, const std::string& start)> chooseFolder;
    // The font dialog with strike-out, underline and colour; nullopt means
    // cancelled. The colour travels beside the font.
    std::function<std::optional<std::pair<QFont, ColourValue>>(const QFont&, ColourValue)>
        chooseFont;

    // The real ones, with parent as the owner of the dialogs.
    static UiServices desktop(QWidget* parent);
};

void showMessageBox(QWidget* parent, const QString& text);

}  // namespace sorvanto
