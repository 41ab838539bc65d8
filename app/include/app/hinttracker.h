// SPDX-License-Identifier: GPL-3.0-or-later
// Puts the hint of the control under the mouse into the status bar.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QWidget;

namespace sorvanto {

// The hint of w or, when it has none, of its nearest ancestor that has one.
QString hintAt(const QWidget* w);

class HintTracker : public QObject {
    Q_OBJECT
public:
    // show puts a text into the panel; quiet says when hints must not change
    // it (while a scan runs, its own text stays).
    HintTracker(QWidget* window, std::function<void(const QString&)> show,
                std::function<bool()> quiet, QObject* parent = nullptr);

    // Looks at the control under the mouse now.
    void update();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showMenuHint(const QWidget* receiver, const QString& tip);

    QWidget* window_;
    std::function<void(const QString&)> show_;
    std::function<bool()> quiet_;
    QString current_;
    bool pending_ = false;
};

}  // namespace sorvanto
