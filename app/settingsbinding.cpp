// SPDX-License-Identifier: GPL-3.0-or-later
// The settings of the main window: which key feeds which control, in order.
#include "app/settingsbinding.h"

#include <QComboBox>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>

#include "app/elidedbutton.h"
#include "desktop/desktop.h"
#include "app/fontsamplebutton.h"
#include "app/mainwindow.h"
#include "view/cataloguemodel.h"
#include "view/colourswatch.h"

namespace sorvanto {

namespace {

std::string utf8(const QString& s) { return s.toStdString(); }
QString fromUtf8(const std::string& s) { return QString::fromStdString(s); }

struct FontKeys {
    const char* prefix;
    SampleFont defaults;
};

const FontKeys kFonts[3] = {
    {"fon1", {QStringLiteral("Century Gothic"), 10, 255, 5}},
    {"fon2", {QStringLiteral("Arbat-Bold"), 8, 16711680, 3}},
    {"fon3", {QStringLiteral("Times New Roman"), 8, 0, 0}},
};

struct ColourKey {
    const char* key;
    ColourValue defaults;
};

const ColourKey kColours[4] = {
    {"color1", clWindow}, {"color2", clSkyBlue}, {"color3", cl3DLight}, {"color4", clSilver}};


std::array<FontSampleButton*, 3> fontButtons(MainWindow& f) {
    return {f.exportPage->folderFontSample, f.exportPage->albumFontSample, f.exportPage->trackFontSample};
}

}  // namespace

QString SettingsBinding::greetingKey() const { return form_.windowTitle(); }

void SettingsBinding::load(const IniFile& ini) {
    ScanPage* scan = form_.scanPage;
    ExportPage* page = form_.exportPage;
    const int left = ini.readInteger("SCR", "left", 100);
    const int top = ini.readInteger("SCR", "top", 100);
    const int height = ini.readInteger("SCR", "height", 350);
    const int width = ini.readInteger("SCR", "width", 400);
    form_.move(left, top);
    form_.resize(std::max(width, form_.minimumWidth()), std::max(height, form_.minimumHeight()));
    scan->pathButton->setText(fromUtf8(ini.readString("sys", "path", utf8(musicFolder()))));

    const auto buttons = fontButtons(form_);
    for (int i = 0; i < 3; ++i) {
        const std::string p = kFonts[i].prefix;
        const SampleFont& d = kFonts[i].defaults;
        SampleFont f;
        f.style = ini.readInteger("sys", p, d.style);
        f.face = fromUtf8(ini.readString("sys", p + ".name", utf8(d.face)));
        f.size = ini.readInteger("sys", p + ".size", d.size);
        f.colour = static_cast<ColourValue>(ini.readInteger("sys", p + ".color", static_cast<int>(d.colour)));
        buttons[static_cast<std::size_t>(i)]->setSampleFont(f);
    }

    page->setNumbering(page->numberAll, ini.readBool("sys", "num", true));
    page->setNumbering(page->numberNone, ini.readBool("sys", "num1", true));
    page->setNumbering(page->numberPerAlbum, ini.readBool("sys", "num2", true));
    const int source = ini.readInteger("sys", "Scan", 0);
    scan->nameSourceCombo->setCurrentIndex(source >= 0 && source <= 2 ? source : -1);
    scan->artistCheck->setChecked(ini.readBool("sys", "artist", true));
    scan->titleCheck->setChecked(ini.readBool("sys", "title2", true));
    if (!ini.readBool("sys", utf8(greetingKey()), true)) form_.catalogue()->clear();
    scan->cutNumberCheck->setChecked(ini.readBool("sys", "min01", false));
    page->separatorEdit->setText(fromUtf8(ini.readString("sys", "R", ",^")));

    for (int i = 0; i < 4; ++i) {
        const ColourKey& c = kColours[i];
        page->swatches()[static_cast<std::size_t>(i)]->setColourValue(
            static_cast<ColourValue>(ini.readInteger("col", c.key, static_cast<int>(c.defaults))));
    }
    page->opacitySlider->setValue(ini.readInteger("sys", "Alpha", 255));
    scan->cutLimitSpin->setValue(ini.readInteger("sys", "minV", 4));
    form_.setWriterSetting(writerSettingFromText(ini.readString("sys", "writer", "auto")));
}

void SettingsBinding::save(IniFile& ini) const {
    ScanPage* scan = form_.scanPage;
    ExportPage* page = form_.exportPage;
    ini.writeInteger("SCR", "left", form_.x());
    ini.writeInteger("SCR", "top", form_.y());
    ini.writeInteger("SCR", "height", form_.height());
    ini.writeInteger("SCR", "width", form_.width());
    ini.writeString("sys", "path", utf8(scan->pathButton->text()));

    const auto buttons = fontButtons(form_);
    for (int i = 0; i < 3; ++i) {
        const std::string p = kFonts[i].prefix;
        const SampleFont f = buttons[static_cast<std::size_t>(i)]->sampleFont();
        ini.writeInteger("sys", p, f.style);
        ini.writeString("sys", p + ".name", utf8(f.face));
        ini.writeInteger("sys", p + ".size", f.size);
        ini.writeInteger("sys", p + ".color", static_cast<int>(f.colour));
    }

    ini.writeBool("sys", "num", page->numberAll->isChecked());
    ini.writeBool("sys", "num1", page->numberNone->isChecked());
    ini.writeBool("sys", "num2", page->numberPerAlbum->isChecked());
    ini.writeInteger("sys", "Scan", scan->nameSourceCombo->currentIndex());
    ini.writeBool("sys", "artist", scan->artistCheck->isChecked());
    ini.writeBool("sys", "title2", scan->titleCheck->isChecked());
    ini.writeBool("sys", utf8(greetingKey()), false);
    ini.writeBool("sys", "min01", scan->cutNumberCheck->isChecked());
    ini.writeString("sys", "R", utf8(page->separatorEdit->text()));

    for (int i = 0; i < 4; ++i) {
        ini.writeInteger("col", kColours[i].key,
                         static_cast<int>(page->swatches()[static_cast<std::size_t>(i)]->colourValue()));
    }
    ini.writeInteger("sys", "Alpha", page->opacitySlider->value());
    ini.writeInteger("sys", "minV", scan->cutLimitSpin->value());
    ini.writeString("sys", "writer", writerSettingText(form_.writerSetting()));
}

}  // namespace sorvanto
