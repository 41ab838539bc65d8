// SPDX-License-Identifier: GPL-3.0-or-later
// The scanning page: where the scan starts, its naming options and the list.
#include "app/scanpage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/elidedbutton.h"
#include "app/folderdrop.h"
#include "view/cataloguedelegate.h"
#include "view/cataloguemodel.h"
#include "view/colourvalue.h"
#include "view/linetext.h"
#include "view/listcommands.h"
#include "view/listeditor.h"
#include "view/listextent.h"
#include "view/listfinder.h"
#include "view/listundo.h"

namespace sorvanto {

namespace {

// Only the ButtonText role of the button's own palette changes, so its other colours stay as they
// were.
void makeBlueCaption(QToolButton* button) {
    QPalette p = button->palette();
    p.setColor(QPalette::ButtonText, Qt::blue);
    button->setPalette(p);
}

// The Window role alone would not show on a child widget, which by default lets its parent's
// background through; setAutoFillBackground makes the widget paint the colour.
void setBackground(QWidget* w, ColourValue value) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, toQColor(value));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

}  // namespace

// The order of the steps matters: buildOptions creates namingBox_ for the grid, buildFindBar
// creates the search widgets while the grid is filled, and buildList comes last because its
// helpers are handed the view, the line editor, the menu, the re-read button and the find bar.
ScanPage::ScanPage(Catalogue catalogue, QWidget* parent)
    : QWidget(parent), model_(catalogue.model) {
    setObjectName(QStringLiteral("scanPage"));
    buildOptions();
    catalogueView_ = new QListView(this);
    catalogueView_->setObjectName(QStringLiteral("catalogueView"));
    catalogueView_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The view then takes the size hint of one item for all of them. The width therefore can't
    // come from single lines; it is measured over the whole list and given to the delegate with
    // setExtent.
    catalogueView_->setUniformItemSizes(true);
    catalogueView_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    catalogueView_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // Long lines are not shortened with dots; they run past the edge and are reached by scrolling
    // sideways.
    catalogueView_->setTextElideMode(Qt::ElideNone);
    catalogueView_->setMouseTracking(true);
    catalogueView_->setContextMenuPolicy(Qt::DefaultContextMenu);
    waitLabel_ = new QLabel(tr("Пять секунд..."), this);
    waitLabel_->setObjectName(QStringLiteral("waitLabel"));
    QFont bold = waitLabel_->font();
    bold.setBold(true);
    waitLabel_->setFont(bold);
    waitLabel_->setAlignment(Qt::AlignCenter);
    // On the page rather than in the list: the list is disabled while the box is open.
    lineEditor_ = new QLineEdit(this);
    lineEditor_->setObjectName(QStringLiteral("lineEditor"));
    // A child created before its parent is shown would appear together with it, so the editor and
    // the re-read button are hidden explicitly.
    lineEditor_->hide();
    rereadButton_ = new QPushButton(tr("Перечитать"), this);
    rereadButton_->setObjectName(QStringLiteral("rereadButton"));
    rereadButton_->setStatusTip(tr("Перечитать выделенное с новыми параметрами сканирования."));
    rereadButton_->hide();
    listMenu_ = new QMenu(catalogueView_);
    listMenu_->setObjectName(QStringLiteral("listMenu"));
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(namingBox_, 0, 0);
    layout->addWidget(buildFindBar(), 1, 0);
    // The label lies under the list and shows only while the list is hidden.
    layout->addWidget(waitLabel_, 2, 0);
    layout->addWidget(catalogueView_, 2, 0);
    layout->setRowStretch(2, 1);
    // The label was created after the list and so lies above it by default. Both share one grid
    // cell, and raising the list makes it cover the label.
    catalogueView_->raise();
    // The find bar pushes the list down, and the re-read button with it.
    catalogueView_->installEventFilter(this);
    buildList(catalogue);
}

// Only the widgets and their layout are made here; ListFinder receives them in buildList and
// drives the search. The returned bar is also kept in findBar_, which must be set before the
// helper below uses it as parent.
QWidget* ScanPage::buildFindBar() {
    findBar_ = new QWidget(this);
    findBar_->setObjectName(QStringLiteral("findBar"));
    auto* caption = new QLabel(tr("Найти:"), findBar_);
    findField_ = new QLineEdit(findBar_);
    findField_->setObjectName(QStringLiteral("findField"));
    findField_->setStatusTip(tr("Искать в названиях, без учёта регистра [Ctrl+F]"));
    caption->setBuddy(findField_);
    auto toolButton = [this](const char* name, const QString& text, const QString& hint) {
        auto* b = new QToolButton(findBar_);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(text);
        b->setStatusTip(hint);
        b->setAutoRaise(true);
        return b;
    };
    findPreviousButton_ = toolButton("findPreviousButton", QStringLiteral("▲"),
                                     tr("Предыдущее совпадение [Shift+F3]"));
    findNextButton_ =
        toolButton("findNextButton", QStringLiteral("▼"), tr("Следующее совпадение [F3], [Enter]"));
    findInPathsCheck_ = new QCheckBox(tr("и в путях"), findBar_);
    findInPathsCheck_->setObjectName(QStringLiteral("findInPathsCheck"));
    findInPathsCheck_->setStatusTip(tr("Искать и в путях к файлам"));
    findCountLabel_ = new QLabel(findBar_);
    findCountLabel_->setObjectName(QStringLiteral("findCountLabel"));
    findCloseButton_ =
        toolButton("findCloseButton", QStringLiteral("✕"), tr("Закрыть поиск [Esc]"));
    auto* row = new QHBoxLayout(findBar_);
    row->setContentsMargins(0, 2, 0, 2);
    row->setSpacing(4);
    row->addWidget(caption);
    row->addWidget(findField_, 1);
    row->addWidget(findPreviousButton_);
    row->addWidget(findNextButton_);
    row->addWidget(findInPathsCheck_);
    row->addWidget(findCountLabel_);
    row->addWidget(findCloseButton_);
    return findBar_;
}

// Must run before the page's grid is filled, as it creates namingBox_. The signals are connected
// at the end, so the default values set on the way do not start any handler.
void ScanPage::buildOptions() {
    namingBox_ = new QGroupBox(tr(" &Параметры сканирования: "), this);
    namingBox_->setObjectName(QStringLiteral("namingBox"));
    // Without tracking, Qt reports mouse moves only while a mouse button is held, and eventFilter
    // could not follow the pointer. The two buttons need it for the same reason.
    namingBox_->setMouseTracking(true);
    namingBox_->installEventFilter(this);
    openButton_ = new QToolButton(namingBox_);
    openButton_->setObjectName(QStringLiteral("openButton"));
    openButton_->setText(tr("&Открыть"));
    openButton_->setAutoRaise(true);
    openButton_->setStatusTip(tr("Указать нахождение мр3 [Enter]"));
    pathButton_ = new ElidedButton(namingBox_);
    pathButton_->setObjectName(QStringLiteral("pathButton"));
    pathButton_->setCaption(tr("Scan"));
    pathButton_->setStatusTip(tr("Просканировать директорию [Ctrl+R]"));
    // The cast gives both list elements one type, which the braced list needs to deduce its own.
    for (QToolButton* b : {openButton_, static_cast<QToolButton*>(pathButton_)}) {
        makeBlueCaption(b);
        b->setMouseTracking(true);
        b->installEventFilter(this);
    }
    nameSourceCombo_ = new QComboBox(namingBox_);
    nameSourceCombo_->setObjectName(QStringLiteral("nameSourceCombo"));
    // In NameSource order: the item index is the source.
    nameSourceCombo_->addItems({tr("Имя файла"), tr("ID3 v1 Tag"), tr("ID3 v2 Tag")});
    artistCheck_ = new QCheckBox(tr("&Исполнитель"), namingBox_);
    artistCheck_->setObjectName(QStringLiteral("artistCheck"));
    artistCheck_->setStatusTip(tr("ID3 Tag - Artist"));
    titleCheck_ = new QCheckBox(tr("&Название"), namingBox_);
    titleCheck_->setObjectName(QStringLiteral("titleCheck"));
    titleCheck_->setStatusTip(tr("ID3 Tag - Title"));
    cutNumberCheck_ = new QCheckBox(tr("&Минус"), namingBox_);
    cutNumberCheck_->setObjectName(QStringLiteral("cutNumberCheck"));
    cutNumberCheck_->setStatusTip(tr("Убрать начальные цифры из названия."));
    // Set before the handlers are connected; both tag boxes checked also meets the rule that at
    // least one of them is.
    for (QCheckBox* box : {artistCheck_, titleCheck_, cutNumberCheck_}) box->setChecked(true);
    cutLimitSpin_ = new QSpinBox(namingBox_);
    cutLimitSpin_->setObjectName(QStringLiteral("cutLimitSpin"));
    // The spin box clamps to this range, so setCutLimit may be given any number: 2 becomes 4 and
    // 12 becomes 9.
    cutLimitSpin_->setRange(4, 9);
    cutLimitSpin_->setValue(4);
    codepageCombo_ = new QComboBox(namingBox_);
    codepageCombo_->setObjectName(QStringLiteral("codepageCombo"));
    // Each item holds the codepage's name as the settings file stores it.
    codepageCombo_->addItem(tr("Кодировка: авто"), QStringLiteral("auto"));
    for (Codepage c :
         {Codepage::Cp1251, Codepage::Cp1252, Codepage::Latin1, Codepage::Koi8r, Codepage::Cp866}) {
        // Pointer and length are passed together, so the name needs no terminating zero.
        const QString name = QString::fromUtf8(codepageName(c).data(),
                                               static_cast<qsizetype>(codepageName(c).size()));
        codepageCombo_->addItem(tr("Кодировка: %1").arg(name), name);
    }
    codepageCombo_->setStatusTip(tr("Кодировка старых тегов. Авто - по буквам текста."));
    formatsButton_ = new QToolButton(namingBox_);
    formatsButton_->setObjectName(QStringLiteral("formatsButton"));
    formatsButton_->setPopupMode(QToolButton::InstantPopup);
    formatsButton_->setStatusTip(tr("Какие файлы вносить в список."));
    // Needs formatsButton_ to exist already: it is the menu's parent, and its text is set from the
    // checked formats.
    buildFormatsMenu();
    auto* grid = new QGridLayout(namingBox_);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setVerticalSpacing(2);
    // Three short rows rather than one long one: the window must stay usable
    // at its smallest size.
    grid->addWidget(openButton_, 0, 0);
    grid->addWidget(pathButton_, 0, 1, 1, 3);
    grid->addWidget(nameSourceCombo_, 1, 0);
    grid->addWidget(cutNumberCheck_, 1, 1);
    grid->addWidget(cutLimitSpin_, 1, 2, Qt::AlignLeft);
    grid->addWidget(artistCheck_, 2, 0);
    grid->addWidget(titleCheck_, 2, 1, 1, 2);
    grid->addWidget(codepageCombo_, 1, 3, Qt::AlignLeft);
    grid->addWidget(formatsButton_, 2, 3, Qt::AlignLeft);
    // The spare width goes to the last column. The path button spans columns 1 to 3, so it is the
    // one that grows with the window.
    grid->setColumnStretch(3, 1);
    connect(nameSourceCombo_, &QComboBox::currentIndexChanged, this, &ScanPage::enableTagChecks);
    connect(artistCheck_, &QCheckBox::toggled, this, &ScanPage::artistToggled);
    connect(titleCheck_, &QCheckBox::toggled, this, &ScanPage::titleToggled);
    connect(cutNumberCheck_, &QCheckBox::toggled, this, &ScanPage::cutNumberToggled);
    // The page starts nothing itself on these two clicks; it passes them on as openRequested and
    // rescanRequested.
    connect(openButton_, &QToolButton::clicked, this, &ScanPage::openRequested);
    connect(pathButton_, &QToolButton::clicked, this, &ScanPage::rescanRequested);
}

// Each action carries its format name as data, and the checked actions are the only record of the
// choice: chosenFormats and setFormats both work on them.
void ScanPage::buildFormatsMenu() {
    formatsMenu_ = new QMenu(formatsButton_);
    formatsMenu_->setObjectName(QStringLiteral("formatsMenu"));
    for (AudioFormat f :
         {AudioFormat::Mp3, AudioFormat::Flac, AudioFormat::Ogg, AudioFormat::Opus,
          AudioFormat::M4a, AudioFormat::Wma, AudioFormat::Ape, AudioFormat::WavPack}) {
        const QString name =
            QString::fromUtf8(formatName(f).data(), static_cast<qsizetype>(formatName(f).size()));
        QAction* action = formatsMenu_->addAction(name);
        action->setObjectName(QStringLiteral("format_") + name);
        action->setData(name);
        action->setCheckable(true);
        // Checked before the signal is connected, so formatToggled does not run on a half-built
        // menu.
        action->setChecked(f == AudioFormat::Mp3);
        connect(action, &QAction::toggled, this, &ScanPage::formatToggled);
    }
    formatsButton_->setMenu(formatsMenu_);
    showFormats();
}

// The names of the checked actions are joined with commas in menu order and parsed by
// AudioFormats::fromList. If that yields no value, the result is MP3 only.
AudioFormats ScanPage::chosenFormats() const {
    QStringList names;
    for (const QAction* action : formatsMenu_->actions())
        if (action->isChecked()) names << action->data().toString();
    return AudioFormats::fromList(names.join(u',').toStdString()).value_or(AudioFormats::mp3Only());
}

void ScanPage::formatToggled() {
    // The last format switched off comes back on: a scan of no format would
    // list folders only.
    const auto actions = formatsMenu_->actions();
    if (std::none_of(actions.begin(), actions.end(), [](QAction* a) { return a->isChecked(); })) {
        // setChecked emits toggled again and re-enters this slot. The inner call finds one format
        // checked and updates the button text, so the outer call can simply return.
        if (auto* action = qobject_cast<QAction*>(sender())) action->setChecked(true);
        return;
    }
    showFormats();
}

// The text is built from chosenFormats rather than from the action that changed, so it fits one
// click as well as a whole set put in by setFormats.
void ScanPage::showFormats() {
    const AudioFormats formats = chosenFormats();
    formatsButton_->setText(tr("Форматы: %1")
                                .arg(formats == AudioFormats::all()
                                         ? tr("все")
                                         : QString::fromStdString(formats.list())));
}

// The helpers are created in order of need: the undo list goes to both the editor and the
// commands, so it has to exist before them.
void ScanPage::buildList(const Catalogue& catalogue) {
    catalogueView_->setModel(model_);
    delegate_ = new CatalogueDelegate(catalogue.colourOf, this);
    catalogueView_->setItemDelegate(delegate_);
    // A copy, because the lambda given to the editor runs long after the constructor's catalogue
    // argument is gone.
    const auto colourOf = catalogue.colourOf;
    undo_ = new ListUndo(catalogueView_, model_, this);
    undo_->setObjectName(QStringLiteral("listUndo"));
    // Undoing a scan brings back a list of another width.
    connect(undo_, &ListUndo::listReplaced, this, [this] {
        // The new width must be with the delegate before the layout runs, or the view would lay
        // the items out with the old one.
        delegate_->setExtent(horizontalExtent(model_->list(), catalogueView_->font()));
        catalogueView_->doItemsLayout();
    });
    editor_ = new ListEditor({catalogueView_, lineEditor_, namingBox_, this,
                              [colourOf] { return colourOf(ColourSlot::SelectedAlbum); }},
                             model_, undo_, catalogue.services.message, this);
    // The commands get a function instead of a finished set of options, so each call reads the
    // controls as they are at that moment.
    commands_ = new ListCommands(
        {catalogueView_, listMenu_, rereadButton_}, model_, undo_, *catalogue.naming,
        [this] { return namingOptions(); }, catalogue.services, this);
    finder_ =
        new ListFinder({catalogueView_, findBar_, findField_, findInPathsCheck_, findCountLabel_,
                        findPreviousButton_, findNextButton_, findCloseButton_},
                       model_, this);
    drop_ = new FolderDrop(catalogueView_, catalogue.services.message, this);
    connect(drop_, &FolderDrop::scanRequested, this, &ScanPage::folderDropped);
}

// The caption is made from scanPath_, not from path, which has been moved from by then. The member
// keeps the path as given; only the caption goes through displayText.
void ScanPage::setScanPath(std::string path) {
    scanPath_ = std::move(path);
    pathButton_->setCaption(displayText(scanPath_));
}

// Disabled boxes still report their check marks, so artist and title may be true here while the
// source is the file name.
NamingOptions ScanPage::namingOptions() const {
    NamingOptions o;
    o.source = static_cast<NameSource>(nameSourceCombo_->currentIndex());
    o.artist = artistCheck_->isChecked();
    o.title = titleCheck_->isChecked();
    o.cutNumber = cutNumberCheck_->isChecked();
    o.dashLimit = cutLimitSpin_->value();
    // The lookup uses the item's data, not its translated text. A name that codepageFromName does
    // not know ends as Codepage::Auto.
    o.codepage = codepageFromName(codepageCombo_->currentData().toString().toStdString())
                     .value_or(Codepage::Auto);
    o.formats = chosenFormats();
    return o;
}

void ScanPage::setNameSource(NameSource source) {
    nameSourceCombo_->setCurrentIndex(static_cast<int>(source));
}

// Changes go through the check box, so its handler runs too and the last call wins. With both
// boxes checked, setTagArtist(false) leaves only the title; a following setTagTitle(false) clears
// the title, and titleToggled checks the artist again.
void ScanPage::setTagArtist(bool on) {
    artistCheck_->setChecked(on);
}

void ScanPage::setTagTitle(bool on) {
    titleCheck_->setChecked(on);
}

void ScanPage::setCutNumber(bool on) {
    cutNumberCheck_->setChecked(on);
}

void ScanPage::setCutLimit(int position) {
    cutLimitSpin_->setValue(position);
}

void ScanPage::setCodepage(Codepage codepage) {
    const QString name = QString::fromUtf8(codepageName(codepage).data(),
                                           static_cast<qsizetype>(codepageName(codepage).size()));
    // findData returns -1 for a name that is not in the list, and max turns that into 0, the
    // automatic item. Koi8r, for example, is found at index 4.
    codepageCombo_->setCurrentIndex(std::max(0, codepageCombo_->findData(name)));
}

void ScanPage::setFormats(AudioFormats formats) {
    for (QAction* action : formatsMenu_->actions()) {
        // With signals on, formatToggled would interfere halfway. Going from MP3 only to FLAC
        // only, the loop first clears MP3, leaving nothing checked; the slot would switch MP3 back
        // on and both would end up checked.
        const QSignalBlocker quiet(action);
        // The dot makes the name look like a file extension, so the path lookup can turn it back
        // into a format. A name without a match gives an empty optional and the action is
        // unchecked.
        const std::optional<AudioFormat> f =
            audioFormatOfPath("." + action->data().toString().toStdString());
        action->setChecked(f && formats.has(*f));
    }
    showFormats();
}

void ScanPage::enableTagChecks() {
    // Index 0 is the file name, the other two are tags. Only the enabled state changes; the check
    // marks and the chosen encoding are kept for a return to a tag source.
    const bool tag = nameSourceCombo_->currentIndex() != 0;
    artistCheck_->setEnabled(tag);
    titleCheck_->setEnabled(tag);
    // The file name has no encoding to choose.
    codepageCombo_->setEnabled(tag);
}

// The combo box is connected to enableTagChecks, not to this method, so a later change of source
// alone leaves the colours as they are.
void ScanPage::colourTagChecks() {
    enableTagChecks();
    const ColourValue colour = nameSourceCombo_->currentIndex() != 0 ? clSkyBlue : clMoneyGreen;
    setBackground(artistCheck_, colour);
    setBackground(titleCheck_, colour);
}

// The exchange with titleToggled ends after one step: checking the title calls that handler, which
// finds its box checked and does nothing. If the title was checked already, no signal is sent.
void ScanPage::artistToggled() {
    if (!artistCheck_->isChecked()) titleCheck_->setChecked(true);
}

void ScanPage::titleToggled() {
    if (!titleCheck_->isChecked()) artistCheck_->setChecked(true);
}

void ScanPage::cutNumberToggled() {
    cutLimitSpin_->setEnabled(cutNumberCheck_->isChecked());
}

// The order is kept on the page and handed on to the list commands at once.
void ScanPage::setLineOrder(LineOrder order) {
    lineOrder_ = order;
    commands_->setSortOrder(order);
}

void ScanPage::setUndoLimit(int steps) {
    // A negative number counts as 0: -3 is stored and passed on as 0.
    undoLimit_ = std::max(steps, 0);
    undo_->setStepLimit(undoLimit_);
}

// The list's visibility is the scan state itself: beginScan hides it, endScan and cancelScan show
// it. isHidden is true only after an explicit hide, so a page that is merely not on screen does
// not count as scanning; hiding the list for another reason would.
bool ScanPage::scanRunning() const {
    return catalogueView_->isHidden();
}

void ScanPage::beginScan() {
    catalogueView_->hide();
    rereadButton_->hide();
}

// Belongs between beginScan and endScan, when the new lines are about to replace the old. The spot
// is read first, while the model still holds the lines it refers to. The old lines are moved out,
// not copied, and wait in replaced_ until endScan.
void ScanPage::startNewList() {
    ListSpot spot = undo_->spot();
    replaced_ = ReplacedList{model_->takeLines(), std::move(spot)};
}

void ScanPage::endScan() {
    // Empty when startNewList was not called during this scan; then no replacement step is
    // recorded here. Otherwise the old list is moved out and replaced_ cleared, so the next scan
    // can't record it again.
    if (replaced_) {
        ReplacedList old = std::move(*replaced_);
        replaced_.reset();
        undo_->record(ListStep::replacedWhole(std::move(old.lines)), std::move(old.spot));
    }
    catalogueView_->show();
    // The new lines may be wider or narrower than the old, so the width is measured again before
    // the layout.
    delegate_->setExtent(horizontalExtent(model_->list(), catalogueView_->font()));
    catalogueView_->doItemsLayout();
}

// Only brings the list back: nothing is recorded for undo, the width is not measured, and a list
// held in replaced_ is not put back.
void ScanPage::cancelScan() {
    catalogueView_->show();
}

void ScanPage::setDropsAccepted(bool accepted) {
    catalogueView_->setAcceptDrops(accepted);
}

bool ScanPage::findBarOpen() const {
    return finder_->isOpen();
}

bool ScanPage::findFieldFocused() const {
    return finder_->fieldFocused();
}

void ScanPage::closeFindBar() {
    finder_->close();
}

void ScanPage::findNext() {
    finder_->findNext();
}

void ScanPage::findPrevious() {
    finder_->findPrevious();
}

bool ScanPage::editorOpen() const {
    return editor_->isOpen();
}

// The list is hidden during a scan, so there is no visible line to edit and the request is
// ignored.
void ScanPage::editFocusLine() {
    if (scanRunning()) return;
    editor_->openOnDoubleClick();
}

void ScanPage::commitEdit() {
    editor_->commitEdit();
}

void ScanPage::cancelEdit() {
    editor_->cancelEdit();
}

// The filter only watches: every event is passed to the base class and still reaches its widget.
bool ScanPage::eventFilter(QObject* watched, QEvent* event) {
    // Covers a list that moves while the page keeps its size, as when the find bar opens;
    // resizeEvent covers a change of the page's width.
    if (watched == catalogueView_ && event->type() == QEvent::Move) placeRereadButton();
    if (event->type() == QEvent::MouseMove) {
        if (watched == openButton_)
            emphasise(openButton_);
        else if (watched == pathButton_)
            emphasise(pathButton_);
        else if (watched == namingBox_)
            emphasise(buttonAt(static_cast<QMouseEvent*>(event)->position().toPoint()));
    }
    return QWidget::eventFilter(watched, event);
}

// The position is in the box's own coordinates, which is what childAt expects. Over another
// control or the bare box the result is null, and emphasise then makes both buttons plain.
QToolButton* ScanPage::buttonAt(const QPoint& boxPosition) const {
    // A button passes the moves it does not take on to the box: the box
    // sees a move over the button too, and must keep it emphasised.
    const QWidget* under = namingBox_->childAt(boxPosition);
    if (under == openButton_) return openButton_;
    if (under == pathButton_) return pathButton_;
    return nullptr;
}

void ScanPage::emphasise(QToolButton* hovered) {
    for (QToolButton* b : {openButton_, static_cast<QToolButton*>(pathButton_)}) {
        QFont f = b->font();
        // Skips a button whose font is already right, so a stream of mouse moves does not set
        // fonts again and again. When the pointer goes from the path button to the open button,
        // both differ from what is wanted: one turns bold, the other plain.
        if (f.bold() == (b == hovered)) continue;
        f.setBold(b == hovered);
        b->setFont(f);
    }
}

void ScanPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeRereadButton();
}

void ScanPage::placeRereadButton() {
    // At least 75 by 39 pixels, and larger if the caption needs it.
    const QSize size = rereadButton_->sizeHint().expandedTo({75, 39});
    // Placed by hand because the button floats over the list and is in no layout. On a page 800
    // wide, a button 75 wide starts at 800 - 75 - 22 = 703, 4 pixels below the top of the list.
    rereadButton_->setGeometry(width() - size.width() - 22, catalogueView_->y() + 4, size.width(),
                               size.height());
    // The list is a sibling that was raised in the constructor and would otherwise cover the
    // button.
    rereadButton_->raise();
}

}  // namespace sorvanto
