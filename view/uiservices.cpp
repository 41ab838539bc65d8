// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program meets the desktop.
#include "uiservices.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>

namespace sorvanto {

void showMessageBox(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), text, QMessageBox::Ok, parent);
    box.exec();
}

UiServices UiServices::desktop(QWidget* parent) {
    UiServices s;
    s.message = [parent](const QString& text) { showMessageBox(parent, text); };
    s.openUrl = [](const QUrl& url) { QDesktopServices::openUrl(url); };
    s.chooseFolder = [parent](const QString& title, const QString& start) {
        return QFileDialog::getExistingDirectory(parent, title, start);
    };
    s.chooseFont = [parent](const QFont& font, const QColor&) -> std::optional<std::pair<QFont, QColor>> {
        bool ok = false;
        const QFont chosen = QFontDialog::getFont(&ok, font, parent);
        if (!ok) return std::nullopt;
        return std::make_pair(chosen, QColor());
    };
    return s;
}

}  // namespace sorvanto
