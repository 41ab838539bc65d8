// SPDX-License-Identifier: GPL-3.0-or-later
// Editing a line of the catalogue list in place, and the list's tooltip.
#include "view/listeditor.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QToolTip>
#include <algorithm>

#include "view/cataloguemodel.h"
#include "view/colourvalue.h"
#include "view/linetext.h"
#include "view/listundo.h"

namespace sorvanto {

namespace {

constexpr int kBoxHeight = 17;  // at least; a taller row gets a taller box
constexpr int kScrollBarAllowance = 18;
const char* const kEditHint =
    QT_TRANSLATE_NOOP("sorvanto::ListEditor", "Левой мышью пару раз - редактирование");

}  // namespace

ListEditor::ListEditor(Controls controls, CatalogueModel* model, ListUndo* undo,
                       std::function<void(const QString&)> message, QObject* parent)
    : QObject(parent),
      c_(controls),
      viewport_(controls.list->viewport()),
      model_(model),
      undo_(undo),
      message_(std::move(message)) {
    viewport_->installEventFilter(this);
    c_.list->installEventFilter(this);
    c_.page->installEventFilter(this);
    // A row's tooltip names the file of the line it was built for; when the
    // lines change under the pointer it is built afresh.
    connect(model_, &QAbstractItemModel::modelReset, this, &ListEditor::forgetHover);
    connect(model_, &QAbstractItemModel::layoutChanged, this, &ListEditor::forgetHover);
    connect(model_, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& top, const QModelIndex& bottom) {
                if (hoveredRow_ >= top.row() && hoveredRow_ <= bottom.row()) forgetHover();
            });
}

bool ListEditor::isOpen() const {
    return !c_.box->isHidden();
}

void ListEditor::openOnDoubleClick() {
    if (model_->rowCount() > 0) openEditor();
}

int ListEditor::focusRow() const {
    const QModelIndex current = c_.list->currentIndex();
    if (current.isValid()) return current.row();
    // Like a list box's caret, the focus row is the first row until the user
    // moves it.
    c_.list->selectionModel()->setCurrentIndex(model_->index(0), QItemSelectionModel::NoUpdate);
    return 0;
}

void ListEditor::openEditor() {
    if (isOpen() || model_->rowCount() == 0) return;
    edit_ = openLine(model_->line(focusRow()));
    QPalette p = c_.box->palette();
    const QColor background = c_.boxColour();
    p.setColor(QPalette::Base, background);
    // The text as the rows draw theirs: the palette's text colour that reads on it.
    p.setColor(QPalette::Text, textColourOn(background, c_.list->palette()));
    c_.box->setPalette(p);
    c_.box->setFont(c_.list->font());
    c_.box->setText(displayText(edit_.shown));
    placeBox();
    c_.box->show();
    c_.box->raise();
    c_.list->setEnabled(false);
    c_.options->setEnabled(false);
    c_.box->setFocus(Qt::OtherFocusReason);
    c_.box->selectAll();
}

void ListEditor::placeBox() {
    const QModelIndex index = model_->index(focusRow());
    c_.list->scrollTo(index);
    const QRect row = c_.list->visualRect(index);
    const int height = std::max(kBoxHeight, row.height() + 4);
    const QPoint rowTop = c_.list->viewport()->mapTo(c_.page, row.topLeft());
    const int top = rowTop.y() + (row.height() - height) / 2;
    const QPoint listLeft = c_.list->mapTo(c_.page, QPoint(0, 0));
    c_.box->setGeometry(listLeft.x(), top, c_.list->width() - kScrollBarAllowance, height);
}

void ListEditor::commitEdit() {
    if (!isOpen()) return;
    c_.box->hide();
    c_.list->setEnabled(true);
    const std::optional<std::string> line = committedLine(edit_, lineBytes(c_.box->text()));
    if (!line) {
        message_(tr("Неее, так нельзя!"));
    } else {
        const int row = focusRow();
        const ListSpot before = undo_->spot();
        std::string old = model_->line(row);
        model_->putLine(row, *line);
        // The line was replaced, not changed: the new one is not selected.
        c_.list->selectionModel()->select(model_->index(row), QItemSelectionModel::Deselect);
        undo_->record(
            ListStep::replaced(StepKind::Edit, {static_cast<std::size_t>(row)}, {std::move(old)}),
            before);
    }
    c_.options->setEnabled(true);
    c_.list->setFocus(Qt::OtherFocusReason);
}

void ListEditor::cancelEdit() {
    if (!isOpen()) return;
    c_.box->hide();
    c_.list->setEnabled(true);
    c_.options->setEnabled(true);
    c_.list->setFocus(Qt::OtherFocusReason);
}

void ListEditor::updateRowHint(const QPoint& pos) {
    const QModelIndex index = c_.list->indexAt(pos);
    if (!index.isValid() || index.row() == hoveredRow_) return;
    QToolTip::hideText();
    hoveredRow_ = index.row();
    c_.list->setToolTip({});
    c_.list->setStatusTip({});
    const std::string& line = model_->line(hoveredRow_);
    const QString text = displayText(line);
    if (QFontMetrics(c_.list->font()).horizontalAdvance(text) <= c_.list->width() - 4) return;
    // Short part at the pointer, long part (the name) in the status bar.
    c_.list->setToolTip(tr(kEditHint));
    c_.list->setStatusTip(displayText(hintName(line)));
}

void ListEditor::forgetHover() {
    if (hoveredRow_ < 0) return;
    hoveredRow_ = -1;
    c_.list->setToolTip({});
    c_.list->setStatusTip({});
}

bool ListEditor::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == viewport_) {
        if (type == QEvent::MouseButtonDblClick &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            openOnDoubleClick();
            return true;
        }
        if (type == QEvent::MouseMove)
            updateRowHint(static_cast<QMouseEvent*>(event)->position().toPoint());
        if (type == QEvent::ToolTip) {
            // The list's own hint, not the items' tooltips.
            const auto* help = static_cast<QHelpEvent*>(event);
            if (c_.list->toolTip().isEmpty())
                QToolTip::hideText();
            else
                QToolTip::showText(help->globalPos(), c_.list->toolTip(), c_.list);
            return true;
        }
    } else if (watched == c_.page) {
        // A click beside the list (or on it, while it is disabled) throws the edit away.
        if (type == QEvent::MouseButtonPress && isOpen()) cancelEdit();
    } else if (watched == c_.list) {
        if (type == QEvent::Resize && isOpen()) placeBox();
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace sorvanto
