// SPDX-License-Identifier: GPL-3.0-or-later
// Starting a scan by dropping a folder, drive or file from a file manager
// onto the catalogue list.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class QDropEvent;
class QListView;
class QMimeData;

namespace sorvanto {

// The folder a dropped object stands for, decided on its name alone: a last
// component with a "." in it is a file, and its folder (with the trailing
// "/") is scanned; anything else is a folder or a drive, scanned as given.
QString scanPathForDrop(const QString& path);

class FolderDrop : public QObject {
    Q_OBJECT
public:
    // Takes drops on list, which is hidden exactly while a scan runs; message
    // tells the user that only one object is scanned.
    FolderDrop(QListView* list, std::function<void(const QString&)> message,
               QObject* parent = nullptr);

    // The dropped paths, in the order the file manager gave them: the first is scanned.
    void scanDropped(const QStringList& paths);

    // The local paths of a drop, or none when it holds no local file first.
    static QStringList droppedPaths(const QMimeData* data);

Q_SIGNALS:
    // The folder a drop stands for, to be scanned now.
    void scanRequested(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool accepting() const;
    bool takeDrop(QDropEvent* event);
    bool scanRunning() const;

    QListView* list_;
    std::function<void(const QString&)> message_;
};

}  // namespace sorvanto
