// SPDX-License-Identifier: GPL-3.0-or-later
// Starting a scan by dropping a folder, drive or file from a file manager
// onto the catalogue list.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QDropEvent;
class QMimeData;

namespace sorvanto {

class MainWindow;

// The folder a dropped object stands for, decided on its name alone: a last
// component with a "." in it is a file, and its folder (with the trailing
// "/") is scanned; anything else is a folder or a drive, scanned as given.
QString scanPathForDrop(const QString& path);

class FolderDrop : public QObject {
    Q_OBJECT
public:
    // Takes drops on the list of form's scanning page.
    explicit FolderDrop(MainWindow& form, QObject* parent = nullptr);

    // The dropped paths, in the order the file manager gave them.
    void scanDropped(const QStringList& paths);
    void scanDroppedPath(const QString& path);

    // The local paths of a drop, or none when it holds no local file first.
    static QStringList droppedPaths(const QMimeData* data);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool accepting() const;
    bool takeDrop(QDropEvent* event);

    MainWindow& form_;
};

}  // namespace sorvanto
