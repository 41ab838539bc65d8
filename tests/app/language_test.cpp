// SPDX-License-Identifier: GPL-3.0-or-later
// The window in either language: which one is chosen, that the English window
// shows no Russian anywhere, the Alt+letter keys of its captions, and that
// Tab reaches every control with a visible focus mark.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "app/greeting.h"
#include "app/keypreview.h"
#include "app/keyrules.h"
#include "app/uilanguage.h"
#include "help/helpwindow.h"
#include "platform/messagelanguage.h"
#include "windowfixture.h"

// Drives the real main window through a fixture and inspects its widgets as a user would meet
// them. A test that depends on the language installs it on the application first, opens the window
// after that, and usually scans a small folder so that the export page appears. Helpers gather
// texts and mnemonics from the widget tree, and the tests compare them or send key events and look
// at where the focus or the page ends up. The installed language is shared by the whole process,
// so cleanup() resets it between tests.
Q_DECLARE_METATYPE(sorvanto::UiLanguage)

using namespace Qt::StringLiterals;

namespace sorvanto {

using test::child;

namespace {

// Tests the Cyrillic block U+0400 to U+04FF. The Russian С is U+0421 and counts; the Latin C,
// U+0043, looks the same and does not.
bool hasCyrillic(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() >= 0x0400 && c.unicode() <= 0x04FF) return true;
    return false;
}

// Labels a finding for failure messages: a plain QLabel named waitLabel becomes QLabel
// "waitLabel". The tests also search these labels for object names, so the name has to stay in
// them.
QString nameOf(const QObject* o) {
    return QStringLiteral("%1 \"%2\"")
        .arg(QString::fromLatin1(o->metaObject()->className()), o->objectName());
}

// Every text the window shows or hints, with what shows it.
QList<QPair<QString, QString>> shownTexts(const QWidget& window) {
    QList<QPair<QString, QString>> texts;
    const auto add = [&texts](const QObject* o, const QString& text) {
        // Blank texts are dropped, the others kept untrimmed.
        if (!text.trimmed().isEmpty()) texts.append({nameOf(o), text});
    };
    // findChildren goes through the whole tree, hidden widgets and pages included, but leaves out
    // the window itself; that is why it is put in front. The const_cast only serves the element
    // type of the list, nothing is changed.
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(const_cast<QWidget*>(&window));
    // The casts are independent checks, not alternatives, since a widget may match more than one.
    // Rows of item views are not collected here, so the greeting in the list is checked through
    // greetingLines() instead.
    for (QWidget* w : widgets) {
        add(w, w->windowTitle());
        add(w, w->toolTip());
        add(w, w->statusTip());
        if (auto* b = qobject_cast<QAbstractButton*>(w)) add(b, b->text());
        if (auto* l = qobject_cast<QLabel*>(w)) add(l, l->text());
        if (auto* g = qobject_cast<QGroupBox*>(w)) add(g, g->title());
        if (auto* t = qobject_cast<QPlainTextEdit*>(w)) add(t, t->toPlainText());
        if (auto* c = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i) add(c, c->itemText(i));
        if (auto* bar = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < bar->count(); ++i) add(bar, bar->tabText(i));
        for (const QAction* a : w->actions()) {
            add(a, a->text());
            add(a, a->statusTip());
        }
    }
    return texts;
}

// The letter after a single "&" of a caption; null when there is none.
QChar mnemonicOf(const QString& caption) {
    // In "1. &Scan a disk/folder" the "&" stands at index 3 and the result is S. A doubled "&&" is
    // a literal ampersand: the extra step of i passes over its second half, which would otherwise
    // be taken for a mnemonic mark. The bound i + 1 keeps a trailing "&" from reading past the
    // end.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != u'&') continue;
        if (caption.at(i + 1) == u'&') {
            ++i;
            continue;
        }
        // Upper case makes "&s" and "&S" the same letter, so clashes are found, and it matches
        // Qt's key codes for letters.
        return caption.at(i + 1).toUpper();
    }
    return {};
}

// The captions with a mnemonic that are on show: the page tabs and what the
// page in front holds.
QList<QPair<QString, QChar>> shownMnemonics(const QWidget& window) {
    QList<QPair<QString, QChar>> found;
    const auto take = [&found](const QString& what, const QString& caption) {
        const QChar letter = mnemonicOf(caption);
        if (!letter.isNull()) found.append({what + QStringLiteral(": ") + caption, letter});
    };
    // Tab captions are not widgets of their own, so the bar is asked for them. A hidden tab has no
    // letter to press and is skipped.
    auto* bar = child<QTabWidget>(window, "pages")->tabBar();
    for (int i = 0; i < bar->count(); ++i)
        if (bar->isTabVisible(i)) take(QStringLiteral("tab"), bar->tabText(i));
    for (QWidget* w : window.findChildren<QWidget*>()) {
        // isVisible also needs each ancestor to be shown, which leaves out the page behind. The
        // window itself must therefore be on screen, or only the tabs would be found.
        if (!w->isVisible()) continue;
        if (auto* b = qobject_cast<QAbstractButton*>(w)) take(nameOf(b), b->text());
        if (auto* g = qobject_cast<QGroupBox*>(w)) take(nameOf(g), g->title());
    }
    return found;
}

// Brings the window into the state after a scan, with a single track whose content is just "x".
// isHidden reads the view's own flag, not whether its ancestors are on screen.
void scanOneAlbum(test::WindowFixture& f, MainWindow& w) {
    f.dir().write("music/Album/01 - Song.mp3", "x");
    w.scanGivenFolder(f.dir().path() + "/music");
    QVERIFY(!test::catalogueView(w)->isHidden());
}

// Index 0 is the scan page, 1 the export page. Pending events are handled at once, so that
// visibility, layout and focus are settled before the caller looks at them.
void showPage(MainWindow& w, int index) {
    child<QTabWidget>(w, "pages")->setCurrentIndex(index);
    QApplication::processEvents();
}

}  // namespace

class LanguageTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup();
    void theLanguageIsChosen_data();
    void theLanguageIsChosen();
    void theEnglishWindowShowsNoRussian();
    void theRussianWindowKeepsItsTexts();
    void mnemonicsAreOnePerLetterAndNoProgramKey_data();
    void mnemonicsAreOnePerLetterAndNoProgramKey();
    void altAndTheLetterReachTheControl_data();
    void altAndTheLetterReachTheControl();
    void tabReachesEveryControlWithAFocusMark_data();
    void tabReachesEveryControlWithAFocusMark();
};

// QTest calls this after each test and each data row, failed ones too, so an English row cannot
// leak into the next.
void LanguageTest::cleanup() {
    installLanguage(*qApp, UiLanguage::Russian);
}

// desktop lists the languages of the desktop in order of preference. With "auto" its first entry
// decides alone: de-DE before ru-RU gives English although Russian follows.
void LanguageTest::theLanguageIsChosen_data() {
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QStringList>("desktop");
    QTest::addColumn<UiLanguage>("chosen");
    const QStringList russian{QStringLiteral("ru-RU"), QStringLiteral("ru")};
    const QStringList english{QStringLiteral("en-US")};
    QTest::newRow("auto, Russian desktop") << u"auto"_s << russian << UiLanguage::Russian;
    QTest::newRow("auto, English desktop") << u"auto"_s << english << UiLanguage::English;
    QTest::newRow("auto, German desktop")
        << u"auto"_s << QStringList{u"de-DE"_s} << UiLanguage::English;
    // LANGUAGE puts the user's first choice first: the first counts.
    QTest::newRow("auto, German before Russian")
        << u"auto"_s << QStringList{u"de-DE"_s, u"ru-RU"_s} << UiLanguage::English;
    QTest::newRow("auto, Russian before English")
        << u"auto"_s << QStringList{u"ru"_s, u"en-US"_s} << UiLanguage::Russian;
    // With no preference to go by, "auto" falls to English, as for a language the window does not
    // have.
    QTest::newRow("auto, nothing known") << u"auto"_s << QStringList{} << UiLanguage::English;
    QTest::newRow("ru on an English desktop") << u"ru"_s << english << UiLanguage::Russian;
    QTest::newRow("en on a Russian desktop") << u"en"_s << russian << UiLanguage::English;
    QTest::newRow("missing key") << u""_s << russian << UiLanguage::Russian;
    // "fr" is no language of the window. The outcome here is Russian, on a Russian desktop.
    QTest::newRow("unknown value") << u"fr"_s << russian << UiLanguage::Russian;
}

void LanguageTest::theLanguageIsChosen() {
    QFETCH(QString, setting);
    QFETCH(QStringList, desktop);
    QFETCH(UiLanguage, chosen);
    QCOMPARE(chosenLanguage(setting.toStdString(), desktop), chosen);
}

void LanguageTest::theEnglishWindowShowsNoRussian() {
    // Has to come before the window opens. A false result ends the test here, since each later
    // check would only report texts of the wrong language.
    QVERIFY(installLanguage(*qApp, UiLanguage::English));
    // Installing a language has to switch the messages of the platform layer along with the
    // window.
    QCOMPARE(messageLanguage(), MessageLanguage::English);
    test::WindowFixture f;
    MainWindow& w = f.open();
    w.show();
    // The greeting fills the list before the first scan.
    for (const std::string& line : greetingLines())
        QVERIFY2(!hasCyrillic(QString::fromStdString(line)), line.c_str());
    // Offending texts are gathered over several rounds and reported together, so one run names
    // them all instead of stopping at the first.
    QStringList russian;
    const auto collect = [&russian](const QWidget& window) {
        for (const auto& [what, text] : shownTexts(window))
            if (hasCyrillic(text)) russian << what + QStringLiteral(": ") + text;
    };
    collect(w);
    // After a scan the export page and its commands are there too.
    scanOneAlbum(f, w);
    // The texts are read again, since the scan and the change of page can alter captions that the
    // first round saw.
    showPage(w, 1);
    collect(w);
    // The list's menu says what it offers as it opens.
    auto* menu = child<QMenu>(w, "listMenu");
    // Emits the signal by name, so the slots connected to it prepare the entries without the menu
    // appearing on screen.
    QMetaObject::invokeMethod(menu, "aboutToShow");
    collect(*menu);
    auto* help = child<HelpWindow>(w);
    // The help window changes its content with each of these buttons, so its texts are collected
    // after each click.
    for (auto* button : {"helpTextButton", "historyButton", "aboutButton"}) {
        child<QAbstractButton>(*help, button)->click();
        collect(*help);
    }
    QVERIFY2(russian.isEmpty(), qPrintable(russian.join(u'\n')));
    QVERIFY(f.messages.isEmpty());  // every help text was found in English
    // A window without any text would pass the check for Russian too; an exact caption proves that
    // the English one is there.
    QCOMPARE(child<QTabWidget>(w, "pages")->tabText(0), QStringLiteral("1. &Scan a disk/folder"));
}

// Compares one tab, one button and one label literally, so a change to the Russian source texts or
// their mnemonics is noticed.
void LanguageTest::theRussianWindowKeepsItsTexts() {
    QVERIFY(installLanguage(*qApp, UiLanguage::Russian));
    QCOMPARE(messageLanguage(), MessageLanguage::Russian);
    test::WindowFixture f;
    MainWindow& w = f.open();
    QCOMPARE(child<QTabWidget>(w, "pages")->tabText(0),
             QStringLiteral("1. &Сканирование диска/директории"));
    QCOMPARE(child<QAbstractButton>(w, "openButton")->text(), QStringLiteral("&Открыть"));
    QCOMPARE(child<QLabel>(w, "waitLabel")->text(), QStringLiteral("Пять секунд..."));
}

void LanguageTest::mnemonicsAreOnePerLetterAndNoProgramKey_data() {
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<int>("page");
    QTest::newRow("Russian, scan page") << UiLanguage::Russian << 0;
    QTest::newRow("Russian, export page") << UiLanguage::Russian << 1;
    QTest::newRow("English, scan page") << UiLanguage::English << 0;
    QTest::newRow("English, export page") << UiLanguage::English << 1;
}

// Two visible controls with the same letter would make the shortcut ambiguous, and Qt would then
// activate neither directly. The scan comes first because the export tab has to be visible for its
// letter to count.
void LanguageTest::mnemonicsAreOnePerLetterAndNoProgramKey() {
    QFETCH(UiLanguage, language);
    QFETCH(int, page);
    QVERIFY(installLanguage(*qApp, language));
    test::WindowFixture f;
    MainWindow& w = f.openWithLines({});
    scanOneAlbum(f, w);
    showPage(w, page);
    const auto mnemonics = shownMnemonics(w);
    // The page captions and the page's main command have theirs.
    QStringList owners;
    for (const auto& [what, letter] : mnemonics) owners << what;
    // The labels contain object names, so filtering by the name finds the button. Exactly one hit
    // means that it is visible and has a mnemonic.
    const QString required =
        page == 0 ? QStringLiteral("openButton") : QStringLiteral("exportButton");
    QVERIFY2(owners.filter(required).size() == 1, qPrintable(owners.join(u'\n')));
    // Both tabs carry the prefix "tab: " from shownMnemonics; a hidden export tab would leave only
    // one.
    QCOMPARE(owners.filter(QStringLiteral("tab: ")).size(), 2);
    QMap<QChar, QString> byLetter;
    for (const auto& [what, letter] : mnemonics) {
        QVERIFY2(
            !byLetter.contains(letter),
            qPrintable(QStringLiteral("Alt+%1: %2 and %3").arg(letter, byLetter[letter], what)));
        byLetter[letter] = what;
        // With Alt a letter runs none of the program's own commands.
        QKeyEvent press(QEvent::KeyPress, letter.unicode(), Qt::AltModifier, QString(letter));
        // The rules for some keys depend on whether a text field has the focus, so the window's
        // real state is tried with both values.
        for (const bool textField : {false, true}) {
            KeyState state = w.keyState();
            state.textFieldFocused = textField;
            QVERIFY2(keyCommand(keyOf(press), modifiersOf(press), state) == KeyCommand::None,
                     qPrintable(what));
        }
        // Alt with a digit is kept free of captions. The numbers in the tab captions do not count:
        // in "1. &Scan" the mnemonic is S.
        QVERIFY2(!letter.isDigit(), qPrintable(what));
    }
}

// page is where the key is pressed. reached takes three forms: "chooser" for a scan of the chosen
// folder, "page N" for the tab in front afterwards, otherwise the object name of the control with
// the focus. The tab rows start on the other page, since a switch could not be seen from the same
// one.
void LanguageTest::altAndTheLetterReachTheControl_data() {
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<QChar>("letter");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("reached");
    QTest::newRow("English Open") << UiLanguage::English << QChar(u'O') << 0 << u"chooser"_s;
    // The letters of the Russian rows are Cyrillic; О and С only look like the Latin O and C.
    // Typed in the Latin layout, they would match no Russian caption.
    QTest::newRow("Russian Open") << UiLanguage::Russian << QChar(u'О') << 0 << u"chooser"_s;
    QTest::newRow("English export tab") << UiLanguage::English << QChar(u'E') << 0 << u"page 1"_s;
    QTest::newRow("Russian scan tab") << UiLanguage::Russian << QChar(u'С') << 1 << u"page 0"_s;
    QTest::newRow("English separator")
        << UiLanguage::English << QChar(u'P') << 1 << u"separatorEdit"_s;
    QTest::newRow("Russian artist") << UiLanguage::Russian << QChar(u'И') << 0 << u"artistCheck"_s;
}

// One key event with Alt is sent to the window, then the form of reached picks the check. The
// chooser case polls, because the click and the scan follow later; the others can be read at once.
// For "page 1" the last character gives the index 1.
void LanguageTest::altAndTheLetterReachTheControl() {
    QFETCH(UiLanguage, language);
    QFETCH(QChar, letter);
    QFETCH(int, page);
    QFETCH(QString, reached);
    QVERIFY(installLanguage(*qApp, language));
    test::WindowFixture f;
    MainWindow& w = f.openWithLines({});
    scanOneAlbum(f, w);
    showPage(w, page);
    // A tag source enables the artist box.
    child<QComboBox>(w, "nameSourceCombo")->setCurrentIndex(2);
    // "Open" asks for a folder and scans the one chosen: three tracks there.
    for (const char* track : {"other/1.mp3", "other/2.mp3", "other/3.mp3"})
        f.dir().write(track, "x");
    // Must be set before the key is sent, as the folder is asked for in response to it. The three
    // files set this scan apart from the first one, whose album holds a single track.
    f.chosenFolder = QString::fromStdString(f.dir().path() + "/other");
    // As the keyboard gives it: the letter of the layout (a Cyrillic one too) with Alt.
    QTest::sendKeyEvent(QTest::Click, &w, static_cast<Qt::Key>(letter.unicode()), QString(letter),
                        Qt::AltModifier);
    // A button's letter clicks it the way a press shows: a moment later.
    if (reached == QLatin1String("chooser"))
        QTRY_COMPARE(test::listLines(w).size(), std::size_t{3});
    else if (reached.startsWith(QLatin1String("page ")))
        QCOMPARE(child<QTabWidget>(w, "pages")->currentIndex(), reached.back().digitValue());
    else
        QCOMPARE(QApplication::focusWidget()->objectName(), reached);
}

// controls names what Tab has to reach at least. The order is not compared, and further stops in
// the chain do no harm.
void LanguageTest::tabReachesEveryControlWithAFocusMark_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("controls");
    QTest::newRow("scan page") << 0 << QStringList{u"openButton"_s,      u"pathButton"_s,
                                                   u"nameSourceCombo"_s, u"cutNumberCheck"_s,
                                                   u"cutLimitSpin"_s,    u"artistCheck"_s,
                                                   u"titleCheck"_s,      u"catalogueView"_s,
                                                   u"helpButton"_s,      u"mailButton"_s};
    // Tab reaches one of a group of radio buttons, the arrows the others
    // ("numbering" stands for the group).
    QTest::newRow("export page") << 1
                                 << QStringList{u"folderFontSample"_s, u"albumFontSample"_s,
                                                u"trackFontSample"_s,  u"numbering"_s,
                                                u"separatorEdit"_s,    u"exportButton"_s,
                                                u"albumSwatch"_s,      u"selectedAlbumSwatch"_s,
                                                u"trackSwatch"_s,      u"selectedTrackSwatch"_s,
                                                u"opacitySlider"_s,    u"helpButton"_s,
                                                u"mailButton"_s};
}

// Walks the focus chain once round with Tab, then goes through the expected controls one by one
// and compares pictures of each with and without the focus. Controls that are disabled take no
// focus, which is why the boxes are switched on first.
void LanguageTest::tabReachesEveryControlWithAFocusMark() {
    QFETCH(int, page);
    QFETCH(QStringList, controls);
    test::WindowFixture f;
    MainWindow& w = f.openWithLines({});
    scanOneAlbum(f, w);
    // A tag source enables the artist and title boxes, the cut its limit.
    child<QComboBox>(w, "nameSourceCombo")->setCurrentIndex(2);
    child<QAbstractButton>(w, "cutNumberCheck")->setChecked(true);
    // Tab stops at the checked button of a radio group, so one is checked to give the group a
    // definite stop.
    child<QAbstractButton>(w, "numberPerAlbum")->setChecked(true);
    showPage(w, page);
    auto* bar = child<QTabWidget>(w, "pages")->tabBar();
    bar->setFocus(Qt::TabFocusReason);
    QStringList reached;
    // The walk ends when the focus is back on the tab bar, which is not recorded. The limit of 60
    // steps stops a chain that never returns there.
    for (int step = 0; step < 60; ++step) {
        // The key goes to whichever widget has the focus now, as each step moves it on.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        if (focus == bar) break;
        reached << focus->objectName();
    }
    const QStringList radios{u"numberNone"_s, u"numberAll"_s, u"numberPerAlbum"_s};
    if (controls.contains(u"numbering"_s)) {
        // Matches names that begin with "number", so cutNumberCheck stays out. More than one hit
        // would mean that Tab stops at several buttons of the group.
        const QStringList inChain = reached.filter(QRegularExpression(u"^number"_s));
        QCOMPARE(inChain.size(), 1);
        // The walk left the focus on the tab bar, and the arrow keys work only from inside the
        // group.
        child<QWidget>(w, qPrintable(inChain.front()))->setFocus(Qt::TabFocusReason);
        QStringList byArrows{inChain.front()};
        // With the start, four presses give five names, enough to meet three buttons from any of
        // them as long as Down wraps round at the end.
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            byArrows << QApplication::focusWidget()->objectName();
        }
        for (const QString& radio : radios) QVERIFY2(byArrows.contains(radio), qPrintable(radio));
        controls.removeAll(u"numbering"_s);
        controls << radios;
        reached << radios;
    }
    for (const QString& name : controls) {
        QVERIFY2(reached.contains(name), qPrintable(name + QStringLiteral(" not in ") +
                                                    reached.join(QStringLiteral(", "))));
        // The focus shows: the control looks different with it.
        auto* control = child<QWidget>(w, qPrintable(name));
        // The picture without focus is taken first. Events are handled before each grab, so that
        // changes triggered by the focus are in the picture.
        control->clearFocus();
        QApplication::processEvents();
        const QImage without = control->grab().toImage();
        // The reason matters: a style may draw its focus frame only when the focus came from the
        // keyboard.
        control->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        // Checked before the pictures, so that a control that refused the focus is not reported as
        // one without a mark.
        QVERIFY2(control->hasFocus(), qPrintable(name));
        QVERIFY2(control->grab().toImage() != without, qPrintable(name + u" shows no focus"_s));
    }
}

}  // namespace sorvanto

// Creates the QApplication that qApp refers to in the tests, then runs the slots.
QTEST_MAIN(sorvanto::LanguageTest)
#include "language_test.moc"
