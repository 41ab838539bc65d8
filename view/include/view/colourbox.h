// SPDX-License-Identifier: GPL-3.0-or-later
// A colour drop-down: standard, extended and system colours and a custom one.
#pragma once

#include <QComboBox>
#include <functional>

#include "view/colourvalue.h"

namespace sorvanto {

class ColourBox : public QComboBox {
    Q_OBJECT
public:
    explicit ColourBox(QWidget* parent = nullptr);

    // Selects the entry of value; a value no entry has becomes the custom one.
    void setCurrentColour(ColourValue value);
    ColourValue currentColour() const;
    bool isListOpen() const { return listOpen_; }

    void showPopup() override;
    void hidePopup() override;

    // Makes the custom entry ask with this instead of the colour dialog (tests).
    void setColourAsker(std::function<QColor(QColor)> asker) { asker_ = std::move(asker); }

Q_SIGNALS:
    // The user picked an entry (the custom one after mixing a colour).
    void colourPicked(sorvanto::ColourValue value);
    // The list closed, by a pick or by dismissal.
    void closedUp();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onActivated(int index);
    // Every way the list closes ends here.
    void listClosed();

    bool listOpen_ = false;
    QObject* popup_ = nullptr;  // the window the list drops down in
    std::function<QColor(QColor)> asker_;
};

}  // namespace sorvanto
