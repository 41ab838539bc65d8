// SPDX-License-Identifier: GPL-3.0-or-later
// The language of the messages the program's parts give: the window speaks
// Russian, the command line English, like its help.
#pragma once

#include <string>

namespace sorvanto {

enum class MessageLanguage { Russian, English };

MessageLanguage messageLanguage();
// The language spoken from now on: the window's, chosen once at its start.
void setMessageLanguage(MessageLanguage language);

// The text of a message in the language now spoken.
std::string localText(std::string russian, std::string english);

// Speaks language for as long as it lives, then the language spoken before.
class MessageLanguageScope {
public:
    explicit MessageLanguageScope(MessageLanguage language);
    ~MessageLanguageScope();
    MessageLanguageScope(const MessageLanguageScope&) = delete;
    MessageLanguageScope& operator=(const MessageLanguageScope&) = delete;

private:
    MessageLanguage before_;
};

}  // namespace sorvanto
