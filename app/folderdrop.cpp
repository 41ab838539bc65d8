// SPDX-License-Identifier: GPL-3.0-or-later
// Starting a scan by dropping a folder onto the catalogue list.
#include "app/folderdrop.h"

#include <QDropEvent>
#include <QListView>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

#include "app/elidedbutton.h"
#include "app/mainwindow.h"

namespace sorvanto {

QString scanPathForDrop(const QString& path) {
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const bool file = path.indexOf(QLatin1Char('.'), slash + 1) >= 0;
    return file ? path.left(slash + 1) : path;
}

FolderDrop::FolderDrop(MainWindow& form, QObject* parent) : QObject(parent), form_(form) {
    // Drag events arrive at the list or its viewport, whichever the toolkit
    // takes for the drop site; the window itself takes no drops.
    form_.scanPage->catalogueView->installEventFilter(this);
    form_.scanPage->catalogueView->viewport()->installEventFilter(this);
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
    const QListView* list = form_.scanPage->catalogueView;
    return list->acceptDrops() && list->isEnabled() && !form_.scanRunning();
}

void FolderDrop::scanDropped(const QStringList& paths) {
    if (paths.isEmpty() || form_.scanRunning()) return;
    if (paths.size() != 1)
        form_.services().message(QStringLiteral("Кто сказал что можно тащить 2 объекта?"));
    scanDroppedPath(paths.first());
}

void FolderDrop::scanDroppedPath(const QString& path) {
    form_.scanPage->pathButton->setText(scanPathForDrop(path));
    form_.rescan();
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
