// SPDX-License-Identifier: GPL-3.0-or-later
// Editing a line of the catalogue list in place, and the list's tooltip.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <string>

#include "lineediting.h"

class QLineEdit;
class QListView;
class QPoint;

namespace sorvanto {

class CatalogueModel;
class ColourSwatch;

class ListEditor : public QObject {
    Q_OBJECT
public:
    struct Controls {
        QListView* list;                // Memo1
        QLineEdit* box;                 // Edit1, a child of page
        QWidget* options;               // gb6, disabled while the box is open
        QWidget* page;                  // the list's page; a click on it cancels
        const ColourSwatch* boxColour;  // lVA2, whose colour the box takes
    };

    ListEditor(Controls controls, CatalogueModel* model,
               std::function<void(const QString&)> message, QObject* parent = nullptr);

    // 1 opens the box on the focus row, 2 commits, 3 cancels; other modes do nothing.
    void edOnOff(int mode);
    void Memo1DblClick();
    // The tooltip of the row under pos (in the list's viewport).
    void Memo1MouseMove(const QPoint& pos);

    bool isOpen() const;
    const std::string& editTail() const { return edit_.editTail; }
    int hoverItem() const { return hoverItem_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void open();
    void commit();
    void close();
    void placeBox();
    int focusRow() const;
    void forgetHover();

    Controls c_;
    QWidget* viewport_;
    CatalogueModel* model_;
    std::function<void(const QString&)> message_;
    LineEdit edit_;
    int hoverItem_ = -1;
};

}  // namespace sorvanto
