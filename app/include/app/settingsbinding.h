// SPDX-License-Identifier: GPL-3.0-or-later
// The settings of the main window: which key feeds which control, in order.
#pragma once

#include <QString>

#include "settings/inifile.h"

namespace sorvanto {

class MainWindow;

class SettingsBinding {
public:
    explicit SettingsBinding(MainWindow& form) : form_(form) {}

    // Reads every key in turn and puts it into its control at once, so that
    // the controls' own rules (clamps, the numbering group, the check boxes
    // that keep one of them on) apply as the values arrive.
    void load(const IniFile& ini);
    // Writes every key in the same order from the controls.
    void save(IniFile& ini) const;

    // The key that remembers whether this version has greeted the user.
    QString greetingKey() const;

private:
    MainWindow& form_;
};

}  // namespace sorvanto
