// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <QVBoxLayout>
#include <array>

#include "catalogue/catalogueline.h"
#include "view/cataloguedelegate.h"
#include "view/cataloguemodel.h"
#include "view/colourvalue.h"

namespace sorvanto {

using Lines = std::vector<std::string>;
// A colour for each ColourSlot: the rows' backgrounds, or the text expected on them.
using SlotColours = std::array<QColor, 4>;
using Inks = SlotColours;

}  // namespace sorvanto

Q_DECLARE_METATYPE(sorvanto::SlotColours)
Q_DECLARE_METATYPE(sorvanto::ColourSlot)

namespace sorvanto {

namespace {

const std::string mark(trackMark);

// A light palette as most styles ship it, and a dark one whose two text
// colours are both white.
QPalette lightPalette() {
    QPalette p(QColor(0xF0, 0xF0, 0xF0));
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    p.setColor(QPalette::Highlight, QColor(0x30, 0x8C, 0xC6));
    p.setColor(QPalette::HighlightedText, Qt::white);
    return p;
}

QPalette darkPalette() {
    QPalette p(QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::Base, QColor(0x2A, 0x2A, 0x2A));
    p.setColor(QPalette::Text, Qt::white);
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Highlight, QColor(0x2A, 0x82, 0xDA));
    p.setColor(QPalette::HighlightedText, Qt::white);
    return p;
}

// The four colours a first start has: window, sky blue, 3D light, silver.
SlotColours defaultColours() {
    return {toQColor(clWindow), toQColor(clSkyBlue), toQColor(cl3DLight), toQColor(clSilver)};
}

// A user's darker choice for the selected rows: navy and gray.
SlotColours darkSelectionColours() {
    return {toQColor(clWindow), toQColor(0x800000), toQColor(cl3DLight), toQColor(clGray)};
}

QColor black() {
    return QColor(Qt::black);
}

QColor white() {
    return QColor(Qt::white);
}

// A catalogue list drawn by the delegate, in a window with a text field
// beside it to take the focus away.
struct ListFixture {
    ListFixture(const Lines& lines, const SlotColours& slotColours, const QPalette& palette)
        : colours(slotColours) {
        model.setLines(lines);
        list->setModel(&model);
        delegate = new CatalogueDelegate(
            [this](ColourSlot slot) { return colours.at(static_cast<std::size_t>(slot)); }, list);
        list->setItemDelegate(delegate);
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
        list->setUniformItemSizes(true);
        list->setPalette(palette);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(field);
        layout->addWidget(list);
        window.resize(600, 240);
    }

    bool show() {
        window.show();
        window.activateWindow();
        const bool active = QTest::qWaitForWindowActive(&window);
        delegate->setExtent(list->viewport()->width());
        list->doItemsLayout();
        return active;
    }
    QRect rowRect(int row) const { return list->visualRect(model.index(row)); }
    QImage image() const { return list->viewport()->grab().toImage(); }
    void select(int row) {
        list->selectionModel()->select(model.index(row), QItemSelectionModel::Select);
    }

    SlotColours colours;
    CatalogueModel model;
    QWidget window;
    QLineEdit* field = new QLineEdit(&window);
    QListView* list = new QListView(&window);
    CatalogueDelegate* delegate = nullptr;
};

// The pixel of the row's inside that stands out most from its background:
// the core of a glyph stroke, drawn in the text colour.
QColor strongestInk(const QImage& image, const QRect& row, const QColor& background) {
    QColor best = background;
    double bestRatio = 1.0;
    // Inside the row, clear of a focus frame on its edges.
    for (int y = row.top() + 1; y < row.bottom(); ++y) {
        for (int x = row.left() + 1; x < row.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const double ratio = contrastRatio(c, background);
            if (ratio > bestRatio) {
                bestRatio = ratio;
                best = c;
            }
        }
    }
    return best;
}

// How many pixels of the row's right edge and of its bottom edge (the text
// never reaches either) have the colour ink; every other one must be the
// background.
struct EdgeCount {
    int ink = 0;
    int length = 0;
    bool clean = true;  // nothing but ink and background
};

EdgeCount countEdge(const QImage& image, const QRect& row, const QColor& ink,
                    const QColor& background) {
    EdgeCount count;
    auto look = [&](int x, int y) {
        const QRgb c = image.pixel(x, y);
        ++count.length;
        if (c == ink.rgb())
            ++count.ink;
        else if (c != background.rgb())
            count.clean = false;
    };
    for (int y = row.top(); y <= row.bottom(); ++y) look(row.right(), y);
    // The bottom edge's right half: the text of a short line ends well before it.
    for (int x = row.center().x(); x < row.right(); ++x) look(x, row.bottom());
    return count;
}

bool dotted(const EdgeCount& edge) {
    return edge.clean && edge.ink >= edge.length / 2 - 1 && edge.ink <= edge.length / 2 + 1;
}

}  // namespace

class ListPaintingTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void colourOfARow_data();
    void colourOfARow();
    void textColourOnABackground_data();
    void textColourOnABackground();
    void systemColoursDoNotFollowTheStyle_data();
    void systemColoursDoNotFollowTheStyle();
    void rowsInTheirColoursWithReadableText_data();
    void rowsInTheirColoursWithReadableText();
    void theFocusRowIsMarkedWhileTheListHasTheFocus_data();
    void theFocusRowIsMarkedWhileTheListHasTheFocus();
};

void ListPaintingTest::colourOfARow_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<ColourSlot>("slot");
    const QByteArray track = QByteArray::fromStdString("01 - Song" + mark + "/m/01 - Song.mp3");
    QTest::newRow("album") << QByteArray("\tAlbum") << false << ColourSlot::Album;
    QTest::newRow("selected album") << QByteArray("\tAlbum") << true << ColourSlot::SelectedAlbum;
    QTest::newRow("track") << track << false << ColourSlot::Track;
    QTest::newRow("selected track") << track << true << ColourSlot::SelectedTrack;
    // Only an album line stands apart.
    QTest::newRow("greeting line") << QByteArray("  Начните работу ") << false << ColourSlot::Track;
    QTest::newRow("selected greeting line")
        << QByteArray("  Начните работу ") << true << ColourSlot::SelectedTrack;
    QTest::newRow("blank inside an album name")
        << QByteArray(" \tAlbum") << false << ColourSlot::Track;
}

void ListPaintingTest::colourOfARow() {
    QFETCH(QByteArray, line);
    QFETCH(bool, selected);
    QFETCH(ColourSlot, slot);
    QCOMPARE(int(rowColourSlot(line.toStdString(), selected)), int(slot));
}

void ListPaintingTest::textColourOnABackground_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("ink");
    QTest::newRow("light palette on silver") << lightPalette() << QColor(0xC0C0C0) << black();
    QTest::newRow("light palette on 3D light") << lightPalette() << QColor(0xE3E3E3) << black();
    QTest::newRow("light palette on navy") << lightPalette() << QColor(0x000080) << white();
    // Black stands out more than the highlighted text on the highlight itself.
    QTest::newRow("light palette on its highlight")
        << lightPalette() << QColor(0x308CC6) << black();
    QTest::newRow("light palette on black") << lightPalette() << black() << white();
    QTest::newRow("dark palette on navy") << darkPalette() << QColor(0x000080) << white();
    QTest::newRow("dark palette on its base") << darkPalette() << QColor(0x2A2A2A) << white();
    // Both of the palette's text colours are white: on a light row neither is
    // readable, and black is.
    QTest::newRow("dark palette on white") << darkPalette() << white() << black();
    QTest::newRow("dark palette on silver") << darkPalette() << QColor(0xC0C0C0) << black();
    QTest::newRow("dark palette on gray") << darkPalette() << QColor(0x808080) << black();
    QPalette orange = lightPalette();
    orange.setColor(QPalette::Text, QColor(0xFF8000));
    orange.setColor(QPalette::HighlightedText, QColor(0x804000));
    // Only the palette's highlighted text reaches 4.5:1 on white: it is taken.
    QTest::newRow("the better of two coloured inks") << orange << white() << QColor(0x804000);
}

void ListPaintingTest::textColourOnABackground() {
    QFETCH(QPalette, palette);
    QFETCH(QColor, background);
    QFETCH(QColor, ink);
    const QColor chosen = textColourOn(background, palette);
    QCOMPARE(chosen.rgb(), ink.rgb());
    QVERIFY2(contrastRatio(chosen, background) >= 4.5,
             qPrintable(QString::number(contrastRatio(chosen, background))));
}

void ListPaintingTest::systemColoursDoNotFollowTheStyle_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("light palette") << lightPalette();
    QTest::newRow("dark palette") << darkPalette();
}

// A stored system colour is drawn as the classic desktop showed it, whatever
// the style's palette: the default track colour is the light gray users
// know, well apart from the silver of a selected track.
void ListPaintingTest::systemColoursDoNotFollowTheStyle() {
    QFETCH(QPalette, palette);
    const QPalette old = QApplication::palette();
    QApplication::setPalette(palette);
    const QColor track = toQColor(cl3DLight);
    const QColor window = toQColor(clWindow);
    const QColor windowText = toQColor(clWindowText);
    QApplication::setPalette(old);
    QCOMPARE(track.rgb(), qRgb(0xE3, 0xE3, 0xE3));
    QCOMPARE(window.rgb(), qRgb(0xFF, 0xFF, 0xFF));
    QCOMPARE(windowText.rgb(), qRgb(0, 0, 0));
    QVERIFY(qGray(track.rgb()) - qGray(toQColor(clSilver).rgb()) >= 30);
}

void ListPaintingTest::rowsInTheirColoursWithReadableText_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<SlotColours>("colours");
    QTest::addColumn<Inks>("inks");
    QTest::newRow("light palette, first start colours")
        << lightPalette() << defaultColours() << Inks{black(), black(), black(), black()};
    QTest::newRow("light palette, dark selections")
        << lightPalette() << darkSelectionColours() << Inks{black(), white(), black(), black()};
    QTest::newRow("dark palette, first start colours")
        << darkPalette() << defaultColours() << Inks{black(), black(), black(), black()};
    QTest::newRow("dark palette, dark selections")
        << darkPalette() << darkSelectionColours() << Inks{black(), white(), black(), black()};
}

// Album and track rows, plain and selected, each in its own colour across the
// row, with its text at least 4.5:1 against it.
void ListPaintingTest::rowsInTheirColoursWithReadableText() {
    QFETCH(QPalette, palette);
    QFETCH(SlotColours, colours);
    QFETCH(Inks, inks);
    // In ColourSlot order: album, selected album, track, selected track.
    const Lines lines{"\tAlbum Lll", "\tAlbum Lll", "1 Track Lll" + mark + "/m/1.mp3",
                      "2 Track Lll" + mark + "/m/2.mp3"};
    ListFixture f(lines, colours, palette);
    QVERIFY(f.show());
    f.select(1);
    f.select(3);
    f.field->setFocus();  // no focus frame in the way
    const QImage image = f.image();
    for (int row = 0; row < 4; ++row) {
        const QRect r = f.rowRect(row);
        const QColor background = colours.at(static_cast<std::size_t>(row));
        const QColor ink = inks.at(static_cast<std::size_t>(row));
        // Right of the text, across the row's height.
        for (int y = r.top(); y <= r.bottom(); ++y)
            QCOMPARE(image.pixelColor(r.right() - 2, y).rgb(), background.rgb());
        const QColor drawn = strongestInk(image, r, background);
        QVERIFY2(
            contrastRatio(drawn, background) >= 4.5,
            qPrintable(
                QStringLiteral("row %1: %2 on %3").arg(row).arg(drawn.name(), background.name())));
        QCOMPARE(drawn.rgb(), ink.rgb());
    }
    // Below the last line the list shows its own background.
    const int below = f.rowRect(3).bottom() + 4;
    QVERIFY(below < image.height());
    QCOMPARE(image.pixelColor(5, below).rgb(), palette.color(QPalette::Base).rgb());
}

void ListPaintingTest::theFocusRowIsMarkedWhileTheListHasTheFocus_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<int>("key");  // pressed after the click; 0 for none
    QTest::addColumn<bool>("shift");
    QTest::addColumn<bool>("keepFocus");  // false: the focus goes to the text field
    QTest::addColumn<int>("marked");      // the row with the frame; -1 for none
    QTest::newRow("a click") << lightPalette() << 0 << false << true << 1;
    QTest::newRow("a click, dark palette") << darkPalette() << 0 << false << true << 1;
    QTest::newRow("arrow down") << lightPalette() << int(Qt::Key_Down) << false << true << 2;
    QTest::newRow("arrow up") << lightPalette() << int(Qt::Key_Up) << false << true << 0;
    QTest::newRow("shift arrow down") << lightPalette() << int(Qt::Key_Down) << true << true << 2;
    QTest::newRow("the focus elsewhere") << lightPalette() << 0 << false << false << -1;
}

// The dotted frame marks the focus row, where the editor opens and from
// which delete and sort go on, as soon as the list has the focus.
void ListPaintingTest::theFocusRowIsMarkedWhileTheListHasTheFocus() {
    QFETCH(QPalette, palette);
    QFETCH(int, key);
    QFETCH(bool, shift);
    QFETCH(bool, keepFocus);
    QFETCH(int, marked);
    const Lines lines{"\tAlbum", "1 Track" + mark + "/m/1.mp3", "2 Track" + mark + "/m/2.mp3",
                      "\tNext"};
    ListFixture f(lines, defaultColours(), palette);
    QVERIFY(f.show());
    f.field->setFocus();
    QTest::mouseClick(f.list->viewport(), Qt::LeftButton, {}, f.rowRect(1).center());
    QVERIFY(f.list->hasFocus());
    if (key) QTest::keyClick(f.list, Qt::Key(key), shift ? Qt::ShiftModifier : Qt::NoModifier);
    if (!keepFocus) f.field->setFocus();
    const QImage image = f.image();
    for (int row = 0; row < f.model.rowCount(); ++row) {
        const QRect r = f.rowRect(row);
        const bool selected = f.list->selectionModel()->isRowSelected(row);
        const QColor background =
            f.colours.at(static_cast<std::size_t>(rowColourSlot(f.model.line(row), selected)));
        const EdgeCount edge = countEdge(image, r, textColourOn(background, palette), background);
        if (row == marked)
            QVERIFY2(dotted(edge), qPrintable(QStringLiteral("row %1: %2 of %3 pixels dotted")
                                                  .arg(row)
                                                  .arg(edge.ink)
                                                  .arg(edge.length)));
        else
            QVERIFY2(edge.clean && edge.ink == 0, qPrintable(QString::number(row)));
    }
}

}  // namespace sorvanto

QTEST_MAIN(sorvanto::ListPaintingTest)
#include "listpainting_test.moc"
