// SPDX-License-Identifier: GPL-3.0-or-later
// The help window.
#include "help/helpwindow.h"

#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

#include "help/credits.h"
#include "help/helpplacement.h"
#include "help/helptext.h"
#include "view/colourvalue.h"

namespace sorvanto {

namespace {

// Runs a frameless, application-modal window of fixed size that shows one of three text files at a
// time. The constructor builds the widgets and then loads the help text; the page buttons later go
// through the same loading path. Showing the window stops the caller's banner timer and starts the
// signature's, and the finished signal reverses both. One event filter watches the window and its
// child widgets: it closes on a key press, drags by the text area, and recolours or closes by the
// signature.
constexpr int kClientWidth = 592;
constexpr int kClientHeight = 319;
constexpr int kOpacity = 233;
// At 50 ms and 2 pixels a step, the signature slides about 40 pixels a second.
constexpr int kSignatureTimerMs = 50;

}  // namespace

HelpWindow::HelpWindow(HelpWindowOptions options, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      options_(std::move(options)),
      drag_(this) {
    // loadText calls locate without testing it, so an empty one must be replaced before the first
    // page is loaded below.
    if (!options_.locate) options_.locate = locateHelpFile;
    build();
    // Needs the widgets from build. A failed read calls options_.message from inside the
    // constructor, before the caller has the window.
    showHelpText();
}

void HelpWindow::build() {
    setObjectName(QStringLiteral("helpWindow"));
    setFixedSize(kClientWidth, kClientHeight);
    setWindowOpacity(kOpacity / 255.0);
    setWindowModality(Qt::ApplicationModal);
    QPalette back = palette();
    back.setColor(QPalette::Window, toQColor(cl3DLight));
    setPalette(back);
    setAutoFillBackground(true);

    helpFrame = new QGroupBox(this);
    helpFrame->setObjectName(QStringLiteral("helpFrame"));
    helpFrame->setGeometry(2, 4, 587, 311);
    // Lets the frame paint the Window colour that setGroupColour puts in its palette.
    helpFrame->setAutoFillBackground(true);
    setGroupColour(clMoneyGreen);

    // Empty until a help text is read: a text that cannot be read is reported
    // in a message, not shown as stand-in words.
    textView = new QPlainTextEdit(helpFrame);
    textView->setObjectName(QStringLiteral("textView"));
    textView->setGeometry(6, 16, 573, 277);
    textView->setReadOnly(true);
    textView->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    textView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    textView->viewport()->setCursor(Qt::SizeAllCursor);
    textView->viewport()->installEventFilter(this);

    // The positions leave one pixel between neighbours: 448 + 35 = 483, and the next button starts
    // at 484.
    helpTextButton = addButton(QT_TR_NOOP("Help"), "helpTextButton", 448, 35);
    historyButton = addButton(QT_TR_NOOP("History"), "historyButton", 484, 45);
    aboutButton = addButton(QT_TR_NOOP("About"), "aboutButton", 530, 48);
    connect(helpTextButton, &QToolButton::clicked, this, &HelpWindow::showHelpText);
    connect(historyButton, &QToolButton::clicked, this, &HelpWindow::showHistory);
    connect(aboutButton, &QToolButton::clicked, this, &HelpWindow::showAbout);

    signatureLabel = new QLabel(tr(kSignOff.data()), helpFrame);
    signatureLabel->setObjectName(QStringLiteral("signatureLabel"));
    QFont signature(QStringLiteral("MS Sans Serif"));
    signature.setPixelSize(11);
    signatureLabel->setFont(signature);
    QPalette ink = signatureLabel->palette();
    ink.setColor(QPalette::WindowText, Qt::black);
    signatureLabel->setPalette(ink);
    signatureLabel->setCursor(Qt::PointingHandCursor);
    signatureLabel->setToolTip(tr("Закрыть"));
    signatureLabel->setStatusTip(tr("Закрыть"));
    // Without tracking, moves would arrive only while a mouse button is held, and hovering would
    // not recolour the frame.
    signatureLabel->setMouseTracking(true);
    // The font must be set by now: the width measured here is kept, and only the height is forced
    // to 13.
    signatureLabel->adjustSize();
    signatureLabel->setGeometry(4, 294, signatureLabel->width(), 13);
    signatureLabel->installEventFilter(this);

    signatureTimer = new QTimer(this);
    signatureTimer->setObjectName(QStringLiteral("signatureTimer"));
    signatureTimer->setInterval(kSignatureTimerMs);
    connect(signatureTimer, &QTimer::timeout, this, &HelpWindow::moveSignature);
    // QDialog does not emit finished on a plain hide(), so the window has to close through reject
    // for the banner to come back.
    connect(this, &QDialog::finished, this, &HelpWindow::afterClose);

    // Every key closes the window, whichever control would have taken it.
    installEventFilter(this);
    // Finds only widgets that exist by now, so it must follow the creation of them all. The
    // viewport already has this filter; installing it again does not make it run twice.
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
    textView->setFocus();
}

// The caption arrives marked by QT_TR_NOOP and is looked up by tr here. NoFocus leaves the
// keyboard focus where it was when a button is clicked.
QToolButton* HelpWindow::addButton(const char* caption, const char* name, int x, int width) {
    auto* button = new QToolButton(helpFrame);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(tr(caption));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    QFont small = button->font();
    small.setPixelSize(11);
    button->setFont(small);
    button->setGeometry(x, 0, width, 18);
    return button;
}

// Loads no page, so the text shown last is still there. mainWindow must not be null; bannerTimer
// may be.
void HelpWindow::showOver(QWidget* mainWindow, QTimer* bannerTimer) {
    if (isVisible()) return;
    bannerTimer_ = bannerTimer;
    if (bannerTimer_) bannerTimer_->stop();
    signatureTimer->start();
    const QRect outer = mainWindow->frameGeometry();
    const HelpPosition at =
        helpPlacement(outer.x(), outer.y(), outer.width(), outer.height(), width(), height());
    move(at.left, at.top);
    // Drops the colour that hovering over the signature may have left from the last opening.
    setGroupColour(clMoneyGreen);
    // Modal without a nested event loop: what follows the closing runs when
    // the window reports it has finished.
    show();
    activateWindow();
    textView->setFocus();
}

// bannerTimer_ is a QPointer, so it reads as null if the timer was destroyed while the window was
// open.
void HelpWindow::afterClose() {
    signatureTimer->stop();
    // The banner comes back whichever page is on show; switched off, it stops
    // itself again at its next step.
    if (bannerTimer_) bannerTimer_->start();
}

void HelpWindow::showHelpText() {
    loadText(tr(" Немного помощи "), tr("Help.txt"));
}

void HelpWindow::showHistory() {
    loadText(tr(" Чуть чуть истории "), tr("History.txt"));
}

void HelpWindow::showAbout() {
    loadText(tr(" Ну и пару слов О "), tr("About.txt"));
}

// A failed read leaves the text view as it was, though the title is already set; the error goes to
// options_.message if one was given.
void HelpWindow::loadText(const QString& caption, const QString& fileName) {
    helpFrame->setTitle(caption);
    QString error;
    const std::optional<QString> text = readHelpText(options_.locate(fileName), error);
    if (!text) {
        if (options_.message) options_.message(error);
        return;
    }
    textView->setPlainText(*text);
}

// The visibility test keeps a further key press from rejecting a window that is already closed,
// which would report finished again.
void HelpWindow::closeOnKey() {
    if (isVisible()) reject();
}

void HelpWindow::closeFromSignature() {
    if (isVisible()) reject();
}

// A window at x 300, y 200 gives 300 * 100 + 200 = 30200, or 0x75F8: red 248, green 117, blue 0.
void HelpWindow::recolourFromPosition() {
    if (const std::optional<std::uint32_t> colour = positionColour(x(), y()))
        setGroupColour(*colour);
}

// The returned step is kept for the next tick, so a turn at an edge lasts until the other edge.
void HelpWindow::moveSignature() {
    const SignatureSlide next =
        slideSignature(signatureLabel->x(), signatureStep_, width(), signatureLabel->width());
    signatureLabel->move(next.left, signatureLabel->y());
    signatureStep_ = next.step;
}

void HelpWindow::setGroupColour(std::uint32_t colour) {
    QPalette p = helpFrame->palette();
    p.setColor(QPalette::Window, toQColor(colour));
    helpFrame->setPalette(p);
}

bool HelpWindow::eventFilter(QObject* watched, QEvent* event) {
    // Tested before the widget checks, so that a key closes the window wherever the focus is.
    // Returning true keeps the key from the control.
    if (event->type() == QEvent::KeyPress) {
        closeOnKey();
        return true;
    }
    // A press here is taken by the drag, so it selects no text; events the drag does not take,
    // such as the wheel, still reach the view.
    if (watched == textView->viewport()) return drag_.handle(event);
    if (watched == signatureLabel) {
        if (event->type() == QEvent::MouseMove) recolourFromPosition();
        // Closes only if the button is let go over the label, so a press can be called off by
        // moving away first.
        if (event->type() == QEvent::MouseButtonRelease &&
            signatureLabel->rect().contains(
                static_cast<QMouseEvent*>(event)->position().toPoint())) {
            closeFromSignature();
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace sorvanto
