// SPDX-License-Identifier: GPL-3.0-or-later
// The export page: fonts, numbering and separator of the document, the export
// commands, the list colours, the window's opacity and the info panel.
#pragma once

#include <QWidget>
#include <array>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QSlider;
class QToolButton;

namespace sorvanto {

class ColourBox;
class ColourSwatch;
class FontSampleButton;

class ExportPage : public QWidget {
    Q_OBJECT
public:
    explicit ExportPage(QWidget* parent = nullptr);

    // Turning a numbering button on turns the other two off; turning one off
    // leaves the others alone, so none may be on.
    void setNumbering(QRadioButton* button, bool on);
    // Every blank typed into the separator shows as "^".
    void showBlanksAsCarets();

    FontSampleButton* folderFontSample;
    FontSampleButton* albumFontSample;
    FontSampleButton* trackFontSample;
    QRadioButton* numberNone;
    QRadioButton* numberAll;
    QRadioButton* numberPerAlbum;
    QLineEdit* separatorEdit;
    QToolButton* exportButton;
    QToolButton* closeDocumentButton;
    QGroupBox* listColoursBox;
    ColourSwatch* albumSwatch;
    ColourSwatch* selectedAlbumSwatch;
    ColourSwatch* trackSwatch;
    ColourSwatch* selectedTrackSwatch;
    ColourBox* colourPicker;
    QGroupBox* opacityBox;
    QSlider* opacitySlider;
    QGroupBox* infoBox;
    QLabel* bannerLabel;
    QToolButton* helpButton;
    QToolButton* mailButton;
    QGroupBox* noteBox;
    QLabel* siteLink;
    QPlainTextEdit* noteText;

    std::array<ColourSwatch*, 4> swatches() const { return {albumSwatch, selectedAlbumSwatch, trackSwatch, selectedTrackSwatch}; }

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

    QButtonGroup* numbering_;
};

}  // namespace sorvanto
