// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAbstractItemView>
#include <QApplication>
#include <QListView>
#include <QTabWidget>
#include <QTest>

#include "app/exportpage.h"
#include "view/colourbox.h"
#include "view/colourswatch.h"
#include "view/listcolours.h"
#include "windowfixture.h"

namespace sorvanto {

// The ways the open colour list is closed without a colour picked.
enum class Dismissal { Escape, ClickOutside, FocusLeavesTheProgram, Enter };

}  // namespace sorvanto

// The data tables below carry both enums as columns, and QTest::addColumn and QFETCH need types
// that Qt's meta-type system knows. The macro has to stand outside every namespace and name the
// type in full, so the namespace holding the enum is closed before it.
Q_DECLARE_METATYPE(sorvanto::Dismissal)
Q_DECLARE_METATYPE(sorvanto::ColourSlot)

namespace sorvanto {

using test::child;

namespace {

// Red, green and blue bytes C0, DC, C0: the value reads the same with either red or blue in the
// high byte.
constexpr ColourValue kMoneyGreen = 0xC0DCC0;

// The switch has no default, so a compiler can warn when a slot is added. SelectedTrack leaves by
// break and shares the final return, which gives the function a result on every path.
const char* swatchName(ColourSlot slot) {
    switch (slot) {
        case ColourSlot::Album:
            return "albumSwatch";
        case ColourSlot::SelectedAlbum:
            return "selectedAlbumSwatch";
        case ColourSlot::Track:
            return "trackSwatch";
        case ColourSlot::SelectedTrack:
            break;
    }
    return "selectedTrackSwatch";
}

// A window after its first scan, on its export page, shown and active.
struct ExportPageFixture {
    // The song and the settings that name its folder are written before open(), so they are in
    // place when the window starts. The wait's result is kept in a member because a QVERIFY here
    // would return from the constructor only and let the test run on; each test therefore checks
    // it first.
    ExportPageFixture() {
        f.dir().write("cd/x.mp3", "x");
        f.writeSettings("[sys]\npath=" + f.dir().path() + "/cd\n");
        MainWindow& w = f.open();
        w.show();
        w.activateWindow();
        active = QTest::qWaitForWindowActive(&w);
        w.rescan();
        child<QTabWidget>(w, "pages")->setCurrentIndex(1);
    }
    MainWindow& window() { return f.form(); }
    ExportPage* page() { return child<ExportPage>(window(), "exportPage"); }
    ColourBox* picker() { return child<ColourBox>(window(), "colourPicker"); }
    ColourSwatch* swatch(ColourSlot slot) {
        return child<ColourSwatch>(window(), swatchName(slot));
    }
    QAbstractItemView* list() { return picker()->view(); }
    // window() climbs from the view to the top-level widget that the combo box opens its list in,
    // so visibility and outside clicks are tested on that widget.
    QWidget* popup() { return list()->window(); }
    // Opens the list as a click on the swatch does.
    bool openFor(ColourSlot slot) {
        QTest::mouseClick(swatch(slot), Qt::LeftButton);
        return QTest::qWaitForWindowExposed(popup());
    }
    // The result is in viewport coordinates, as the mouse calls need. The list holds more entries
    // than it shows, so the row is scrolled into view first; otherwise its rectangle could lie
    // outside the viewport. The name must exist, since findText gives -1 for an unknown one.
    QRect entryRect(const QString& name) {
        const int row = picker()->findText(name);
        list()->scrollTo(list()->model()->index(row, 0));
        return list()->visualRect(list()->model()->index(row, 0));
    }
    // All three signs must agree: the page's own state, the drop-down widget and its popup. The
    // tests poll this with QTRY_VERIFY, so the closing may finish a few event loop turns later.
    bool closed() {
        return !page()->colourListOpen() && picker()->isHidden() && !popup()->isVisible();
    }

    test::WindowFixture f;
    bool active = false;
};

}  // namespace

// Each test builds its own ExportPageFixture, so no colour or open list carries over. The usual
// course is to open the list through a real click on a swatch, act on the popup, wait for
// closed(), then compare the page's colours with values saved beforehand.
class ListColoursTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aSwatchPicksTheColourOfItsOwnSlot_data();
    void aSwatchPicksTheColourOfItsOwnSlot();
    void theListShowsTwelveEntries();
    void everyCloseHidesTheListAndLeavesEnterToTheWindow_data();
    void everyCloseHidesTheListAndLeavesEnterToTheWindow();
    void captionsTurnBoldUnderTheMouse();
};

void ListColoursTest::aSwatchPicksTheColourOfItsOwnSlot_data() {
    QTest::addColumn<ColourSlot>("slot");
    QTest::newRow("album") << ColourSlot::Album;
    QTest::newRow("selected album") << ColourSlot::SelectedAlbum;
    QTest::newRow("track") << ColourSlot::Track;
    QTest::newRow("selected track") << ColourSlot::SelectedTrack;
}

// The list opens on the swatch's colour, and a click on an entry colours
// that swatch and no other; the list shows the new colour at once.
void ListColoursTest::aSwatchPicksTheColourOfItsOwnSlot() {
    QFETCH(ColourSlot, slot);
    ExportPageFixture p;
    QVERIFY(p.active);
    // All four colours are saved, not just the one under test, so a pick that lands in a
    // neighbouring slot shows. The casts here and below rely on the slots having the values 0 to
    // 3.
    std::array<ColourValue, 4> before{};
    for (int i = 0; i < 4; ++i) before[i] = p.page()->listColour(static_cast<ColourSlot>(i));
    QVERIFY(p.openFor(slot));
    QVERIFY(p.page()->colourListOpen());
    QVERIFY(!p.picker()->isHidden());
    QCOMPARE(p.picker()->currentColour(), before[static_cast<std::size_t>(slot)]);
    QCOMPARE(*child<ListColours>(p.window())->targetSlot(), slot);

    const QRect entry = p.entryRect(QStringLiteral("Money Green"));
    QTest::mouseMove(p.list()->viewport(), entry.center());
    // The delay outlasts the double-click interval by 50 ms. A combo box can disregard a release
    // that follows the opening of its popup sooner, taking it for the end of the click that opened
    // it.
    QTest::mouseClick(p.list()->viewport(), Qt::LeftButton, {}, entry.center(),
                      QApplication::doubleClickInterval() + 50);
    QTRY_VERIFY(p.closed());
    for (int i = 0; i < 4; ++i) {
        const auto s = static_cast<ColourSlot>(i);
        QCOMPARE(p.page()->listColour(s), s == slot ? kMoneyGreen : before[i]);
    }
    QCOMPARE(p.page()->listQColor(slot), QColor(0xC0, 0xDC, 0xC0));
}

void ListColoursTest::theListShowsTwelveEntries() {
    ExportPageFixture p;
    QVERIFY(p.active);
    QVERIFY(p.openFor(ColourSlot::Track));
    QAbstractItemView* list = p.list();
    QCOMPARE(p.picker()->count(), 46);
    // sizeHintForRow gives no positive height for a row that does not exist, so the check below
    // also guards the division.
    const int rowHeight = list->sizeHintForRow(0);
    QVERIFY(rowHeight > 0);
    // Whole rows only: with a row height of 20, a viewport of 240 to 259 pixels gives 12.
    const int shown = list->viewport()->height() / rowHeight;
    QVERIFY2(shown == 12, qPrintable(QString::number(shown)));
    p.picker()->hidePopup();
}

void ListColoursTest::everyCloseHidesTheListAndLeavesEnterToTheWindow_data() {
    QTest::addColumn<Dismissal>("dismissal");
    QTest::newRow("escape") << Dismissal::Escape;
    QTest::newRow("a click outside the list") << Dismissal::ClickOutside;
    QTest::newRow("the focus leaves the program") << Dismissal::FocusLeavesTheProgram;
    QTest::newRow("enter on another entry") << Dismissal::Enter;
}

// However the list closes without a pick, the swatch keeps its colour, the
// drop-down leaves the swatches free, and the next Enter exports.
void ListColoursTest::everyCloseHidesTheListAndLeavesEnterToTheWindow() {
    QFETCH(Dismissal, dismissal);
    ExportPageFixture p;
    QVERIFY(p.active);
    const ColourValue before = p.page()->listColour(ColourSlot::SelectedTrack);
    QVERIFY(p.openFor(ColourSlot::SelectedTrack));
    // Another entry is highlighted, as the arrow keys leave it.
    QTest::keyClick(p.list(), Qt::Key_Down);
    QTest::keyClick(p.list(), Qt::Key_Down);
    // Declared before the switch, because a jump to a later case label may not pass the
    // initialisation of a variable in the same scope.
    QWidget other;
    switch (dismissal) {
        case Dismissal::Escape:
            QTest::keyClick(p.list(), Qt::Key_Escape);
            break;
        case Dismissal::ClickOutside:
            // The point is relative to the popup, 20 pixels above and left of its corner. The
            // event still goes to the popup, as Qt sends mouse events there while one is open.
            QTest::mouseClick(p.popup(), Qt::LeftButton, {}, QPoint(-20, -20));
            break;
        case Dismissal::FocusLeavesTheProgram:
            // Another window takes the focus: Qt closes the popup itself,
            // without asking the drop-down.
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
            other.close();
            p.window().activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&p.window()));
            break;
        case Dismissal::Enter:
            // A plain combo box takes Return on a highlighted row as a pick; here the slot must
            // still hold its saved colour afterwards.
            QTest::keyClick(p.list(), Qt::Key_Return);
            break;
    }
    QTRY_VERIFY(p.closed());
    QCOMPARE(p.page()->listColour(ColourSlot::SelectedTrack), before);
    // Nothing may have been opened so far, so the single entry counted at the end belongs to the
    // last Enter.
    QVERIFY(p.f.opened.isEmpty());

    QTest::keyClick(child<QWidget>(p.window(), "separatorEdit"), Qt::Key_Return);
    QCOMPARE(p.f.opened.size(), 1);
}

// The caption of the swatch under the mouse is bold; elsewhere in the group
// none is.
void ListColoursTest::captionsTurnBoldUnderTheMouse() {
    ExportPageFixture p;
    QVERIFY(p.active);
    // Collects the bold swatches in slot order, so comparing with a one-element list proves both
    // that the right caption is bold and that the other three are not.
    auto boldOnes = [&] {
        QList<ColourSlot> bold;
        for (int i = 0; i < 4; ++i) {
            const auto s = static_cast<ColourSlot>(i);
            if (p.swatch(s)->font().bold()) bold << s;
        }
        return bold;
    };
    QVERIFY(boldOnes().isEmpty());
    for (int i = 0; i < 4; ++i) {
        const auto s = static_cast<ColourSlot>(i);
        QTest::mouseMove(p.swatch(s), p.swatch(s)->rect().center());
        QCOMPARE(boldOnes(), QList<ColourSlot>{s});
    }
    QWidget* group = child<QWidget>(p.window(), "listColoursBox");
    // bottomRight() is the last pixel inside, so in a 200 by 100 box this is (197, 97). The
    // childAt check makes sure that no swatch or label lies there.
    const QPoint bare = group->rect().bottomRight() - QPoint(2, 2);
    QVERIFY(!group->childAt(bare));
    QTest::mouseMove(group, bare);
    QVERIFY(boldOnes().isEmpty());
}

}  // namespace sorvanto

QTEST_MAIN(sorvanto::ListColoursTest)
#include "listcolours_test.moc"
