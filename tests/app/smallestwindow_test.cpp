// SPDX-License-Identifier: GPL-3.0-or-later
// At its smallest size the window shows every control whole, in either
// language and with a larger system font; ctest runs it at QT_SCALE_FACTOR=2
// too. The window grows its smallest size for that, and comes up on the screen.
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QLayout>
#include <QScreen>
#include <QTabWidget>
#include <QTest>

#include "app/uilanguage.h"
#include "windowfixture.h"

Q_DECLARE_METATYPE(sorvanto::UiLanguage)

namespace sorvanto {

using test::child;

namespace {

bool inLayout(const QLayout* layout, const QWidget* widget) {
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == widget) return true;
        if (item->layout() && inLayout(item->layout(), widget)) return true;
    }
    return false;
}

// The controls placed by a layout that get less room than they need.
QStringList clipped(const QWidget& window) {
    QStringList found;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisible() || !w->parentWidget() || !w->parentWidget()->layout()) continue;
        if (!inLayout(w->parentWidget()->layout(), w)) continue;
        // A list or a text scrolls what does not fit: that is no clipping.
        if (qobject_cast<QAbstractScrollArea*>(w)) continue;
        // As a layout reads it: a minimum set by hand stands for the hint.
        const QSize hint = w->minimumSizeHint();
        const QSize needed(w->minimumWidth() > 0 ? w->minimumWidth() : hint.width(),
                           w->minimumHeight() > 0 ? w->minimumHeight() : hint.height());
        if (!needed.isValid()) continue;
        if (w->width() < needed.width() || w->height() < needed.height())
            found << QStringLiteral("%1 \"%2\" %3x%4 < %5x%6")
                         .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName())
                         .arg(w->width())
                         .arg(w->height())
                         .arg(needed.width())
                         .arg(needed.height());
    }
    return found;
}

}  // namespace

class SmallestWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup();
    void everyControlIsWhole_data();
    void everyControlIsWhole();
};

void SmallestWindowTest::cleanup() {
    installLanguage(*qApp, UiLanguage::Russian);
    QApplication::setFont(QFont());
}

void SmallestWindowTest::everyControlIsWhole_data() {
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<int>("pointSize");  // 0: the default font
    QTest::newRow("Russian") << UiLanguage::Russian << 0;
    QTest::newRow("English") << UiLanguage::English << 0;
    QTest::newRow("Russian, 11 pt") << UiLanguage::Russian << 11;
    QTest::newRow("English, 11 pt") << UiLanguage::English << 11;
}

void SmallestWindowTest::everyControlIsWhole() {
    QFETCH(UiLanguage, language);
    QFETCH(int, pointSize);
    QVERIFY(installLanguage(*qApp, language));
    if (pointSize) {
        QFont font = QApplication::font();
        font.setPointSize(pointSize);
        QApplication::setFont(font);
    }
    test::WindowFixture f;
    f.dir().write("music/Album/01 - Song.mp3", "x");
    // Stored smaller than it can be, as an older version or a smaller font left it.
    f.writeSettings("[SCR]\nleft=0\ntop=0\nwidth=440\nheight=409\n");
    MainWindow& w = f.open();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.scanGivenFolder(f.dir().path() + "/music");
    QVERIFY(w.minimumWidth() >= 440 && w.minimumHeight() >= 409);
    QCOMPARE(w.size(), w.minimumSize());
    for (const int page : {0, 1}) {
        child<QTabWidget>(w, "pages")->setCurrentIndex(page);
        QApplication::processEvents();
        const QStringList whole = clipped(w);
        QVERIFY2(whole.isEmpty(), qPrintable(QStringLiteral("page %1: ").arg(page + 1) +
                                             whole.join(QStringLiteral("; "))));
    }
    // The window comes up whole on a screen it fits.
    const QRect screen = w.screen()->availableGeometry();
    if (screen.width() >= w.frameGeometry().width() &&
        screen.height() >= w.frameGeometry().height())
        QVERIFY(screen.contains(w.frameGeometry()));
}

}  // namespace sorvanto

QTEST_MAIN(sorvanto::SmallestWindowTest)
#include "smallestwindow_test.moc"
