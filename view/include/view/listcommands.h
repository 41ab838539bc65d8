// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue list's commands: re-read the selection, sort, delete, send
// the list to a text editor, undo and redo; the context menu and the re-read
// button.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <span>
#include <vector>

#include "catalogue/lineorder.h"
#include "catalogue/tracknaming.h"
#include "view/uiservices.h"

class QAction;
class QListView;
class QMenu;
class QPushButton;

namespace sorvanto {

class CatalogueModel;
class ListUndo;

// Names the track lines among rows again into their places, and returns the
// rows whose lines were replaced. Other lines, and track lines whose name is
// empty, are skipped. The re-read target is -1 again afterwards, also when
// naming a file throws.
std::vector<std::size_t> rereadRows(TrackNaming& naming, const CatalogueList& list,
                                    std::span<const std::size_t> ascendingRows);

class ListCommands : public QObject {
    Q_OBJECT
public:
    struct Controls {
        QListView* list;      // catalogueView
        QMenu* menu;          // listMenu, filled here
        QPushButton* button;  // rereadButton
    };

    // options gives the naming options in force at the moment of a re-read;
    // every change of the lines is kept in undo.
    ListCommands(Controls controls, CatalogueModel* model, ListUndo* undo, TrackNaming& naming,
                 std::function<NamingOptions()> options, UiServices services,
                 QObject* parent = nullptr);

    void updateMenu();
    void updateRereadButton();
    // The undo and redo items: enabled while there is a step to take, and
    // named after it.
    void updateUndoItems();
    void rereadSelection();
    void deleteSelection();
    void sortLines();
    void writeTextCopy();
    void undo();
    void redo();

    // The order the sort puts the lines in.
    void setSortOrder(LineOrder order) { sortOrder_ = order; }
    LineOrder sortOrder() const { return sortOrder_; }

    // Where the text copy is written: "temp.txt" in the working directory.
    static QString textCopyPath();

    QAction* rereadAction;
    QAction* sortAction;
    QAction* deleteAction;
    QAction* textCopyAction;
    QAction* undoAction;
    QAction* redoAction;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* addItem(const QString& caption, const QKeySequence& shortcut);

    Controls c_;
    QWidget* viewport_;
    CatalogueModel* model_;
    ListUndo* undo_;
    TrackNaming& naming_;
    std::function<NamingOptions()> options_;
    UiServices services_;
    bool handlingRelease_ = false;
    LineOrder sortOrder_ = LineOrder::Natural;
};

}  // namespace sorvanto
