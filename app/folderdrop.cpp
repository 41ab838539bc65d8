// SPDX-License-Identifier: GPL-3.0-or-later
// Starting a scan by dropping a folder onto the catalogue list.
#include "app/folderdrop.h"

#include <QDropEvent>
#include <QListView>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

namespace sorvanto {

QString scanPathForDrop(const QString& path) {
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const bool file = path.indexOf(QLatin1Char('.'), slash + 1) >= 0;
    return file ? path.left(slash + 1) : path;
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

QStringList FolderDrop::droppedPaths(const QMimeData* data) {
    QStringList paths;
    if (!data || !data->hasUrls()) return paths;
    const QList<QUrl> urls = data->urls();
    if (urls.isEmpty() || !urls.first().isLocalFile()) return paths;
    for (const QUrl& url : urls) paths << url.toLocalFile();
    return paths;
}

bool FolderDrop::accepting() const {
    // Never while a scan runs (the list is hidden then) or while a line is
    // being edited (the list is disabled then).
    return list_->acceptDrops() && list_->isEnabled() && !scanRunning();
}

void FolderDrop::scanDropped(const QStringList& paths) {
    if (paths.isEmpty() || scanRunning()) return;
    if (paths.size() != 1) message_(QStringLiteral("Кто сказал что можно тащить 2 объекта?"));
    Q_EMIT scanRequested(scanPathForDrop(paths.first()));
}

bool FolderDrop::takeDrop(QDropEvent* event) {
    if (!accepting() || droppedPaths(event->mimeData()).isEmpty()) {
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
        const QStringList paths = droppedPaths(event->mimeData());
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
