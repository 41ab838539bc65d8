// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QFontMetricsF>
#include <QTest>
#include <cmath>

#include "catalogue/catalogueline.h"
#include "view/linetext.h"
#include "view/listextent.h"

namespace sorvanto {

using Lines = std::vector<std::string>;

// Checks that horizontalExtent gives a list just enough width for its widest line. The data
// function supplies whole lists of lines, and QTest runs the check once for each; the check
// measures each line with the same font and displayText, keeps the largest advance and holds the
// extent to a narrow band above it.
class ListExtentTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void coversTheWidestLine_data();
    void coversTheWidestLine();
};

void ListExtentTest::coversTheWidestLine_data() {
    QTest::addColumn<Lines>("lines");
    const std::string mark(trackMark);
    QTest::newRow("empty list") << Lines{};
    QTest::newRow("long path") << Lines{
        "\tShort", "Name" + mark + "/a/very/long/path/to/some/file/in/a/folder.mp3"};
    QTest::newRow("Cyrillic UTF-8")
        << Lines{"\tАльбом", "Длинное русское название песни" + mark + "/м/п.mp3",
                 "ascii" + mark + "/x.mp3"};
    // Windows-1251 bytes: shown, and measured, as Cyrillic.
    QTest::newRow("Windows-1251") << Lines{
        "\t\xCF\xF0\xE8\xE2\xE5\xF2 \xEC\xE8\xF0 \xEA\xE0\xEA \xE4\xE5\xEB\xE0",
        "a" + mark + "/b.mp3"};
    QTest::newRow("wide letters before narrow ones")
        << Lines{"WWWWWWWWWW", "iiiiiiiiiiiiiiiiiiiiiiii"};
}

// The extent is made from summed character advances and an exact look at
// the widest candidates; whichever line is widest, it must be covered.
void ListExtentTest::coversTheWidestLine() {
    QFETCH(Lines, lines);
    const QFont font = QApplication::font();
    const QFontMetricsF metrics(font);
    CatalogueList list;
    // Stays 0 for the empty list, so there the extent has to be 2 or 3.
    double widest = 0;
    for (const std::string& line : lines) {
        list.append(line);
        widest = std::max(widest, metrics.horizontalAdvance(displayText(line)));
    }
    const int extent = horizontalExtent(list, font);
    // The extent must exceed the rounded-up width by at least 2 and at most 3: a widest line of
    // 120.4 rounds up to 121, so 123 and 124 pass.
    QVERIFY2(extent >= std::ceil(widest) + 2, qPrintable(QString::number(extent)));
    QVERIFY2(extent <= std::ceil(widest) + 3, qPrintable(QString::number(extent)));
}

}  // namespace sorvanto

QTEST_MAIN(sorvanto::ListExtentTest)
#include "listextent_test.moc"
