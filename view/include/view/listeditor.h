// SPDX-License-Identifier: GPL-3.0-or-later
// Editing a line of the catalogue list in place, and the list's tooltip.
#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <functional>
#include <string>

#include "view/lineediting.h"

class QLineEdit;
class QListView;
class QPoint;

namespace sorvanto {

class CatalogueModel;
class ListUndo;

class ListEditor : public QObject {
    Q_OBJECT
public:
    struct Controls {
        QListView* list;
        QLineEdit* box;    // a child of page
        QWidget* options;  // the naming options, disabled while the box is open
        QWidget* page;     // the list's page; a click on it cancels
        // The colour the box takes when it opens: that of selected album lines.
        std::function<QColor()> boxColour;
    };

    // A committed edit is kept in undo.
    ListEditor(Controls controls, CatalogueModel* model, ListUndo* undo,
               std::function<void(const QString&)> message, QObject* parent = nullptr);

    // Opens the box over the focus row; commits its text to the line, or
    // throws it away. Each does nothing when the box is not in that state.
    void openEditor();
    void commitEdit();
    void cancelEdit();
    void openOnDoubleClick();
    // The tooltip of the row under pos (in the list's viewport).
    void updateRowHint(const QPoint& pos);

    bool isOpen() const;
    // The file path of the track line being edited, put back on commit.
    const std::string& editedPath() const { return edit_.path; }
    int hoveredRow() const { return hoveredRow_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeBox();
    int focusRow() const;
    void forgetHover();

    Controls c_;
    QWidget* viewport_;
    CatalogueModel* model_;
    ListUndo* undo_;
    std::function<void(const QString&)> message_;
    LineEdit edit_;
    int hoveredRow_ = -1;
};

}  // namespace sorvanto
