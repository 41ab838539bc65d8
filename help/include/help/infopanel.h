// SPDX-License-Identifier: GPL-3.0-or-later
// The info panel of the export page: the bouncing banner, the mail button,
// the web link with its hover, and the note to the user.
#pragma once

#include <QObject>
#include <QUrl>
#include <cstdint>
#include <functional>

#include "help/bannerstep.h"
#include "help/windowdrag.h"

class QAbstractButton;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QTabWidget;
class QTimer;

namespace sorvanto {

// The controls the panel works on: the window the banner drags, the pages
// whose export page the banner runs on, and the export page's own.
struct InfoPanelControls {
    QWidget* window;
    QTabWidget* pages;
    QTimer* bannerTimer;
    QAbstractButton* exportButton;
    QGroupBox* infoBox;
    QLabel* bannerLabel;
    QGroupBox* noteBox;
    QLabel* siteLink;
    QPlainTextEdit* noteText;
};

class InfoPanel : public QObject {
    Q_OBJECT
public:
    using OpenUrl = std::function<void(const QUrl& url)>;
    // A whole number from 0 up to, not including, 65000.
    using Random = std::function<std::uint32_t()>;

    InfoPanel(const InfoPanelControls& controls, OpenUrl openUrl, QObject* parent = nullptr);

    void setRandom(Random random) { random_ = std::move(random); }

    void stepBanner();
    void toggleBanner();
    void startWindowDrag(QEvent* press);
    void pageChanged();
    // The mail button's command.
    void sendMail();
    void openSite();
    void highlightSiteLink();
    void dimSiteLink();

    const BannerState& banner() const { return banner_; }
    static QString bannerText();
    static QUrl mailUrl();
    static QUrl siteUrl();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyDesign();
    QColor randomColour();
    void setLinkColour(const QColor& colour);
    void setLinkStyle(bool bold);

    InfoPanelControls c_;
    OpenUrl openUrl_;
    Random random_;
    BannerState banner_;
    WindowDrag drag_;
};

}  // namespace sorvanto
