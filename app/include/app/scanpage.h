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
    void enableTagChecks();
    void colourTagChecks();
    void artistToggled();
    void titleToggled();
    void cutNumberToggled();

    QGroupBox* namingBox;
    ElidedButton* pathButton;
    QToolButton* openButton;
    QComboBox* nameSourceCombo;
    QCheckBox* artistCheck;
    QCheckBox* titleCheck;
    QCheckBox* cutNumberCheck;
    QSpinBox* cutLimitSpin;
    QListView* catalogueView;
    QLabel* waitLabel;
    QLineEdit* lineEditor;
    QPushButton* rereadButton;
    QMenu* listMenu;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildOptions();
    void emphasise(QToolButton* hovered);
};

}  // namespace sorvanto
