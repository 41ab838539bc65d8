// SPDX-License-Identifier: GPL-3.0-or-later
// Finding lines of the catalogue list.
#include "view/listfinder.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

#include "catalogue/catalogueline.h"
#include "catalogue/textutil.h"
#include "view/cataloguemodel.h"

namespace sorvanto {

namespace {

// Folds one character to exactly one, so lengths in characters are kept. 'A' (65) becomes 'a' (97)
// on the short ASCII path; Ё (U+0401) folds to ё (U+0451) and then to е (U+0435). Needle and line
// must both pass through here to compare equal.
char32_t folded(char32_t c) {
    if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 32 : c;
    c = QChar::toCaseFolded(c);
    // Russian text often writes Ё as Е; either finds both, as the sort reads them.
    return c == 0x0451 ? 0x0435 : c;
}

}  // namespace

// Works in whole code points, so a character outside the basic plane counts as one, just as in the
// lines.
LineMatcher::LineMatcher(const QString& text, FindScope scope) : scope_(scope) {
    for (const char32_t c : text.toUcs4()) needle_ += folded(c);
}

bool LineMatcher::holds(std::string_view part) const {
    // A character takes at least one byte.
    if (part.size() < needle_.size()) return false;
    // The buffer is a member so that its memory is reused from line to line. A const call
    // therefore still writes to the matcher, and one matcher must not be used by two threads at
    // once.
    folded_.clear();
    // The loop has no step of its own: shownCharacterAt moves i past the character it returns.
    for (std::size_t i = 0; i < part.size();) folded_ += folded(shownCharacterAt(part, i));
    return folded_.find(needle_) != std::u32string::npos;
}

bool LineMatcher::matches(std::string_view line) const {
    // An empty needle would be found in every line, so it is ruled out first.
    if (needle_.empty()) return false;
    switch (lineKind(line)) {
        case LineKind::Album:
            // The first byte of an album line is left out of the search; the line must have at
            // least that byte.
            return holds(line.substr(1));
        case LineKind::Track:
            // Name and path are searched separately, so a match cannot begin in one and end in the
            // other.
            return holds(namePart(line)) ||
                   (scope_ == FindScope::NamesAndPaths && holds(pathPart(line)));
        case LineKind::Other:
            return holds(line);
    }
    return false;
}

ListFinder::ListFinder(Controls controls, CatalogueModel* model, QObject* parent)
    : QObject(parent), c_(controls), model_(model), recount_(new QTimer(this)) {
    c_.bar->hide();
    // The count follows the lines once events have settled, not at every
    // row a scan adds.
    recount_->setSingleShot(true);
    // A zero interval fires once the pending events are handled, and starting a running timer
    // restarts it, so a burst of changes leads to one count.
    recount_->setInterval(0);
    connect(recount_, &QTimer::timeout, this, &ListFinder::showCount);

    findAction = addKey(QKeySequence(Qt::CTRL | Qt::Key_F));
    findAction->setObjectName(QStringLiteral("findAction"));
    findNextAction = addKey(QKeySequence(Qt::Key_F3));
    findNextAction->setObjectName(QStringLiteral("findNextAction"));
    findPreviousAction = addKey(QKeySequence(Qt::SHIFT | Qt::Key_F3));
    findPreviousAction->setObjectName(QStringLiteral("findPreviousAction"));
    connect(findAction, &QAction::triggered, this, &ListFinder::open);
    connect(findNextAction, &QAction::triggered, this, &ListFinder::findNext);
    connect(findPreviousAction, &QAction::triggered, this, &ListFinder::findPrevious);

    connect(c_.field, &QLineEdit::textChanged, this, &ListFinder::textEdited);
    connect(c_.inPaths, &QCheckBox::toggled, this, &ListFinder::textEdited);
    connect(c_.next, &QToolButton::clicked, this, &ListFinder::findNext);
    connect(c_.previous, &QToolButton::clicked, this, &ListFinder::findPrevious);
    connect(c_.close, &QToolButton::clicked, this, &ListFinder::close);

    connect(model_, &QAbstractItemModel::modelReset, this, &ListFinder::linesChanged);
    connect(model_, &QAbstractItemModel::layoutChanged, this, &ListFinder::linesChanged);
    connect(model_, &QAbstractItemModel::dataChanged, this, &ListFinder::linesChanged);
    connect(model_, &QAbstractItemModel::rowsInserted, this, &ListFinder::linesChanged);
    connect(model_, &QAbstractItemModel::rowsRemoved, this, &ListFinder::linesChanged);
    // "3 из 12" turns into "Найдено: 12" when the focus row leaves the match.
    connect(c_.list->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        if (isOpen()) recount_->start();
    });
    c_.list->installEventFilter(this);
}

QAction* ListFinder::addKey(const QKeySequence& key) {
    auto* action = new QAction(this);
    action->setShortcut(key);
    // The keys act in the list and in the find field only: elsewhere on the
    // page they stay the controls' own.
    action->setShortcutContext(Qt::WidgetShortcut);
    c_.list->addAction(action);
    c_.field->addAction(action);
    return action;
}

bool ListFinder::isOpen() const {
    // Tests whether the bar itself was hidden, so the search still counts as open while the page
    // around it is out of sight.
    return !c_.bar->isHidden();
}

bool ListFinder::fieldFocused() const {
    return isOpen() && QApplication::focusWidget() == c_.field;
}

void ListFinder::open() {
    if (!isOpen()) {
        // Remembers where the search began, or row 0 without a focus row. Calling open again while
        // the bar is shown keeps that row and only returns to the field.
        startRow_ = std::max(c_.list->currentIndex().row(), 0);
        c_.bar->show();
        // Has to follow show, because showCount does nothing while the bar is hidden.
        showCount();
    }
    c_.field->setFocus(Qt::ShortcutFocusReason);
    c_.field->selectAll();
}

void ListFinder::close() {
    if (!isOpen()) return;
    c_.bar->hide();
    c_.list->setFocus(Qt::OtherFocusReason);
}

// Returns the matching rows in ascending order, which the binary searches of the callers need.
// They are computed only when the text, the scope or the lines have changed since the last call.
// The reference shows the new rows after a rebuild, so positions in it should not be kept.
const std::vector<std::size_t>& ListFinder::matches() {
    if (!stale_) return matches_;
    matches_.clear();
    const LineMatcher matcher(
        c_.field->text(), c_.inPaths->isChecked() ? FindScope::NamesAndPaths : FindScope::Names);
    const std::vector<std::string>& lines = model_->list().lines();
    // The model may announce fewer rows than the list holds; a row beyond its count would have no
    // valid index to focus.
    const auto shown = static_cast<std::size_t>(model_->rowCount());
    for (std::size_t row = 0; row < shown && row < lines.size(); ++row)
        if (matcher.matches(lines[row])) matches_.push_back(row);
    stale_ = false;
    return matches_;
}

// Each edit searches from startRow_, not from the last match, so typing on and deleting again
// leads back to the same row. With start 10 and matches 3, 12 and 20 the focus goes to 12; if 12
// drops out, to 20; if only 3 is left, it wraps to 3. Without a match the focus stays put.
void ListFinder::textEdited() {
    stale_ = true;
    const std::vector<std::size_t>& rows = matches();
    if (!rows.empty()) {
        auto at = std::lower_bound(rows.begin(), rows.end(), static_cast<std::size_t>(startRow_));
        if (at == rows.end()) at = rows.begin();
        focusRow(*at);
    }
    showCount();
}

void ListFinder::findNext() {
    step(true);
}

void ListFinder::findPrevious() {
    step(false);
}

// Moves to the next or previous match and wraps at either end, opening the bar first if needed.
// With matches 3, 12 and 20 and the focus on 12, forward gives 20 and backward gives 3; forward
// from 20 gives 3, and backward from 3 gives 20.
void ListFinder::step(bool forward) {
    if (!isOpen()) open();
    const std::vector<std::size_t>& rows = matches();
    if (!rows.empty()) {
        const int current = c_.list->currentIndex().row();
        std::size_t row = 0;
        if (forward) {
            // Past the focus row; from the top when there is nothing below.
            const auto after = current < 0 ? rows.begin()
                                           : std::upper_bound(rows.begin(), rows.end(),
                                                              static_cast<std::size_t>(current));
            row = after == rows.end() ? rows.front() : *after;
        } else {
            // Without a focus row the search starts behind the last match, so backward finds the
            // last one; rows is not empty here, so at - 1 exists.
            const auto at = current < 0 ? rows.end()
                                        : std::lower_bound(rows.begin(), rows.end(),
                                                           static_cast<std::size_t>(current));
            row = at == rows.begin() ? rows.back() : *(at - 1);
        }
        focusRow(row);
        // Later edits of the text search from the match stepped to, not from where the bar was
        // opened.
        startRow_ = static_cast<int>(row);
    }
    showCount();
}

void ListFinder::focusRow(std::size_t row) {
    const QModelIndex index = model_->index(static_cast<int>(row));
    // As a list box's own search by typing does: the found row is the one selected.
    c_.list->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    c_.list->scrollTo(index);
}

void ListFinder::linesChanged() {
    // Marked even while the bar is closed, so the next search does not use rows of the old lines;
    // the matching itself waits until matches is called.
    stale_ = true;
    if (isOpen()) recount_->start();
}

void ListFinder::showCount() {
    // While a scan fills the hidden list the count waits for the list to show.
    if (!isOpen() || c_.list->isHidden()) return;
    QPalette palette = c_.count->palette();
    // Starts from the bar's own text colour, because an earlier search without a match may have
    // left the label red.
    palette.setColor(QPalette::WindowText, c_.bar->palette().color(QPalette::WindowText));
    if (c_.field->text().isEmpty()) {
        c_.count->clear();
        c_.count->setPalette(palette);
        return;
    }
    const std::vector<std::size_t>& rows = matches();
    if (rows.empty()) {
        c_.count->setText(tr("Не найдено"));
        palette.setColor(QPalette::WindowText, Qt::red);
        c_.count->setPalette(palette);
        return;
    }
    c_.count->setPalette(palette);
    const int current = c_.list->currentIndex().row();
    // The max keeps a missing focus row, -1, from turning into a huge unsigned number; the test
    // below then rejects it, so it is not taken for row 0. With matches 3, 12 and 20, focus on 12
    // shows position 2 of 3, and focus on 13 shows just the total of 3.
    const auto at =
        std::lower_bound(rows.begin(), rows.end(), static_cast<std::size_t>(std::max(current, 0)));
    if (current >= 0 && at != rows.end() && *at == static_cast<std::size_t>(current)) {
        c_.count->setText(tr("%1 из %2").arg(at - rows.begin() + 1).arg(rows.size()));
    } else {
        c_.count->setText(tr("Найдено: %1").arg(rows.size()));
    }
}

bool ListFinder::eventFilter(QObject* watched, QEvent* event) {
    // Makes up for the counts showCount skipped while the list was hidden. The event is only
    // watched here and goes on to the list.
    if (watched == c_.list && event->type() == QEvent::Show && isOpen()) recount_->start();
    return QObject::eventFilter(watched, event);
}

}  // namespace sorvanto
