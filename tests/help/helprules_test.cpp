// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "help/bannerstep.h"
#include "help/colourdice.h"
#include "help/credits.h"
#include "help/helpplacement.h"
#include "help/helptext.h"
#include "tempdir.h"

namespace sorvanto {

// Checks the rules behind the banner, the help window and the help texts as plain functions on
// numbers and bytes, without a window. Qt Test runs a slot ending in _data first to fill a table,
// then its partner once per row, which fetches the columns by name. The bounce and the slide take
// position and step as arguments and return both, so the longer tests feed each result into the
// next call.
class HelpRulesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void bannerRunsThroughItsTextAndComesRound();
    void bounce_data();
    void bounce();
    void bounceStaysBetweenItsTurns();
    void tabRule_data();
    void tabRule();
    void placement_data();
    void placement();
    void signatureSlidesBetweenTheEdges();
    void colourFromPosition_data();
    void colourFromPosition();
    void diceStaysBelowTheLimitAndFollowsItsSeed();
    void helpText_data();
    void helpText();
    void missingHelpTextNamesFileAndReason();
};

// The offset starts at 0, runs from 1 to length and then goes back to 1, so 0 does not come again.
// The visible part shrinks from length - 1 characters at offset 1 to none at offset length.
void HelpRulesTest::bannerRunsThroughItsTextAndComesRound() {
    const int length = static_cast<int>(kBannerText.size());
    int offset = 0;
    offset = nextBannerOffset(offset, length);
    QCOMPARE(offset, 1);
    BannerSlice slice = bannerSlice(offset, length);
    QCOMPARE(slice.start, 0);
    QCOMPARE(slice.count, length - 1);  // the last character is never shown
    // One step is already made, so starting at 2 brings the total to exactly length steps.
    for (int step = 2; step <= length; ++step) offset = nextBannerOffset(offset, length);
    QCOMPARE(offset, length);
    QCOMPARE(bannerSlice(offset, length).count, 0);
    offset = nextBannerOffset(offset, length);
    QCOMPARE(offset, 1);
    QCOMPARE(bannerSlice(0, length).count, 0);  // before the first step
}

void HelpRulesTest::bounce_data() {
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("newTop");
    QTest::addColumn<int>("newStep");
    // A box 107 high and a label 35 high: the label turns at 4 and at 72.
    QTest::newRow("down in the middle") << 15 << 1 << 16 << 1;
    QTest::newRow("up in the middle") << 40 << -1 << 39 << -1;
    // The turn at 72 is 107 - 35. The label moves first and the new top decides the turn: 71 + 1 =
    // 72 is still shown, and the step that goes with it is already -1.
    QTest::newRow("reaches the bottom") << 71 << 1 << 72 << -1;
    QTest::newRow("reaches the top") << 5 << -1 << 4 << 1;
    // From outside the range the given step is still taken, 80 + 1 = 81, and then the step points
    // back inwards. The top is not pulled to 72 at once.
    QTest::newRow("past the bottom keeps turning back") << 80 << 1 << 81 << -1;
    QTest::newRow("above the top comes down") << 0 << -1 << -1 << 1;
}

void HelpRulesTest::bounce() {
    QFETCH(int, top);
    QFETCH(int, step);
    const BannerBounce b = bounceBanner(top, step, 107, 35);
    // QTEST compares with the named column of the current row, so the expected values need no
    // QFETCH.
    QTEST(b.top, "newTop");
    QTEST(b.step, "newStep");
}

void HelpRulesTest::bounceStaysBetweenItsTurns() {
    BannerBounce b{15, 1};
    int lowest = b.top;
    int highest = b.top;
    // From 15 the lower turn comes after 57 steps and each further crossing takes 68, so 500 steps
    // pass both turns several times.
    for (int i = 0; i < 500; ++i) {
        b = bounceBanner(b.top, b.step, 107, 35);
        lowest = std::min(lowest, b.top);
        highest = std::max(highest, b.top);
    }
    QCOMPARE(lowest, 4);
    QCOMPARE(highest, 72);
}

void HelpRulesTest::tabRule_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("exportVisible");
    QTest::addColumn<bool>("runs");
    // Both conditions are needed: of the four combinations, page 1 with a visible export button is
    // the one that runs the banner.
    QTest::newRow("export page, export possible") << 1 << true << true;
    QTest::newRow("export page, export running") << 1 << false << false;
    QTest::newRow("scan page") << 0 << true << false;
    QTest::newRow("scan page, nothing scanned") << 0 << false << false;
}

void HelpRulesTest::tabRule() {
    QFETCH(int, page);
    QFETCH(bool, exportVisible);
    QTEST(bannerShouldRun(page, exportVisible), "runs");
}

void HelpRulesTest::placement_data() {
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QPoint>("expected");
    // Each half is truncated by itself: 100 + 290 - 296 = 94 and 100 + 204 - 159 + 10 = 155.
    // Halving the difference of the widths instead, (581 - 592) / 2 = -5, would give 95.
    QTest::newRow("design example") << QRect(100, 100, 581, 409) << QPoint(94, 155);
    QTest::newRow("smallest main window") << QRect(100, 100, 440, 409) << QPoint(24, 155);
    QTest::newRow("odd sizes truncate") << QRect(0, 0, 601, 321) << QPoint(4, 11);
    // The result is not held to the screen: -300 + 290 - 296 = -306.
    QTest::newRow("main window off the left edge") << QRect(-300, 20, 581, 409) << QPoint(-306, 75);
}

void HelpRulesTest::placement() {
    QFETCH(QRect, main);
    QFETCH(QPoint, expected);
    const HelpPosition at =
        helpPlacement(main.x(), main.y(), main.width(), main.height(), 592, 319);
    QCOMPARE(QPoint(at.left, at.top), expected);
}

void HelpRulesTest::signatureSlidesBetweenTheEdges() {
    // A window 592 wide and a signature 150 wide: it turns at 440 and at 2.
    SignatureSlide s{4, 2};
    int rightmost = s.left;
    int leftmost = s.left;
    bool turnedRight = false;
    // From 4 in steps of 2 the right turn at 440 comes after 218 calls and the left one at 2 after
    // 219 more, so 600 calls see both.
    for (int i = 0; i < 600; ++i) {
        const int before = s.step;
        s = slideSignature(s.left, s.step, 592, 150);
        rightmost = std::max(rightmost, s.left);
        leftmost = std::min(leftmost, s.left);
        // Comparing the step before and after the call catches the turn at the very position where
        // it happens.
        if (before == 2 && s.step == -2) {
            QCOMPARE(s.left, 440);
            turnedRight = true;
        }
    }
    QVERIFY(turnedRight);
    QCOMPARE(rightmost, 440);
    QCOMPARE(leftmost, 2);
}

void HelpRulesTest::colourFromPosition_data() {
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<bool>("has");
    QTest::addColumn<uint>("colour");
    // The colour is left * 100 + top: 94 * 100 + 155 = 9555.
    QTest::newRow("design example") << 94 << 155 << true << 9555u;
    QTest::newRow("top left corner is black") << 0 << 0 << true << 0u;
    QTest::newRow("far right") << 1900 << 1000 << true << 191000u;
    // The sum would be negative, -500 + 300 = -200, and the answer is no colour, not a wrapped
    // number.
    QTest::newRow("past the left edge") << -5 << 300 << false << 0u;
    QTest::newRow("left 0, above the top") << 0 << -1 << false << 0u;
}

void HelpRulesTest::colourFromPosition() {
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(bool, has);
    const std::optional<std::uint32_t> colour = positionColour(left, top);
    QCOMPARE(colour.has_value(), has);
    // Without a colour there is nothing to dereference; the 0u in those rows is not compared.
    if (has) QTEST(uint(*colour), "colour");
}

void HelpRulesTest::diceStaysBelowTheLimitAndFollowsItsSeed() {
    // Two dice with the same seed must agree on each throw, while the third, with another seed,
    // has to differ at least once.
    ColourDice a(7);
    ColourDice b(7);
    ColourDice c(8);
    bool differs = false;
    std::uint32_t highest = 0;
    for (int i = 0; i < 20000; ++i) {
        const std::uint32_t x = a();
        QCOMPARE(b(), x);
        // After the first difference the short circuit stops throwing c, as one is enough.
        differs = differs || c() != x;
        highest = std::max(highest, x);
    }
    QVERIFY(highest < ColourDice::kLimit);
    QVERIFY(highest > ColourDice::kLimit - 1000);  // the whole range is used
    QVERIFY(differs);
}

void HelpRulesTest::helpText_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("utf-8 with CR LF")
        << QByteArray("Справка\r\nвторая\r\n") << QStringLiteral("Справка\nвторая\n");
    QTest::newRow("utf-8 with LF") << QByteArray("a\nб") << QStringLiteral("a\nб");
    // "Привет" in Windows-1251, which is not valid UTF-8.
    QTest::newRow("windows-1251") << QByteArray("\xcf\xf0\xe8\xe2\xe5\xf2\r\n")
                                  << QStringLiteral("Привет\n");
    QTest::newRow("empty") << QByteArray() << QString();
}

void HelpRulesTest::helpText() {
    QFETCH(QByteArray, bytes);
    test::TempDir dir;
    const std::string path =
        dir.write("Help.txt", std::string_view(bytes.constData(), bytes.size()));
    QString error;
    const std::optional<QString> text = readHelpText(QString::fromStdString(path), error);
    // An empty file counts as read: it gives an empty text, not a missing one.
    QVERIFY(text.has_value());
    QTEST(*text, "text");
    QVERIFY(error.isEmpty());
}

void HelpRulesTest::missingHelpTextNamesFileAndReason() {
    test::TempDir dir;
    const QString path = QString::fromStdString(dir.path() + "/About.txt");
    QString error;
    // About.txt is not written into the folder, so opening it fails and the reason ends up in
    // error.
    QVERIFY(!readHelpText(path, error).has_value());
    QCOMPARE(error, QStringLiteral("Cannot open file \"%1\". No such file or directory").arg(path));
}

}  // namespace sorvanto

// Runs on a QCoreApplication, so no display is needed, but a test that creates a widget could not
// live here.
QTEST_GUILESS_MAIN(sorvanto::HelpRulesTest)
#include "helprules_test.moc"
