// SPDX-License-Identifier: GPL-3.0-or-later
// A main window in a temporary folder, with dialogs and messages captured.
#include "windowfixture.h"

#include <QFile>

#include "view/cataloguemodel.h"

namespace sorvanto::test {

WindowFixture::WindowFixture() = default;

void WindowFixture::writeSettings(const std::string& text) const { dir_.write("sorvanto.ini", text); }

std::string WindowFixture::settingsText() const { return readFile(dir_.path() + "/sorvanto.ini"); }

TForm1& WindowFixture::open() {
    close();
    StartupOptions options;
    options.settingsPath = QString::fromStdString(dir_.path() + "/sorvanto.ini");
    options.services.message = [this](const QString& text) { messages << text; };
    options.services.openUrl = [this](const QUrl& url) { openedUrls << url; };
    options.services.chooseFolder = [this](const QString&, const QString&) { return chosenFolder; };
    options.services.chooseFont = [](const QFont&, const QColor&) { return std::nullopt; };
    form_ = std::make_unique<TForm1>(options);
    return *form_;
}

void WindowFixture::close() {
    if (!form_) return;
    form_->close();
    form_.reset();
}

std::vector<std::string> listLines(const TForm1& form) { return form.catalogue()->list().lines(); }

}  // namespace sorvanto::test
