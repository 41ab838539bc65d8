// SPDX-License-Identifier: GPL-3.0-or-later
// The export page.
#include "app/exportpage.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>

#include "app/fontsamplebutton.h"
#include "help/infopanel.h"
#include "view/colourbox.h"
#include "view/colourswatch.h"
#include "view/listcolours.h"

namespace sorvanto {

namespace {

// Without a name the box keeps an empty object name, so only callers that pass one make it
// findable by name. The parent owns the box through Qt's object tree.
QGroupBox* group(const QString& title, QWidget* parent, const char* name = nullptr) {
    auto* box = new QGroupBox(title, parent);
    if (name) box->setObjectName(QString::fromLatin1(name));
    return box;
}

// Constructing the layout with the owner also installs it there. A widget holds one layout at a
// time, so call this once per owner; the pointer returned is for adding widgets, and the owner
// deletes it.
template <typename Layout>
Layout* tightLayout(QWidget* owner) {
    auto* layout = new Layout(owner);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(2);
    return layout;
}

QToolButton* flatButton(const QString& caption, const char* name, QWidget* parent) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(caption);
    b->setAutoRaise(true);
    return b;
}

}  // namespace

// Each build method below creates its widgets and stores them in members that the accessors,
// exportOptions(), attachInfoPanel() and resizeEvent() dereference without a null check. All of
// them must therefore run here, before the page is used.
ExportPage::ExportPage(UiServices services, QWidget* parent)
    : QWidget(parent), services_(std::move(services)) {
    setObjectName(QStringLiteral("exportPage"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setSpacing(3);
    // Two columns of equal width above the note: what shapes the document on
    // the left, the commands and the window's own looks on the right.
    auto* left = new QVBoxLayout;
    left->setSpacing(3);
    left->addWidget(buildFonts());
    left->addWidget(buildNumbering());
    left->addWidget(buildSeparator());
    // The stretch at the foot of each column takes the height by which it is shorter than the
    // other, so its groups stay packed at the top instead of spreading out.
    left->addStretch(1);
    auto* right = new QVBoxLayout;
    right->setSpacing(3);
    right->addWidget(buildInfo());
    right->addWidget(buildCommands());
    right->addWidget(buildColours());
    right->addWidget(buildOpacity());
    right->addWidget(buildIdle());
    right->addStretch(1);
    grid->addLayout(left, 0, 0);
    grid->addLayout(right, 0, 1);
    grid->addWidget(buildNote(), 1, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    // Only the note's row has a stretch factor, so extra window height goes to the note and not to
    // the settings above it.
    grid->setRowStretch(1, 1);
}

QWidget* ExportPage::buildFonts() {
    auto* box = new QWidget(this);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    struct Level {
        const char* title;
        const char* caption;
        const char* name;
    };
    // In ExportLevel order.
    const Level levels[] = {
        {QT_TR_NOOP(" Шрифт &папки "), "GOA", "folderFontSample"},
        {QT_TR_NOOP(" Шрифт папки  &альбома "), "Astral Projection", "albumFontSample"},
        {QT_TR_NOOP(" Шрифт названия &файла "), "09 - People Can Fly", "trackFontSample"}};
    // The loop is bounded by fontSamples_ and not by the table, so levels needs an entry for each
    // slot. A new level means a new row at the matching position.
    for (std::size_t i = 0; i < fontSamples_.size(); ++i) {
        const Level& level = levels[i];
        QGroupBox* g = group(tr(level.title), box);
        auto* sample = new FontSampleButton(QString::fromUtf8(level.caption), g);
        sample->setObjectName(QString::fromLatin1(level.name));
        tightLayout<QVBoxLayout>(g)->addWidget(sample);
        layout->addWidget(g);
        // The hint is refreshed after changeFont() returns, whether a font was chosen or the
        // dialog was cancelled.
        connect(sample, &QToolButton::clicked, this, [this, sample] {
            changeFont(sample);
            sample->refreshHint();
        });
        fontSamples_[i] = sample;
    }
    return box;
}

// The numeric value of the level is the index. Reordering the enum without the table in
// buildFonts() would return the button of another level.
FontSampleButton* ExportPage::sample(ExportLevel level) const {
    return fontSamples_.at(static_cast<std::size_t>(level));
}

SampleFont ExportPage::levelFont(ExportLevel level) const {
    return sample(level)->sampleFont();
}

// Unlike the click handler, this does not call refreshHint() itself; refreshFontHints() does that
// for all the samples in one go.
void ExportPage::setLevelFont(ExportLevel level, const SampleFont& font) {
    sample(level)->setSampleFont(font);
}

void ExportPage::refreshFontHints() {
    for (FontSampleButton* s : fontSamples_) s->refreshHint();
}

// Passes the sample's current font and colour to the chooser as the starting point and writes the
// answer back. An empty answer leaves the sample as it was.
void ExportPage::changeFont(FontSampleButton* sample) {
    const SampleFont current = sample->sampleFont();
    const auto chosen = services_.chooseFont(FontSampleButton::toQFont(current), current.colour);
    if (!chosen) return;
    const QFont& font = chosen->first;
    // QFont::pointSize() is -1 for a font whose size was set in pixels. In that case the old size
    // stays: with 12 before and a pixel-sized choice, the sample keeps 12 and takes the new
    // family, colour and style.
    sample->setSampleFont({font.family(), font.pointSize() > 0 ? font.pointSize() : current.size,
                           chosen->second, FontSampleButton::styleOf(font)});
}

QWidget* ExportPage::buildNumbering() {
    QGroupBox* g = group(tr(" Нумерация треков "), this);
    auto* layout = tightLayout<QVBoxLayout>(g);
    numberingGroup_ = new QButtonGroup(this);
    struct Choice {
        const char* caption;
        const char* hint;
        const char* name;
        // Address of the member that receives the button, so that one loop can fill three separate
        // members.
        QRadioButton** button;
    };
    const Choice choices[] = {
        {QT_TR_NOOP("&Нет"), QT_TR_NOOP("Без нумерации."), "numberNone", &numberNone_},
        {QT_TR_NOOP("&Все"), QT_TR_NOOP("Нумерация всех треков в альбомах по порядку."),
         "numberAll", &numberAll_},
        {QT_TR_NOOP("&Каждый альбом"), QT_TR_NOOP("Нумерация треков каждого альбома отдельно."),
         "numberPerAlbum", &numberPerAlbum_}};
    for (const Choice& c : choices) {
        *c.button = new QRadioButton(tr(c.caption), g);
        (*c.button)->setObjectName(QString::fromLatin1(c.name));
        (*c.button)->setStatusTip(tr(c.hint));
        // The group makes the buttons exclusive and is also what setNumbering() relaxes for a
        // moment, so a button left out of it would escape both.
        numberingGroup_->addButton(*c.button);
        layout->addWidget(*c.button);
    }
    numberAll_->setChecked(true);
    return g;
}

// The per-album button is returned after the switch, so a value outside the enum also ends up
// there and the result is never an uninitialised pointer.
QRadioButton* ExportPage::numberingButton(NumberingMode mode) const {
    switch (mode) {
        case NumberingMode::None:
            return numberNone_;
        case NumberingMode::All:
            return numberAll_;
        case NumberingMode::PerAlbum:
            break;
    }
    return numberPerAlbum_;
}

bool ExportPage::numbering(NumberingMode mode) const {
    return numberingButton(mode)->isChecked();
}

// Switching a mode on clears the other two through the group. Switching off the one that is on
// leaves no button checked: after setNumbering(All, false) on a fresh page, numbering() is false
// for each mode, and exportOptions() reports None.
void ExportPage::setNumbering(NumberingMode mode, bool on) {
    QRadioButton* button = numberingButton(mode);
    if (on) {
        button->setChecked(true);
        return;
    }
    // An exclusive group refuses to have none on; step out of it to allow that.
    numberingGroup_->setExclusive(false);
    button->setChecked(false);
    // Turning exclusivity back on does not check a button by itself. Without this line later
    // clicks could leave several modes on together.
    numberingGroup_->setExclusive(true);
}

QWidget* ExportPage::buildSeparator() {
    QGroupBox* g = group(tr("&Разделитель "), this);
    // The bold font is meant for the group's title, but child widgets inherit it. That is why the
    // edit gets its own font with bold switched off below.
    QFont bold = g->font();
    bold.setBold(true);
    g->setFont(bold);
    g->setStatusTip(tr("Разделитель между треками."));
    separatorEdit_ = new QLineEdit(QStringLiteral(","), g);
    separatorEdit_->setObjectName(QStringLiteral("separatorEdit"));
    QFont normal = separatorEdit_->font();
    normal.setBold(false);
    separatorEdit_->setFont(normal);
    tightLayout<QVBoxLayout>(g)->addWidget(separatorEdit_);
    // Connected to textChanged, not textEdited, so text from setSeparator() is converted as well
    // as typed text. After setSeparator("; "), separator() returns ";^".
    connect(separatorEdit_, &QLineEdit::textChanged, this, &ExportPage::showBlanksAsCarets);
    return g;
}

QString ExportPage::separator() const {
    return separatorEdit_->text();
}

void ExportPage::setSeparator(const QString& text) {
    separatorEdit_->setText(text);
}

// Makes blanks visible in the field: ", " turns into ",^". exportOptions() sets caretMeansBlank to
// go with this, so the two have to change together; a caret typed by hand is passed on in the same
// way.
void ExportPage::showBlanksAsCarets() {
    QString text = separatorEdit_->text();
    const qsizetype first = text.indexOf(QLatin1Char(' '));
    // Returning early when there is no blank avoids a needless setText(), which would move the
    // cursor while the user is typing.
    if (first < 0) return;
    text.replace(QLatin1Char(' '), QLatin1Char('^'));
    // setText() would emit textChanged and enter this slot again from within itself. The blocker
    // lasts until the end of the method, so other listeners to the field are not told of the
    // replaced text either.
    const QSignalBlocker quiet(separatorEdit_);
    separatorEdit_->setText(text);
    // The caret goes just behind the first blank that was replaced.
    separatorEdit_->setCursorPosition(
        static_cast<int>(std::min<qsizetype>(first + 2, text.size())));
}

QWidget* ExportPage::buildCommands() {
    QGroupBox* g = group(tr(" Экспорт "), this);
    exportButton_ = flatButton(tr("Экспор&т в Word"), "exportButton", g);
    exportButton_->setStatusTip(tr("Экспорт в Word [Enter]"));
    closeDocumentButton_ = flatButton(tr("&Закрыть Word"), "closeDocumentButton", g);
    closeDocumentButton_->setStatusTip(tr("Закрыть Word [ESC]"));
    // One above the other: side by side they do not fit a window of the
    // smallest size.
    auto* layout = tightLayout<QVBoxLayout>(g);
    layout->addWidget(exportButton_, 0, Qt::AlignLeft);
    layout->addWidget(closeDocumentButton_, 0, Qt::AlignLeft);
    // Both commands start hidden, and setExportVisible() and setCloseVisible() bring them up. The
    // explicit hide() is also what makes exportVisible() and closeVisible() false from the start.
    exportButton_->hide();
    closeDocumentButton_->hide();
    // The group keeps its height while the commands are hidden.
    g->setMinimumHeight(2 * exportButton_->sizeHint().height() + 24);
    // Signals are forwarded to signals: the page only announces the request, and ExportController
    // decides whether a run may start.
    connect(exportButton_, &QToolButton::clicked, this, &ExportPage::exportRequested);
    connect(closeDocumentButton_, &QToolButton::clicked, this, &ExportPage::closeRequested);
    return g;
}

// isHidden() tells whether the button itself was hidden. isVisible() would also be false while the
// page or its window is not on screen, and so would misreport a button that has been switched on.
bool ExportPage::exportVisible() const {
    return !exportButton_->isHidden();
}

void ExportPage::setExportVisible(bool visible) {
    exportButton_->setVisible(visible);
}

bool ExportPage::closeVisible() const {
    return !closeDocumentButton_->isHidden();
}

void ExportPage::setCloseVisible(bool visible) {
    closeDocumentButton_->setVisible(visible);
}

// Takes a snapshot of the widgets at the time of the call, so later edits on the page do not alter
// the returned options. Fonts keep the index order of fontSamples_, and strings are converted to
// UTF-8.
ExportOptions ExportPage::exportOptions() const {
    ExportOptions options;
    for (std::size_t i = 0; i < fontSamples_.size(); ++i) {
        const SampleFont f = fontSamples_[i]->sampleFont();
        options.fonts[i] = {f.face.toStdString(), f.size, f.colour, fontSamples_[i]->exportStyle()};
    }
    // None is the fallback rather than a test of its own button, which covers the state where
    // setNumbering() has left all three off.
    options.numbering = numberPerAlbum_->isChecked() ? NumberingMode::PerAlbum
                        : numberAll_->isChecked()    ? NumberingMode::All
                                                     : NumberingMode::None;
    options.separator = separatorEdit_->text().toStdString();
    options.caretMeansBlank = true;
    return options;
}

QWidget* ExportPage::buildIdle() {
    QGroupBox* g = group(QStringLiteral(" ? "), this);
    g->setStatusTip(tr("Просто так =)"));
    g->setMinimumHeight(18);
    exportProgress_ = new QProgressBar(g);
    exportProgress_->setObjectName(QStringLiteral("exportProgress"));
    // Low, but never lower than the font of the system lets it be drawn.
    exportProgress_->setMaximumHeight(std::max(16, exportProgress_->minimumSizeHint().height()));
    // Empty until a run: no text, no busy animation.
    exportProgress_->setRange(0, 1);
    // Puts the value below the minimum, which is how QProgressBar shows that nothing has begun; a
    // value of 0 would count as progress of 0%.
    exportProgress_->reset();
    tightLayout<QVBoxLayout>(g)->addWidget(exportProgress_);
    return g;
}

// Accepts any pair of counts. With done 7 and total 5 the bar stands at 5 of 5; with 0 and 0, as
// for an empty list, it stands at 0 of 1. Totals above INT_MAX are capped so that the cast cannot
// turn negative.
void ExportPage::showExportProgress(std::size_t done, std::size_t total) {
    // An empty range would show the busy animation.
    const int steps = static_cast<int>(std::clamp<std::size_t>(total, 1, INT_MAX));
    // The range goes first because setValue() ignores a value outside the current range. In the
    // other order, a step beyond the previous run's total would be lost.
    exportProgress_->setRange(0, steps);
    exportProgress_->setValue(static_cast<int>(std::min<std::size_t>(done, steps)));
}

QWidget* ExportPage::buildColours() {
    listColoursBox_ = group(tr("&Цвета окна: 'Сканирование' "), this, "listColoursBox");
    auto* grid = new QGridLayout(listColoursBox_);
    grid->setContentsMargins(4, 2, 4, 4);
    grid->setSpacing(2);
    struct Cell {
        const char* caption;
        const char* hint;
        const char* name;
        int row, column;
    };
    // In ColourSlot order.
    const Cell cells[] = {
        {QT_TR_NOOP("Альбом."), QT_TR_NOOP("Выбрать цвет фона для альбома."), "albumSwatch", 0, 0},
        {QT_TR_NOOP("Выд.альбом."), QT_TR_NOOP("Выделенный альбом."), "selectedAlbumSwatch", 0, 1},
        {QT_TR_NOOP("Трек."), QT_TR_NOOP("Выбрать цвет фона для трека."), "trackSwatch", 1, 0},
        {QT_TR_NOOP("Выд.трек."), QT_TR_NOOP("Выделенный трек."), "selectedTrackSwatch", 1, 1}};
    // The index doubles as the ColourSlot of the swatch, and listColour(), setListColour() and
    // listQColor() look it up by the same number. The table order therefore decides which colour a
    // swatch stands for, while row and column only decide where it sits.
    for (std::size_t i = 0; i < swatches_.size(); ++i) {
        const Cell& c = cells[i];
        auto* swatch = new ColourSwatch(tr(c.caption), static_cast<ColourSlot>(i), listColoursBox_);
        swatch->setObjectName(QString::fromLatin1(c.name));
        swatch->setStatusTip(tr(c.hint));
        grid->addWidget(swatch, c.row, c.column);
        swatches_[i] = swatch;
    }
    // Kept out of the grid, so resizeEvent() has to place it. As it is created after the swatches,
    // it is stacked above these siblings and covers them when shown.
    colourPicker_ = new ColourBox(listColoursBox_);
    colourPicker_->setObjectName(QStringLiteral("colourPicker"));
    colourPicker_->hide();
    // Comes last because it is handed the filled swatches_ and the finished picker.
    listColours_ = new ListColours(swatches_, colourPicker_, listColoursBox_, this, this);
    return listColoursBox_;
}

ColourValue ExportPage::listColour(ColourSlot slot) const {
    return swatches_.at(static_cast<std::size_t>(slot))->colourValue();
}

void ExportPage::setListColour(ColourSlot slot, ColourValue value) {
    swatches_.at(static_cast<std::size_t>(slot))->setColourValue(value);
}

QColor ExportPage::listQColor(ColourSlot slot) const {
    return swatches_.at(static_cast<std::size_t>(slot))->colour();
}

bool ExportPage::colourListOpen() const {
    return colourPicker_->isListOpen();
}

void ExportPage::closeColourList() {
    colourPicker_->hidePopup();
}

QWidget* ExportPage::buildOpacity() {
    QGroupBox* g = group(tr(" Alpha Blend Value "), this, "opacityBox");
    opacitySlider_ = new QSlider(Qt::Horizontal, g);
    opacitySlider_->setObjectName(QStringLiteral("opacitySlider"));
    // Must precede setValue(): a slider starts with a maximum of 99 and would cut 255 down to
    // that. The range also limits setOpacity(), so a request for 10 gives 50.
    opacitySlider_->setRange(50, 255);
    opacitySlider_->setTickInterval(10);
    opacitySlider_->setTickPosition(QSlider::TicksBelow);
    opacitySlider_->setValue(255);
    opacitySlider_->setStatusTip(tr("Самая бесполезная штука в программе"));
    tightLayout<QVBoxLayout>(g)->addWidget(opacitySlider_);
    // Connected after the initial value is set, so building the page emits no opacityChanged.
    // Later a change through setOpacity() emits it just as dragging does, and setting the same
    // value again emits nothing.
    connect(opacitySlider_, &QSlider::valueChanged, this, &ExportPage::opacityChanged);
    return g;
}

int ExportPage::opacity() const {
    return opacitySlider_->value();
}

void ExportPage::setOpacity(int value) {
    opacitySlider_->setValue(value);
}

QWidget* ExportPage::buildInfo() {
    infoBox_ = group(tr("Реклама   =)   "), this, "infoBox");
    infoBox_->setMinimumHeight(64);
    bannerLabel_ = new QLabel(infoBox_);
    bannerLabel_->setObjectName(QStringLiteral("bannerLabel"));
    QFont banner(QStringLiteral("Comic Sans MS"));
    banner.setPixelSize(20);
    banner.setBold(true);
    bannerLabel_->setFont(banner);
    bannerLabel_->setStatusTip(QStringLiteral("             :-)"));
    bannerLabel_->setToolTip(tr("off/on"));
    // The label has a fixed place because the box has no layout; adding one that manages the label
    // would override this geometry. Its lower edge is at 15 + 30 = 45, inside the minimum height
    // of 64.
    bannerLabel_->setGeometry(2, 15, 300, 30);
    return infoBox_;
}

QWidget* ExportPage::buildNote() {
    noteBox_ = group(QString(), this, "noteBox");
    siteLink_ = new QLabel(noteBox_);
    siteLink_->setObjectName(QStringLiteral("siteLink"));
    siteLink_->setAlignment(Qt::AlignCenter);
    siteLink_->setStatusTip(tr("Посетить."));
    siteLink_->setCursor(Qt::PointingHandCursor);
    noteText_ = new QPlainTextEdit(noteBox_);
    noteText_->setObjectName(QStringLiteral("noteText"));
    noteText_->setReadOnly(true);
    auto* layout = tightLayout<QVBoxLayout>(noteBox_);
    layout->addWidget(siteLink_);
    layout->addWidget(noteText_);
    noteBox_->setMinimumHeight(70);
    return noteBox_;
}

// Joins the caller's window, pages and timer with widgets made by buildCommands(), buildInfo() and
// buildNote(). The page keeps no pointer to the result, and each call makes another panel over the
// same widgets.
InfoPanel* ExportPage::attachInfoPanel(QWidget* window, QTabWidget* pages, QTimer* bannerTimer,
                                       std::function<void(const QUrl&)> openUrl) {
    return new InfoPanel({window, pages, bannerTimer, exportButton_, infoBox_, bannerLabel_,
                          noteBox_, siteLink_, noteText_},
                         std::move(openUrl), this);
}

// Gives the picker the width of the colours box less 4 pixels on each side: in a box 200 wide it
// runs from 4 to 196. This is done even while the picker is hidden, so it is already in place when
// it opens.
void ExportPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The colour drop-down lies over the four swatches while it is open.
    colourPicker_->setGeometry(4, 16, listColoursBox_->width() - 8,
                               colourPicker_->sizeHint().height());
}

}  // namespace sorvanto
