// SPDX-License-Identifier: GPL-3.0-or-later
// A main window in a temporary folder, with dialogs and messages captured.
#include "windowfixture.h"

#include <QDir>
#include <QFile>
#include <QListView>
#include <QTest>

#include "catalogue/catalogueline.h"
#include "export/docxwriter.h"
#include "view/cataloguemodel.h"
#include "view/rowselection.h"

namespace sorvanto::test {

// Searches the whole tree below root, and cast() also accepts classes derived from type. None or
// several matches abort the test program, so a caller never gets a null pointer or an arbitrary
// one of several.
QObject* onlyChild(const QObject& root, const QMetaObject& type, const char* name) {
    QList<QObject*> found;
    // A null name matches every child; an empty one only those without a name.
    const QString wanted = name[0] ? QString::fromLatin1(name) : QString();
    for (QObject* o : root.findChildren<QObject*>(wanted)) {
        if (type.cast(o)) found << o;
    }
    if (found.size() != 1) {
        qFatal("%lld children of type %s named \"%s\", not one",
               static_cast<long long>(found.size()), type.className(), name);
    }
    return found.first();
}

WindowFixture::WindowFixture() = default;

void WindowFixture::writeSettings(const std::string& text) const {
    dir_.write("sorvanto.ini", text);
}

std::string WindowFixture::settingsText() const {
    return readFile(dir_.path() + "/sorvanto.ini");
}

// A window still open is closed first, so its settings are saved before the new one reads them.
// References from an earlier open() are invalid afterwards.
MainWindow& WindowFixture::open() {
    close();
    StartupOptions options;
    options.settingsPath = QString::fromStdString(dir_.path() + "/sorvanto.ini");
    options.services.message = [this](const QString& text) { messages << text; };
    options.services.openUrl = [this](const QUrl& url) { opened << url; };
    if (!realDocumentOpener) {
        options.openDocument = [this](const QString& path, std::function<void()> failed) {
            // The path is recorded even when the opening is made to fail. documentOpens is read at
            // the time of the call, so a test can change it while the window is open;
            // realDocumentOpener counts only at open().
            opened << QUrl::fromLocalFile(path);
            if (!documentOpens) failed();
        };
    }
    options.documentFolder = QString::fromStdString(dir_.path());
    options.templatePath = templatePath;
    // No office unless a test asks for one.
    options.backend = backend ? *backend : docxBackend();
    options.slowRead = slowRead;
    if (!realFolderChooser)
        options.services.chooseFolder = [this](const QString&, const std::string&) {
            return chosenFolder.toStdString();
        };
    if (!realFontDialog)
        options.services.chooseFont = [this](const QFont&, ColourValue) { return chosenFont; };
    form_ = std::make_unique<MainWindow>(options);
    return *form_;
}

// The order counts: the rows must exist before they can be selected, and the view can take the
// focus only in an active window. If activation fails, the test goes on with a warning.
MainWindow& WindowFixture::openWithLines(const std::vector<std::string>& lines,
                                         const std::vector<std::size_t>& selected) {
    MainWindow& w = open();
    w.catalogue()->setLines(lines);
    w.show();
    w.activateWindow();
    // Shortcuts and focus need an active window.
    if (!QTest::qWaitForWindowActive(&w)) qWarning("the window did not become active");
    catalogueView(w)->setFocus();
    selectOnly(*catalogueView(w)->selectionModel(), selected);
    return w;
}

// close() sends the close event, which destroying a widget does not, and the settings are written
// on a close. With no window open this does nothing.
void WindowFixture::close() {
    if (!form_) return;
    form_->close();
    form_.reset();
}

// Makes a folder whose names are Windows-1251 bytes, with one UTF-8 name among them. folder and
// lines keep the raw bytes needed to open the files, while shownFolder is the readable form.
Windows1251Tree::Windows1251Tree(const TempDir& dir) {
    const std::string album = "\xC0\xEB\xFC\xE1\xEE\xEC";
    const std::string disc = "\xC4\xE8\xF1\xEA 1";
    const std::string song = "\xCF\xE5\xF1\xED\xFF";
    dir.write(album + "/" + song + ".mp3", "x");
    dir.write(album + "/02 - Ещё.mp3", "x");
    dir.write(album + "/" + disc + "/01.mp3", "x");
    folder = dir.path() + "/" + album;
    shownFolder = QString::fromStdString(dir.path()) + QStringLiteral("/Альбом");
    const std::string mark(trackMark);
    // The expected scan result: the subfolder is sorted among the files, as a tab line followed by
    // its own track. The scanned folder itself gets no line.
    lines = {"02 - Ещё" + mark + folder + "/02 - Ещё.mp3", "\t" + disc,
             "01" + mark + folder + "/" + disc + "/01.mp3",
             song + mark + folder + "/" + song + ".mp3"};
}

ScopedEnvironment::ScopedEnvironment(const char* name, const QByteArray& value) : name_(name) {
    // A variable set to an empty value is remembered as set, so the destructor restores it instead
    // of removing it.
    if (qEnvironmentVariableIsSet(name)) old_ = qgetenv(name);
    qputenv(name, value);
}

ScopedEnvironment::~ScopedEnvironment() {
    if (old_)
        qputenv(name_, *old_);
    else
        qunsetenv(name_);
}

void typeText(QWidget* to, const QString& text) {
    // The character travels as the text of the event with no key code, so Cyrillic letters can be
    // typed too.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, to, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

QListView* catalogueView(const MainWindow& form) {
    return child<QListView>(form, "catalogueView");
}

std::vector<std::string> listLines(const MainWindow& form) {
    return form.catalogue()->list().lines();
}

std::vector<std::size_t> selectedListRows(const MainWindow& form) {
    return selectedRows(*catalogueView(form)->selectionModel());
}

// The current folder belongs to the whole process, so objects of this kind must be nested: each
// puts back the folder it found.
WorkingDir::WorkingDir(const QString& path) : old_(QDir::currentPath()) {
    QDir::setCurrent(path);
}

WorkingDir::~WorkingDir() {
    QDir::setCurrent(old_);
}

}  // namespace sorvanto::test
