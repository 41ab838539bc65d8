// SPDX-License-Identifier: GPL-3.0-or-later
// The parts that work on the catalogue list of the main window: the in-place
// editor, the list's commands and the folder drop, wired to the window.
#pragma once

#include <QObject>

namespace sorvanto {

class FolderDrop;
class ListCommands;
class ListEditor;
class MainWindow;
class TrackNaming;

class ListParts : public QObject {
    Q_OBJECT
public:
    // naming is the window's track naming, which a re-read shares with the scan.
    ListParts(MainWindow& form, TrackNaming& naming);

    ListEditor* editor() const { return editor_; }
    ListCommands* commands() const { return commands_; }
    FolderDrop* drop() const { return drop_; }

private:
    ListEditor* editor_;
    ListCommands* commands_;
    FolderDrop* drop_;
};

}  // namespace sorvanto
