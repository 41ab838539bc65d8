// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program meets the desktop.
#include "view/uiservices.h"

#include <QApplication>
#include <QMessageBox>

#include "desktop/desktop.h"
#include "view/folderchooser.h"
#include "view/fontchooser.h"

namespace sorvanto {

// Supplies the callbacks in UiServices with modal message boxes, the folder and font choosers, and
// the desktop's way of opening URLs.
void showMessageBox(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), text,
                    QMessageBox::Ok, parent);
    // Blocks until the box is closed, so it can live on the stack.
    box.exec();
}

UiServices UiServices::desktop(QWidget* parent) {
    UiServices s;
    // The dialog callbacks copy only the pointer, so a non-null parent must still exist whenever
    // one is called.
    s.message = [parent](const QString& text) { showMessageBox(parent, text); };
    s.openUrl = openInDesktop;
    s.chooseFolder = [parent](const QString& title, const std::string& start) {
        return FolderChooser::choose(parent, title, start);
    };
    s.chooseFont = [parent](const QFont& font, ColourValue colour) {
        return FontChooser::choose(parent, font, colour);
    };
    return s;
}

}  // namespace sorvanto
