// SPDX-License-Identifier: GPL-3.0-or-later
// The scanning page: where the scan starts, its naming options and the list.
#include "app/scanpage.h"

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

#include "app/elidedbutton.h"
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
    setObjectName(QStringLiteral("scanPage"));
    buildOptions();

    catalogueView = new QListView(this);
    catalogueView->setObjectName(QStringLiteral("catalogueView"));
    catalogueView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    catalogueView->setUniformItemSizes(true);
    catalogueView->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    catalogueView->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    catalogueView->setTextElideMode(Qt::ElideNone);
    catalogueView->setMouseTracking(true);
    catalogueView->setContextMenuPolicy(Qt::DefaultContextMenu);

    waitLabel = new QLabel(QStringLiteral("Пять секунд..."), this);
    waitLabel->setObjectName(QStringLiteral("waitLabel"));
    QFont bold = waitLabel->font();
    bold.setBold(true);
    waitLabel->setFont(bold);
    waitLabel->setAlignment(Qt::AlignCenter);

    // On the page rather than in the list: the list is disabled while the box is open.
    lineEditor = new QLineEdit(this);
    lineEditor->setObjectName(QStringLiteral("lineEditor"));
    lineEditor->hide();

    rereadButton = new QPushButton(QStringLiteral("Перечитать"), this);
    rereadButton->setObjectName(QStringLiteral("rereadButton"));
    rereadButton->setStatusTip(QStringLiteral("Перечитать выделенное с новыми параметрами сканирования."));
    rereadButton->hide();

    listMenu = new QMenu(catalogueView);
    listMenu->setObjectName(QStringLiteral("listMenu"));

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(namingBox, 0, 0);
    // The label lies under the list and shows only while the list is hidden.
    layout->addWidget(waitLabel, 1, 0);
    layout->addWidget(catalogueView, 1, 0);
    layout->setRowStretch(1, 1);
    catalogueView->raise();
}

void ScanPage::buildOptions() {
    namingBox = new QGroupBox(QStringLiteral(" Параметры сканирования: "), this);
    namingBox->setObjectName(QStringLiteral("namingBox"));
    namingBox->setMouseTracking(true);
    namingBox->installEventFilter(this);

    openButton = new QToolButton(namingBox);
    openButton->setObjectName(QStringLiteral("openButton"));
    openButton->setText(QStringLiteral("Открыть"));
    openButton->setAutoRaise(true);
    openButton->setStatusTip(QStringLiteral("Указать нахождение мр3 [Enter]"));
    pathButton = new ElidedButton(namingBox);
    pathButton->setObjectName(QStringLiteral("pathButton"));
    pathButton->setText(QStringLiteral("Scan"));
    pathButton->setStatusTip(QStringLiteral("Просканировать директорию [Ctrl+R]"));
    for (QToolButton* b : {openButton, static_cast<QToolButton*>(pathButton)}) {
        makeBlueCaption(b);
        b->setMouseTracking(true);
        b->installEventFilter(this);
    }

    nameSourceCombo = new QComboBox(namingBox);
    nameSourceCombo->setObjectName(QStringLiteral("nameSourceCombo"));
    nameSourceCombo->addItems({QStringLiteral("Имя файла"), QStringLiteral("ID3 v1 Tag"), QStringLiteral("ID3 v2 Tag")});
    artistCheck = new QCheckBox(QStringLiteral("Исполнитель"), namingBox);
    artistCheck->setObjectName(QStringLiteral("artistCheck"));
    artistCheck->setStatusTip(QStringLiteral("ID3 Tag - Artist"));
    titleCheck = new QCheckBox(QStringLiteral("Название"), namingBox);
    titleCheck->setObjectName(QStringLiteral("titleCheck"));
    titleCheck->setStatusTip(QStringLiteral("ID3 Tag - Title"));
    cutNumberCheck = new QCheckBox(QStringLiteral("Минус"), namingBox);
    cutNumberCheck->setObjectName(QStringLiteral("cutNumberCheck"));
    cutNumberCheck->setStatusTip(QStringLiteral("Убрать начальные цифры из названия."));
    for (QCheckBox* box : {artistCheck, titleCheck, cutNumberCheck}) box->setChecked(true);
    cutLimitSpin = new QSpinBox(namingBox);
    cutLimitSpin->setObjectName(QStringLiteral("cutLimitSpin"));
    cutLimitSpin->setRange(4, 9);
    cutLimitSpin->setValue(4);

    auto* grid = new QGridLayout(namingBox);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setVerticalSpacing(2);
    // Three short rows rather than one long one: the window must stay usable
    // at its smallest size.
    grid->addWidget(openButton, 0, 0);
    grid->addWidget(pathButton, 0, 1, 1, 3);
    grid->addWidget(nameSourceCombo, 1, 0);
    grid->addWidget(cutNumberCheck, 1, 1);
    grid->addWidget(cutLimitSpin, 1, 2, Qt::AlignLeft);
    grid->addWidget(artistCheck, 2, 0);
    grid->addWidget(titleCheck, 2, 1, 1, 2);
    grid->setColumnStretch(3, 1);

    connect(nameSourceCombo, &QComboBox::currentIndexChanged, this, &ScanPage::enableTagChecks);
    connect(artistCheck, &QCheckBox::toggled, this, &ScanPage::artistToggled);
    connect(titleCheck, &QCheckBox::toggled, this, &ScanPage::titleToggled);
    connect(cutNumberCheck, &QCheckBox::toggled, this, &ScanPage::cutNumberToggled);
}

NamingOptions ScanPage::namingOptions() const {
    NamingOptions o;
    o.source = static_cast<NameSource>(nameSourceCombo->currentIndex());
    o.artist = artistCheck->isChecked();
    o.title = titleCheck->isChecked();
    o.cutNumber = cutNumberCheck->isChecked();
    o.dashLimit = cutLimitSpin->value();
    return o;
}

void ScanPage::enableTagChecks() {
    const bool tag = nameSourceCombo->currentIndex() != 0;
    artistCheck->setEnabled(tag);
    titleCheck->setEnabled(tag);
}

void ScanPage::colourTagChecks() {
    enableTagChecks();
    const ColourValue colour = nameSourceCombo->currentIndex() != 0 ? clSkyBlue : clMoneyGreen;
    setBackground(artistCheck, colour);
    setBackground(titleCheck, colour);
}

void ScanPage::artistToggled() {
    if (!artistCheck->isChecked()) titleCheck->setChecked(true);
}

void ScanPage::titleToggled() {
    if (!titleCheck->isChecked()) artistCheck->setChecked(true);
}

void ScanPage::cutNumberToggled() { cutLimitSpin->setEnabled(cutNumberCheck->isChecked()); }

bool ScanPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        if (watched == openButton) emphasise(openButton);
        else if (watched == pathButton) emphasise(pathButton);
        else if (watched == namingBox) emphasise(nullptr);
    }
    return QWidget::eventFilter(watched, event);
}

void ScanPage::emphasise(QToolButton* hovered) {
    for (QToolButton* b : {openButton, static_cast<QToolButton*>(pathButton)}) {
        QFont f = b->font();
        if (f.bold() == (b == hovered)) continue;
        f.setBold(b == hovered);
        b->setFont(f);
    }
}

void ScanPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The re-read button floats over the list's upper right corner.
    const QSize size = rereadButton->sizeHint().expandedTo({75, 39});
    rereadButton->setGeometry(width() - size.width() - 22, catalogueView->y() + 4, size.width(), size.height());
    rereadButton->raise();
}

}  // namespace sorvanto
