// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own credits: the banner, the addresses, the sign-off and the
// note on the export page. Every address is a placeholder of the project's.
#pragma once

#include <QtGlobal>
#include <string_view>

namespace sorvanto {

// One long line: blanks at the front let it enter at the label's right, the
// blanks at its end let it leave at the left before it comes round again.
inline constexpr std::u16string_view kBannerText =
    u"                                        "  // 40
    u"Авторы: команда Sorvanto"
    u"                       "  // 23
    u"sorvanto.example.org"
    u"                      "  // 22
    u"sorvanto@example.org"
    u"               "  // 15
    u"дек. 2026"
    u"                               ";  // 31
static_assert(kBannerText.size() == 204);
// The banner's words, each shown in the language of the window.
inline constexpr const char* kBannerWords[] = {
    QT_TRANSLATE_NOOP("sorvanto::InfoPanel", "Авторы: команда Sorvanto"),
    QT_TRANSLATE_NOOP("sorvanto::InfoPanel", "дек. 2026")};

inline constexpr std::string_view kMakerName = "Sorvanto";
inline constexpr std::string_view kMakerMail = "sorvanto@example.org";
inline constexpr std::string_view kMakerSite = "sorvanto.example.org";
inline constexpr std::string_view kMailSubject = "Sorvanto";

// The texts in Russian, marked for the translation of the window that shows them.
inline constexpr std::string_view kSignOff =
    QT_TRANSLATE_NOOP("sorvanto::HelpWindow", "С уважением, команда Sorvanto");

inline constexpr std::string_view kNote =
    QT_TRANSLATE_NOOP("sorvanto::InfoPanel",
                      "Спасибо, что пользуетесь Sorvanto!\n"
                      "Шрифты, нумерацию и разделитель можно менять перед каждым экспортом.\n"
                      "Документ собирается по шаблону title.docx: его можно поправить под себя.\n"
                      "Вопросы и пожелания: sorvanto@example.org (кнопка «@» в строке состояния).\n"
                      "Приятного прослушивания!");

}  // namespace sorvanto
