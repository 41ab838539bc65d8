// SPDX-License-Identifier: GPL-3.0-or-later
// A main window in a temporary folder, with dialogs and messages captured,
// and the way tests reach the controls inside it.
#pragma once

#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <memory>

#include "app/mainwindow.h"
#include "tempdir.h"

class QListView;

namespace sorvanto::test {

// The one child of root of type T named name (or of type T at all when name
// is empty); a test that asks for a control that is not there, or not alone,
// stops at once.
QObject* onlyChild(const QObject& root, const QMetaObject& type, const char* name);

template <class T>
T* child(const QObject& root, const char* name = "") {
    return static_cast<T*>(onlyChild(root, T::staticMetaObject, name));
}

class WindowFixture {
public:
    WindowFixture();
    // Writes the settings file the next window starts from.
    void writeSettings(const std::string& text) const;
    std::string settingsText() const;
    // A window over the settings file; the previous one is closed first.
    MainWindow& open();
    // A shown, active window whose list holds lines, with the list focused
    // and the rows named selected.
    MainWindow& openWithLines(const std::vector<std::string>& lines,
                              const std::vector<std::size_t>& selected = {});
    // Closes the window as the user does (the settings are written).
    void close();

    MainWindow& form() { return *form_; }
    const TempDir& dir() const { return dir_; }
    QStringList messages;
    QString chosenFolder;            // what the folder chooser answers; empty = cancel
    bool realFolderChooser = false;  // the program's own chooser instead of chosenFolder
    std::optional<std::pair<QFont, ColourValue>> chosenFont;  // what the font dialog answers
    bool realFontDialog = false;         // the program's own font dialog instead of chosenFont
    QList<QUrl> opened;                  // what was handed to the desktop
    bool documentOpens = true;           // whether the desktop takes a saved document
    bool realDocumentOpener = false;     // the desktop's own opener instead of opened
    QString templatePath;                // empty: the shipped template
    std::optional<WordBackend> backend;  // empty: the program's own DOCX writer
    // How slow reads must be for a scan to read ahead; empty: the program's own measure.
    std::optional<std::chrono::microseconds> slowRead;

private:
    TempDir dir_;
    std::unique_ptr<MainWindow> form_;
};

// A collection from an old CD under the temporary folder: a folder and a
// sub-folder named in Windows-1251 ("Альбом", "Диск 1"), holding a file named
// in Windows-1251 ("Песня.mp3") and one in UTF-8 ("02 - Ещё.mp3").
struct Windows1251Tree {
    explicit Windows1251Tree(const TempDir& dir);
    std::string folder;              // the folder "Альбом", as the file system's bytes
    QString shownFolder;             // the same as the window shows it
    std::vector<std::string> lines;  // its catalogue with the default naming
};

// Sets an environment variable while it lives.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const QByteArray& value);
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* name_;
    std::optional<QByteArray> old_;
};

// Types text into a widget character by character, as the keyboard does;
// QTest::keyClicks takes ASCII only.
void typeText(QWidget* to, const QString& text);

// The catalogue list of a window and what it holds.
QListView* catalogueView(const MainWindow& form);
std::vector<std::string> listLines(const MainWindow& form);
std::vector<std::size_t> selectedListRows(const MainWindow& form);

// Makes path the working directory while it lives.
class WorkingDir {
public:
    explicit WorkingDir(const QString& path);
    ~WorkingDir();
    WorkingDir(const WorkingDir&) = delete;
    WorkingDir& operator=(const WorkingDir&) = delete;

private:
    QString old_;
};

}  // namespace sorvanto::test
