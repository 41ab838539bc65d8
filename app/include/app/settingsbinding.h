// SPDX-License-Identifier: GPL-3.0-or-later
// The settings of the main window: which key of the settings table feeds
// which control.
#pragma once

#include <functional>

#include "libreoffice/writerchoice.h"
#include "settings/inifile.h"
#include "settings/settingstable.h"

class QWidget;

namespace sorvanto {

class ExportPage;
class ScanPage;

class SettingsBinding {
public:
    struct Targets {
        QWidget* window;  // its place and size
        ScanPage* scanPage;
        ExportPage* exportPage;
        // Empties the list when this version has greeted the user already.
        std::function<void()> dropGreeting;
        WriterSetting* writer;
        int* readsInFlight;  // files and folders a scan reads at once
    };

    SettingsBinding(Targets targets, SettingsContext context);

    // Reads every key in table order and puts it into its control at once, so
    // that the controls' own rules (the numbering group, the check boxes that
    // keep one of them on) apply as the values arrive.
    void load(const IniFile& file) const;
    // Writes every key in the same order from the controls.
    void save(IniFile& file) const;

private:
    void loadKey(const IniFile& file, SettingKey key) const;
    void saveKey(IniFile& file, SettingKey key) const;

    Targets t_;
    SettingsTable table_;
};

}  // namespace sorvanto
