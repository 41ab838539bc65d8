// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue list's commands and their menu.
#include "view/listcommands.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QListView>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>

#include "catalogue/catalogueline.h"
#include "catalogue/plaintext.h"
#include "platform/atomicfile.h"
#include "view/cataloguemodel.h"
#include "view/rowselection.h"

namespace sorvanto {

namespace {

struct TargetReset {
    TrackNaming& naming;
    ~TargetReset() { naming.rereadTarget = -1; }
};

}  // namespace

std::vector<std::size_t> rereadRows(TrackNaming& naming, const CatalogueList& list,
                                    std::span<const std::size_t> ascendingRows) {
    const TargetReset reset{naming};
    std::vector<std::size_t> replaced;
    for (const std::size_t row : ascendingRows) {
        if (row >= list.count()) continue;
        const std::string& line = list.at(row);
        const std::size_t p = markPosition(line);
        // An empty name leaves nothing to tell the track by; such lines stay.
        if (p == std::string::npos || p == 0) continue;
        const std::string path(pathPart(line));
        naming.rereadTarget = static_cast<int>(row);
        naming.writeTrackLine(path);
        // The naming writes a line for an MP3 file only.
        if (isMp3Name(path)) replaced.push_back(row);
    }
    return replaced;
}

ListCommands::ListCommands(Controls controls, CatalogueModel* model, TrackNaming& naming,
                           std::function<NamingOptions()> options, UiServices services,
                           QObject* parent)
    : QObject(parent),
      c_(controls),
      viewport_(controls.list->viewport()),
      model_(model),
      naming_(naming),
      options_(std::move(options)),
      services_(std::move(services)) {
    rereadAction = addItem(tr("Перечитать выделенное"), QKeySequence(Qt::Key_F5));
    rereadAction->setObjectName(QStringLiteral("rereadAction"));
    rereadAction->setStatusTip(tr("Перечитать выделенное с новыми параметрами сканирования."));
    sortAction = addItem(tr("Сортировать"), QKeySequence(Qt::SHIFT | Qt::Key_S));
    sortAction->setObjectName(QStringLiteral("sortAction"));
    deleteAction = addItem(tr("Удалить"), QKeySequence(Qt::SHIFT | Qt::Key_Delete));
    deleteAction->setObjectName(QStringLiteral("deleteAction"));
    textCopyAction = addItem(tr("в Блокнот"), QKeySequence(Qt::SHIFT | Qt::Key_N));
    textCopyAction->setObjectName(QStringLiteral("textCopyAction"));
    connect(rereadAction, &QAction::triggered, this, &ListCommands::rereadSelection);
    connect(sortAction, &QAction::triggered, this, &ListCommands::sortLines);
    connect(deleteAction, &QAction::triggered, this, &ListCommands::deleteSelection);
    connect(textCopyAction, &QAction::triggered, this, &ListCommands::writeTextCopy);
    connect(c_.button, &QPushButton::clicked, this, &ListCommands::rereadSelection);
    connect(c_.menu, &QMenu::aboutToShow, this, &ListCommands::updateMenu);

    c_.list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(c_.list, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { c_.menu->popup(c_.list->viewport()->mapToGlobal(pos)); });
    viewport_->installEventFilter(this);
}

QAction* ListCommands::addItem(const QString& caption, const QKeySequence& shortcut) {
    QAction* item = c_.menu->addAction(caption);
    item->setShortcut(shortcut);
    // The keys belong to the list: they act only while it has the focus, and
    // a key taken by them goes no further.
    item->setShortcutContext(Qt::WidgetShortcut);
    c_.list->addAction(item);
    return item;
}

void ListCommands::updateMenu() {
    const bool any = selectedCount(*c_.list->selectionModel()) >= 1;
    rereadAction->setText(any ? tr("Перечитать выделенное") : tr("Надо что-то выделить"));
    deleteAction->setText(any ? tr("Удалить") : QStringLiteral(" "));
    rereadAction->setEnabled(any);
    deleteAction->setEnabled(any);
}

void ListCommands::updateRereadButton() {
    c_.button->setVisible(selectedCount(*c_.list->selectionModel()) > 1);
}

void ListCommands::rereadSelection() {
    c_.button->hide();
    QItemSelectionModel& selection = *c_.list->selectionModel();
    const std::vector<std::size_t> rows = selectedRows(selection);
    if (rows.empty()) return;
    naming_.options = options_();
    const std::vector<std::size_t> replaced = rereadRows(naming_, model_->list(), rows);
    if (replaced.empty()) return;
    model_->linesChanged(static_cast<int>(replaced.front()), static_cast<int>(replaced.back()));
    // A re-read line is a new line in the old place: it is not selected.
    std::vector<std::size_t> kept;
    kept.reserve(rows.size() - replaced.size());
    std::set_difference(rows.begin(), rows.end(), replaced.begin(), replaced.end(),
                        std::back_inserter(kept));
    selectOnly(selection, kept);
}

void ListCommands::deleteSelection() {
    const std::vector<std::size_t> rows = selectedRows(*c_.list->selectionModel());
    if (rows.empty()) return;
    const int current = c_.list->currentIndex().row();
    const int scroll = c_.list->verticalScrollBar()->value();
    model_->removeLines(rows);
    // The focus row stays on the line that now stands where it stood.
    if (current >= 0 && model_->rowCount() > 0) {
        const auto before =
            std::lower_bound(rows.begin(), rows.end(), static_cast<std::size_t>(current));
        const int row =
            std::min(current - static_cast<int>(before - rows.begin()), model_->rowCount() - 1);
        c_.list->selectionModel()->setCurrentIndex(model_->index(row),
                                                   QItemSelectionModel::NoUpdate);
    }
    c_.list->verticalScrollBar()->setValue(scroll);
}

void ListCommands::sortLines() {
    // Cleared before the lines move, so no selection has to follow them.
    c_.list->selectionModel()->clearSelection();
    model_->sortLines();
}

QString ListCommands::textCopyPath() {
    return QDir::current().absoluteFilePath(QStringLiteral("temp.txt"));
}

void ListCommands::writeTextCopy() {
    if (model_->list().empty()) return;
    const QString path = textCopyPath();
    const std::string bytesPath = QFile::encodeName(path).toStdString();
    std::error_code reason;
    if (!writeFileAtomically(bytesPath, textCopyOf(model_->list()), reason)) {
        services_.message(QString::fromStdString(writeFailureMessage(bytesPath, reason)));
        return;
    }
    services_.openUrl(QUrl::fromLocalFile(path));
}

bool ListCommands::eventFilter(QObject* watched, QEvent* event) {
    if (watched != viewport_) return false;
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        // As in a list box, the right button leaves the selection alone: the
        // menu it opens works on the rows selected before.
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease && !handlingRelease_) {
        // The list settles its selection on release; look at it afterwards.
        handlingRelease_ = true;
        QCoreApplication::sendEvent(watched, event);
        handlingRelease_ = false;
        updateRereadButton();
        return true;
    }
    return false;
}

}  // namespace sorvanto
