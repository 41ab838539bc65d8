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

#include "help/infopanel.h"
#include "help/helpwindow.h"
#include "panelwindow.h"
#include "view/colourvalue.h"

namespace sorvanto {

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
    void mailAndWebGoToTheDesktop();
    void linkHover();
    void trackBar_data();
    void trackBar();
};

namespace {

QString caption(MainWindow& w) {
    return w.exportPage->bannerLabel->text();
}

QColor inkOf(const QWidget* w) {
    return w->palette().color(QPalette::WindowText);
}

void sendMouse(QWidget* to, QEvent::Type type, QPoint local, Qt::MouseButtons held) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(local), QPointF(to->mapToGlobal(local)), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(to, &event);
}

}  // namespace

void InfoPanelTest::theFirstStepShowsTheTextFromItsStart() {
    test::PanelWindow f;
    MainWindow& w = f.form();
    InfoPanel* panel = w.infoPanel();
    panel->setRandom([] { return 0x00ABCDu; });
    QLabel* bannerLabel = w.exportPage->bannerLabel;
    const int top = bannerLabel->y();
    panel->stepBanner();
    const QString text = InfoPanel::bannerText();
    QCOMPARE(panel->banner().offset, 1);
    QCOMPARE(caption(w), text.left(text.size() - 1));
    QCOMPARE(bannerLabel->y(), top + 1);
    QCOMPARE(inkOf(bannerLabel), QColor(0xCD, 0xAB, 0x00));  // 0x00BBGGRR: red in the low byte
}

void InfoPanelTest::theCaptionEmptiesAtTheEndAndComesRound() {
    test::PanelWindow f;
    MainWindow& w = f.form();
    InfoPanel* panel = w.infoPanel();
    const QString text = InfoPanel::bannerText();
    for (int i = 0; i < text.size() - 1; ++i) panel->stepBanner();
    QCOMPARE(panel->banner().offset, text.size() - 1);
    QCOMPARE(caption(w), text.mid(text.size() - 2, 1));
    panel->stepBanner();
    QCOMPARE(panel->banner().offset, text.size());
    QCOMPARE(caption(w), QString());
    panel->stepBanner();
    QCOMPARE(panel->banner().offset, 1);
    QCOMPARE(caption(w), text.left(text.size() - 1));
}

void InfoPanelTest::switchedOffItMakesOneMoreStepAndResumesWhereItWas() {
    test::PanelWindow f;
    MainWindow& w = f.form();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    f.scanOneTrack();
    w.pages->setCurrentIndex(1);
    InfoPanel* panel = w.infoPanel();
    QLabel* bannerLabel = w.exportPage->bannerLabel;
    const int boxHeight = w.exportPage->infoBox->height();
    for (int i = 0; i < 80; ++i) panel->stepBanner();
    QVERIFY(w.bannerTimer->isActive());

    QTest::mouseDClick(bannerLabel, Qt::LeftButton);
    QVERIFY(panel->banner().off);
    QVERIFY(w.bannerTimer->isActive());
    const BannerState before = panel->banner();
    const BannerBounce first = bounceBanner(bannerLabel->y(), before.step, boxHeight, bannerLabel->height());
    const BannerBounce second = bounceBanner(first.top, first.step, boxHeight, bannerLabel->height());
    panel->stepBanner();
    QVERIFY(!w.bannerTimer->isActive());
    QCOMPARE(panel->banner().offset, before.offset + 1);
    const QString shown = caption(w);

    QTest::mouseDClick(bannerLabel, Qt::LeftButton);
    QVERIFY(!panel->banner().off);
    QVERIFY(w.bannerTimer->isActive());
    QCOMPARE(caption(w), shown);
    panel->stepBanner();
    QCOMPARE(panel->banner().offset, before.offset + 2);
    QCOMPARE(bannerLabel->y(), second.top);
    QCOMPARE(panel->banner().step, second.step);

    // And the timer really drives it.
    const int offset = panel->banner().offset;
    QTRY_VERIFY(panel->banner().offset > offset);
}

void InfoPanelTest::tabRule() {
    test::PanelWindow f;
    MainWindow& w = f.form();
    QVERIFY(!w.bannerTimer->isActive());
    f.scanOneTrack();
    w.pages->setCurrentIndex(1);
    QVERIFY(w.bannerTimer->isActive());
    w.pages->setCurrentIndex(0);
    QVERIFY(!w.bannerTimer->isActive());

    // While an export runs its button is hidden: showing the page then does
    // not start the banner, and the export's end starts it.
    w.exportPage->exportButton->hide();
    w.pages->setCurrentIndex(1);
    QVERIFY(!w.bannerTimer->isActive());
    w.exportPage->exportButton->show();
    w.pages->setCurrentIndex(0);
    w.pages->setCurrentIndex(1);
    QVERIFY(w.bannerTimer->isActive());
}

void InfoPanelTest::aDoubleClickRestartsItAgainstTheTabRule() {
    test::PanelWindow f;
    MainWindow& w = f.form();
    f.scanOneTrack();
    InfoPanel* panel = w.infoPanel();
    panel->toggleBanner();
    QVERIFY(panel->banner().off);
    QVERIFY(!w.bannerTimer->isActive());  // on the scan page
    panel->toggleBanner();
    QVERIFY(!panel->banner().off);
    QVERIFY(w.bannerTimer->isActive());
    w.pages->setCurrentIndex(1);
    w.pages->setCurrentIndex(0);
    QVERIFY(!w.bannerTimer->isActive());
}

void InfoPanelTest::theHelpWindowLetsAStoppedBannerStopItselfAgain() {
    test::PanelWindow f;
    MainWindow& w = f.form();
    InfoPanel* panel = w.infoPanel();
    panel->toggleBanner();
    w.showHelp();
    w.helpWindow->closeOnKey();
    QVERIFY(w.bannerTimer->isActive());
    QTRY_VERIFY(!w.bannerTimer->isActive());
    QCOMPARE(panel->banner().offset, 1);
}

void InfoPanelTest::theBounceStaysInsideItsBoxAtTheSmallestWindow() {
    test::PanelWindow f;
    MainWindow& w = f.form();
    w.resize(440, 409);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.size(), QSize(440, 409));
    f.scanOneTrack();
    w.pages->setCurrentIndex(1);
    QCoreApplication::processEvents();
    QGroupBox* box = w.exportPage->infoBox;
    QLabel* bannerLabel = w.exportPage->bannerLabel;
    QCOMPARE(bannerLabel->x() + bannerLabel->width(), box->width() - 3);
    int lowest = bannerLabel->y();
    int highest = bannerLabel->y();
    for (int i = 0; i < 2 * box->height(); ++i) {
        w.infoPanel()->stepBanner();
        lowest = std::min(lowest, bannerLabel->y());
        highest = std::max(highest, bannerLabel->y());
    }
    QCOMPARE(lowest, 4);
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
    w.helpWindow->closeOnKey();
    QVERIFY(w.bannerTimer->isActive());
    for (int i = 0; i < 317; ++i) w.infoPanel()->stepBanner();
    f.scanOneTrack();
    w.pages->setCurrentIndex(1);
    QCoreApplication::processEvents();
    QLabel* bannerLabel = w.exportPage->bannerLabel;
    QVERIFY(bannerLabel->y() >= 0);
    QVERIFY(bannerLabel->y() + bannerLabel->height() <= w.exportPage->infoBox->height());
}

void InfoPanelTest::dragByTheBannerMovesTheMainWindow() {
    test::PanelWindow f("[SCR]\nleft=100\ntop=100\n");
    MainWindow& w = f.form();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    f.scanOneTrack();
    w.pages->setCurrentIndex(1);
    QLabel* bannerLabel = w.exportPage->bannerLabel;
    const QPoint start = w.pos();
    sendMouse(bannerLabel, QEvent::MouseButtonPress, {30, 10}, Qt::LeftButton);
    sendMouse(bannerLabel, QEvent::MouseMove, {80, 40}, Qt::LeftButton);
    sendMouse(bannerLabel, QEvent::MouseButtonRelease, {80, 40}, Qt::NoButton);
    QCOMPARE(w.pos(), start + QPoint(50, 30));
    // A click without moving leaves the window where it is.
    sendMouse(bannerLabel, QEvent::MouseButtonPress, {30, 10}, Qt::LeftButton);
    sendMouse(bannerLabel, QEvent::MouseButtonRelease, {30, 10}, Qt::NoButton);
    QCOMPARE(w.pos(), start + QPoint(50, 30));
}

void InfoPanelTest::mailAndWebGoToTheDesktop() {
    test::PanelWindow f;
    MainWindow& w = f.form();
    QTest::mouseClick(w.exportPage->mailButton, Qt::LeftButton);
    QTest::mouseClick(w.exportPage->siteLink, Qt::LeftButton);
    QCOMPARE(f.opened.size(), 2);
    const QUrl mail = f.opened.at(0);
    QCOMPARE(mail.scheme(), QStringLiteral("mailto"));
    QCOMPARE(mail.path(), QStringLiteral("Sorvanto <sorvanto@example.org>"));
    QCOMPARE(mail.query(), QStringLiteral("Subject=Sorvanto"));
    QCOMPARE(mail.toEncoded(),
             QByteArray("mailto:Sorvanto%20%3Csorvanto@example.org%3E?Subject=Sorvanto"));
    QCOMPARE(f.opened.at(1), QUrl(QStringLiteral("https://sorvanto.example.org")));
    QCOMPARE(w.exportPage->siteLink->text(), QStringLiteral("sorvanto.example.org"));
    QCOMPARE(w.exportPage->noteText->document()->blockCount(), 5);
}

void InfoPanelTest::linkHover() {
    test::PanelWindow f;
    MainWindow& w = f.form();
    w.infoPanel()->setRandom([] { return 0x00FF00u; });
    QLabel* link = w.exportPage->siteLink;
    QVERIFY(link->font().underline());
    QCOMPARE(inkOf(link), toQColor(clGray));
    sendMouse(link, QEvent::MouseMove, {5, 5}, Qt::NoButton);
    QCOMPARE(inkOf(link), QColor(0, 0xFF, 0));
    QVERIFY(link->font().bold());
    QVERIFY(!link->font().underline());
    sendMouse(w.exportPage->noteBox, QEvent::MouseMove, {2, 2}, Qt::NoButton);
    QCOMPARE(inkOf(link), toQColor(clGray));
    QVERIFY(!link->font().bold());
    QVERIFY(!link->font().underline());
}

void InfoPanelTest::trackBar_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QString>("panel");
    QTest::newRow("opaque") << 255 << 255 << QString();
    QTest::newRow("just below") << 254 << 254 << QStringLiteral("254");
    QTest::newRow("middle") << 180 << 180 << QStringLiteral("180");
    QTest::newRow("lowest") << 50 << 50 << QStringLiteral("50");
    QTest::newRow("below the lowest") << 10 << 50 << QStringLiteral("50");
}

void InfoPanelTest::trackBar() {
    QFETCH(int, position);
    QFETCH(int, shown);
    QFETCH(QString, panel);
    test::PanelWindow f;
    MainWindow& w = f.form();
    w.exportPage->opacitySlider->setValue(position == 255 ? 100 : 255);
    w.exportPage->opacitySlider->setValue(position);
    QCOMPARE(w.exportPage->opacitySlider->value(), shown);
    QCOMPARE(w.windowOpacity(), shown / 255.0);
    QCOMPARE(w.statusStrip->panelText(1), panel);
}

}  // namespace sorvanto

QTEST_MAIN(sorvanto::InfoPanelTest)
#include "infopanel_test.moc"
