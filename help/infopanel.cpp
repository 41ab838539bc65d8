// SPDX-License-Identifier: GPL-3.0-or-later
// The info panel of the export page.
#include "infopanel.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTimer>

#include "colourdice.h"
#include "credits.h"
#include "view/colourvalue.h"

namespace sorvanto {

namespace {

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The banner reaches from its box's left edge to the right one, as wide as
// the box lets it be.
constexpr int kBannerRightGap = 5;

}  // namespace

InfoPanel::InfoPanel(const InfoPanelControls& controls, OpenUrl openUrl, QObject* parent)
    : QObject(parent), c_(controls), openUrl_(std::move(openUrl)), drag_(controls.window) {
    random_ = [dice = ColourDice(std::random_device{}())]() mutable { return dice(); };
    applyDesign();
    connect(c_.Timer1, &QTimer::timeout, this, &InfoPanel::Timer1Timer);
    connect(c_.dxPC, &QTabWidget::currentChanged, this, &InfoPanel::dxPCChange);
    connect(c_.sobaka, &QAbstractButton::clicked, this, &InfoPanel::sobakaClick);
}

void InfoPanel::applyDesign() {
    QPalette light = c_.txt->palette();
    light.setColor(QPalette::WindowText, toQColor(cl3DLight, light));
    c_.txt->setPalette(light);
    c_.txt->setTextFormat(Qt::PlainText);
    c_.txt->setWordWrap(false);
    c_.txt->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    c_.txt->resize(c_.gbInfo->width() - kBannerRightGap, c_.txt->height());
    c_.txt->installEventFilter(this);
    c_.gbInfo->installEventFilter(this);

    c_.Label2->setText(fromUtf8(kMakerSite));
    QFont link(QStringLiteral("Century Gothic"));
    link.setPixelSize(11);
    link.setUnderline(true);
    c_.Label2->setFont(link);
    setLinkColour(toQColor(clGray));
    c_.Label2->setMouseTracking(true);
    c_.Label2->installEventFilter(this);
    c_.GroupBox5->setMouseTracking(true);
    c_.GroupBox5->installEventFilter(this);

    c_.Memo2->setPlainText(fromUtf8(kNote));
}

QString InfoPanel::bannerText() {
    return QString::fromUtf16(kBannerText.data(), static_cast<qsizetype>(kBannerText.size()));
}

QUrl InfoPanel::mailUrl() {
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(fromUtf8(kMakerName) + QStringLiteral(" <") + fromUtf8(kMakerMail) + u'>');
    url.setQuery(QStringLiteral("Subject=") + fromUtf8(kMailSubject));
    return url;
}

// The desktop needs a scheme to know what opens a web address.
QUrl InfoPanel::siteUrl() {
    return QUrl(QStringLiteral("https://") + fromUtf8(kMakerSite));
}

void InfoPanel::Timer1Timer() {
    // Switched off, the banner still makes this one step.
    if (banner_.off) c_.Timer1->stop();
    const QString text = bannerText();
    banner_.offset = nextBannerOffset(banner_.offset, static_cast<int>(text.size()));
    const BannerBounce b =
        bounceBanner(c_.txt->y(), banner_.step, c_.gbInfo->height(), c_.txt->height());
    c_.txt->move(c_.txt->x(), b.top);
    banner_.step = b.step;
    const BannerSlice shown = bannerSlice(banner_.offset, static_cast<int>(text.size()));
    c_.txt->setText(text.mid(shown.start, shown.count));
    QPalette p = c_.txt->palette();
    p.setColor(QPalette::WindowText, randomColour());
    c_.txt->setPalette(p);
}

void InfoPanel::txtDblClick() {
    if (banner_.off) {
        banner_.off = false;
        c_.Timer1->start();
    } else {
        banner_.off = true;
    }
}

// The main window follows the pointer from here until the button is let go.
void InfoPanel::txtMouseDown(QEvent* press) {
    drag_.handle(press);
}

void InfoPanel::dxPCChange() {
    // sbExport's state is read now: an export hides it while it runs.
    if (bannerShouldRun(c_.dxPC->currentIndex(), !c_.sbExport->isHidden())) {
        if (!c_.Timer1->isActive()) c_.Timer1->start();
    } else {
        c_.Timer1->stop();
    }
}

void InfoPanel::sobakaClick() {
    openUrl_(mailUrl());
}

void InfoPanel::Label2Click() {
    openUrl_(siteUrl());
}

void InfoPanel::Label2MouseMove() {
    setLinkColour(randomColour());
    setLinkStyle(true);
}

void InfoPanel::GroupBox5MouseMove() {
    const QColor gray = toQColor(clGray);
    if (c_.Label2->palette().color(QPalette::WindowText) != gray) setLinkColour(gray);
    setLinkStyle(false);
}

QColor InfoPanel::randomColour() {
    return toQColor(random_());
}

void InfoPanel::setLinkColour(const QColor& colour) {
    QPalette p = c_.Label2->palette();
    p.setColor(QPalette::WindowText, colour);
    c_.Label2->setPalette(p);
}

// The hover drops the underline for good.
void InfoPanel::setLinkStyle(bool bold) {
    QFont f = c_.Label2->font();
    f.setBold(bold);
    f.setUnderline(false);
    if (f != c_.Label2->font()) c_.Label2->setFont(f);
}

bool InfoPanel::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == c_.txt) {
        if (type == QEvent::MouseButtonDblClick) txtDblClick();
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
            txtMouseDown(event);
        } else {
            drag_.handle(event);  // the pointer moving or let go while the banner is held
        }
    } else if (watched == c_.gbInfo && type == QEvent::Resize) {
        c_.txt->resize(c_.gbInfo->width() - kBannerRightGap, c_.txt->height());
    } else if (watched == c_.Label2 && type == QEvent::MouseMove) {
        Label2MouseMove();
        return true;  // the group around the link must not see it: it would undo the hover
    } else if (watched == c_.Label2 && type == QEvent::MouseButtonRelease &&
               c_.Label2->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
        Label2Click();
    } else if (watched == c_.GroupBox5 && type == QEvent::MouseMove) {
        GroupBox5MouseMove();
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace sorvanto
