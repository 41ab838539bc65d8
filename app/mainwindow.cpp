// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: builds the parts and wires them together.
#include "app/mainwindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QFontDatabase>
#include <QMoveEvent>
#include <QScreen>
#include <QShowEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "app/exportcontroller.h"
#include "app/exportpage.h"
#include "app/folderdrop.h"
#include "app/greeting.h"
#include "app/hinttracker.h"
#include "app/keypreview.h"
#include "app/scanpage.h"
#include "app/settingsbinding.h"
#include "app/statusstrip.h"
#include "app/version.h"
#include "app/windowplacement.h"
#include "app/wrappedtabbar.h"
#include "catalogue/directorylister.h"
#include "catalogue/folderscan.h"
#include "desktop/desktop.h"
#include "export/docxwriter.h"
#include "help/helpwindow.h"
#include "help/infopanel.h"
#include "platform/datafiles.h"
#include "view/cataloguemodel.h"
#include "view/linetext.h"

namespace sorvanto {

namespace {

// A tab widget with the wrapping tab bar (setTabBar is protected).
class PageControl : public QTabWidget {
public:
    // The wrapping bar goes in before any page is added, since QTabWidget does not carry existing
    // tabs over to a new bar.
    PageControl() { setTabBar(new WrappedTabBar(this)); }
};

// The floor of the window's size; fitMinimumSize() raises it where the layout needs more and never
// goes below it.
constexpr int kMinimumWidth = 440;
constexpr int kMinimumHeight = 409;
// These indexes follow the order of the addTab() calls in buildPages(); change both together.
constexpr int kScanPageIndex = 0;
constexpr int kExportPageIndex = 1;
// Events run at most this often during a scan: often enough for a smooth
// window, rarely enough to cost the scan next to nothing.
constexpr qint64 kPumpIntervalMs = 15;

// Only the empty services are filled, so one the caller supplied in StartupOptions wins over the
// desktop's own.
void fillMissing(UiServices& services, QWidget* owner) {
    const UiServices real = UiServices::desktop(owner);
    if (!services.message) services.message = real.message;
    if (!services.openUrl) services.openUrl = real.openUrl;
    if (!services.chooseFolder) services.chooseFolder = real.chooseFolder;
    if (!services.chooseFont) services.chooseFont = real.chooseFont;
}

}  // namespace

QIcon programIcon() {
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/org.example.sorvanto-%1.png").arg(size),
                     QSize(size, size));
    return icon;
}

// naming_ works on the model's own list, so model_ has to be initialised before it; the order of
// the members in the class decides that, not this list.
MainWindow::MainWindow(StartupOptions options, QWidget* parent)
    : QMainWindow(parent),
      options_(std::move(options)),
      model_(new CatalogueModel(this)),
      naming_(model_->list()) {
    // Has to run before buildPages(), which hands the services on to both pages.
    fillMissing(options_.services, this);
    setObjectName(QStringLiteral("mainWindow"));
    // With CustomizeWindowHint only the parts named here are asked for: a title and a close
    // button, none to minimise or maximise.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::CustomizeWindowHint);
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    setWindowIcon(programIcon());
    buildPages();
    fitMinimumSize();
    // The greeting goes in before loadSettings(), which may empty the list again through the
    // callback it passes as dropGreeting.
    model_->setLines(greetingLines());
    registerFont();
    const QString title = QStringLiteral("Sorvanto ") + QString::fromStdString(versionText());
    QApplication::setApplicationDisplayName(title);
    // Set before loadSettings(), which passes windowTitle() on as part of the settings' context.
    setWindowTitle(title);
    pages_->setCurrentIndex(kScanPageIndex);
    // Also fills writerSetting_ and readsInFlight_; setupExport() below picks the writer from the
    // first, so it cannot move above this call.
    loadSettings();
    scanPage_->colourTagChecks();
    // There is nothing to export yet; scan() shows the tab once a folder has opened.
    setExportTabShown(false);
    setupExport();
    exportPage_->refreshFontHints();
    scanPage_->setDropsAccepted(true);
    // opacityChanged is connected only in setupKeysAndHints(), so the value just loaded is applied
    // by hand.
    applyOpacity(exportPage_->opacity());
    setupKeysAndHints();
    helpWindow_ = new HelpWindow({options_.services.message, {}}, this);
}

MainWindow::~MainWindow() {
    // Both filters call back into this window and its pages, so they leave the application before
    // the child widgets are destroyed.
    if (keyPreview_) qApp->removeEventFilter(keyPreview_);
    if (hints_) qApp->removeEventFilter(hints_);
}

void MainWindow::buildPages() {
    pages_ = new PageControl;
    pages_->setObjectName(QStringLiteral("pages"));
    pages_->setTabPosition(QTabWidget::West);
    // The list's colours are picked on the export page.
    scanPage_ = new ScanPage({model_, &naming_, options_.services,
                              [this](ColourSlot slot) { return exportPage_->listQColor(slot); }});
    // The colour callback given to ScanPage above reads exportPage_, which is set only here: it
    // must not be called while ScanPage is being constructed.
    exportPage_ = new ExportPage(options_.services);
    pages_->addTab(scanPage_, tr("1. &Сканирование диска/директории"));
    pages_->addTab(exportPage_, tr("2. &Экспорт списка в WORD"));
    statusStrip_ = new StatusStrip;
    statusStrip_->setObjectName(QStringLiteral("statusStrip"));
    statusStrip_->setStatusTip(tr("[1] - \"Сканирование\"  , [2] - \"Экспорт\""));
    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(pages_, 1);
    layout->addWidget(statusStrip_);
    setCentralWidget(central);
    // One timer shared by the export controller, the info panel and the help window; it is created
    // here but not started.
    bannerTimer_ = new QTimer(this);
    bannerTimer_->setObjectName(QStringLiteral("bannerTimer"));
    bannerTimer_->setInterval(100);

    connect(scanPage_, &ScanPage::openRequested, this, &MainWindow::openFolder);
    connect(scanPage_, &ScanPage::rescanRequested, this, &MainWindow::rescan);
    connect(scanPage_, &ScanPage::folderDropped, this, [this](const QByteArray& path) {
        // rescan() takes its folder from the scan page, so the path has to be stored first.
        scanPage_->setScanPath(path.toStdString());
        rescan();
    });
    connect(statusStrip_, &StatusStrip::helpClicked, this, &MainWindow::showHelp);
}

void MainWindow::setExportTabShown(bool shown) {
    pages_->setTabVisible(kExportPageIndex, shown);
    // A hidden tab the bar still counts as enabled is one Ctrl+Tab or the
    // mouse wheel steps onto; a disabled one they pass by.
    pages_->tabBar()->setTabEnabled(kExportPageIndex, shown);
}

void MainWindow::setupExport() {
    const QString folder = options_.documentFolder.isEmpty()
                               ? QCoreApplication::applicationDirPath()
                               : options_.documentFolder;
    const QString templatePath = options_.templatePath.isEmpty()
                                     ? QString::fromStdString(findDataFile("title.docx"))
                                     : options_.templatePath;
    writerKind_ = chooseWriter(writerSetting_);
    WordBackend backend = options_.backend ? *options_.backend : writerBackend(writerKind_);
    // A backend supplied in the options overrides the writer setting. The kind is then fixed to
    // Docx, because the name of the saved document below is derived from it.
    if (options_.backend) writerKind_ = WriterKind::Docx;
    if (!options_.openDocument) options_.openDocument = openDocumentInDesktop;
    export_ = new ExportController(
        {exportPage_, bannerTimer_, &model_->list(), options_.services, options_.openDocument,
         [this](const QString& text) { statusStrip_->setHint(text); }, std::move(backend),
         templatePath, folder + u'/' + QString::fromStdString(savedDocumentName(writerKind_))},
        this);
    connect(export_, &ExportController::runEnded, this, [this] {
        // The close is put off to the event loop, so that the controller returns from emitting
        // runEnded before closeEvent() asks it again whether it is running.
        if (pendingClose_ == PendingClose::AfterExport)
            QTimer::singleShot(0, this, &QWidget::close);
    });
}

void MainWindow::setupKeysAndHints() {
    connect(exportPage_, &ExportPage::opacityChanged, this, &MainWindow::applyOpacity);
    keyPreview_ = new KeyPreview(
        this, [this](Key k, Modifiers m) { handleKey(k, m); }, this);
    // Installed on the application, because a filter on the window alone would not see presses
    // sent to its child controls. KeyPreview never swallows a press, so the focused control still
    // receives it.
    qApp->installEventFilter(keyPreview_);
    hints_ = new HintTracker(
        this, [this](const QString& hint) { statusStrip_->setHint(hint); },
        [this] { return scanRunning(); }, this);
    qApp->installEventFilter(hints_);
    InfoPanel* info =
        exportPage_->attachInfoPanel(this, pages_, bannerTimer_, options_.services.openUrl);
    connect(statusStrip_, &StatusStrip::mailClicked, info, &InfoPanel::sendMail);
}

void MainWindow::registerFont() {
    // Registered for this program only; other programs do not see it.
    if (options_.fontPath.isEmpty() || !QFile::exists(options_.fontPath)) return;
    // Set even if Qt then rejects the font and returns -1, which is why unregisterFont() checks
    // the id as well.
    fontAdded_ = true;
    fontId_ = QFontDatabase::addApplicationFont(options_.fontPath);
}

void MainWindow::unregisterFont() {
    if (!fontAdded_) return;
    if (fontId_ >= 0) QFontDatabase::removeApplicationFont(fontId_);
    // Forgetting the id keeps a second close of the window from removing the same font twice.
    fontId_ = -1;
}

void MainWindow::loadSettings() {
    std::string refusal;
    const IniFile file =
        IniFile::load(QFile::encodeName(options_.settingsPath).toStdString(), &refusal);
    // The binding lives for this one statement, but writes through the pointers into members of
    // the window, so the values stay after it is gone.
    SettingsBinding({this, scanPage_, exportPage_, [this] { model_->clear(); }, &writerSetting_,
                     &readsInFlight_},
                    {windowTitle().toStdString(), musicFolder()})
        .load(file);
    // The stored place may lie on a screen that is no longer there.
    placeOnScreen();
    // A file that was not read is not ours to replace: the user may have put
    // something else there by mistake.
    settingsRefused_ = !refusal.empty();
    if (settingsRefused_) options_.services.message(displayText(refusal));
}

void MainWindow::saveSettings() {
    if (settingsRefused_) return;
    const std::string path = QFile::encodeName(options_.settingsPath).toStdString();
    std::string refusal;
    // The file is read again and the controls' values are put on top of what it holds now. This
    // also catches a file that became unreadable as settings while the program ran: it is left
    // alone.
    IniFile file = IniFile::load(path, &refusal);
    if (!refusal.empty()) {
        options_.services.message(displayText(refusal));
        return;
    }
    SettingsBinding({this, scanPage_, exportPage_, [this] { model_->clear(); }, &writerSetting_,
                     &readsInFlight_},
                    {windowTitle().toStdString(), musicFolder()})
        .save(file);
    std::string error;
    if (!file.save(path, error)) options_.services.message(QString::fromStdString(error));
}

void MainWindow::fitMinimumSize() {
    // A font or style change can arrive before buildPages() has set the central widget; there is
    // no layout to measure then.
    if (!centralWidget()) return;
    // expandedTo() takes the larger value for width and height separately: a hint of 460 x 400
    // gives 460 x 409.
    setMinimumSize(QSize(kMinimumWidth, kMinimumHeight).expandedTo(minimumSizeHint()));
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // A larger font can raise the minimum size and so push the window past the screen's edge.
    // Before the first show placing is left to showEvent().
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        fitMinimumSize();
        if (shownBefore_) placeOnScreen();
    }
}

void MainWindow::placeOnScreen() {
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens()) areas << screen->availableGeometry();
    // Before the window is shown its frame is not known; afterwards the
    // frame counts, title bar included.
    const QRect frame = frameGeometry();
    // fittedFrame() reckons in whole frames while resize() sets the inside only, so the border is
    // added to the minimum and taken off the result. A 440 x 409 window in a 442 x 437 frame has a
    // border of 2 x 28, and a fitted frame of 442 x 437 resizes it to 440 x 409 again. Before the
    // first show the border is zero.
    const QSize border = frame.size() - size();
    const QRect fitted = fittedFrame(frame, areas, minimumSize() + border);
    if (fitted == frame) return;
    move(fitted.topLeft());
    resize(fitted.size() - border);
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Spontaneous shows come from the window system, as when a minimised window is restored; the
    // user's own placing is then kept.
    if (event->spontaneous() || shownBefore_) return;
    shownBefore_ = true;
    // Polished for the screen, the controls know their sizes now.
    fitMinimumSize();
    placeOnScreen();
    awaitingFrame_ = true;
}

void MainWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    // A window manager frames the window only after it is shown, and says so
    // with a move; with its title bar the window may reach past the screen.
    if (!awaitingFrame_ || frameGeometry().size() == size()) return;
    // Cleared before placing, because the move made by placeOnScreen() comes back to this handler.
    awaitingFrame_ = false;
    placeOnScreen();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // A scan runs inside this window's event handling; it ends first, then
    // the window closes.
    // An export pauses inside this window's event handling too: closing stops
    // it with what was typed saved, then the window closes.
    if (export_->running()) {
        // The runEnded handler in setupExport() reads this and closes the window again; that
        // second close gets past this branch.
        pendingClose_ = PendingClose::AfterExport;
        export_->closeDocument();
        event->ignore();
        return;
    }
    if (scanRunning()) {
        pendingClose_ = PendingClose::AfterScan;
        // activeScan_ is null while a scan is starting up; scan() then finds pendingClose_ set and
        // skips the walk.
        if (activeScan_) activeScan_->stop();
        event->ignore();
        return;
    }
    finishClose();
    event->accept();
}

void MainWindow::finishClose() {
    scanPage_->setDropsAccepted(false);
    unregisterFont();
    // Reads the values from the controls, so it has to run while the pages still exist.
    saveSettings();
}

bool MainWindow::scanRunning() const {
    return scanPage_->scanRunning();
}

KeyState MainWindow::keyState() const {
    KeyState s;
    s.page = pages_->currentIndex() == kExportPageIndex ? Page::Export : Page::Scan;
    s.editorOpen = scanPage_->editorOpen();
    s.colourListOpen = exportPage_->colourListOpen();
    s.closeVisible = exportPage_->closeVisible();
    s.exportTabVisible = pages_->isTabVisible(kExportPageIndex);
    // takesText() accepts null, which focusWidget() returns when no control of the program has the
    // focus.
    s.textFieldFocused = takesText(QApplication::focusWidget());
    s.findBarOpen = scanPage_->findBarOpen();
    s.findFieldFocused = scanPage_->findFieldFocused();
    return s;
}

// keyCommand() decides and this only carries out. It is called from KeyPreview's event filter, so
// a scan started here runs to its end before the key reaches the focused control.
void MainWindow::handleKey(Key key, Modifiers modifiers) {
    switch (keyCommand(key, modifiers, keyState())) {
        case KeyCommand::None:
            return;
        case KeyCommand::CloseColourList:
            exportPage_->closeColourList();
            return;
        case KeyCommand::CancelEdit:
            scanPage_->cancelEdit();
            return;
        case KeyCommand::CommitEdit:
            scanPage_->commitEdit();
            return;
        case KeyCommand::CloseWord:
            export_->closeDocument();
            return;
        case KeyCommand::Open:
            openFolder();
            return;
        case KeyCommand::Export:
            export_->exportCatalogue();
            return;
        case KeyCommand::Help:
            showHelp();
            return;
        case KeyCommand::Rescan:
            rescan();
            return;
        case KeyCommand::ShowScanPage:
            pages_->setCurrentIndex(kScanPageIndex);
            return;
        case KeyCommand::ShowExportPage:
            pages_->setCurrentIndex(kExportPageIndex);
            return;
        case KeyCommand::EditLine:
            scanPage_->editFocusLine();
            return;
        case KeyCommand::CloseFindBar:
            scanPage_->closeFindBar();
            return;
        case KeyCommand::FindNext:
            scanPage_->findNext();
            return;
        case KeyCommand::FindPrevious:
            scanPage_->findPrevious();
            return;
    }
}

void MainWindow::openFolder() {
    if (scanRunning()) return;
    const std::string chosen =
        options_.services.chooseFolder(tr("Укажите путь к CD."), scanPage_->scanPath());
    // An empty path means no folder was chosen: the scan path and the list stay as they were.
    if (chosen.empty()) return;
    scanPage_->setScanPath(chosen);
    rescan();
}

void MainWindow::scanGivenFolder(const std::string& path) {
    if (scanRunning()) return;
    scanPage_->setScanPath(scanPathForDrop(path));
    rescan();
}

void MainWindow::rescan() {
    // A running scan handles events, so buttons and keys still arrive here; a second scan would
    // write into the same list.
    if (scanRunning()) return;
    scan(scanPage_->scanPath());
}

void MainWindow::scan(const std::string& path) {
    // From here on scanRunning() is true, so each way out of this function has to call
    // cancelScan() or endScan().
    scanPage_->beginScan();
    statusStrip_->setHint(tr("Тишина!!!  идет сканирование"));
    PosixDirectoryLister lister(scanPage_->lineOrder());
    QElapsedTimer sincePump;
    sincePump.start();
    FolderScan walk(
        lister, model_->list(),
        [this](const std::string& file) {
            // Read anew for each file: an option changed during the scan counts from the next line
            // on.
            naming_.options = scanPage_->namingOptions();
            naming_.writeTrackLine(file);
        },
        [&] {
            if (sincePump.elapsed() < kPumpIntervalMs) return;
            // The walk appends to the list behind the model's back; the model has to announce the
            // new lines before events such as paints are handled.
            model_->publishAppended();
            QCoreApplication::processEvents();
            // Restarted after the events, not before, so that their own time does not count:
            // otherwise a slow repaint of 20 ms would make the next call pump again at once.
            sincePump.restart();
        });
    // On slow storage the tags of the next files are read ahead, under the
    // options the scan starts with; a file whose options changed meanwhile
    // is named anew at its turn.
    const NamingOptions startOptions = scanPage_->namingOptions();
    walk.setReadAhead({static_cast<unsigned>(readsInFlight_)},
                      [this, startOptions](const std::string& file) {
                          // Preparing uses the copied options and touches no control. The function
                          // it returns runs at the file's turn and reads the controls then, before
                          // the rest of the work compares or uses them.
                          std::function<void()> rest = naming_.prepareTrackLine(file, startOptions);
                          return [this, rest = std::move(rest)] {
                              naming_.options = scanPage_->namingOptions();
                              rest();
                          };
                      });
    // The old lines stay until the folder is known to open: a typing error
    // or an unplugged disk costs the user nothing.
    if (!walk.open(path)) {
        // The list comes back before the message is shown, so the window no longer counts as
        // scanning while the user reads it.
        scanPage_->cancelScan();
        statusStrip_->setHint(QString());
        options_.services.message(displayText(openFailureMessage(path, walk.openError())));
        return;
    }
    scanPage_->startNewList();
    exportPage_->setExportVisible(true);
    setExportTabShown(true);
    // Lets the emptied list and the new tab show before the first file is read. A close handled
    // here finds no active scan and leaves only pendingClose_, hence the check before the walk.
    QCoreApplication::processEvents();

    activeScan_ = &walk;
    if (pendingClose_ != PendingClose::AfterScan) walk.walk();
    // walk is a local object, so the pointer must not outlive this function; closeEvent() would
    // call stop() on it.
    activeScan_ = nullptr;

    // Lines added since the last pump are not announced yet, and endScan() needs them to fit the
    // list to its longest line.
    model_->publishAppended();
    statusStrip_->setHint(tr("Готово."));
    scanPage_->endScan();
    // closeEvent() put the close off; it is repeated from the event loop, once this function and
    // its walk are gone.
    if (pendingClose_ == PendingClose::AfterScan) QTimer::singleShot(0, this, &QWidget::close);
}

void MainWindow::applyOpacity(int value) {
    // 255 is fully opaque and leaves the panel empty; 128 gives an opacity of about 0.5 and shows
    // "128".
    setWindowOpacity(value / 255.0);
    statusStrip_->setOpacityText(value == 255 ? QString() : QString::number(value));
}

void MainWindow::showHelp() {
    helpWindow_->showOver(this, bannerTimer_);
}

}  // namespace sorvanto
