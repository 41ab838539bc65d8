// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing a folder by the file system's own names. Qt's file dialog neither
// lists nor returns a folder whose name is not UTF-8 (one from an old CD or a
// Samba share, named in Windows-1251); this one keeps every name's bytes and
// shows it as the catalogue list does.
#pragma once

#include <QDialog>
#include <string>

class QDialogButtonBox;
class QLineEdit;
class QModelIndex;
class QStandardItem;
class QStandardItemModel;
class QTreeView;

namespace sorvanto {

// The folder text names, as the file system's bytes. Each component is
// matched against the real entries of the folder before it: first the entry
// spelled exactly so in UTF-8, then one whose name reads as the text (as the
// list shows names, or as Qt shows them, with U+FFFD for bytes it cannot
// read); names that read alike are taken in name order. A component that
// matches no entry is taken as UTF-8. Text not starting with "/" is taken
// from base; "." and ".." are resolved by their text.
std::string folderBytesOf(const QString& text, const std::string& base = "/");

class FolderChooser : public QDialog {
    Q_OBJECT
public:
    // Opens on start (its nearest existing folder; the home folder when
    // start is empty).
    FolderChooser(const QString& title, const std::string& start, QWidget* parent = nullptr);

    // The folder the dialog stands on now; empty when its path field names none.
    const std::string& folder() const { return folder_; }

    // Runs the dialog; the chosen folder, or empty when it was cancelled.
    static std::string choose(QWidget* parent, const QString& title, const std::string& start);

private:
    void fillChildren(QStandardItem* item) const;
    QStandardItem* childNamed(QStandardItem* item, const std::string& name) const;
    void openOn(const std::string& start);
    void treeMoved(const QModelIndex& current);
    void pathTyped(const QString& text);
    void setFolder(const std::string& folder);

    QTreeView* tree_;
    QStandardItemModel* model_;
    QLineEdit* pathEdit_;
    QDialogButtonBox* buttons_;
    std::string start_;
    std::string folder_;
};

}  // namespace sorvanto
