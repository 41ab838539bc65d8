// SPDX-License-Identifier: GPL-3.0-or-later
// The main window.
#include "tform1.h"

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
#include "app/platform/datafiles.h"
#include "help/infopanel.h"
#include "help/tform2.h"
#include "elidedbutton.h"
#include "exportcontroller.h"
#include "export/docxwriter.h"
#include "fontsamplebutton.h"
#include "greeting.h"
#include "hinttracker.h"
#include "keypreview.h"
#include "listparts.h"
#include "settingsbinding.h"
#include "version.h"
#include "wrappedtabbar.h"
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
    // Qt requires the tab bar to be set before any tab is added, so it is done in the constructor,
    // ahead of every addTab.
    PageControl() { setTabBar(new WrappedTabBar(this)); }
};

constexpr int kMinimumWidth = 440;
constexpr int kMinimumHeight = 409;
// Events run at most this often during a scan: often enough for a smooth
// window, rarely enough to cost the scan next to nothing.
constexpr qint64 kPumpIntervalMs = 15;

// Only the services that the caller left empty are filled, so a caller can replace one and keep
// the desktop's for the rest. The window later calls them without testing for an empty function.
void fillMissing(UiServices& services, QWidget* owner) {
    const UiServices real = UiServices::desktop(owner);
    if (!services.message) services.message = real.message;
    if (!services.openUrl) services.openUrl = real.openUrl;
    if (!services.chooseFolder) services.chooseFolder = real.chooseFolder;
    if (!services.chooseFont) services.chooseFont = real.chooseFont;
}

}  // namespace

// naming_ is built from model_->list(), so model_ must be declared before naming_ in the class:
// members are initialised in the order of declaration, not in the order written here.
TForm1::TForm1(StartupOptions options, QWidget* parent)
    : QMainWindow(parent), options_(std::move(options)), model_(new CatalogueModel(this)),
      naming_(model_->list()) {
    // This comes before FormCreate and Form2, since both take copies or make use of the services.
    fillMissing(options_.services, this);
    FormCreate();
    Form2 = new TForm2({options_.services.message, {}}, this);
}

TForm1::~TForm1() {
    // Both filters sit on the application and their callbacks use this window, so they come off
    // before its members are destroyed; a later event would otherwise reach a window that is half
    // gone.
    if (keyPreview_) qApp->removeEventFilter(keyPreview_);
    if (hints_) qApp->removeEventFilter(hints_);
}

// The order matters. setupList creates the model's view and the colour list before loadSettings
// fills the controls, and setupExport creates export_ before hintFont uses it. Signals are
// connected near the end, so changes made while loading do not run this window's handlers.
void TForm1::FormCreate() {
    setObjectName(QStringLiteral("Form1"));
    // CustomizeWindowHint drops the default set of title bar parts, so just the title and the
    // close button are asked for, with no minimise or maximise button.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setMinimumSize(kMinimumWidth, kMinimumHeight);

    dxPC = new PageControl;
    dxPC->setObjectName(QStringLiteral("dxPC"));
    dxPC->setTabPosition(QTabWidget::West);
    dxTabSheet1 = new ScanPage;
    dxTabSheet2 = new ExportPage;
    dxPC->addTab(dxTabSheet1, QStringLiteral("1. Сканирование диска/директории"));
    dxPC->addTab(dxTabSheet2, QStringLiteral("2. Экспорт списка в WORD"));
    StatusBar1 = new StatusStrip;
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setStatusTip(QStringLiteral("[1] - \"Сканирование\"  , [2] - \"Экспорт\""));
    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(dxPC, 1);
    layout->addWidget(StatusBar1);
    setCentralWidget(central);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);

    setupList();
    registerFont();
    const QString title = QStringLiteral("Sorvanto ") + QString::fromStdString(GetVersionText());
    QApplication::setApplicationDisplayName(title);
    setWindowTitle(title);
    dxPC->setCurrentIndex(0);
    loadSettings();
    dxTabSheet1->rbTitleClick();
    StatusBar1->adoptButton(dxTabSheet2->sobaka);
    StatusBar1->adoptButton(dxTabSheet2->sbHelp);
    // The export page stays hidden until the first scan; FindFold shows it.
    dxPC->setTabVisible(1, false);
    setupExport();
    for (FontSampleButton* b : {dxTabSheet2->lFont1, dxTabSheet2->lFont2, dxTabSheet2->lFont3})
        export_->hintFont(b);
    dxTabSheet1->Memo1->setAcceptDrops(true);
    // The slider's signal is not connected yet, so the loaded opacity is applied by a direct call.
    TrackBar1Change();
    dxTabSheet1->chbMinClick();
    listParts_ = new ListParts(*this, naming_);

    connect(dxTabSheet1->sbOpen, &QToolButton::clicked, this, &TForm1::sbOpenClick);
    connect(dxTabSheet1->Label1, &QToolButton::clicked, this, &TForm1::Label1Click);
    connect(dxTabSheet2->TrackBar1, &QSlider::valueChanged, this, &TForm1::TrackBar1Change);
    keyPreview_ = new KeyPreview(this, [this](Key k, Modifiers m) { FormKeyDown(k, m); }, this);
    // A filter on the application sees key events before the focused control does, so the window's
    // keys work wherever the focus is.
    qApp->installEventFilter(keyPreview_);
    hints_ = new HintTracker(
        this, [this](const QString& hint) { StatusBar1->setPanelText(0, hint); },
        [this] { return scanRunning(); }, this);
    qApp->installEventFilter(hints_);
    ExportPage* p = dxTabSheet2;
    info_ = new InfoPanel({this, dxPC, Timer1, p->sbExport, p->gbInfo, p->txt, p->sobaka, p->GroupBox5,
                           p->Label2, p->Memo2},
                          options_.services.openUrl, this);
    connect(p->sbHelp, &QToolButton::clicked, this, &TForm1::sbHelpClick);
    // FormKeyDown sends out as a signal the commands it has no case for; help is the one handled
    // here.
    connect(this, &TForm1::keyCommandRequested, this, [this](KeyCommand c) {
        if (c == KeyCommand::Help) sbHelpClick();
    });
}

void TForm1::setupList() {
    QListView* list = dxTabSheet1->Memo1;
    list->setModel(model_);
    ExportPage* page = dxTabSheet2;
    delegate_ = new CatalogueDelegate({page->lA01, page->lVA2, page->lT03, page->lVT4}, this);
    list->setItemDelegate(delegate_);
    colours_ = new ListColours(page->swatches(), page->ColBox, page->GroupBox9, page, this);
    // The greeting goes in before loadSettings runs, because that decides from GreetingPending
    // whether to call dropGreeting.
    const std::vector<std::string> greeting = greetingLines();
    model_->setLines(greeting);
}

void TForm1::setupExport() {
    const QString folder = options_.documentFolder.isEmpty() ? QCoreApplication::applicationDirPath()
                                                             : options_.documentFolder;
    const QString templatePath = options_.templatePath.isEmpty()
                                     ? QString::fromStdString(findDataFile("title.docx"))
                                     : options_.templatePath;
    writerKind_ = chooseWriter(writerSetting_);
    WordBackend backend = options_.backend ? *options_.backend : writerBackend(writerKind_);
    // A backend supplied in the options overrides the chosen writer. The kind is corrected before
    // savedDocumentName uses it, so the file's name matches what will be written.
    if (options_.backend) writerKind_ = WriterKind::Docx;
    export_ = new ExportController(*this, std::move(backend), templatePath,
                                   folder + u'/' + QString::fromStdString(savedDocumentName(writerKind_)));
    connect(export_, &ExportController::runEnded, this, [this] {
        // The zero timer puts the close off until the controller has returned from emitting
        // runEnded, so the window does not close in the middle of its code.
        if (closeAfterExport_) QTimer::singleShot(0, this, &QWidget::close);
    });
}

void TForm1::registerFont() {
    // Registered for this program only; other programs do not see it.
    if (options_.fontPath.isEmpty() || !QFile::exists(options_.fontPath)) return;
    // Set even if Qt then refuses the font and returns -1; unregisterFont checks fontId_
    // separately. Resetting the id there makes a second call harmless.
    fontAdded_ = true;
    fontId_ = QFontDatabase::addApplicationFont(options_.fontPath);
}

void TForm1::unregisterFont() {
    if (!fontAdded_) return;
    if (fontId_ >= 0) QFontDatabase::removeApplicationFont(fontId_);
    fontId_ = -1;
}

void TForm1::loadSettings() {
    // encodeName gives the path in the file system's own encoding, which is the form IniFile
    // takes.
    const IniFile ini = IniFile::load(QFile::encodeName(options_.settingsPath).toStdString());
    SettingsBinding(*this).load(ini);
}

void TForm1::saveSettings() {
    const std::string path = QFile::encodeName(options_.settingsPath).toStdString();
    // The file is loaded again before it is changed, because saveKey copies the Language value
    // from the same IniFile; an empty one would lose what was set by hand.
    IniFile ini = IniFile::load(path);
    SettingsBinding(*this).save(ini);
    std::string error;
    if (!ini.save(path, error)) options_.services.message(QString::fromStdString(error));
}

// While work is running the close is refused, a flag is set and the work is told to stop. When it
// ends, runEnded or FindFold sees the flag and calls close again, and that second pass reaches
// FormClose.
void TForm1::closeEvent(QCloseEvent* event) {
    // A scan runs inside this window's event handling; it ends first, then
    // the window closes.
    // An export pauses inside this window's event handling too: closing stops
    // it with what was typed saved, then the window closes.
    if (export_->running()) {
        closeAfterExport_ = true;
        export_->sbExitClick();
        event->ignore();
        return;
    }
    if (scanRunning()) {
        closeAfterScan_ = true;
        // activeScan_ is null while FindFold handles events before the walk exists. The flag alone
        // is then enough, as FindFold checks it before starting.
        if (activeScan_) activeScan_->stop();
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

void TForm1::FormClose() {
    dxTabSheet1->Memo1->setAcceptDrops(false);
    unregisterFont();
    saveSettings();
}

// The hidden list doubles as the scan flag. isHidden is true only after an explicit hide, so
// showing the other page does not look like a scan. Code that hides Memo1 for another reason would
// block scanning and closing.
bool TForm1::scanRunning() const { return dxTabSheet1->Memo1->isHidden(); }

KeyState TForm1::keyState() const {
    KeyState s;
    s.page = dxPC->currentIndex();
    s.editorOpen = !dxTabSheet1->Edit1->isHidden();
    s.colourListOpen = dxTabSheet2->ColBox->isListOpen();
    s.exitVisible = !dxTabSheet2->sbExit->isHidden();
    s.exportTabVisible = dxPC->isTabVisible(1);
    return s;
}

// keyCommand decides from the key and a fresh snapshot of the window's state, so the same key can
// mean different things, for instance while the colour list is open.
void TForm1::FormKeyDown(Key key, Modifiers modifiers) {
    const KeyCommand command = keyCommand(key, modifiers, keyState());
    switch (command) {
    case KeyCommand::None: return;
    case KeyCommand::CloseColourList: dxTabSheet2->ColBox->hidePopup(); return;
    case KeyCommand::Open: sbOpenClick(); return;
    case KeyCommand::Rescan: Label1Click(); return;
    case KeyCommand::ShowScanPage: dxPC->setCurrentIndex(0); return;
    case KeyCommand::ShowExportPage: dxPC->setCurrentIndex(1); return;
    case KeyCommand::Export: export_->sbExportClick(); return;
    case KeyCommand::CloseWord: export_->sbExitClick(); return;
    default: Q_EMIT keyCommandRequested(command); return;
    }
}

// Hiding the list marks the scan as running before FindFold handles any events, so a second click
// meanwhile returns at the first line. A cancelled dialog gives an empty name and leaves the list
// as it was.
void TForm1::sbOpenClick() {
    if (scanRunning()) return;
    const QString chosen =
        options_.services.chooseFolder(QStringLiteral("Укажите путь к CD."), dxTabSheet1->Label1->text());
    if (chosen.isEmpty()) return;
    dxTabSheet1->Memo1->hide();
    dxTabSheet1->Label1->setText(chosen);
    model_->clear();
    FindFold(dxTabSheet1->Label1->text());
}

void TForm1::Label1Click() {
    if (scanRunning()) return;
    dxTabSheet1->Memo1->hide();
    model_->clear();
    FindFold(dxTabSheet1->Label1->text());
}

// Callers must hide Memo1 and clear the model first. The scan runs on this thread and handles
// events as it goes, so other handlers of the window can run in the middle of it; scanRunning
// keeps them from starting a second one.
void TForm1::FindFold(const QString& path) {
    dxTabSheet1->Refresh->hide();
    StatusBar1->setPanelText(0, QStringLiteral("Тишина!!!  идет сканирование"));
    QCoreApplication::processEvents();
    dxTabSheet2->sbExport->show();
    dxPC->setTabVisible(1, true);

    PosixDirectoryLister lister;
    QElapsedTimer sincePump;
    sincePump.start();
    FolderScan walk(
        lister, model_->list(),
        [this](const std::string& file) {
            // Read again for each file, as events handled during the scan may have changed the
            // controls; a change applies from the next file on.
            naming_.options = dxTabSheet1->namingOptions();
            naming_.GetTag(file);
        },
        [&] {
            // At 14 ms since the last turn this returns at once; at 15 the new lines are published
            // first, so that the events handled next can paint them. The clock restarts
            // afterwards, so the time spent on events is not counted.
            if (sincePump.elapsed() < kPumpIntervalMs) return;
            model_->publishAppended();
            QCoreApplication::processEvents();
            sincePump.restart();
        });
    activeScan_ = &walk;
    if (!closeAfterScan_) walk.FindFold(QFile::encodeName(path).toStdString());
    // walk is a local object, so the pointer is cleared before it goes out of scope and closeEvent
    // cannot call a scan that is gone.
    activeScan_ = nullptr;

    model_->publishAppended();
    dxTabSheet1->Memo1->show();
    StatusBar1->setPanelText(0, QStringLiteral("Готово."));
    // The width is measured once all lines are in, and the new layout then makes the view ask for
    // the item sizes again.
    delegate_->setExtent(horizontalExtent(model_->list(), dxTabSheet1->Memo1->font()));
    dxTabSheet1->Memo1->doItemsLayout();
    // By now Memo1 is shown, so scanRunning is false and the repeated close goes through.
    if (closeAfterScan_) QTimer::singleShot(0, this, &QWidget::close);
}

void TForm1::TrackBar1Change() {
    const int p = dxTabSheet2->TrackBar1->value();
    setWindowOpacity(p / 255.0);
    StatusBar1->setPanelText(1, p == 255 ? QString() : QString::number(p));
}

void TForm1::sbHelpClick() { Form2->showOver(this, Timer1); }

}  // namespace sorvanto
