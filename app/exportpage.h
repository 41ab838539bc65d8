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
    void edRChange();

    FontSampleButton* lFont1;
    FontSampleButton* lFont2;
    FontSampleButton* lFont3;
    QRadioButton* chbNum1;
    QRadioButton* chbNum;
    QRadioButton* chbNum2;
    QLineEdit* edR;
    QToolButton* sbExport;
    QToolButton* sbExit;
    QGroupBox* GroupBox9;
    ColourSwatch* lA01;
    ColourSwatch* lVA2;
    ColourSwatch* lT03;
    ColourSwatch* lVT4;
    ColourBox* ColBox;
    QGroupBox* GroupBox10;
    QSlider* TrackBar1;
    QGroupBox* gbInfo;
    QLabel* txt;
    QToolButton* sbHelp;
    QToolButton* sobaka;
    QGroupBox* GroupBox5;
    QLabel* Label2;
    QPlainTextEdit* Memo2;

    std::array<ColourSwatch*, 4> swatches() const { return {lA01, lVA2, lT03, lVT4}; }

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
