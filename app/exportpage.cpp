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
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/fontsamplebutton.h"
#include "view/colourbox.h"
#include "view/colourswatch.h"

namespace sorvanto {

namespace {

QGroupBox* group(const QString& title, QWidget* parent, const char* name = nullptr) {
    auto* box = new QGroupBox(title, parent);
    if (name) box->setObjectName(QString::fromLatin1(name));
    return box;
}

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

ExportPage::ExportPage(QWidget* parent) : QWidget(parent) {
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
        FontSampleButton** button;
    };
    const Level levels[] = {{" Шрифт папки ", "GOA", "folderFontSample", &folderFontSample},
                            {" Шрифт папки  альбома ", "Astral Projection", "albumFontSample", &albumFontSample},
                            {" Шрифт названия файла ", "09 - People Can Fly", "trackFontSample", &trackFontSample}};
    for (const Level& level : levels) {
        QGroupBox* g = group(QString::fromUtf8(level.title), box);
        *level.button = new FontSampleButton(QString::fromUtf8(level.caption), g);
        (*level.button)->setObjectName(QString::fromLatin1(level.name));
        tightLayout<QVBoxLayout>(g)->addWidget(*level.button);
        layout->addWidget(g);
    }
    return box;
}

QWidget* ExportPage::buildNumbering() {
    QGroupBox* g = group(QStringLiteral(" Нумерация треков "), this);
    auto* layout = tightLayout<QVBoxLayout>(g);
    numbering_ = new QButtonGroup(this);
    struct Choice {
        const char* caption;
        const char* hint;
        const char* name;
        QRadioButton** button;
    };
    const Choice choices[] = {
        {"Нет", "Без нумерации.", "numberNone", &numberNone},
        {"Все", "Нумерация всех треков в альбомах по порядку.", "numberAll", &numberAll},
        {"Каждый альбом", "Нумерация треков каждого альбома отдельно.", "numberPerAlbum", &numberPerAlbum}};
    for (const Choice& c : choices) {
        *c.button = new QRadioButton(QString::fromUtf8(c.caption), g);
        (*c.button)->setObjectName(QString::fromLatin1(c.name));
        (*c.button)->setStatusTip(QString::fromUtf8(c.hint));
        numbering_->addButton(*c.button);
        layout->addWidget(*c.button);
    }
    numberAll->setChecked(true);
    return g;
}

void ExportPage::setNumbering(QRadioButton* button, bool on) {
    if (on) {
        button->setChecked(true);
        return;
    }
    // An exclusive group refuses to have none on; step out of it to allow that.
    numbering_->setExclusive(false);
    button->setChecked(false);
    numbering_->setExclusive(true);
}

QWidget* ExportPage::buildSeparator() {
    QGroupBox* g = group(QStringLiteral("Разделитель "), this);
    QFont bold = g->font();
    bold.setBold(true);
    g->setFont(bold);
    g->setStatusTip(QStringLiteral("Разделитель между треками."));
    separatorEdit = new QLineEdit(QStringLiteral(","), g);
    separatorEdit->setObjectName(QStringLiteral("separatorEdit"));
    QFont normal = separatorEdit->font();
    normal.setBold(false);
    separatorEdit->setFont(normal);
    tightLayout<QVBoxLayout>(g)->addWidget(separatorEdit);
    connect(separatorEdit, &QLineEdit::textChanged, this, &ExportPage::showBlanksAsCarets);
    return g;
}

void ExportPage::showBlanksAsCarets() {
    QString text = separatorEdit->text();
    const qsizetype first = text.indexOf(QLatin1Char(' '));
    if (first < 0) return;
    text.replace(QLatin1Char(' '), QLatin1Char('^'));
    const QSignalBlocker quiet(separatorEdit);
    separatorEdit->setText(text);
    // The caret goes just behind the first blank that was replaced.
    separatorEdit->setCursorPosition(static_cast<int>(std::min<qsizetype>(first + 2, text.size())));
}

QWidget* ExportPage::buildCommands() {
    QGroupBox* g = group(QStringLiteral(" Экспорт "), this);
    exportButton = flatButton(QStringLiteral("Экспорт в Word"), "exportButton", g);
    exportButton->setStatusTip(QStringLiteral("Экспорт в Word [Enter]"));
    closeDocumentButton = flatButton(QStringLiteral("Закрыть Word"), "closeDocumentButton", g);
    closeDocumentButton->setStatusTip(QStringLiteral("Закрыть Word [ESC]"));
    // One above the other: side by side they do not fit a window of the
    // smallest size.
    auto* layout = tightLayout<QVBoxLayout>(g);
    layout->addWidget(exportButton, 0, Qt::AlignLeft);
    layout->addWidget(closeDocumentButton, 0, Qt::AlignLeft);
    exportButton->hide();
    closeDocumentButton->hide();
    // The group keeps its height while the commands are hidden.
    g->setMinimumHeight(2 * exportButton->sizeHint().height() + 24);
    return g;
}

QWidget* ExportPage::buildIdle() {
    QGroupBox* g = group(QStringLiteral(" ? "), this);
    g->setStatusTip(QStringLiteral("Просто так =)"));
    g->setMinimumHeight(18);
    return g;
}

QWidget* ExportPage::buildColours() {
    listColoursBox = group(QStringLiteral("Цвета окна: 'Сканирование' "), this, "listColoursBox");
    auto* grid = new QGridLayout(listColoursBox);
    grid->setContentsMargins(4, 2, 4, 4);
    grid->setSpacing(2);
    struct Cell {
        const char* caption;
        const char* hint;
        const char* name;
        ColourSlot slot;
        ColourSwatch** swatch;
        int row, column;
    };
    const Cell cells[] = {
        {"Альбом.", "Выбрать цвет фона для альбома.", "albumSwatch", ColourSlot::Album, &albumSwatch,
         0, 0},
        {"Выд.альбом.", "Выделенный альбом.", "selectedAlbumSwatch", ColourSlot::SelectedAlbum,
         &selectedAlbumSwatch, 0, 1},
        {"Трек.", "Выбрать цвет фона для трека.", "trackSwatch", ColourSlot::Track, &trackSwatch, 1,
         0},
        {"Выд.трек.", "Выделенный трек.", "selectedTrackSwatch", ColourSlot::SelectedTrack,
         &selectedTrackSwatch, 1, 1}};
    for (const Cell& s : cells) {
        *s.swatch = new ColourSwatch(QString::fromUtf8(s.caption), s.slot, listColoursBox);
        (*s.swatch)->setObjectName(QString::fromLatin1(s.name));
        (*s.swatch)->setStatusTip(QString::fromUtf8(s.hint));
        grid->addWidget(*s.swatch, s.row, s.column);
    }
    colourPicker = new ColourBox(listColoursBox);
    colourPicker->setObjectName(QStringLiteral("colourPicker"));
    colourPicker->hide();
    return listColoursBox;
}

QWidget* ExportPage::buildOpacity() {
    opacityBox = group(QStringLiteral(" Alpha Blend Value "), this, "opacityBox");
    opacitySlider = new QSlider(Qt::Horizontal, opacityBox);
    opacitySlider->setObjectName(QStringLiteral("opacitySlider"));
    opacitySlider->setRange(50, 255);
    opacitySlider->setTickInterval(10);
    opacitySlider->setTickPosition(QSlider::TicksBelow);
    opacitySlider->setValue(255);
    opacitySlider->setStatusTip(QStringLiteral("Самая бесполезная штука в программе"));
    tightLayout<QVBoxLayout>(opacityBox)->addWidget(opacitySlider);
    return opacityBox;
}

QWidget* ExportPage::buildInfo() {
    infoBox = group(QStringLiteral("Реклама   =)   "), this, "infoBox");
    infoBox->setMinimumHeight(64);
    bannerLabel = new QLabel(infoBox);
    bannerLabel->setObjectName(QStringLiteral("bannerLabel"));
    QFont banner(QStringLiteral("Comic Sans MS"));
    banner.setPixelSize(20);
    banner.setBold(true);
    bannerLabel->setFont(banner);
    bannerLabel->setStatusTip(QStringLiteral("             :-)"));
    bannerLabel->setToolTip(QStringLiteral("off/on"));
    bannerLabel->setGeometry(2, 15, 300, 30);
    helpButton = flatButton(QStringLiteral("?"), "helpButton", infoBox);
    helpButton->setStatusTip(QStringLiteral("Help [F1]"));
    QFont red = helpButton->font();
    red.setBold(true);
    helpButton->setFont(red);
    QPalette p = helpButton->palette();
    p.setColor(QPalette::ButtonText, Qt::red);
    helpButton->setPalette(p);
    mailButton = flatButton(QStringLiteral("@"), "mailButton", infoBox);
    mailButton->setStatusTip(QStringLiteral("Send mail."));
    p.setColor(QPalette::ButtonText, Qt::blue);
    mailButton->setPalette(p);
    for (QToolButton* b : {helpButton, mailButton}) b->setCursor(Qt::PointingHandCursor);
    return infoBox;
}

QWidget* ExportPage::buildNote() {
    noteBox = group(QString(), this, "noteBox");
    siteLink = new QLabel(noteBox);
    siteLink->setObjectName(QStringLiteral("siteLink"));
    siteLink->setAlignment(Qt::AlignCenter);
    siteLink->setStatusTip(QStringLiteral("Посетить."));
    siteLink->setCursor(Qt::PointingHandCursor);
    noteText = new QPlainTextEdit(noteBox);
    noteText->setObjectName(QStringLiteral("noteText"));
    noteText->setReadOnly(true);
    auto* layout = tightLayout<QVBoxLayout>(noteBox);
    layout->addWidget(siteLink);
    layout->addWidget(noteText);
    noteBox->setMinimumHeight(70);
    return noteBox;
}

void ExportPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The colour drop-down lies over the four swatches while it is open.
    colourPicker->setGeometry(4, 16, listColoursBox->width() - 8, colourPicker->sizeHint().height());
}

}  // namespace sorvanto
