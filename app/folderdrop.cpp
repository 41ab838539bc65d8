// SPDX-License-Identifier: GPL-3.0-or-later
// Starting a scan by dropping a folder onto the catalogue list.
#include "app/folderdrop.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDropEvent>
#include <QListView>
#include <QMimeData>
#include <QTimer>
#include <optional>

namespace sorvanto {

namespace {

// The path a file: URI of a drop stands for, its percent-encoded bytes
// decoded as bytes (Qt's own URL reading would decode them as UTF-8 and lose
// a name in Windows-1251); nullopt for a URI that names no local file.
std::optional<std::string> localPathOf(QByteArray uri) {
    uri = uri.trimmed();
    if (uri.size() < 5 || qstrnicmp(uri.constData(), "file:", 5) != 0) return std::nullopt;
    QByteArray rest = uri.mid(5);
    // A query or a fragment is no part of the file's path.
    const qsizetype end = rest.indexOf('?') >= 0 ? rest.indexOf('?') : rest.indexOf('#');
    if (end >= 0) rest.truncate(end);
    if (rest.startsWith("//")) {
        const qsizetype slash = rest.indexOf('/', 2);
        const QByteArray host = rest.mid(2, slash < 0 ? -1 : slash - 2);
        char name[256] = {};
        const bool thisHost = host.isEmpty() ||
                              host.compare("localhost", Qt::CaseInsensitive) == 0 ||
                              (::gethostname(name, sizeof name - 1) == 0 && host == name);
        if (!thisHost || slash < 0) return std::nullopt;
        rest = rest.mid(slash);
    }
    if (!rest.startsWith('/')) return std::nullopt;
    return QByteArray::fromPercentEncoding(rest).toStdString();
}

}  // namespace

std::string scanPathForDrop(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return path;
    return path.substr(0, path.rfind('/') + 1);
}

FolderDrop::FolderDrop(QListView* list, std::function<void(const QString&)> message,
                       QObject* parent)
    : QObject(parent), list_(list), message_(std::move(message)) {
    // Drag events arrive at the list or its viewport, whichever the toolkit
    // takes for the drop site; the window itself takes no drops.
    list_->installEventFilter(this);
    list_->viewport()->installEventFilter(this);
}

bool FolderDrop::scanRunning() const {
    return list_->isHidden();
}

std::vector<std::string> FolderDrop::droppedPaths(const QMimeData* data) {
    std::vector<std::string> paths;
    if (!data || !data->hasUrls()) return paths;
    // One URI a line; lines starting with "#" are comments.
    for (const QByteArray& line : data->data(QStringLiteral("text/uri-list")).split('\n')) {
        const QByteArray uri = line.trimmed();
        if (uri.isEmpty() || uri.startsWith('#')) continue;
        std::optional<std::string> path = localPathOf(uri);
        if (!path) {
            if (paths.empty()) return paths;
            continue;
        }
        paths.push_back(std::move(*path));
    }
    return paths;
}

bool FolderDrop::accepting() const {
    // Never while a scan runs (the list is hidden then) or while a line is
    // being edited (the list is disabled then).
    return list_->acceptDrops() && list_->isEnabled() && !scanRunning();
}

void FolderDrop::scanDropped(const std::vector<std::string>& paths) {
    if (paths.empty() || scanRunning()) return;
    if (paths.size() != 1) message_(tr("Кто сказал что можно тащить 2 объекта?"));
    Q_EMIT scanRequested(QByteArray::fromStdString(scanPathForDrop(paths.front())));
}

bool FolderDrop::takeDrop(QDropEvent* event) {
    if (!accepting() || droppedPaths(event->mimeData()).empty()) {
        event->ignore();
        return true;
    }
    // Copy is all a scan does with the objects; a move offered by the file
    // manager must not be accepted, or it would delete them.
    if (event->possibleActions() & Qt::CopyAction)
        event->setDropAction(Qt::CopyAction);
    else if (event->possibleActions() & Qt::LinkAction)
        event->setDropAction(Qt::LinkAction);
    else {
        event->ignore();
        return true;
    }
    event->accept();
    if (event->type() == QEvent::Drop) {
        // The file manager waits until the drop is answered; the message and
        // the scan run once it has its answer.
        const std::vector<std::string> paths = droppedPaths(event->mimeData());
        QTimer::singleShot(0, this, [this, paths] { scanDropped(paths); });
    }
    return true;
}

bool FolderDrop::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            return takeDrop(static_cast<QDropEvent*>(event));
        default:
            return QObject::eventFilter(watched, event);
    }
}

}  // namespace sorvanto
