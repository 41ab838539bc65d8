// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue list's commands: re-read the selection, sort, delete, and
// send the list to a text editor; the context menu and the re-read button.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <span>
#include <vector>

#include "catalogue/tracknaming.h"
#include "view/uiservices.h"

class QAction;
class QListView;
class QMenu;
class QPushButton;

namespace sorvanto {

class CatalogueModel;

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

    // options gives the naming options in force at the moment of a re-read.
    ListCommands(Controls controls, CatalogueModel* model, TrackNaming& naming,
                 std::function<NamingOptions()> options, UiServices services,
                 QObject* parent = nullptr);

    void updateMenu();
    void updateRereadButton();
    void rereadSelection();
    void deleteSelection();
    void sortLines();
    void writeTextCopy();

    // Where the text copy is written: "temp.txt" in the working directory.
    static QString textCopyPath();

    QAction* rereadAction;
    QAction* sortAction;
    QAction* deleteAction;
    QAction* textCopyAction;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* addItem(const QString& caption, const QKeySequence& shortcut);

    Controls c_;
    QWidget* viewport_;
    CatalogueModel* model_;
    TrackNaming& naming_;
    std::function<NamingOptions()> options_;
    UiServices services_;
    bool handlingRelease_ = false;
};

}  // namespace sorvanto
