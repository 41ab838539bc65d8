// SPDX-License-Identifier: GPL-3.0-or-later
// The export page.
#include "exportpage.h"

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

#include "fontsamplebutton.h"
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
    setObjectName(QStringLiteral("dxTabSheet2"));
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
    const Level levels[] = {{" Шрифт папки ", "GOA", "lFont1", &lFont1},
                            {" Шрифт папки  альбома ", "Astral Projection", "lFont2", &lFont2},
                            {" Шрифт названия файла ", "09 - People Can Fly", "lFont3", &lFont3}};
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
        {"Нет", "Без нумерации.", "chbNum1", &chbNum1},
        {"Все", "Нумерация всех треков в альбомах по порядку.", "chbNum", &chbNum},
        {"Каждый альбом", "Нумерация треков каждого альбома отдельно.", "chbNum2", &chbNum2}};
    for (const Choice& c : choices) {
        *c.button = new QRadioButton(QString::fromUtf8(c.caption), g);
        (*c.button)->setObjectName(QString::fromLatin1(c.name));
        (*c.button)->setStatusTip(QString::fromUtf8(c.hint));
        numbering_->addButton(*c.button);
        layout->addWidget(*c.button);
    }
    chbNum->setChecked(true);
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
    edR = new QLineEdit(QStringLiteral(","), g);
    edR->setObjectName(QStringLiteral("edR"));
    QFont normal = edR->font();
    normal.setBold(false);
    edR->setFont(normal);
    tightLayout<QVBoxLayout>(g)->addWidget(edR);
    connect(edR, &QLineEdit::textChanged, this, &ExportPage::edRChange);
    return g;
}

void ExportPage::edRChange() {
    QString text = edR->text();
    const qsizetype first = text.indexOf(QLatin1Char(' '));
    if (first < 0) return;
    text.replace(QLatin1Char(' '), QLatin1Char('^'));
    const QSignalBlocker quiet(edR);
    edR->setText(text);
    // The caret goes just behind the first blank that was replaced.
    edR->setCursorPosition(static_cast<int>(std::min<qsizetype>(first + 2, text.size())));
}

QWidget* ExportPage::buildCommands() {
    QGroupBox* g = group(QStringLiteral(" Экспорт "), this);
    sbExport = flatButton(QStringLiteral("Экспорт в Word"), "sbExport", g);
    sbExport->setStatusTip(QStringLiteral("Экспорт в Word [Enter]"));
    sbExit = flatButton(QStringLiteral("Закрыть Word"), "sbExit", g);
    sbExit->setStatusTip(QStringLiteral("Закрыть Word [ESC]"));
    // One above the other: side by side they do not fit a window of the
    // smallest size.
    auto* layout = tightLayout<QVBoxLayout>(g);
    layout->addWidget(sbExport, 0, Qt::AlignLeft);
    layout->addWidget(sbExit, 0, Qt::AlignLeft);
    sbExport->hide();
    sbExit->hide();
    // The group keeps its height while the commands are hidden.
    g->setMinimumHeight(2 * sbExport->sizeHint().height() + 24);
    return g;
}

QWidget* ExportPage::buildIdle() {
    QGroupBox* g = group(QStringLiteral(" ? "), this);
    g->setStatusTip(QStringLiteral("Просто так =)"));
    g->setMinimumHeight(18);
    return g;
}

QWidget* ExportPage::buildColours() {
    GroupBox9 = group(QStringLiteral("Цвета окна: 'Сканирование' "), this, "GroupBox9");
    auto* grid = new QGridLayout(GroupBox9);
    grid->setContentsMargins(4, 2, 4, 4);
    grid->setSpacing(2);
    struct Slot {
        const char* caption;
        const char* hint;
        const char* name;
        ColourSwatch** swatch;
        int row, column;
    };
    const Slot cells[] = {{"Альбом.", "Выбрать цвет фона для альбома.", "lA01", &lA01, 0, 0},
                          {"Выд.альбом.", "Выделенный альбом.", "lVA2", &lVA2, 0, 1},
                          {"Трек.", "Выбрать цвет фона для трека.", "lT03", &lT03, 1, 0},
                          {"Выд.трек.", "Выделенный трек.", "lVT4", &lVT4, 1, 1}};
    for (const Slot& s : cells) {
        *s.swatch = new ColourSwatch(QString::fromUtf8(s.caption), GroupBox9);
        (*s.swatch)->setObjectName(QString::fromLatin1(s.name));
        (*s.swatch)->setStatusTip(QString::fromUtf8(s.hint));
        grid->addWidget(*s.swatch, s.row, s.column);
    }
    ColBox = new ColourBox(GroupBox9);
    ColBox->setObjectName(QStringLiteral("ColBox"));
    ColBox->hide();
    return GroupBox9;
}

QWidget* ExportPage::buildOpacity() {
    GroupBox10 = group(QStringLiteral(" Alpha Blend Value "), this, "GroupBox10");
    TrackBar1 = new QSlider(Qt::Horizontal, GroupBox10);
    TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
    TrackBar1->setRange(50, 255);
    TrackBar1->setTickInterval(10);
    TrackBar1->setTickPosition(QSlider::TicksBelow);
    TrackBar1->setValue(255);
    TrackBar1->setStatusTip(QStringLiteral("Самая бесполезная штука в программе"));
    tightLayout<QVBoxLayout>(GroupBox10)->addWidget(TrackBar1);
    return GroupBox10;
}

QWidget* ExportPage::buildInfo() {
    gbInfo = group(QStringLiteral("Реклама   =)   "), this, "gbInfo");
    gbInfo->setMinimumHeight(64);
    txt = new QLabel(gbInfo);
    txt->setObjectName(QStringLiteral("txt"));
    QFont banner(QStringLiteral("Comic Sans MS"));
    banner.setPixelSize(20);
    banner.setBold(true);
    txt->setFont(banner);
    txt->setStatusTip(QStringLiteral("             :-)"));
    txt->setToolTip(QStringLiteral("off/on"));
    txt->setGeometry(2, 15, 300, 30);
    sbHelp = flatButton(QStringLiteral("?"), "sbHelp", gbInfo);
    sbHelp->setStatusTip(QStringLiteral("Help [F1]"));
    QFont red = sbHelp->font();
    red.setBold(true);
    sbHelp->setFont(red);
    QPalette p = sbHelp->palette();
    p.setColor(QPalette::ButtonText, Qt::red);
    sbHelp->setPalette(p);
    sobaka = flatButton(QStringLiteral("@"), "sobaka", gbInfo);
    sobaka->setStatusTip(QStringLiteral("Send mail."));
    p.setColor(QPalette::ButtonText, Qt::blue);
    sobaka->setPalette(p);
    for (QToolButton* b : {sbHelp, sobaka}) b->setCursor(Qt::PointingHandCursor);
    return gbInfo;
}

QWidget* ExportPage::buildNote() {
    GroupBox5 = group(QString(), this, "GroupBox5");
    Label2 = new QLabel(GroupBox5);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setStatusTip(QStringLiteral("Посетить."));
    Label2->setCursor(Qt::PointingHandCursor);
    Memo2 = new QPlainTextEdit(GroupBox5);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    Memo2->setReadOnly(true);
    auto* layout = tightLayout<QVBoxLayout>(GroupBox5);
    layout->addWidget(Label2);
    layout->addWidget(Memo2);
    GroupBox5->setMinimumHeight(70);
    return GroupBox5;
}

void ExportPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The colour drop-down lies over the four swatches while it is open.
    ColBox->setGeometry(4, 16, GroupBox9->width() - 8, ColBox->sizeHint().height());
}

}  // namespace sorvanto
