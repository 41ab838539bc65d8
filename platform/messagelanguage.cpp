// SPDX-License-Identifier: GPL-3.0-or-later
// The language of the messages the program's parts give.
#include "platform/messagelanguage.h"

#include <atomic>

namespace sorvanto {

namespace {

// A single process-wide atomic holds the language, so a change made on one thread shows in the
// next localText() call on any other. MessageLanguageScope swaps the value and later puts the old
// one back.
std::atomic<MessageLanguage> spoken{MessageLanguage::Russian};

}  // namespace

MessageLanguage messageLanguage() {
    return spoken.load();
}

void setMessageLanguage(MessageLanguage language) {
    spoken.store(language);
}

std::string localText(std::string russian, std::string english) {
    return messageLanguage() == MessageLanguage::English ? std::move(english) : std::move(russian);
}

MessageLanguageScope::MessageLanguageScope(MessageLanguage language)
    : before_(spoken.exchange(language)) {}

MessageLanguageScope::~MessageLanguageScope() {
    // Puts back the value saved at construction, even over a setMessageLanguage() made meanwhile.
    spoken.store(before_);
}

}  // namespace sorvanto
