// SPDX-License-Identifier: GPL-3.0-or-later
// The info panel of the export page.
#include "help/infopanel.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTimer>

#include "help/colourdice.h"
#include "help/credits.h"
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
    connect(c_.bannerTimer, &QTimer::timeout, this, &InfoPanel::stepBanner);
    connect(c_.pages, &QTabWidget::currentChanged, this, &InfoPanel::pageChanged);
}

void InfoPanel::applyDesign() {
    QPalette light = c_.bannerLabel->palette();
    light.setColor(QPalette::WindowText, toQColor(cl3DLight));
    c_.bannerLabel->setPalette(light);
    c_.bannerLabel->setTextFormat(Qt::PlainText);
    c_.bannerLabel->setWordWrap(false);
    c_.bannerLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    c_.bannerLabel->resize(c_.infoBox->width() - kBannerRightGap, c_.bannerLabel->height());
    c_.bannerLabel->installEventFilter(this);
    c_.infoBox->installEventFilter(this);

    c_.siteLink->setText(fromUtf8(kMakerSite));
    QFont link(QStringLiteral("Century Gothic"));
    link.setPixelSize(11);
    link.setUnderline(true);
    c_.siteLink->setFont(link);
    setLinkColour(toQColor(clGray));
    c_.siteLink->setMouseTracking(true);
    c_.siteLink->installEventFilter(this);
    c_.noteBox->setMouseTracking(true);
    c_.noteBox->installEventFilter(this);

    c_.noteText->setPlainText(tr(kNote.data()));
}

QString InfoPanel::bannerText() {
    QString text =
        QString::fromUtf16(kBannerText.data(), static_cast<qsizetype>(kBannerText.size()));
    for (const char* words : kBannerWords) text.replace(QString::fromUtf8(words), tr(words));
    return text;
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

void InfoPanel::stepBanner() {
    // Switched off, the banner still makes this one step.
    if (banner_.off) c_.bannerTimer->stop();
    const QString text = bannerText();
    banner_.offset = nextBannerOffset(banner_.offset, static_cast<int>(text.size()));
    const BannerBounce b = bounceBanner(c_.bannerLabel->y(), banner_.step, c_.infoBox->height(),
                                        c_.bannerLabel->height());
    c_.bannerLabel->move(c_.bannerLabel->x(), b.top);
    banner_.step = b.step;
    const BannerSlice shown = bannerSlice(banner_.offset, static_cast<int>(text.size()));
    c_.bannerLabel->setText(text.mid(shown.start, shown.count));
    QPalette p = c_.bannerLabel->palette();
    p.setColor(QPalette::WindowText, randomColour());
    c_.bannerLabel->setPalette(p);
}

void InfoPanel::toggleBanner() {
    if (banner_.off) {
        banner_.off = false;
        c_.bannerTimer->start();
    } else {
        banner_.off = true;
    }
}

// The main window follows the pointer from here until the button is let go.
void InfoPanel::startWindowDrag(QEvent* press) {
    drag_.handle(press);
}

void InfoPanel::pageChanged() {
    // exportButton's state is read now: an export hides it while it runs.
    if (bannerShouldRun(c_.pages->currentIndex(), !c_.exportButton->isHidden())) {
        if (!c_.bannerTimer->isActive()) c_.bannerTimer->start();
    } else {
        c_.bannerTimer->stop();
    }
}

void InfoPanel::sendMail() {
    openUrl_(mailUrl());
}

void InfoPanel::openSite() {
    openUrl_(siteUrl());
}

void InfoPanel::highlightSiteLink() {
    setLinkColour(randomColour());
    setLinkStyle(true);
}

void InfoPanel::dimSiteLink() {
    const QColor gray = toQColor(clGray);
    if (c_.siteLink->palette().color(QPalette::WindowText) != gray) setLinkColour(gray);
    setLinkStyle(false);
}

QColor InfoPanel::randomColour() {
    return toQColor(random_());
}

void InfoPanel::setLinkColour(const QColor& colour) {
    QPalette p = c_.siteLink->palette();
    p.setColor(QPalette::WindowText, colour);
    c_.siteLink->setPalette(p);
}

// The hover drops the underline for good.
void InfoPanel::setLinkStyle(bool bold) {
    QFont f = c_.siteLink->font();
    f.setBold(bold);
    f.setUnderline(false);
    if (f != c_.siteLink->font()) c_.siteLink->setFont(f);
}

bool InfoPanel::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == c_.bannerLabel) {
        if (type == QEvent::MouseButtonDblClick) toggleBanner();
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
            startWindowDrag(event);
        } else {
            drag_.handle(event);  // the pointer moving or let go while the banner is held
        }
    } else if (watched == c_.infoBox && type == QEvent::Resize) {
        c_.bannerLabel->resize(c_.infoBox->width() - kBannerRightGap, c_.bannerLabel->height());
    } else if (watched == c_.siteLink && type == QEvent::MouseMove) {
        highlightSiteLink();
        return true;  // the group around the link must not see it: it would undo the hover
    } else if (watched == c_.siteLink && type == QEvent::MouseButtonRelease &&
               c_.siteLink->rect().contains(
                   static_cast<QMouseEvent*>(event)->position().toPoint())) {
        openSite();
    } else if (watched == c_.noteBox && type == QEvent::MouseMove) {
        dimSiteLink();
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace sorvanto
