// SPDX-License-Identifier: GPL-3.0-or-later
// Where a window stored on screens that have changed comes up.
#include <QTest>

#include "app/windowplacement.h"

namespace sorvanto {

// Checks how a stored window frame is brought onto the monitors that exist now. Qt Test runs the
// _data slot first and then the test slot once per row, which takes the row's values by column
// name and compares the computed frame with the expected one. Every row meets the same two monitor
// areas, so a row differs only in its frame and its minimum size.
class WindowPlacementTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fittedFrame_data();
    void fittedFrame();
};

void WindowPlacementTest::fittedFrame_data() {
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QRect>("fitted");
    const QSize window(440, 409);
    QTest::newRow("wholly on the left one")
        << QRect(100, 100, 600, 500) << window << QRect(100, 100, 600, 500);
    QTest::newRow("wholly on the right one")
        << QRect(2000, 300, 600, 500) << window << QRect(2000, 300, 600, 500);
    QTest::newRow("across both, mostly right: onto the right one")
        << QRect(1200, 20, 600, 500) << window << QRect(1280, 40, 600, 500);
    QTest::newRow("across both, mostly left: onto the left one")
        << QRect(900, 600, 600, 500) << window << QRect(680, 500, 600, 500);
    QTest::newRow("where a third monitor was: onto the first one")
        << QRect(4000, 200, 600, 500) << window << QRect(680, 200, 600, 500);
    QTest::newRow("above all of them")
        << QRect(300, -900, 600, 500) << window << QRect(300, 0, 600, 500);
    QTest::newRow("larger than the monitor it is on: as large as it")
        << QRect(1500, 100, 2500, 1200) << window << QRect(1280, 40, 1920, 1040);
    QTest::newRow("taller than the monitor")
        << QRect(-50, -50, 440, 1100) << window << QRect(0, 0, 440, 1000);
    // The frame has 1180 of its 1400 columns on the left monitor, so it stays there although the
    // right one is wide enough. The width may not go below the minimum, so only x moves, from 100
    // to 0.
    QTest::newRow("even the minimum wider than the monitor: its left edge on it")
        << QRect(100, 100, 1400, 500) << QSize(1400, 409) << QRect(0, 100, 1400, 500);
}

void WindowPlacementTest::fittedFrame() {
    QFETCH(QRect, frame);
    QFETCH(QSize, minimum);
    QFETCH(QRect, fitted);
    // Two monitors side by side, the second one lower and with a panel on top.
    const QList<QRect> areas{QRect(0, 0, 1280, 1000), QRect(1280, 40, 1920, 1040)};
    // The slot hides the function of the same name, hence the qualified call.
    QCOMPARE(sorvanto::fittedFrame(frame, areas, minimum), fitted);
}

}  // namespace sorvanto

QTEST_MAIN(sorvanto::WindowPlacementTest)
#include "windowplacement_test.moc"
