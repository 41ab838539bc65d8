// SPDX-License-Identifier: GPL-3.0-or-later
// The export page: fonts, numbering and separator of the document, the export
// commands, the list colours, the window's opacity and the info panel.
#pragma once

#include <QColor>
#include <QWidget>
#include <array>

#include "app/fontsamplebutton.h"
#include "export/exportoptions.h"
#include "view/colourslot.h"
#include "view/colourvalue.h"
#include "view/uiservices.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QRadioButton;
class QSlider;
class QTabWidget;
class QTimer;
class QToolButton;

namespace sorvanto {

class ColourBox;
class ColourSwatch;
class InfoPanel;
class ListColours;

class ExportPage : public QWidget {
    Q_OBJECT
public:
    // services: the font dialog for the three fonts.
    explicit ExportPage(UiServices services, QWidget* parent = nullptr);

    // The font of each level of the document, kept by its sample button.
    SampleFont levelFont(ExportLevel level) const;
    void setLevelFont(ExportLevel level, const SampleFont& font);
    // Takes each sample's style bits for the export and shows its face and size in its hint.
    void refreshFontHints();

    // The three numbering buttons: turning one on turns the other two off;
    // turning one off leaves the others alone, so none may be on.
    bool numbering(NumberingMode mode) const;
    void setNumbering(NumberingMode mode, bool on);

    // The separator between tracks as shown, "^" standing for a blank; every
    // blank put in shows as "^".
    QString separator() const;
    void setSeparator(const QString& text);

    // The four list colours, kept by their swatches.
    ColourValue listColour(ColourSlot slot) const;
    void setListColour(ColourSlot slot, ColourValue value);
    QColor listQColor(ColourSlot slot) const;
    bool colourListOpen() const;
    void closeColourList();

    // The window's opacity, 50 to 255.
    int opacity() const;
    void setOpacity(int value);

    // The fonts, style bits, numbering and separator as the controls hold them now.
    ExportOptions exportOptions() const;

    // The bar of the export's progress: done of total lines typed.
    void showExportProgress(std::size_t done, std::size_t total);

    bool exportVisible() const;
    void setExportVisible(bool visible);
    bool closeVisible() const;
    void setCloseVisible(bool visible);

    // The banner, the site link and the note, run for window, which the
    // banner drags; the banner runs while pages shows this page.
    InfoPanel* attachInfoPanel(QWidget* window, QTabWidget* pages, QTimer* bannerTimer,
                               std::function<void(const QUrl&)> openUrl);

Q_SIGNALS:
    void exportRequested();
    void closeRequested();
    void opacityChanged(int value);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* buildFonts();
    QWidget* buildNumbering();
    QWidget* buildSeparator();
    QWidget* buildCommands();
    QWidget* buildColours();
    QWidget* buildOpacity();
    QWidget* buildInfo();
    QWidget* buildNote();
    QWidget* buildIdle();
    void changeFont(FontSampleButton* sample);
    void showBlanksAsCarets();
    FontSampleButton* sample(ExportLevel level) const;
    QRadioButton* numberingButton(NumberingMode mode) const;

    UiServices services_;
    std::array<FontSampleButton*, 3> fontSamples_;  // by ExportLevel
    QButtonGroup* numberingGroup_;
    QRadioButton* numberNone_;
    QRadioButton* numberAll_;
    QRadioButton* numberPerAlbum_;
    QLineEdit* separatorEdit_;
    QToolButton* exportButton_;
    QToolButton* closeDocumentButton_;
    QProgressBar* exportProgress_;
    QGroupBox* listColoursBox_;
    std::array<ColourSwatch*, 4> swatches_;  // by ColourSlot
    ColourBox* colourPicker_;
    ListColours* listColours_;
    QSlider* opacitySlider_;
    QGroupBox* infoBox_;
    QLabel* bannerLabel_;
    QGroupBox* noteBox_;
    QLabel* siteLink_;
    QPlainTextEdit* noteText_;
};

}  // namespace sorvanto
