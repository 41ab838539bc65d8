// SPDX-License-Identifier: GPL-3.0-or-later
// The help window: a small frameless window over the main window that shows
// the help, the history or the about text, and closes on any key.
#pragma once

#include <QDialog>
#include <QPointer>
#include <cstdint>
#include <functional>

#include "help/windowdrag.h"

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QTimer;
class QToolButton;

namespace sorvanto {

struct HelpWindowOptions {
    // Shows a failure to the user (a file that cannot be opened).
    std::function<void(const QString& text)> message;
    // Where a text file of that name is; the shipped copy when empty.
    std::function<QString(const QString& name)> locate;
};

class HelpWindow : public QDialog {
    Q_OBJECT
public:
    // Loads the help text at once, as the program has always done at start.
    explicit HelpWindow(HelpWindowOptions options, QWidget* parent = nullptr);

    // The main window's help command: the banner rests while the help window
    // is open over the centre of mainWindow; the main window takes no input
    // until it closes.
    void showOver(QWidget* mainWindow, QTimer* bannerTimer);

    void showHelpText();  // the help text, also the "Help" button
    void showHistory();
    void showAbout();
    void closeOnKey();
    void closeFromSignature();
    void recolourFromPosition();
    void moveSignature();

    // The signature's horizontal step in pixels, +2 or -2.
    int signatureStep() const { return signatureStep_; }

    QGroupBox* helpFrame;
    QPlainTextEdit* textView;
    QToolButton* helpTextButton;
    QToolButton* historyButton;
    QToolButton* aboutButton;
    QLabel* signatureLabel;
    QTimer* signatureTimer;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    QToolButton* addButton(const char* caption, const char* name, int x, int width);
    void loadText(const QString& caption, const QString& fileName);
    void setGroupColour(std::uint32_t colour);
    void afterClose();

    HelpWindowOptions options_;
    WindowDrag drag_;
    QPointer<QTimer> bannerTimer_;
    int signatureStep_ = 2;
};

}  // namespace sorvanto
