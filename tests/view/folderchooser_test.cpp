// SPDX-License-Identifier: GPL-3.0-or-later
// The folder chooser over a real tree with names in UTF-8 and Windows-1251.
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include "tempdir.h"
#include "view/folderchooser.h"

namespace sorvanto {

namespace {

// "Альбом" and "Диск" in Windows-1251, and a name Qt reads as "Альбом" too:
// one in UTF-8.
const std::string kAlbum1251 = "\xC0\xEB\xFC\xE1\xEE\xEC";
const std::string kDisc1251 = "\xC4\xE8\xF1\xEA";

QStringList shownChildren(const QTreeView& tree, const QModelIndex& parent) {
    QStringList names;
    for (int row = 0; row < tree.model()->rowCount(parent); ++row)
        names << tree.model()->index(row, 0, parent).data().toString();
    return names;
}

// Replaces the text as typed, character by character (keyClicks takes ASCII only).
void typeInto(QLineEdit* edit, const QString& text) {
    edit->selectAll();
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

QPushButton* okButton(const FolderChooser& chooser) {
    return chooser.findChild<QDialogButtonBox*>(QStringLiteral("folderButtons"))
        ->button(QDialogButtonBox::Ok);
}

}  // namespace

class FolderChooserTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void bytesOfTypedText_data();
    void bytesOfTypedText();
    void opensOnTheNearestFolderWithItsSubFolders();
    void typedTextThatNamesNoFolderCannotBeChosen();
    void cancelChoosesNothing();
};

void FolderChooserTest::bytesOfTypedText_data() {
    QTest::addColumn<QString>("typed");      // "@" stands for the temporary folder
    QTest::addColumn<QByteArray>("folder");  // relative to the temporary folder
    QTest::newRow("UTF-8") << QStringLiteral("@/Альбом") << QByteArray("Альбом");
    QTest::newRow("Windows-1251 read as the list reads it")
        << QStringLiteral("@/Диск") << QByteArray::fromStdString(kDisc1251);
    QTest::newRow("Windows-1251 read as Qt reads it")
        << QStringLiteral("@/\uFFFD\uFFFD\uFFFD\uFFFD") << QByteArray::fromStdString(kDisc1251);
    QTest::newRow("below a Windows-1251 folder")
        << QStringLiteral("@/Диск/Vol.2/") << QByteArray::fromStdString(kDisc1251 + "/Vol.2");
    QTest::newRow("dots and doubled slashes")
        << QStringLiteral("@//Диск/./Vol.2/../..//Альбом") << QByteArray("Альбом");
    QTest::newRow("relative to the folder shown")
        << QStringLiteral("Vol.2") << QByteArray::fromStdString(kDisc1251 + "/Vol.2");
    // Nothing there: taken as typed, in UTF-8.
    QTest::newRow("missing") << QStringLiteral("@/Диск/Новая")
                             << QByteArray::fromStdString(kDisc1251 + "/Новая");
}

// The folder a typed path names, found among the real entries.
void FolderChooserTest::bytesOfTypedText() {
    QFETCH(QString, typed);
    QFETCH(QByteArray, folder);
    const test::TempDir dir;
    dir.mkdir("Альбом");
    dir.mkdir(kAlbum1251);  // reads as "Альбом" in the list, but the UTF-8 one is exact
    dir.mkdir(kDisc1251 + "/Vol.2");
    const QString root = QString::fromStdString(dir.path());
    const std::string base = dir.path() + "/" + kDisc1251;
    QCOMPARE(QByteArray::fromStdString(folderBytesOf(typed.replace(QLatin1Char('@'), root), base)),
             QByteArray::fromStdString(dir.path() + "/") + folder);
}

void FolderChooserTest::opensOnTheNearestFolderWithItsSubFolders() {
    const test::TempDir dir;
    dir.mkdir(kDisc1251 + "/.hidden/inner");
    dir.mkdir(kDisc1251 + "/Vol.2");
    dir.write(kDisc1251 + "/song.mp3", "x");
    {
        // The start is gone: the dialog opens on its nearest existing folder.
        FolderChooser chooser(QStringLiteral("t"), dir.path() + "/" + kDisc1251 + "/gone/deeper");
        auto* tree = chooser.findChild<QTreeView*>(QStringLiteral("folderTree"));
        QCOMPARE(tree->currentIndex().data().toString(), QStringLiteral("Диск"));
        QCOMPARE(chooser.folder(), dir.path() + "/" + kDisc1251);
        QCOMPARE(chooser.findChild<QLineEdit*>(QStringLiteral("folderPathEdit"))->text(),
                 QString::fromStdString(dir.path()) + QStringLiteral("/Диск"));
        // Folders only, hidden ones out of the way.
        QCOMPARE(shownChildren(*tree, tree->currentIndex()), QStringList{QStringLiteral("Vol.2")});
        QVERIFY(okButton(chooser)->isEnabled());
    }
    {
        // A hidden folder the dialog opens in is shown.
        FolderChooser chooser(QStringLiteral("t"), dir.path() + "/" + kDisc1251 + "/.hidden");
        auto* tree = chooser.findChild<QTreeView*>(QStringLiteral("folderTree"));
        QCOMPARE(shownChildren(*tree, tree->currentIndex().parent()),
                 (QStringList{QStringLiteral(".hidden"), QStringLiteral("Vol.2")}));
        QCOMPARE(shownChildren(*tree, tree->currentIndex()), QStringList{QStringLiteral("inner")});
    }
}

void FolderChooserTest::typedTextThatNamesNoFolderCannotBeChosen() {
    const test::TempDir dir;
    dir.mkdir(kDisc1251);
    dir.write("file.mp3", "x");
    FolderChooser chooser(QStringLiteral("t"), dir.path());
    auto* edit = chooser.findChild<QLineEdit*>(QStringLiteral("folderPathEdit"));
    const QString root = QString::fromStdString(dir.path());
    for (const QString& typed :
         {root + QStringLiteral("/file.mp3"), root + QStringLiteral("/Нет")}) {
        typeInto(edit, typed);
        QVERIFY2(!okButton(chooser)->isEnabled(), qPrintable(typed));
        QCOMPARE(chooser.folder(), std::string());
    }
    typeInto(edit, root + QStringLiteral("/Диск"));
    QVERIFY(okButton(chooser)->isEnabled());
    QCOMPARE(chooser.folder(), dir.path() + "/" + kDisc1251);
}

void FolderChooserTest::cancelChoosesNothing() {
    const test::TempDir dir;
    QTimer::singleShot(0, [] {
        auto* chooser = qobject_cast<FolderChooser*>(QApplication::activeModalWidget());
        if (chooser) chooser->reject();
    });
    QCOMPARE(FolderChooser::choose(nullptr, QStringLiteral("t"), dir.path()), std::string());
}

}  // namespace sorvanto

QTEST_MAIN(sorvanto::FolderChooserTest)
#include "folderchooser_test.moc"
