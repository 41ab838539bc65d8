// SPDX-License-Identifier: GPL-3.0-or-later
// Runs under a Russian locale (see CMakeLists.txt).
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/uilanguage.h"
#include "view/colourbox.h"
#include "view/uiservices.h"

namespace sorvanto {

enum class StandardDialog { FolderChooser, FontChooser, ColourMixer };

}  // namespace sorvanto

Q_DECLARE_METATYPE(sorvanto::StandardDialog)

namespace sorvanto {

namespace {

// The caption of the Cancel button of the first modal dialog that opens
// while run() runs; the dialog is cancelled.
QString cancelCaptionOf(const std::function<void()>& run) {
    QString caption;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        for (QDialogButtonBox* box : dialog->findChildren<QDialogButtonBox*>()) {
            QPushButton* cancel = box->button(QDialogButtonBox::Cancel);
            if (cancel && cancel->isVisible()) caption = cancel->text();
        }
        poll.stop();
        dialog->reject();
    });
    poll.start(20);
    run();
    return caption;
}

}  // namespace

class QtTranslationsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void standardDialogsSpeakTheWindowsLanguage_data();
    void standardDialogsSpeakTheWindowsLanguage();
};

void QtTranslationsTest::initTestCase() {
    QCOMPARE(QLocale::system().language(), QLocale::Russian);
}

void QtTranslationsTest::cleanupTestCase() {
    installLanguage(*qApp, UiLanguage::Russian);
}

void QtTranslationsTest::standardDialogsSpeakTheWindowsLanguage_data() {
    QTest::addColumn<StandardDialog>("dialog");
    QTest::addColumn<QString>("languageSetting");
    QTest::addColumn<QString>("cancel");
    const QList<QPair<const char*, StandardDialog>> dialogs = {
        {"folder chooser", StandardDialog::FolderChooser},
        {"font chooser", StandardDialog::FontChooser},
        {"colour mixer", StandardDialog::ColourMixer}};
    for (const auto& [name, dialog] : dialogs) {
        // The desktop's Russian, and English chosen by the setting against it.
        QTest::addRow("%s, auto", name)
            << dialog << QStringLiteral("auto") << QStringLiteral("Отмена");
        QTest::addRow("%s, en", name) << dialog << QStringLiteral("en") << QStringLiteral("Cancel");
    }
}

// Each dialog is opened the way the program opens it, in the language chosen
// as the program chooses it at start.
void QtTranslationsTest::standardDialogsSpeakTheWindowsLanguage() {
    QFETCH(StandardDialog, dialog);
    QFETCH(QString, languageSetting);
    QFETCH(QString, cancel);
    QVERIFY(installLanguage(
        *qApp, chosenLanguage(languageSetting.toStdString(), QLocale::system().uiLanguages())));
    QWidget owner;
    const UiServices services = UiServices::desktop(&owner);
    ColourBox colours(&owner);
    const QString caption = cancelCaptionOf([&] {
        switch (dialog) {
            case StandardDialog::FolderChooser:
                services.chooseFolder(QStringLiteral("Укажите путь к CD."),
                                      QDir::tempPath().toStdString());
                return;
            case StandardDialog::FontChooser:
                services.chooseFont(QFont(), 0);
                return;
            case StandardDialog::ColourMixer:
                // The custom entry, first in the list, mixes a colour of its own.
                Q_EMIT colours.activated(0);
                return;
        }
    });
    QCOMPARE(caption, cancel);
}

}  // namespace sorvanto

QTEST_MAIN(sorvanto::QtTranslationsTest)
#include "qttranslations_test.moc"
