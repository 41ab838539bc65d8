// SPDX-License-Identifier: GPL-3.0-or-later
// The scanning page: where the scan starts, its naming options and the list.
#pragma once

#include <QWidget>

#include "catalogue/tracknaming.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QMenu;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace sorvanto {

class ElidedButton;

class ScanPage : public QWidget {
    Q_OBJECT
public:
    explicit ScanPage(QWidget* parent = nullptr);

    // The naming options as the controls hold them now.
    NamingOptions namingOptions() const;

    // Option handlers: the source enables the artist and title boxes; at
    // start-up it also colours them. At least one of the two stays checked.
    void cbScanChange();
    void rbTitleClick();
    void chbArtistClick();
    void chbTitleClick();
    void chbMinClick();

    QGroupBox* gb6;
    ElidedButton* Label1;
    QToolButton* sbOpen;
    QComboBox* cbScan;
    QCheckBox* chbArtist;
    QCheckBox* chbTitle;
    QCheckBox* chbMin;
    QSpinBox* min;
    QListView* Memo1;
    QLabel* Label3;
    QLineEdit* Edit1;
    QPushButton* Refresh;
    QMenu* PMenu1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildOptions();
    void emphasise(QToolButton* hovered);
};

}  // namespace sorvanto
