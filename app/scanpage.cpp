// SPDX-License-Identifier: GPL-3.0-or-later
// The scanning page: where the scan starts, its naming options and the list.
#include "scanpage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "elidedbutton.h"
#include "view/colourvalue.h"

namespace sorvanto {

namespace {

void makeBlueCaption(QToolButton* button) {
    QPalette p = button->palette();
    p.setColor(QPalette::ButtonText, Qt::blue);
    button->setPalette(p);
}

void setBackground(QWidget* w, ColourValue value) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, toQColor(value));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

}  // namespace

ScanPage::ScanPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("dxTabSheet1"));
    buildOptions();

    Memo1 = new QListView(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Memo1->setUniformItemSizes(true);
    Memo1->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    Memo1->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    Memo1->setTextElideMode(Qt::ElideNone);
    Memo1->setMouseTracking(true);
    Memo1->setContextMenuPolicy(Qt::DefaultContextMenu);

    Label3 = new QLabel(QStringLiteral("Пять секунд..."), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    QFont bold = Label3->font();
    bold.setBold(true);
    Label3->setFont(bold);
    Label3->setAlignment(Qt::AlignCenter);

    // On the page rather than in the list: the list is disabled while the box is open.
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->hide();

    Refresh = new QPushButton(QStringLiteral("Перечитать"), this);
    Refresh->setObjectName(QStringLiteral("Refresh"));
    Refresh->setStatusTip(QStringLiteral("Перечитать выделенное с новыми параметрами сканирования."));
    Refresh->hide();

    PMenu1 = new QMenu(Memo1);
    PMenu1->setObjectName(QStringLiteral("PMenu1"));

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(gb6, 0, 0);
    // The label lies under the list and shows only while the list is hidden.
    layout->addWidget(Label3, 1, 0);
    layout->addWidget(Memo1, 1, 0);
    layout->setRowStretch(1, 1);
    Memo1->raise();
}

void ScanPage::buildOptions() {
    gb6 = new QGroupBox(QStringLiteral(" Параметры сканирования: "), this);
    gb6->setObjectName(QStringLiteral("gb6"));
    gb6->setMouseTracking(true);
    gb6->installEventFilter(this);

    sbOpen = new QToolButton(gb6);
    sbOpen->setObjectName(QStringLiteral("sbOpen"));
    sbOpen->setText(QStringLiteral("Открыть"));
    sbOpen->setAutoRaise(true);
    sbOpen->setStatusTip(QStringLiteral("Указать нахождение мр3 [Enter]"));
    Label1 = new ElidedButton(gb6);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setText(QStringLiteral("Scan"));
    Label1->setStatusTip(QStringLiteral("Просканировать директорию [Ctrl+R]"));
    for (QToolButton* b : {sbOpen, static_cast<QToolButton*>(Label1)}) {
        makeBlueCaption(b);
        b->setMouseTracking(true);
        b->installEventFilter(this);
    }

    cbScan = new QComboBox(gb6);
    cbScan->setObjectName(QStringLiteral("cbScan"));
    cbScan->addItems({QStringLiteral("Имя файла"), QStringLiteral("ID3 v1 Tag"), QStringLiteral("ID3 v2 Tag")});
    chbArtist = new QCheckBox(QStringLiteral("Исполнитель"), gb6);
    chbArtist->setObjectName(QStringLiteral("chbArtist"));
    chbArtist->setStatusTip(QStringLiteral("ID3 Tag - Artist"));
    chbTitle = new QCheckBox(QStringLiteral("Название"), gb6);
    chbTitle->setObjectName(QStringLiteral("chbTitle"));
    chbTitle->setStatusTip(QStringLiteral("ID3 Tag - Title"));
    chbMin = new QCheckBox(QStringLiteral("Минус"), gb6);
    chbMin->setObjectName(QStringLiteral("chbMin"));
    chbMin->setStatusTip(QStringLiteral("Убрать начальные цифры из названия."));
    for (QCheckBox* box : {chbArtist, chbTitle, chbMin}) box->setChecked(true);
    min = new QSpinBox(gb6);
    min->setObjectName(QStringLiteral("min"));
    min->setRange(4, 9);
    min->setValue(4);

    auto* grid = new QGridLayout(gb6);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setVerticalSpacing(2);
    // Three short rows rather than one long one: the window must stay usable
    // at its smallest size.
    grid->addWidget(sbOpen, 0, 0);
    grid->addWidget(Label1, 0, 1, 1, 3);
    grid->addWidget(cbScan, 1, 0);
    grid->addWidget(chbMin, 1, 1);
    grid->addWidget(min, 1, 2, Qt::AlignLeft);
    grid->addWidget(chbArtist, 2, 0);
    grid->addWidget(chbTitle, 2, 1, 1, 2);
    grid->setColumnStretch(3, 1);

    connect(cbScan, &QComboBox::currentIndexChanged, this, &ScanPage::cbScanChange);
    connect(chbArtist, &QCheckBox::toggled, this, &ScanPage::chbArtistClick);
    connect(chbTitle, &QCheckBox::toggled, this, &ScanPage::chbTitleClick);
    connect(chbMin, &QCheckBox::toggled, this, &ScanPage::chbMinClick);
}

NamingOptions ScanPage::namingOptions() const {
    NamingOptions o;
    o.source = cbScan->currentIndex();
    o.artist = chbArtist->isChecked();
    o.title = chbTitle->isChecked();
    o.cutNumber = chbMin->isChecked();
    o.dashLimit = min->value();
    return o;
}

void ScanPage::cbScanChange() {
    const bool tag = cbScan->currentIndex() != 0;
    chbArtist->setEnabled(tag);
    chbTitle->setEnabled(tag);
}

void ScanPage::rbTitleClick() {
    cbScanChange();
    const ColourValue colour = cbScan->currentIndex() != 0 ? clSkyBlue : clMoneyGreen;
    setBackground(chbArtist, colour);
    setBackground(chbTitle, colour);
}

void ScanPage::chbArtistClick() {
    if (!chbArtist->isChecked()) chbTitle->setChecked(true);
}

void ScanPage::chbTitleClick() {
    if (!chbTitle->isChecked()) chbArtist->setChecked(true);
}

void ScanPage::chbMinClick() { min->setEnabled(chbMin->isChecked()); }

bool ScanPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        if (watched == sbOpen) emphasise(sbOpen);
        else if (watched == Label1) emphasise(Label1);
        else if (watched == gb6) emphasise(nullptr);
    }
    return QWidget::eventFilter(watched, event);
}

void ScanPage::emphasise(QToolButton* hovered) {
    for (QToolButton* b : {sbOpen, static_cast<QToolButton*>(Label1)}) {
        QFont f = b->font();
        if (f.bold() == (b == hovered)) continue;
        f.setBold(b == hovered);
        b->setFont(f);
    }
}

void ScanPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The re-read button floats over the list's upper right corner.
    const QSize size = Refresh->sizeHint().expandedTo({75, 39});
    Refresh->setGeometry(width() - size.width() - 22, Memo1->y() + 4, size.width(), size.height());
    Refresh->raise();
}

}  // namespace sorvanto
