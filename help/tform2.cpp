// SPDX-License-Identifier: GPL-3.0-or-later
// The help window.
#include "tform2.h"

#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

#include "credits.h"
#include "helpplacement.h"
#include "helptext.h"
#include "view/colourvalue.h"

namespace sorvanto {

namespace {

// Shows a help, history or about text in a frameless modal window with a sliding signature.
// Construction creates the widgets, wires the signals and loads the first text, so a later
// showOver only has to place and show the window. While it is open, its own timer moves the
// signature and the caller's banner timer rests; the finished signal swaps them back. Keys, drags
// and signature clicks all arrive through eventFilter, which passes them to the small handlers or
// to drag_.
constexpr int kClientWidth = 592;
constexpr int kClientHeight = 319;
constexpr int kOpacity = 233;
// Twenty ticks a second; each one moves the signature by a single step.
constexpr int kSignatureTimerMs = 50;

}  // namespace

TForm2::TForm2(HelpWindowOptions options, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      options_(std::move(options)),
      drag_(this) {
    // Fills in the default before FormCreate, because calling an empty std::function throws.
    if (!options_.locate) options_.locate = locateHelpFile;
    build();
    // Also the handler of SpeedButton1. Here it must follow build, since loadText writes to
    // GroupBox1 and Memo1.
    FormCreate();
}

void TForm2::build() {
    setObjectName(QStringLiteral("Form2"));
    setFixedSize(kClientWidth, kClientHeight);
    // 233 / 255 is about 0.91, so the window lets a little of what is behind it show through.
    setWindowOpacity(kOpacity / 255.0);
    setWindowModality(Qt::ApplicationModal);
    QPalette back = palette();
    back.setColor(QPalette::Window, toQColor(cl3DLight, back));
    setPalette(back);
    setAutoFillBackground(true);

    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(2, 4, 587, 311);
    // Without this the frame would not fill itself with the Window colour, and setGroupColour
    // would have no visible background to change.
    GroupBox1->setAutoFillBackground(true);
    setGroupColour(clMoneyGreen);

    Memo1 = new QPlainTextEdit(QStringLiteral("Memo1"), GroupBox1);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    // Ends at y 16 + 277 = 293, just above the signature line at y 294.
    Memo1->setGeometry(6, 16, 573, 277);
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->viewport()->setCursor(Qt::SizeAllCursor);
    Memo1->viewport()->installEventFilter(this);

    SpeedButton1 = addButton("Help", "SpeedButton1", 448, 35);
    SpeedButton2 = addButton("History", "SpeedButton2", 484, 45);
    SpeedButton3 = addButton("About", "SpeedButton3", 530, 48);
    connect(SpeedButton1, &QToolButton::clicked, this, &TForm2::FormCreate);
    connect(SpeedButton2, &QToolButton::clicked, this, &TForm2::SpeedButton2Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &TForm2::SpeedButton3Click);

    lDalee = new QLabel(QString::fromUtf8(kSignOff.data(), kSignOff.size()), GroupBox1);
    lDalee->setObjectName(QStringLiteral("lDalee"));
    QFont signature(QStringLiteral("MS Sans Serif"));
    signature.setPixelSize(11);
    lDalee->setFont(signature);
    QPalette ink = lDalee->palette();
    ink.setColor(QPalette::WindowText, Qt::black);
    lDalee->setPalette(ink);
    lDalee->setCursor(Qt::PointingHandCursor);
    lDalee->setToolTip(QStringLiteral("Закрыть"));
    lDalee->setStatusTip(QStringLiteral("Закрыть"));
    // Makes the label report moves with no button held, which the recolouring on hover depends on.
    lDalee->setMouseTracking(true);
    lDalee->adjustSize();
    // Keeps the width that adjustSize found for the signature font; tHelpTimer passes it to
    // slideSignature.
    lDalee->setGeometry(4, 294, lDalee->width(), 13);
    lDalee->installEventFilter(this);

    tHelp = new QTimer(this);
    tHelp->setObjectName(QStringLiteral("tHelp"));
    tHelp->setInterval(kSignatureTimerMs);
    connect(tHelp, &QTimer::timeout, this, &TForm2::tHelpTimer);
    // Closing has to go through reject or another call that emits finished; a bare hide() would
    // leave tHelp running and the banner stopped.
    connect(this, &QDialog::finished, this, &TForm2::afterClose);

    // Every key closes the window, whichever control would have taken it.
    installEventFilter(this);
    // Runs last because a widget created afterwards would not be watched, and a key pressed in it
    // would not close the window.
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
    Memo1->setFocus();
}

// x and width are in GroupBox1's coordinates, and y 0 puts the button on the title line. Without
// focus of its own, a clicked button does not take the keyboard from Memo1.
QToolButton* TForm2::addButton(const char* caption, const char* name, int x, int width) {
    auto* button = new QToolButton(GroupBox1);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(QString::fromLatin1(caption));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    QFont small = button->font();
    small.setPixelSize(11);
    button->setFont(small);
    button->setGeometry(x, 0, width, 18);
    return button;
}

void TForm2::showOver(QWidget* mainWindow, QTimer* bannerTimer) {
    // A repeated call while the window is open must not move it back from where the user dragged
    // it or reset its colour.
    if (isVisible()) return;
    bannerTimer_ = bannerTimer;
    if (bannerTimer_) bannerTimer_->stop();
    tHelp->start();
    // The frame geometry includes the main window's title bar and borders, the outer bounds that
    // helpPlacement expects.
    const QRect outer = mainWindow->frameGeometry();
    const HelpPosition at =
        helpPlacement(outer.x(), outer.y(), outer.width(), outer.height(), width(), height());
    move(at.left, at.top);
    setGroupColour(clMoneyGreen);
    // Modal without a nested event loop: what follows the closing runs when
    // the window reports it has finished.
    show();
    activateWindow();
    Memo1->setFocus();
}

// Reached through the finished signal, so it undoes the timer changes of showOver however the
// dialog was ended. The banner timer may be null.
void TForm2::afterClose() {
    tHelp->stop();
    // The banner comes back whichever page is on show; switched off, it stops
    // itself again at its next step.
    if (bannerTimer_) bannerTimer_->start();
}

void TForm2::FormCreate() {
    loadText(QStringLiteral(" Немного помощи "), QStringLiteral("Help.txt"));
}

void TForm2::SpeedButton2Click() {
    loadText(QStringLiteral(" Чуть чуть истории "), QStringLiteral("History.txt"));
}

void TForm2::SpeedButton3Click() {
    loadText(QStringLiteral(" Ну и пару слов О "), QStringLiteral("About.txt"));
}

// The title is set before the file is read. If reading fails, Memo1 keeps its text and the error
// is passed on only when a message callback was given.
void TForm2::loadText(const QString& caption, const QString& fileName) {
    GroupBox1->setTitle(caption);
    QString error;
    const std::optional<QString> text = readHelpText(options_.locate(fileName), error);
    if (!text) {
        if (options_.message) options_.message(error);
        return;
    }
    Memo1->setPlainText(*text);
}

void TForm2::FormKeyDown() {
    if (isVisible()) reject();
}

// Called when the mouse is released over lDalee. Like FormKeyDown, it does nothing once the window
// is hidden, so finished is not reported again.
void TForm2::GroupBox1Click() {
    if (isVisible()) reject();
}

// With the window at x 400, y 100 the value is 40100, or 0x9CA4: red 164, green 156, blue 0. Where
// positionColour gives nothing, the present colour stays.
void TForm2::lDaleeMouseMove() {
    if (const std::optional<std::uint32_t> colour = positionColour(x(), y()))
        setGroupColour(*colour);
}

// Only x changes. Storing the returned step carries the direction over to the next tick.
void TForm2::tHelpTimer() {
    const SignatureSlide next =
        slideSignature(lDalee->x(), signatureStep_, width(), lDalee->width());
    lDalee->move(next.left, lDalee->y());
    signatureStep_ = next.step;
}

// Works on a copy of the palette and replaces the Window role alone, so the frame's other colours
// stay as they are.
void TForm2::setGroupColour(std::uint32_t colour) {
    QPalette p = GroupBox1->palette();
    p.setColor(QPalette::Window, toQColor(colour));
    GroupBox1->setPalette(p);
}

bool TForm2::eventFilter(QObject* watched, QEvent* event) {
    // Comes first so that no control can use the key; it is swallowed even when the window is
    // already hidden.
    if (event->type() == QEvent::KeyPress) {
        FormKeyDown();
        return true;
    }
    // drag_ takes presses and the moves of a running drag, so these never reach Memo1; the rest
    // goes on to it, so the wheel still scrolls.
    if (watched == Memo1->viewport()) return drag_.handle(event);
    if (watched == lDalee) {
        if (event->type() == QEvent::MouseMove) lDaleeMouseMove();
        // The position is relative to the label, so a release after sliding off it does not close
        // the window.
        if (event->type() == QEvent::MouseButtonRelease &&
            lDalee->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
            GroupBox1Click();
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace sorvanto
