// SPDX-License-Identifier: GPL-3.0-or-later
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/exportpage.h"
#include "app/statusstrip.h"
#include "help/helpwindow.h"
#include "help/infopanel.h"
#include "panelwindow.h"
#include "view/colourvalue.h"
#include "windowfixture.h"

namespace sorvanto {

// Checks the info panel of the export page: the moving banner, dragging by it, the mail and site
// links and the opacity slider. LoosePanel holds the page in a bare window, where steps made by
// hand give exact results. PanelWindow sets it in the main window, where the change of page, the
// help window and a double-click all act on one banner timer. A step advances the text's offset,
// moves the label and recolours it. Addresses the panel would open are collected in a list, so no
// mail program or browser starts.
class InfoPanelTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theFirstStepShowsTheTextFromItsStart();
    void theCaptionEmptiesAtTheEndAndComesRound();
    void switchedOffItMakesOneMoreStepAndResumesWhereItWas();
    void tabRule();
    void aDoubleClickRestartsItAgainstTheTabRule();
    void theHelpWindowLetsAStoppedBannerStopItselfAgain();
    void theBounceStaysInsideItsBoxAtTheSmallestWindow();
    void aBannerRunningBeforeTheExportPageWasShownStaysInItsBox();
    void dragByTheBannerMovesTheMainWindow();
    void theMailButtonWritesToTheMaker();
    void theSiteLinkOpensTheSiteAndTheNoteIsShown();
    void linkHover();
    void opacityFollowsTheSlider_data();
    void opacityFollowsTheSlider();
};

namespace {

// The export page on a page control of its own (a bare scan page before it),
// its info panel run for a bare window, with what the panel hands to the
// desktop kept.
struct LoosePanel {
    LoosePanel() {
        // Has no parent until the layout below takes it. From then on the window owns the pages
        // and everything in them, so the raw pointers need no delete.
        pages = new QTabWidget;
        // The order matters: the tab rule takes index 1 for the export page.
        pages->addTab(new QWidget, QStringLiteral("scan"));
        page = new ExportPage({});
        pages->addTab(page, QStringLiteral("export"));
        (new QVBoxLayout(&window))->addWidget(pages);
        // Sets the interval without starting the timer, so the tests that call stepBanner()
        // themselves begin with the banner at rest.
        bannerTimer.setInterval(100);
        panel = page->attachInfoPanel(&window, pages, &bannerTimer,
                                      [this](const QUrl& url) { opened << url; });
    }

    QLabel* bannerLabel() const { return test::child<QLabel>(*page, "bannerLabel"); }
    QGroupBox* infoBox() const { return test::child<QGroupBox>(*page, "infoBox"); }
    QLabel* siteLink() const { return test::child<QLabel>(*page, "siteLink"); }

    QList<QUrl> opened;
    // Declared before the window: the panel in it keeps the timer until the end.
    QTimer bannerTimer;
    QWidget window;
    QTabWidget* pages;
    ExportPage* page;
    InfoPanel* panel;
};

QLabel* bannerLabelOf(const MainWindow& w) {
    return test::child<QLabel>(w, "bannerLabel");
}

// Labels draw their text in the palette's WindowText colour, so this is the colour seen for the
// banner and the link.
QColor inkOf(const QWidget* w) {
    return w->palette().color(QPalette::WindowText);
}

// Goes straight to the widget, so it also reaches one in a window that was not shown, as in
// linkHover(). held is the state after the event, so a release passes NoButton.
void sendMouse(QWidget* to, QEvent::Type type, QPoint local, Qt::MouseButtons held) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(local), QPointF(to->mapToGlobal(local)), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(to, &event);
}

}  // namespace

void InfoPanelTest::theFirstStepShowsTheTextFromItsStart() {
    LoosePanel p;
    // A fixed number in place of the random source makes the colour of the step predictable.
    p.panel->setRandom([] { return 0x00ABCDu; });
    QLabel* bannerLabel = p.bannerLabel();
    const int top = bannerLabel->y();
    p.panel->stepBanner();
    const QString text = InfoPanel::bannerText();
    QCOMPARE(p.panel->banner().offset, 1);
    QCOMPARE(bannerLabel->text(), text.left(text.size() - 1));
    // The banner starts out moving down, one pixel per step.
    QCOMPARE(bannerLabel->y(), top + 1);
    QCOMPARE(inkOf(bannerLabel), QColor(0xCD, 0xAB, 0x00));  // 0x00BBGGRR: red in the low byte
}

void InfoPanelTest::theCaptionEmptiesAtTheEndAndComesRound() {
    LoosePanel p;
    QLabel* bannerLabel = p.bannerLabel();
    const QString text = InfoPanel::bannerText();
    for (int i = 0; i < text.size() - 1; ++i) p.panel->stepBanner();
    QCOMPARE(p.panel->banner().offset, text.size() - 1);
    // The visible part starts at offset - 1 and ends before the last character. At offset size - 1
    // that leaves one character, at index size - 2, and the next step leaves none.
    QCOMPARE(bannerLabel->text(), text.mid(text.size() - 2, 1));
    p.panel->stepBanner();
    QCOMPARE(p.panel->banner().offset, text.size());
    QCOMPARE(bannerLabel->text(), QString());
    p.panel->stepBanner();
    QCOMPARE(p.panel->banner().offset, 1);
    QCOMPARE(bannerLabel->text(), text.left(text.size() - 1));
}

void InfoPanelTest::switchedOffItMakesOneMoreStepAndResumesWhereItWas() {
    LoosePanel p;
    p.window.resize(581, 409);
    p.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p.window));
    // The tab rule needs both a visible export button and page 1, so these two lines are what
    // starts the timer.
    p.page->setExportVisible(true);
    p.pages->setCurrentIndex(1);
    InfoPanel* panel = p.panel;
    QLabel* bannerLabel = p.bannerLabel();
    const int boxHeight = p.infoBox()->height();
    for (int i = 0; i < 80; ++i) panel->stepBanner();
    QVERIFY(p.bannerTimer.isActive());

    QTest::mouseDClick(bannerLabel, Qt::LeftButton);
    QVERIFY(panel->banner().off);
    // Switching off just sets a mark. The next step finds it, still makes its move and then stops
    // the timer.
    QVERIFY(p.bannerTimer.isActive());
    const BannerState before = panel->banner();
    // The places of the next two steps are worked out beforehand from the label's present top and
    // the stored step. The first is the step made while switched off, the second the one after
    // switching on again, so a lost or doubled step would show.
    const BannerBounce first =
        bounceBanner(bannerLabel->y(), before.step, boxHeight, bannerLabel->height());
    const BannerBounce second =
        bounceBanner(first.top, first.step, boxHeight, bannerLabel->height());
    panel->stepBanner();
    QVERIFY(!p.bannerTimer.isActive());
    QCOMPARE(panel->banner().offset, before.offset + 1);
    const QString shown = bannerLabel->text();

    QTest::mouseDClick(bannerLabel, Qt::LeftButton);
    QVERIFY(!panel->banner().off);
    QVERIFY(p.bannerTimer.isActive());
    // Switching on starts the timer but makes no step itself, so the text stays as it was.
    QCOMPARE(bannerLabel->text(), shown);
    panel->stepBanner();
    QCOMPARE(panel->banner().offset, before.offset + 2);
    QCOMPARE(bannerLabel->y(), second.top);
    QCOMPARE(panel->banner().step, second.step);

    // And the timer really drives it.
    const int offset = panel->banner().offset;
    // The steps so far were called by hand; this waits in the event loop for one that comes from
    // the timer.
    QTRY_VERIFY(panel->banner().offset > offset);
}

void InfoPanelTest::tabRule() {
    test::PanelWindow f;
    QTabWidget* pages = f.pages();
    QTimer* bannerTimer = f.bannerTimer();
    QVERIFY(!bannerTimer->isActive());
    f.scanOneTrack();
    pages->setCurrentIndex(1);
    QVERIFY(bannerTimer->isActive());
    pages->setCurrentIndex(0);
    QVERIFY(!bannerTimer->isActive());

    // While an export runs its button is hidden: showing the page then does
    // not start the banner, and the export's end starts it.
    f.exportPage()->setExportVisible(false);
    pages->setCurrentIndex(1);
    QVERIFY(!bannerTimer->isActive());
    f.exportPage()->setExportVisible(true);
    pages->setCurrentIndex(0);
    pages->setCurrentIndex(1);
    QVERIFY(bannerTimer->isActive());
}

void InfoPanelTest::aDoubleClickRestartsItAgainstTheTabRule() {
    test::PanelWindow f;
    QTimer* bannerTimer = f.bannerTimer();
    f.scanOneTrack();
    InfoPanel* panel = f.infoPanel();
    // The mark changes even though the timer is not running, so the second toggle counts as
    // switching on and starts the timer on the scan page, where the tab rule would not.
    panel->toggleBanner();
    QVERIFY(panel->banner().off);
    QVERIFY(!bannerTimer->isActive());  // on the scan page
    panel->toggleBanner();
    QVERIFY(!panel->banner().off);
    QVERIFY(bannerTimer->isActive());
    // Page 0 is already current, and choosing it again would signal no change. The way over page 1
    // makes it a real change, at which the tab rule stops the timer.
    f.pages()->setCurrentIndex(1);
    f.pages()->setCurrentIndex(0);
    QVERIFY(!bannerTimer->isActive());
}

void InfoPanelTest::theHelpWindowLetsAStoppedBannerStopItselfAgain() {
    test::PanelWindow f;
    MainWindow& w = f.form();
    InfoPanel* panel = f.infoPanel();
    // Switches the banner off before its first step, so its offset is still 0.
    panel->toggleBanner();
    w.showHelp();
    f.helpWindow()->closeOnKey();
    // Closing the help window starts the timer whether or not the banner is switched off.
    QVERIFY(f.bannerTimer()->isActive());
    QTRY_VERIFY(!f.bannerTimer()->isActive());
    // The first tick made its one step, found the mark and stopped the timer, so the offset is 1
    // and not more.
    QCOMPARE(panel->banner().offset, 1);
}

void InfoPanelTest::theBounceStaysInsideItsBoxAtTheSmallestWindow() {
    test::PanelWindow f;
    MainWindow& w = f.form();
    w.resize(440, 409);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.size(), w.minimumSize());
    f.scanOneTrack();
    f.pages()->setCurrentIndex(1);
    // Lets the pending layout work run, so that the box and the label have their final sizes
    // before they are measured.
    QCoreApplication::processEvents();
    QGroupBox* box = test::child<QGroupBox>(w, "infoBox");
    QLabel* bannerLabel = bannerLabelOf(w);
    QCOMPARE(bannerLabel->x() + bannerLabel->width(), box->width() - 3);
    int lowest = bannerLabel->y();
    int highest = bannerLabel->y();
    // The way down to the lower turn and back up to 4 is shorter than twice the height of the box,
    // so both turns are met wherever the label starts.
    for (int i = 0; i < 2 * box->height(); ++i) {
        f.infoPanel()->stepBanner();
        lowest = std::min(lowest, bannerLabel->y());
        highest = std::max(highest, bannerLabel->y());
    }
    QCOMPARE(lowest, 4);
    // The lower turn follows the real sizes, as 107 - 35 = 72 does in the rule's own test.
    QCOMPARE(highest, box->height() - bannerLabel->height());

    // The banner keeps to the box when the window grows.
    w.resize(700, 500);
    QCoreApplication::processEvents();
    QCOMPARE(bannerLabel->x() + bannerLabel->width(), box->width() - 3);
}

void InfoPanelTest::aBannerRunningBeforeTheExportPageWasShownStaysInItsBox() {
    // The help window closing starts the banner on the scan page, before the
    // export page has ever been laid out.
    test::PanelWindow f;
    MainWindow& w = f.form();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.showHelp();
    f.helpWindow()->closeOnKey();
    QVERIFY(f.bannerTimer()->isActive());
    // These steps bounce against whatever size the box has before its first layout. Once the page
    // is shown at its real size, the label still has to lie inside.
    for (int i = 0; i < 317; ++i) f.infoPanel()->stepBanner();
    f.scanOneTrack();
    f.pages()->setCurrentIndex(1);
    QCoreApplication::processEvents();
    QLabel* bannerLabel = bannerLabelOf(w);
    // Lying within the box is enough here; the turning points themselves are not asked for.
    QVERIFY(bannerLabel->y() >= 0);
    QVERIFY(bannerLabel->y() + bannerLabel->height() <=
            test::child<QGroupBox>(w, "infoBox")->height());
}

void InfoPanelTest::dragByTheBannerMovesTheMainWindow() {
    test::PanelWindow f("[SCR]\nleft=100\ntop=100\n");
    MainWindow& w = f.form();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    f.scanOneTrack();
    f.pages()->setCurrentIndex(1);
    QLabel* bannerLabel = bannerLabelOf(w);
    const QPoint start = w.pos();
    sendMouse(bannerLabel, QEvent::MouseButtonPress, {30, 10}, Qt::LeftButton);
    sendMouse(bannerLabel, QEvent::MouseMove, {80, 40}, Qt::LeftButton);
    // By now the window has moved, so this point lies another 50, 30 further on the screen; the
    // release must not count as a second move.
    sendMouse(bannerLabel, QEvent::MouseButtonRelease, {80, 40}, Qt::NoButton);
    // The window goes as far as the pointer did: 80 - 30 = 50 and 40 - 10 = 30.
    QCOMPARE(w.pos(), start + QPoint(50, 30));
    // A click without moving leaves the window where it is.
    sendMouse(bannerLabel, QEvent::MouseButtonPress, {30, 10}, Qt::LeftButton);
    sendMouse(bannerLabel, QEvent::MouseButtonRelease, {30, 10}, Qt::NoButton);
    QCOMPARE(w.pos(), start + QPoint(50, 30));
}

void InfoPanelTest::theMailButtonWritesToTheMaker() {
    test::PanelWindow f;
    QTest::mouseClick(test::child<QToolButton>(*f.statusStrip(), "mailButton"), Qt::LeftButton);
    QCOMPARE(f.opened.size(), 1);
    const QUrl mail = f.opened.at(0);
    QCOMPARE(mail.scheme(), QStringLiteral("mailto"));
    // path() gives the decoded text. The encoded form checked below has %20 for the space and %3C
    // and %3E for the angle brackets.
    QCOMPARE(mail.path(), QStringLiteral("Sorvanto <sorvanto@example.org>"));
    QCOMPARE(mail.query(), QStringLiteral("Subject=Sorvanto"));
    QCOMPARE(mail.toEncoded(),
             QByteArray("mailto:Sorvanto%20%3Csorvanto@example.org%3E?Subject=Sorvanto"));
}

void InfoPanelTest::theSiteLinkOpensTheSiteAndTheNoteIsShown() {
    LoosePanel p;
    QTest::mouseClick(p.siteLink(), Qt::LeftButton);
    QCOMPARE(p.opened, QList<QUrl>{QUrl(QStringLiteral("https://sorvanto.example.org"))});
    QCOMPARE(p.siteLink()->text(), QStringLiteral("sorvanto.example.org"));
    // A block is a paragraph, so the count does not depend on how the lines wrap at the present
    // width.
    QCOMPARE(test::child<QPlainTextEdit>(*p.page, "noteText")->document()->blockCount(), 5);
}

void InfoPanelTest::linkHover() {
    LoosePanel p;
    // Pure green has its byte in the middle, so it reads the same whether red or blue comes first.
    p.panel->setRandom([] { return 0x00FF00u; });
    QLabel* link = p.siteLink();
    QVERIFY(link->font().underline());
    QCOMPARE(inkOf(link), toQColor(clGray));
    sendMouse(link, QEvent::MouseMove, {5, 5}, Qt::NoButton);
    QCOMPARE(inkOf(link), QColor(0, 0xFF, 0));
    QVERIFY(link->font().bold());
    QVERIFY(!link->font().underline());
    // The pointer leaving the link is noticed by a move over the box around it, so that is what is
    // sent here.
    sendMouse(test::child<QGroupBox>(*p.page, "noteBox"), QEvent::MouseMove, {2, 2}, Qt::NoButton);
    QCOMPARE(inkOf(link), toQColor(clGray));
    QVERIFY(!link->font().bold());
    // The underline is there at the start but does not come back after the first hover; the grey
    // does.
    QVERIFY(!link->font().underline());
}

void InfoPanelTest::opacityFollowsTheSlider_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QString>("opacityText");
    // At 255 the window is fully opaque and the status strip shows no number.
    QTest::newRow("opaque") << 255 << 255 << QString();
    QTest::newRow("just below") << 254 << 254 << QStringLiteral("254");
    QTest::newRow("middle") << 180 << 180 << QStringLiteral("180");
    QTest::newRow("lowest") << 50 << 50 << QStringLiteral("50");
    // The slider itself holds the value at its minimum of 50, so the opacity and the text follow
    // 50 and not 10.
    QTest::newRow("below the lowest") << 10 << 50 << QStringLiteral("50");
}

void InfoPanelTest::opacityFollowsTheSlider() {
    QFETCH(int, position);
    QFETCH(int, shown);
    test::PanelWindow f;
    MainWindow& w = f.form();
    QSlider* slider = test::child<QSlider>(w, "opacitySlider");
    // The slider signals a change only if its value differs from the one it has. Setting another
    // value first makes sure that the next line is a real change, also for 255.
    slider->setValue(position == 255 ? 100 : 255);
    slider->setValue(position);
    QCOMPARE(slider->value(), shown);
    QCOMPARE(w.windowOpacity(), shown / 255.0);
    QTEST(f.statusStrip()->opacityText(), "opacityText");
}

}  // namespace sorvanto

// The tests create widgets, so they need the QApplication that this macro sets up.
QTEST_MAIN(sorvanto::InfoPanelTest)
#include "infopanel_test.moc"
