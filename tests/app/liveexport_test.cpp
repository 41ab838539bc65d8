// SPDX-License-Identifier: GPL-3.0-or-later
// The window's export into a real LibreOffice Writer (without its window):
// the progress bar while the catalogue is typed, and where "Закрыть Word"
// saved the document.
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "libreoffice/libreofficebackend.h"
#include "view/cataloguemodel.h"
#include "windowfixture.h"

namespace sorvanto {

using test::child;

class LiveExportTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theBarFollowsWriterAndClosingItSaysWhereTheDocumentIs();
};

void LiveExportTest::theBarFollowsWriterAndClosingItSaysWhereTheDocumentIs() {
    if (!libreOfficeInstalled()) QSKIP("LibreOffice Writer is not installed");
    test::WindowFixture f;
    LibreOfficeOptions office;
    office.headless = true;
    office.profileDir = f.dir().path() + "/profile";
    f.backend = libreOfficeBackend(office);
    for (const char* file : {"cd/Rock/Album A/01 - One.mp3", "cd/Rock/Album A/02 - Two.mp3",
                             "cd/Rock/Album B/01 - Three.mp3"})
        f.dir().write(file, "x");
    f.writeSettings("[sys]\npath=" + f.dir().path() + "/cd\n");
    MainWindow& w = f.open();
    w.show();
    w.rescan();
    child<QTabWidget>(w, "pages")->setCurrentIndex(1);
    const int lines = static_cast<int>(w.catalogue()->list().count());

    auto* closeWord = child<QToolButton>(w, "closeDocumentButton");
    // However the test ends, the office it started does not stay behind.
    const auto endOffice = qScopeGuard([closeWord] {
        if (!closeWord->isHidden()) closeWord->click();
    });
    auto* progress = child<QProgressBar>(w, "exportProgress");
    QSignalSpy moves(progress, &QProgressBar::valueChanged);
    QTest::keyClick(child<QLineEdit>(w, "separatorEdit"), Qt::Key_Return);
    QVERIFY2(f.messages.isEmpty(), qPrintable(f.messages.join(u'|')));
    QList<int> seen;
    for (const QList<QVariant>& move : moves) seen << move.at(0).toInt();
    QList<int> everyLine;
    for (int i = 0; i <= lines; ++i) everyLine << i;
    QCOMPARE(seen, everyLine);
    QCOMPARE(progress->maximum(), lines);

    // Writer stays open with the catalogue until the user closes it.
    QVERIFY(!closeWord->isHidden());
    const QString saved = QString::fromStdString(f.dir().path() + "/temp.docx");
    QVERIFY(!QFileInfo::exists(saved));
    closeWord->click();
    QVERIFY(closeWord->isHidden());
    QVERIFY(QFileInfo(saved).size() > 0);
    QCOMPARE(child<QLabel>(w, "hintPanel")->text(), QStringLiteral("Документ сохранён: ") + saved);
    QVERIFY(f.messages.isEmpty());
}

}  // namespace sorvanto

QTEST_MAIN(sorvanto::LiveExportTest)
#include "liveexport_test.moc"
