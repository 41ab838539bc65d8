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
#include "help/tform2.h"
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

QString caption(TForm1& w) {
    return w.dxTabSheet2->txt->text();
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
    TForm1& w = f.form();
    InfoPanel* panel = w.infoPanel();
    panel->setRandom([] { return 0x00ABCDu; });
    QLabel* txt = w.dxTabSheet2->txt;
    const int top = txt->y();
    panel->Timer1Timer();
    const QString text = InfoPanel::bannerText();
    QCOMPARE(panel->banner().offset, 1);
    QCOMPARE(caption(w), text.left(text.size() - 1));
    QCOMPARE(txt->y(), top + 1);
    QCOMPARE(inkOf(txt), QColor(0xCD, 0xAB, 0x00));  // 0x00BBGGRR: red in the low byte
}

void InfoPanelTest::theCaptionEmptiesAtTheEndAndComesRound() {
    test::PanelWindow f;
    TForm1& w = f.form();
    InfoPanel* panel = w.infoPanel();
    const QString text = InfoPanel::bannerText();
    for (int i = 0; i < text.size() - 1; ++i) panel->Timer1Timer();
    QCOMPARE(panel->banner().offset, text.size() - 1);
    QCOMPARE(caption(w), text.mid(text.size() - 2, 1));
    panel->Timer1Timer();
    QCOMPARE(panel->banner().offset, text.size());
    QCOMPARE(caption(w), QString());
    panel->Timer1Timer();
    QCOMPARE(panel->banner().offset, 1);
    QCOMPARE(caption(w), text.left(text.size() - 1));
}

void InfoPanelTest::switchedOffItMakesOneMoreStepAndResumesWhereItWas() {
    test::PanelWindow f;
    TForm1& w = f.form();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    f.scanOneTrack();
    w.dxPC->setCurrentIndex(1);
    InfoPanel* panel = w.infoPanel();
    QLabel* txt = w.dxTabSheet2->txt;
    const int boxHeight = w.dxTabSheet2->gbInfo->height();
    for (int i = 0; i < 80; ++i) panel->Timer1Timer();
    QVERIFY(w.Timer1->isActive());

    QTest::mouseDClick(txt, Qt::LeftButton);
    QVERIFY(panel->banner().off);
    QVERIFY(w.Timer1->isActive());
    const BannerState before = panel->banner();
    const BannerBounce first = bounceBanner(txt->y(), before.step, boxHeight, txt->height());
    const BannerBounce second = bounceBanner(first.top, first.step, boxHeight, txt->height());
    panel->Timer1Timer();
    QVERIFY(!w.Timer1->isActive());
    QCOMPARE(panel->banner().offset, before.offset + 1);
    const QString shown = caption(w);

    QTest::mouseDClick(txt, Qt::LeftButton);
    QVERIFY(!panel->banner().off);
    QVERIFY(w.Timer1->isActive());
    QCOMPARE(caption(w), shown);
    panel->Timer1Timer();
    QCOMPARE(panel->banner().offset, before.offset + 2);
    QCOMPARE(txt->y(), second.top);
    QCOMPARE(panel->banner().step, second.step);

    // And the timer really drives it.
    const int offset = panel->banner().offset;
    QTRY_VERIFY(panel->banner().offset > offset);
}

void InfoPanelTest::tabRule() {
    test::PanelWindow f;
    TForm1& w = f.form();
    QVERIFY(!w.Timer1->isActive());
    f.scanOneTrack();
    w.dxPC->setCurrentIndex(1);
    QVERIFY(w.Timer1->isActive());
    w.dxPC->setCurrentIndex(0);
    QVERIFY(!w.Timer1->isActive());

    // While an export runs its button is hidden: showing the page then does
    // not start the banner, and the export's end starts it.
    w.dxTabSheet2->sbExport->hide();
    w.dxPC->setCurrentIndex(1);
    QVERIFY(!w.Timer1->isActive());
    w.dxTabSheet2->sbExport->show();
    w.dxPC->setCurrentIndex(0);
    w.dxPC->setCurrentIndex(1);
    QVERIFY(w.Timer1->isActive());
}

void InfoPanelTest::aDoubleClickRestartsItAgainstTheTabRule() {
    test::PanelWindow f;
    TForm1& w = f.form();
    f.scanOneTrack();
    InfoPanel* panel = w.infoPanel();
    panel->txtDblClick();
    QVERIFY(panel->banner().off);
    QVERIFY(!w.Timer1->isActive());  // on the scan page
    panel->txtDblClick();
    QVERIFY(!panel->banner().off);
    QVERIFY(w.Timer1->isActive());
    w.dxPC->setCurrentIndex(1);
    w.dxPC->setCurrentIndex(0);
    QVERIFY(!w.Timer1->isActive());
}

void InfoPanelTest::theHelpWindowLetsAStoppedBannerStopItselfAgain() {
    test::PanelWindow f;
    TForm1& w = f.form();
    InfoPanel* panel = w.infoPanel();
    panel->txtDblClick();
    w.sbHelpClick();
    w.Form2->FormKeyDown();
    QVERIFY(w.Timer1->isActive());
    QTRY_VERIFY(!w.Timer1->isActive());
    QCOMPARE(panel->banner().offset, 1);
}

void InfoPanelTest::theBounceStaysInsideItsBoxAtTheSmallestWindow() {
    test::PanelWindow f;
    TForm1& w = f.form();
    w.resize(440, 409);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.size(), QSize(440, 409));
    f.scanOneTrack();
    w.dxPC->setCurrentIndex(1);
    QCoreApplication::processEvents();
    QGroupBox* box = w.dxTabSheet2->gbInfo;
    QLabel* txt = w.dxTabSheet2->txt;
    QCOMPARE(txt->x() + txt->width(), box->width() - 3);
    int lowest = txt->y();
    int highest = txt->y();
    for (int i = 0; i < 2 * box->height(); ++i) {
        w.infoPanel()->Timer1Timer();
        lowest = std::min(lowest, txt->y());
        highest = std::max(highest, txt->y());
    }
    QCOMPARE(lowest, 4);
    QCOMPARE(highest, box->height() - txt->height());

    // The banner keeps to the box when the window grows.
    w.resize(700, 500);
    QCoreApplication::processEvents();
    QCOMPARE(txt->x() + txt->width(), box->width() - 3);
}

void InfoPanelTest::aBannerRunningBeforeTheExportPageWasShownStaysInItsBox() {
    // The help window closing starts the banner on the scan page, before the
    // export page has ever been laid out.
    test::PanelWindow f;
    TForm1& w = f.form();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.sbHelpClick();
    w.Form2->FormKeyDown();
    QVERIFY(w.Timer1->isActive());
    for (int i = 0; i < 317; ++i) w.infoPanel()->Timer1Timer();
    f.scanOneTrack();
    w.dxPC->setCurrentIndex(1);
    QCoreApplication::processEvents();
    QLabel* txt = w.dxTabSheet2->txt;
    QVERIFY(txt->y() >= 0);
    QVERIFY(txt->y() + txt->height() <= w.dxTabSheet2->gbInfo->height());
}

void InfoPanelTest::dragByTheBannerMovesTheMainWindow() {
    test::PanelWindow f("[SCR]\nleft=100\ntop=100\n");
    TForm1& w = f.form();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    f.scanOneTrack();
    w.dxPC->setCurrentIndex(1);
    QLabel* txt = w.dxTabSheet2->txt;
    const QPoint start = w.pos();
    sendMouse(txt, QEvent::MouseButtonPress, {30, 10}, Qt::LeftButton);
    sendMouse(txt, QEvent::MouseMove, {80, 40}, Qt::LeftButton);
    sendMouse(txt, QEvent::MouseButtonRelease, {80, 40}, Qt::NoButton);
    QCOMPARE(w.pos(), start + QPoint(50, 30));
    // A click without moving leaves the window where it is.
    sendMouse(txt, QEvent::MouseButtonPress, {30, 10}, Qt::LeftButton);
    sendMouse(txt, QEvent::MouseButtonRelease, {30, 10}, Qt::NoButton);
    QCOMPARE(w.pos(), start + QPoint(50, 30));
}

void InfoPanelTest::mailAndWebGoToTheDesktop() {
    test::PanelWindow f;
    TForm1& w = f.form();
    QTest::mouseClick(w.dxTabSheet2->sobaka, Qt::LeftButton);
    QTest::mouseClick(w.dxTabSheet2->Label2, Qt::LeftButton);
    QCOMPARE(f.opened.size(), 2);
    const QUrl mail = f.opened.at(0);
    QCOMPARE(mail.scheme(), QStringLiteral("mailto"));
    QCOMPARE(mail.path(), QStringLiteral("Sorvanto <sorvanto@example.org>"));
    QCOMPARE(mail.query(), QStringLiteral("Subject=Sorvanto"));
    QCOMPARE(mail.toEncoded(),
             QByteArray("mailto:Sorvanto%20%3Csorvanto@example.org%3E?Subject=Sorvanto"));
    QCOMPARE(f.opened.at(1), QUrl(QStringLiteral("https://sorvanto.example.org")));
    QCOMPARE(w.dxTabSheet2->Label2->text(), QStringLiteral("sorvanto.example.org"));
    QCOMPARE(w.dxTabSheet2->Memo2->document()->blockCount(), 5);
}

void InfoPanelTest::linkHover() {
    test::PanelWindow f;
    TForm1& w = f.form();
    w.infoPanel()->setRandom([] { return 0x00FF00u; });
    QLabel* link = w.dxTabSheet2->Label2;
    QVERIFY(link->font().underline());
    QCOMPARE(inkOf(link), toQColor(clGray));
    sendMouse(link, QEvent::MouseMove, {5, 5}, Qt::NoButton);
    QCOMPARE(inkOf(link), QColor(0, 0xFF, 0));
    QVERIFY(link->font().bold());
    QVERIFY(!link->font().underline());
    sendMouse(w.dxTabSheet2->GroupBox5, QEvent::MouseMove, {2, 2}, Qt::NoButton);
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
    TForm1& w = f.form();
    w.dxTabSheet2->TrackBar1->setValue(position == 255 ? 100 : 255);
    w.dxTabSheet2->TrackBar1->setValue(position);
    QCOMPARE(w.dxTabSheet2->TrackBar1->value(), shown);
    QCOMPARE(w.windowOpacity(), shown / 255.0);
    QCOMPARE(w.StatusBar1->panelText(1), panel);
}

}  // namespace sorvanto

QTEST_MAIN(sorvanto::InfoPanelTest)
#include "infopanel_test.moc"
