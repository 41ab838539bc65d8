// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QFontMetricsF>
#include <QTest>
#include <cmath>

#include "catalogue/catalogueline.h"
#include "view/linetext.h"
#include "view/listextent.h"

namespace sorvanto {

class ListExtentTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void coversTheWidestLine();
};

// The extent is made from summed character advances and an exact look at
// the widest candidates; whichever line is widest, it must be covered.
void ListExtentTest::coversTheWidestLine() {
    const QFont font = QApplication::font();
    const QFontMetricsF metrics(font);
    const std::string mark(trackMark);
    const std::vector<std::vector<std::string>> catalogues{
        {},
        {"\tShort", "Name" + mark + "/a/very/long/path/to/some/file/in/a/folder.mp3"},
        {"\tАльбом", "Длинное русское название песни" + mark + "/м/п.mp3", "ascii" + mark + "/x.mp3"},
        // Windows-1251 bytes: shown, and measured, as Cyrillic.
        {"\t\xCF\xF0\xE8\xE2\xE5\xF2 \xEC\xE8\xF0 \xEA\xE0\xEA \xE4\xE5\xEB\xE0", "a" + mark + "/b.mp3"},
        {"WWWWWWWWWW", "iiiiiiiiiiiiiiiiiiiiiiii"},
    };
    for (const auto& lines : catalogues) {
        CatalogueList list;
        double widest = 0;
        for (const std::string& line : lines) {
            list.append(line);
            widest = std::max(widest, metrics.horizontalAdvance(displayText(line)));
        }
        const int extent = horizontalExtent(list, font);
        QVERIFY2(extent >= std::ceil(widest) + 2, qPrintable(QString::number(extent)));
        QVERIFY2(extent <= std::ceil(widest) + 3, qPrintable(QString::number(extent)));
    }
}

}  // namespace sorvanto

QTEST_MAIN(sorvanto::ListExtentTest)
#include "listextent_test.moc"
