// SPDX-License-Identifier: GPL-3.0-or-later
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "app/statusstrip.h"
#include "help/helptext.h"
#include "help/helpwindow.h"
#include "panelwindow.h"
#include "view/colourvalue.h"
#include "windowfixture.h"

namespace sorvanto {

// Drives the help window with keys, mouse events and direct calls, both within the main window and
// on its own. PanelWindow serves for the ways in, F1 and the status strip's button, and LooseHelp
// for closing, dragging, colouring and sliding. The link between the tests is the banner's timer:
// showOver() receives it, it rests while the window is open, and closing starts it. The expected
// texts are read from the shipped files through readHelpText().
class HelpWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void f1OpensItOverTheCentreAndTheBannerRests();
    void anyKeyCloses_data();
    void anyKeyCloses();
    void theLastTextChosenIsShownAgain();
    void aClickOnTheSignatureCloses();
    void pressingInTheTextMovesTheWindowAndSelectsNothing();
    void theSignatureColoursTheGroupByPosition();
    void theSignatureSlidesOnlyWhileOpen();
    void aMissingTextIsReportedAndTheWindowGoesOn();
};

namespace {

// The window of the design example: at 100, 100, 581 x 409.
const std::string kDesignBounds = "[SCR]\nleft=100\ntop=100\nheight=409\nwidth=581\n";

// Gives the error text when the file cannot be read, so a failed comparison shows the reason. The
// read is finished before value_or() looks at error.
QString shippedText(const char* name) {
    QString error;
    return readHelpText(locateHelpFile(QString::fromLatin1(name)), error).value_or(error);
}

// The help window on its own with the shipped texts, opened over a bare
// window where the design example has the main window, and resting a timer
// that stands for the banner's.
struct LooseHelp {
    // With this geometry the help window, 592 x 319, opens at 94, 155.
    LooseHelp() { main.setGeometry(100, 100, 581, 409); }

    // The timer is not started here, so finding it active after a close proves that the closing
    // started it. A failed QVERIFY leaves just this helper: the test is marked as failed but its
    // next lines still run.
    void open() {
        help.showOver(&main, &bannerTimer);
        QVERIFY(help.isVisible());
    }

    QStringList messages;
    QWidget main;
    QTimer bannerTimer;
    // Declared last and so destroyed first, while the messages, the bare window and the timer it
    // was given still exist.
    HelpWindow help{{[this](const QString& text) { messages << text; }, {}}};
};

// Delivers the event at once, so its effect can be checked on the next line. A move has no button
// of its own, and held is the state after the event: LeftButton while dragging, NoButton for a
// release. The global point is worked out from where the widget is at the time of the call.
void sendMouse(QWidget* to, QEvent::Type type, QPoint local, Qt::MouseButtons held) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(local), QPointF(to->mapToGlobal(local)), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(to, &event);
}

QColor groupColour(const HelpWindow& help) {
    return help.helpFrame->palette().color(QPalette::Window);
}

}  // namespace

void HelpWindowTest::f1OpensItOverTheCentreAndTheBannerRests() {
    test::PanelWindow f(kDesignBounds);
    MainWindow& w = f.form();
    w.show();
    // The outer bounds can be relied on once the window is really on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QRect outer = w.frameGeometry();
    QCOMPARE(outer.topLeft(), QPoint(100, 100));
    f.scanOneTrack();
    f.pages()->setCurrentIndex(1);
    QTimer* bannerTimer = f.bannerTimer();
    // The banner has to be running first, or its rest while the help window is open would prove
    // nothing.
    QVERIFY(bannerTimer->isActive());

    // F1 is pressed in an edit field, so it has to work from a child that takes keys itself.
    QTest::keyClick(test::child<QLineEdit>(w, "separatorEdit"), Qt::Key_F1);
    HelpWindow* help = f.helpWindow();
    QVERIFY(help->isVisible());
    QCOMPARE(help->windowModality(), Qt::ApplicationModal);
    // Over the centre of the main window's outer bounds, 10 pixels low.
    const QPoint centre(outer.x() + outer.width() / 2, outer.y() + outer.height() / 2);
    // 296 and 159 are the halves of 592 and 319, the second truncated. The centre is computed from
    // the frame because a title bar or border adds to the 581 x 409 of the settings.
    QCOMPARE(help->geometry(), QRect(centre.x() - 296, centre.y() - 159 + 10, 592, 319));
    QCOMPARE(help->windowOpacity(), 233 / 255.0);
    QVERIFY(help->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(!bannerTimer->isActive());
    QVERIFY(help->signatureTimer->isActive());
    QCOMPARE(help->helpFrame->title(), QStringLiteral(" Немного помощи "));
    QCOMPARE(help->textView->toPlainText(), shippedText("Help.txt"));

    // Closing has to undo both sides: the signature's timer stops and the banner's runs again.
    QTest::keyClick(help->textView, Qt::Key_Space);
    QVERIFY(!help->isVisible());
    QVERIFY(!help->signatureTimer->isActive());
    QVERIFY(bannerTimer->isActive());
}

void HelpWindowTest::anyKeyCloses_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("target");
    QTest::newRow("letter") << int(Qt::Key_A) << "text";
    // Arrow and page keys would normally scroll the text; here they have to close the window and
    // leave the text where it was.
    QTest::newRow("arrow down") << int(Qt::Key_Down) << "text";
    QTest::newRow("page down") << int(Qt::Key_PageDown) << "text";
    QTest::newRow("shift alone") << int(Qt::Key_Shift) << "text";
    QTest::newRow("control alone") << int(Qt::Key_Control) << "text";
    // QWidget::event() tries Tab as focus navigation before it calls keyPressEvent(), so Tab takes
    // another way than a letter.
    QTest::newRow("tab") << int(Qt::Key_Tab) << "text";
    QTest::newRow("escape") << int(Qt::Key_Escape) << "text";
    QTest::newRow("enter") << int(Qt::Key_Return) << "window";
    QTest::newRow("f1") << int(Qt::Key_F1) << "window";
    QTest::newRow("arrow up at the scroll bar") << int(Qt::Key_Up) << "scroll bar";
}

void HelpWindowTest::anyKeyCloses() {
    QFETCH(int, key);
    QFETCH(QString, target);
    LooseHelp h;
    h.open();
    HelpWindow& help = h.help;
    const int firstLine = help.textView->verticalScrollBar()->value();
    // A key goes to the widget with the focus, so the text, the window and the scroll bar are each
    // tried as receiver.
    QWidget* to = target == u"text"     ? static_cast<QWidget*>(help.textView)
                  : target == u"window" ? static_cast<QWidget*>(&help)
                                        : help.textView->verticalScrollBar();
    QTest::keyClick(to, Qt::Key(key));
    QVERIFY(!help.isVisible());
    QCOMPARE(help.textView->verticalScrollBar()->value(), firstLine);  // the key did nothing else
    QVERIFY(h.bannerTimer.isActive());
}

void HelpWindowTest::theLastTextChosenIsShownAgain() {
    test::PanelWindow f;
    MainWindow& w = f.form();
    HelpWindow* help = f.helpWindow();
    QTest::mouseClick(test::child<QToolButton>(*f.statusStrip(), "helpButton"), Qt::LeftButton);
    QVERIFY(help->isVisible());
    QTest::mouseClick(help->aboutButton, Qt::LeftButton);
    QCOMPARE(help->helpFrame->title(), QStringLiteral(" Ну и пару слов О "));
    QCOMPARE(help->textView->toPlainText(), shippedText("About.txt"));
    QTest::keyClick(help->textView, Qt::Key_X);
    QVERIFY(!help->isVisible());

    // The window is kept between openings: the pointer taken before the first one is still used,
    // and the About text chosen before closing comes back instead of the help text.
    QTest::keyClick(test::catalogueView(w), Qt::Key_F1);
    QVERIFY(help->isVisible());
    QCOMPARE(help->helpFrame->title(), QStringLiteral(" Ну и пару слов О "));
    QCOMPARE(help->textView->toPlainText(), shippedText("About.txt"));
    QTest::mouseClick(help->historyButton, Qt::LeftButton);
    QCOMPARE(help->helpFrame->title(), QStringLiteral(" Чуть чуть истории "));
    QCOMPARE(help->textView->toPlainText(), shippedText("History.txt"));
    QTest::mouseClick(help->helpTextButton, Qt::LeftButton);
    QCOMPARE(help->helpFrame->title(), QStringLiteral(" Немного помощи "));
    QCOMPARE(help->textView->toPlainText(), shippedText("Help.txt"));
    QVERIFY(help->isVisible());  // the buttons do not close it
    // No message means that the three shipped texts were all found and read.
    QVERIFY(f.messages.isEmpty());
}

void HelpWindowTest::aClickOnTheSignatureCloses() {
    LooseHelp h;
    h.open();
    QTest::mouseClick(h.help.signatureLabel, Qt::LeftButton);
    QVERIFY(!h.help.isVisible());
    QVERIFY(h.bannerTimer.isActive());
}

void HelpWindowTest::pressingInTheTextMovesTheWindowAndSelectsNothing() {
    LooseHelp h;
    h.open();
    HelpWindow& help = h.help;
    // A QPlainTextEdit gets its mouse events on the viewport, not on the edit itself.
    QWidget* text = help.textView->viewport();
    const QPoint start = help.pos();
    sendMouse(text, QEvent::MouseButtonPress, {20, 20}, Qt::LeftButton);
    sendMouse(text, QEvent::MouseMove, {60, 45}, Qt::LeftButton);
    // The window has moved by now, so the same local point lies another 40, 25 further on the
    // screen. The release must not move the window again.
    sendMouse(text, QEvent::MouseButtonRelease, {60, 45}, Qt::NoButton);
    // The window follows the pointer's way: 60 - 20 = 40 and 45 - 20 = 25.
    QCOMPARE(help.pos(), start + QPoint(40, 25));
    QVERIFY(!help.textView->textCursor().hasSelection());

    // A double-click does not pick a word either, and a move after the
    // release no longer drags.
    sendMouse(text, QEvent::MouseButtonDblClick, {30, 10}, Qt::LeftButton);
    sendMouse(text, QEvent::MouseButtonRelease, {30, 10}, Qt::NoButton);
    sendMouse(text, QEvent::MouseMove, {90, 90}, Qt::NoButton);
    QVERIFY(!help.textView->textCursor().hasSelection());
    QCOMPARE(help.pos(), start + QPoint(40, 25));
    QVERIFY(help.isVisible());
}

void HelpWindowTest::theSignatureColoursTheGroupByPosition() {
    LooseHelp h;
    h.open();
    HelpWindow& help = h.help;
    QCOMPARE(groupColour(help), toQColor(clMoneyGreen));
    help.move(94, 155);
    sendMouse(help.signatureLabel, QEvent::MouseMove, {3, 3}, Qt::NoButton);
    // The window's position makes the colour, 94 * 100 + 155 = 9555; the pointer's place in the
    // signature does not enter into it.
    QCOMPARE(groupColour(help), toQColor(94 * 100 + 155));
    QVERIFY(help.isVisible());
    help.move(300, 7);
    sendMouse(help.signatureLabel, QEvent::MouseMove, {3, 4}, Qt::NoButton);
    QCOMPARE(groupColour(help), toQColor(300 * 100 + 7));

    // Dragged past the left edge of the screen, it keeps the colour it has.
    help.move(-40, 155);
    sendMouse(help.signatureLabel, QEvent::MouseMove, {4, 3}, Qt::NoButton);
    QCOMPARE(groupColour(help), toQColor(300 * 100 + 7));

    help.closeFromSignature();
    // The colour does not outlast a closing: the next opening starts from clMoneyGreen again.
    h.open();
    QCOMPARE(groupColour(help), toQColor(clMoneyGreen));
}

void HelpWindowTest::theSignatureSlidesOnlyWhileOpen() {
    LooseHelp h;
    HelpWindow& help = h.help;
    QLabel* signature = help.signatureLabel;
    QCOMPARE(signature->pos(), QPoint(4, 294));
    h.open();
    QTRY_VERIFY(signature->x() > 4);
    QCOMPARE(help.signatureStep(), 2);
    help.closeOnKey();
    const int left = signature->x();
    // Runs the event loop for a while, so that a signature still sliding would have the chance to
    // move.
    QTest::qWait(120);
    QCOMPARE(signature->x(), left);

    // It keeps its place and direction between openings, and turns at the
    // window's right edge.
    h.open();
    // With the timer stopped, the calls of moveSignature() below are the only steps.
    help.signatureTimer->stop();
    QCOMPARE(signature->x(), left);
    const int turn = help.width() - signature->width() - 2;
    while (help.signatureStep() == 2) help.moveSignature();
    // Starting at 4 in steps of 2, the signature reaches even positions only, so an odd turn is
    // passed by one. A signature 150 wide in 592 turns at 440; one 149 wide has its turn at 441
    // and turns at 442.
    QCOMPARE(signature->x(), turn + (turn - 4) % 2);
    help.moveSignature();
    QCOMPARE(signature->x(), turn + (turn - 4) % 2 - 2);
}

void HelpWindowTest::aMissingTextIsReportedAndTheWindowGoesOn() {
    test::TempDir dir;
    QStringList messages;
    const QString folder = QString::fromStdString(dir.path());
    // The second callback maps a file name to a path, here into an empty folder. The constructor
    // already loads Help.txt, so the first message is there before the window is shown.
    HelpWindow help({[&](const QString& text) { messages << text; },
                     [&](const QString& name) { return folder + u'/' + name; }});
    const QString expected =
        QStringLiteral("Cannot open file \"%1/%2\". No such file or directory");
    QCOMPARE(messages, QStringList{expected.arg(folder, QStringLiteral("Help.txt"))});
    QCOMPARE(help.helpFrame->title(), QStringLiteral(" Немного помощи "));
    QCOMPARE(help.textView->toPlainText(), QString());

    // "О программе" in Windows-1251.
    dir.write("About.txt", "\xce \xef\xf0\xee\xe3\xf0\xe0\xec\xec\xe5\r\n");
    // The file was written after the window was built, so this passes because the text is read
    // when it is chosen.
    help.showAbout();
    QCOMPARE(help.textView->toPlainText(), QStringLiteral("О программе\n"));
    help.showHistory();
    // Help.txt and History.txt make two; reading About.txt added none.
    QCOMPARE(messages.size(), 2);
    QCOMPARE(messages.last(), expected.arg(folder, QStringLiteral("History.txt")));
    QCOMPARE(help.helpFrame->title(), QStringLiteral(" Чуть чуть истории "));
    // A failed read changes the title but leaves the former text in place.
    QCOMPARE(help.textView->toPlainText(), QStringLiteral("О программе\n"));

    QWidget main;
    main.setGeometry(100, 100, 581, 409);
    QTimer banner;
    help.showOver(&main, &banner);
    QVERIFY(help.isVisible());
    QCOMPARE(help.pos(), QPoint(94, 155));
    help.closeOnKey();
    // This timer was never started before, so the closing did it, missing texts or not.
    QVERIFY(banner.isActive());
}

}  // namespace sorvanto

QTEST_MAIN(sorvanto::HelpWindowTest)
#include "helpwindow_test.moc"
