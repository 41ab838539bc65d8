// SPDX-License-Identifier: GPL-3.0-or-later
// Starting a scan by dropping a folder, drive or file from a file manager
// onto the catalogue list.
#pragma once

#include <QObject>
#include <functional>
#include <string>
#include <vector>

class QDropEvent;
class QListView;
class QMimeData;

namespace sorvanto {

// The folder a dropped object stands for, decided by what the object is: a
// folder (or a link to one) is scanned as given, a file's folder (with the
// trailing "/") is scanned instead. An object that is gone is handed on as
// given, for the scan to say so.
std::string scanPathForDrop(const std::string& path);

class FolderDrop : public QObject {
    Q_OBJECT
public:
    // Takes drops on list, which is hidden exactly while a scan runs; message
    // tells the user that only one object is scanned.
    FolderDrop(QListView* list, std::function<void(const QString&)> message,
               QObject* parent = nullptr);

    // The dropped paths, in the order the file manager gave them: the first is scanned.
    void scanDropped(const std::vector<std::string>& paths);

    // The local paths of a drop as the file system's bytes, or none when it
    // holds no local file first.
    static std::vector<std::string> droppedPaths(const QMimeData* data);

Q_SIGNALS:
    // The folder a drop stands for (its bytes), to be scanned now.
    void scanRequested(const QByteArray& path);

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
