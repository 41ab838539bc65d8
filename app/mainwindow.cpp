// SPDX-License-Identifier: GPL-3.0-or-later
// The main window.
#include "app/mainwindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGroupBox>
#include <QPushButton>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QSlider>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "catalogue/directorylister.h"
#include "catalogue/folderscan.h"
#include "platform/datafiles.h"
#include "help/infopanel.h"
#include "help/helpwindow.h"
#include "app/elidedbutton.h"
#include "app/exportcontroller.h"
#include "export/docxwriter.h"
#include "app/fontsamplebutton.h"
#include "app/greeting.h"
#include "app/hinttracker.h"
#include "app/keypreview.h"
#include "app/listparts.h"
#include "app/settingsbinding.h"
#include "app/version.h"
#include "app/wrappedtabbar.h"
#include "view/cataloguedelegate.h"
#include "view/cataloguemodel.h"
#include "view/colourbox.h"
#include "view/listcolours.h"
#include "view/listextent.h"

namespace sorvanto {

namespace {

// A tab widget with the wrapping tab bar (setTabBar is protected).
class PageControl : public QTabWidget {
public:
    PageControl() { setTabBar(new WrappedTabBar(this)); }
};

constexpr int kMinimumWidth = 440;
constexpr int kMinimumHeight = 409;
// Events run at most this often during a scan: often enough for a smooth
// window, rarely enough to cost the scan next to nothing.
constexpr qint64 kPumpIntervalMs = 15;

void fillMissing(UiServices& services, QWidget* owner) {
    const UiServices real = UiServices::desktop(owner);
    if (!services.message) services.message = real.message;
    if (!services.openUrl) services.openUrl = real.openUrl;
    if (!services.chooseFolder) services.chooseFolder = real.chooseFolder;
    if (!services.chooseFont) services.chooseFont = real.chooseFont;
}

}  // namespace

MainWindow::MainWindow(StartupOptions options, QWidget* parent)
    : QMainWindow(parent), options_(std::move(options)), model_(new CatalogueModel(this)),
      naming_(model_->list()) {
    fillMissing(options_.services, this);
    buildWindow();
    helpWindow = new HelpWindow({options_.services.message, {}}, this);
}

MainWindow::~MainWindow() {
    if (keyPreview_) qApp->removeEventFilter(keyPreview_);
    if (hints_) qApp->removeEventFilter(hints_);
}

void MainWindow::buildWindow() {
    setObjectName(QStringLiteral("mainWindow"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setMinimumSize(kMinimumWidth, kMinimumHeight);

    pages = new PageControl;
    pages->setObjectName(QStringLiteral("pages"));
    pages->setTabPosition(QTabWidget::West);
    scanPage = new ScanPage;
    exportPage = new ExportPage;
    pages->addTab(scanPage, QStringLiteral("1. Сканирование диска/директории"));
    pages->addTab(exportPage, QStringLiteral("2. Экспорт списка в WORD"));
    statusStrip = new StatusStrip;
    statusStrip->setObjectName(QStringLiteral("statusStrip"));
    statusStrip->setStatusTip(QStringLiteral("[1] - \"Сканирование\"  , [2] - \"Экспорт\""));
    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(pages, 1);
    layout->addWidget(statusStrip);
    setCentralWidget(central);
    bannerTimer = new QTimer(this);
    bannerTimer->setObjectName(QStringLiteral("bannerTimer"));
    bannerTimer->setInterval(100);

    setupList();
    registerFont();
    const QString title = QStringLiteral("Sorvanto ") + QString::fromStdString(versionText());
    QApplication::setApplicationDisplayName(title);
    setWindowTitle(title);
    pages->setCurrentIndex(0);
    loadSettings();
    scanPage->colourTagChecks();
    statusStrip->adoptButton(exportPage->mailButton);
    statusStrip->adoptButton(exportPage->helpButton);
    pages->setTabVisible(1, false);
    setupExport();
    for (FontSampleButton* b : {exportPage->folderFontSample, exportPage->albumFontSample, exportPage->trackFontSample})
        export_->updateFontHint(b);
    scanPage->catalogueView->setAcceptDrops(true);
    applyOpacity();
    scanPage->cutNumberToggled();
    listParts_ = new ListParts(*this, naming_);

    connect(scanPage->openButton, &QToolButton::clicked, this, &MainWindow::openFolder);
    connect(scanPage->pathButton, &QToolButton::clicked, this, &MainWindow::rescan);
    connect(exportPage->opacitySlider, &QSlider::valueChanged, this, &MainWindow::applyOpacity);
    keyPreview_ = new KeyPreview(this, [this](Key k, Modifiers m) { handleKey(k, m); }, this);
    qApp->installEventFilter(keyPreview_);
    hints_ = new HintTracker(
        this, [this](const QString& hint) { statusStrip->setPanelText(0, hint); },
        [this] { return scanRunning(); }, this);
    qApp->installEventFilter(hints_);
    ExportPage* p = exportPage;
    info_ = new InfoPanel({this, pages, bannerTimer, p->exportButton, p->infoBox, p->bannerLabel, p->mailButton, p->noteBox,
                           p->siteLink, p->noteText},
                          options_.services.openUrl, this);
    connect(p->helpButton, &QToolButton::clicked, this, &MainWindow::showHelp);
    connect(this, &MainWindow::keyCommandRequested, this, [this](KeyCommand c) {
        if (c == KeyCommand::Help) showHelp();
    });
}

void MainWindow::setupList() {
    QListView* list = scanPage->catalogueView;
    list->setModel(model_);
    ExportPage* page = exportPage;
    delegate_ = new CatalogueDelegate({page->albumSwatch, page->selectedAlbumSwatch, page->trackSwatch, page->selectedTrackSwatch}, this);
    list->setItemDelegate(delegate_);
    colours_ = new ListColours(page->swatches(), page->colourPicker, page->listColoursBox, page, this);
    const std::vector<std::string> greeting = greetingLines();
    model_->setLines(greeting);
}

void MainWindow::setupExport() {
    const QString folder = options_.documentFolder.isEmpty() ? QCoreApplication::applicationDirPath()
                                                             : options_.documentFolder;
    const QString templatePath = options_.templatePath.isEmpty()
                                     ? QString::fromStdString(findDataFile("title.docx"))
                                     : options_.templatePath;
    writerKind_ = chooseWriter(writerSetting_);
    WordBackend backend = options_.backend ? *options_.backend : writerBackend(writerKind_);
    if (options_.backend) writerKind_ = WriterKind::Docx;
    export_ = new ExportController(*this, std::move(backend), templatePath,
                                   folder + u'/' + QString::fromStdString(savedDocumentName(writerKind_)));
    connect(export_, &ExportController::runEnded, this, [this] {
        if (closeAfterExport_) QTimer::singleShot(0, this, &QWidget::close);
    });
}

void MainWindow::registerFont() {
    // Registered for this program only; other programs do not see it.
    if (options_.fontPath.isEmpty() || !QFile::exists(options_.fontPath)) return;
    fontAdded_ = true;
    fontId_ = QFontDatabase::addApplicationFont(options_.fontPath);
}

void MainWindow::unregisterFont() {
    if (!fontAdded_) return;
    if (fontId_ >= 0) QFontDatabase::removeApplicationFont(fontId_);
    fontId_ = -1;
}

void MainWindow::loadSettings() {
    const IniFile ini = IniFile::load(QFile::encodeName(options_.settingsPath).toStdString());
    SettingsBinding(*this).load(ini);
}

void MainWindow::saveSettings() {
    const std::string path = QFile::encodeName(options_.settingsPath).toStdString();
    IniFile ini = IniFile::load(path);
    SettingsBinding(*this).save(ini);
    std::string error;
    if (!ini.save(path, error)) options_.services.message(QString::fromStdString(error));
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // A scan runs inside this window's event handling; it ends first, then
    // the window closes.
    // An export pauses inside this window's event handling too: closing stops
    // it with what was typed saved, then the window closes.
    if (export_->running()) {
        closeAfterExport_ = true;
        export_->closeDocument();
        event->ignore();
        return;
    }
    if (scanRunning()) {
        closeAfterScan_ = true;
        if (activeScan_) activeScan_->stop();
        event->ignore();
        return;
    }
    finishClose();
    event->accept();
}

void MainWindow::finishClose() {
    scanPage->catalogueView->setAcceptDrops(false);
    unregisterFont();
    saveSettings();
}

bool MainWindow::scanRunning() const { return scanPage->catalogueView->isHidden(); }

KeyState MainWindow::keyState() const {
    KeyState s;
    s.page = pages->currentIndex();
    s.editorOpen = !scanPage->lineEditor->isHidden();
    s.colourListOpen = exportPage->colourPicker->isListOpen();
    s.exitVisible = !exportPage->closeDocumentButton->isHidden();
    s.exportTabVisible = pages->isTabVisible(1);
    return s;
}

void MainWindow::handleKey(Key key, Modifiers modifiers) {
    const KeyCommand command = keyCommand(key, modifiers, keyState());
    switch (command) {
    case KeyCommand::None: return;
    case KeyCommand::CloseColourList: exportPage->colourPicker->hidePopup(); return;
    case KeyCommand::Open: openFolder(); return;
    case KeyCommand::Rescan: rescan(); return;
    case KeyCommand::ShowScanPage: pages->setCurrentIndex(0); return;
    case KeyCommand::ShowExportPage: pages->setCurrentIndex(1); return;
    case KeyCommand::Export: export_->exportCatalogue(); return;
    case KeyCommand::CloseWord: export_->closeDocument(); return;
    default: Q_EMIT keyCommandRequested(command); return;
    }
}

void MainWindow::openFolder() {
    if (scanRunning()) return;
    const QString chosen =
        options_.services.chooseFolder(QStringLiteral("Укажите путь к CD."), scanPage->pathButton->text());
    if (chosen.isEmpty()) return;
    scanPage->catalogueView->hide();
    scanPage->pathButton->setText(chosen);
    model_->clear();
    scan(scanPage->pathButton->text());
}

void MainWindow::rescan() {
    if (scanRunning()) return;
    scanPage->catalogueView->hide();
    model_->clear();
    scan(scanPage->pathButton->text());
}

void MainWindow::scan(const QString& path) {
    scanPage->rereadButton->hide();
    statusStrip->setPanelText(0, QStringLiteral("Тишина!!!  идет сканирование"));
    QCoreApplication::processEvents();
    exportPage->exportButton->show();
    pages->setTabVisible(1, true);

    PosixDirectoryLister lister;
    QElapsedTimer sincePump;
    sincePump.start();
    FolderScan walk(
        lister, model_->list(),
        [this](const std::string& file) {
            naming_.options = scanPage->namingOptions();
            naming_.writeTrackLine(file);
        },
        [&] {
            if (sincePump.elapsed() < kPumpIntervalMs) return;
            model_->publishAppended();
            QCoreApplication::processEvents();
            sincePump.restart();
        });
    activeScan_ = &walk;
    if (!closeAfterScan_) walk.scan(QFile::encodeName(path).toStdString());
    activeScan_ = nullptr;

    model_->publishAppended();
    scanPage->catalogueView->show();
    statusStrip->setPanelText(0, QStringLiteral("Готово."));
    delegate_->setExtent(horizontalExtent(model_->list(), scanPage->catalogueView->font()));
    scanPage->catalogueView->doItemsLayout();
    if (closeAfterScan_) QTimer::singleShot(0, this, &QWidget::close);
}

void MainWindow::applyOpacity() {
    const int p = exportPage->opacitySlider->value();
    setWindowOpacity(p / 255.0);
    statusStrip->setPanelText(1, p == 255 ? QString() : QString::number(p));
}

void MainWindow::showHelp() { helpWindow->showOver(this, bannerTimer); }

}  // namespace sorvanto
