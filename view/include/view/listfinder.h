// SPDX-License-Identifier: GPL-3.0-or-later
// Finding lines of the catalogue list: the find bar over the list, and the
// rule of what a line holds for a search.
#pragma once

#include <QObject>
#include <QString>
#include <string>
#include <string_view>
#include <vector>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListView;
class QTimer;
class QToolButton;

namespace sorvanto {

class CatalogueModel;

enum class FindScope {
    Names,          // what the list shows of a line: a track's name, an album's, other text
    NamesAndPaths,  // and a track's file path too
};

// A piece of text looked for in catalogue lines: case-blind, in the text as
// the list shows it (bytes that are not UTF-8 read as Windows-1251), with Ё
// found as Е as the sort reads it. The empty text is in no line.
class LineMatcher {
public:
    LineMatcher(const QString& text, FindScope scope);
    bool empty() const { return needle_.empty(); }
    bool matches(std::string_view line) const;

private:
    bool holds(std::string_view part) const;

    std::u32string needle_;
    FindScope scope_;
    mutable std::u32string folded_;  // kept between calls: no allocation per line
};

class ListFinder : public QObject {
    Q_OBJECT
public:
    struct Controls {
        QListView* list;
        QWidget* bar;  // hidden until the search opens
        QLineEdit* field;
        QCheckBox* inPaths;
        QLabel* count;
        QToolButton* previous;
        QToolButton* next;
        QToolButton* close;
    };

    ListFinder(Controls controls, CatalogueModel* model, QObject* parent = nullptr);

    // Shows the bar with the focus in its field, the text there selected.
    void open();
    // Hides the bar; the keyboard focus goes back to the list.
    void close();
    bool isOpen() const;
    bool fieldFocused() const;
    // Moves the list's focus row (and the selection) to the next or the
    // previous line that holds the text, past the end to the other end; the
    // bar opens when it is closed.
    void findNext();
    void findPrevious();

    // The rows that hold the text, ascending.
    const std::vector<std::size_t>& matches();

    QAction* findAction;          // Ctrl+F
    QAction* findNextAction;      // F3
    QAction* findPreviousAction;  // Shift+F3

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* addKey(const QKeySequence& key);
    // Typing: the first match at or after the row the search started from.
    void textEdited();
    void step(bool forward);
    void focusRow(std::size_t row);
    void linesChanged();
    void showCount();

    Controls c_;
    CatalogueModel* model_;
    QTimer* recount_;
    std::vector<std::size_t> matches_;
    bool stale_ = true;
    int startRow_ = 0;
};

}  // namespace sorvanto
