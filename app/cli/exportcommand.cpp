// SPDX-License-Identifier: GPL-3.0-or-later
// "sorvanto-cli export": the catalogue of a folder as a document.
#include "cli/exportcommand.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>

#include "cli/commandlineexportui.h"
#include "cli/documentoutput.h"
#include "cli/fontoption.h"
#include "cli/guisettings.h"
#include "cli/scancommand.h"
#include "export/exportsession.h"
#include "platform/datafiles.h"
#include "platform/messagelanguage.h"
#include "platform/scratchfolder.h"

namespace sorvanto::cli {

namespace {

const char* const kExportHelp =
    "Usage: sorvanto-cli export [OPTIONS] -o OUT FOLDER\n"
    "Scans FOLDER as \"sorvanto-cli scan\" does and types the catalogue into a copy of\n"
    "the template: folders as centred headings, the tracks of an album as one paragraph.\n"
    "\n"
    "Options:\n";

const char* const kExportOptionsHelp =
    "  --numbering none|all|album\n"
    "                       no track numbers, one sequence for all tracks, or each\n"
    "                       album from 1\n"
    "  --separator TEXT     the text between tracks, taken as it stands\n"
    "  --folder-font FONT, --album-font FONT, --track-font FONT\n"
    "                       the font of folder headings, of album headings or of\n"
    "                       tracks: a face, then any of a size in points, a colour\n"
    "                       #RRGGBB and bold, italic, underline, strikeout or plain,\n"
    "                       each after a comma (\"Arial,12,bold,#1F3A5F\"); what is\n"
    "                       left out (the face too: \",14\") stays as it was\n"
    "  --settings FILE      the settings file to take the choices from (default: the\n"
    "                       one of sorvanto, the window)\n"
    "  --template FILE      the document to start from; it must hold the bookmarks\n"
    "                       cd1 and cd2 (default: title.docx of this program)\n"
    "  --writer docx|libreoffice\n"
    "                       the program's own DOCX writer, or LibreOffice Writer\n"
    "                       without a window (default: the choice in the settings\n"
    "                       of sorvanto; \"auto\" there means docx)\n"
    "  -o, --output FILE    the document to write, \"-\" for standard output; the DOCX\n"
    "                       writer writes .docx, LibreOffice the format of the\n"
    "                       extension: .doc (Word 97), .docx, .odt or .pdf (the\n"
    "                       document as Writer prints it); .docx for \"-\"\n"
    "  --help               show this help\n"
    "\n"
    "Fonts, numbering, separator and writer are those chosen in the window of\n"
    "sorvanto (its settings file, where the separator shows a blank as \"^\"); each\n"
    "option above sets its own over them. Without settings: each album numbered\n"
    "from 1, \", \" between tracks, the writer chosen as for \"auto\".\n"
    "\n"
    "Exit status: 0 on success, 1 for a wrong command line, 2 when FOLDER cannot be\n"
    "opened or the settings, the template or the output cannot be used.\n";

struct ExportArguments {
    ScanArguments scan;
    // What the command line sets over the choices of the settings.
    std::optional<NumberingMode> numbering;
    std::optional<std::string> separator;
    std::array<FontChange, 3> fonts;  // indexed by ExportLevel
    std::optional<WriterKind> writer;
    std::string templatePath;
    std::string output;
    std::string settingsPath;
};

// The level a font option sets, if arg is one.
std::optional<ExportLevel> fontOptionLevel(const std::string& arg) {
    if (arg == "--folder-font") return kLevelFolder;
    if (arg == "--album-font") return kLevelAlbum;
    if (arg == "--track-font") return kLevelTrack;
    return std::nullopt;
}

// Takes the export option at args[i]; false when args[i] is none of them.
bool takeExportOption(const std::vector<std::string>& args, std::size_t& i, ExportArguments& e,
                      std::string& error) {
    const std::string& arg = args[i];
    const std::optional<ExportLevel> font = fontOptionLevel(arg);
    if (arg != "--numbering" && arg != "--separator" && arg != "--template" && arg != "-o" &&
        arg != "--output" && arg != "--writer" && arg != "--settings" && !font)
        return false;
    if (i + 1 >= args.size()) {
        error = arg + " needs a value";
        return true;
    }
    const std::string& value = args[++i];
    if (font) {
        if (!parseFontChange(value, e.fonts[*font], error)) error = arg + ": " + error;
    } else if (arg == "--numbering") {
        if (value == "none")
            e.numbering = NumberingMode::None;
        else if (value == "all")
            e.numbering = NumberingMode::All;
        else if (value == "album")
            e.numbering = NumberingMode::PerAlbum;
        else
            error = "--numbering takes none, all or album, not \"" + value + "\"";
    } else if (arg == "--separator") {
        e.separator = value;
    } else if (arg == "--settings") {
        e.settingsPath = value;
    } else if (arg == "--writer") {
        if (value == "docx")
            e.writer = WriterKind::Docx;
        else if (value == "libreoffice")
            e.writer = WriterKind::LibreOffice;
        else
            error = "--writer takes docx or libreoffice, not \"" + value + "\"";
    } else if (arg == "--template") {
        e.templatePath = value;
    } else {
        e.output = value;
    }
    return true;
}

// Reads the command line into e; -1 means go on, anything else is the exit status.
int parse(const std::vector<std::string>& args, ExportArguments& e, std::ostream& out,
          std::ostream& err) {
    const OptionTaker takeOwn = [&e](const std::vector<std::string>& all, std::size_t& i,
                                     std::string& error) {
        return takeExportOption(all, i, e, error);
    };
    const int status = readCommandLine(
        args, "export", std::string(kExportHelp) + kNamingOptionsHelp + kExportOptionsHelp, takeOwn,
        e.scan, out, err);
    if (status >= 0) return status;
    if (e.output.empty()) {
        err << "sorvanto-cli export: no -o OUT given (see --help)\n";
        return kExitUsage;
    }
    return -1;
}

// The choices of the settings with the command line's own set over them.
ExportOptions chosenOptions(const ExportArguments& e, const IniFile& settings) {
    ExportOptions options = configuredExportOptions(settings);
    for (std::size_t level = 0; level < e.fonts.size(); ++level)
        applyFontChange(e.fonts[level], options.fonts[level]);
    if (e.numbering) options.numbering = *e.numbering;
    if (e.separator) {
        options.separator = *e.separator;
        options.caretMeansBlank = false;
    }
    return options;
}

// --writer, else the settings' choice. "auto" means the program's own writer
// here: an office started for one document costs seconds a run, and the
// window's reason for it, watching the catalogue being typed, is not there.
WriterKind commandLineWriter(std::optional<WriterKind> given, WriterSetting configured) {
    if (given) return *given;
    return configured == WriterSetting::LibreOffice ? WriterKind::LibreOffice : WriterKind::Docx;
}

// Ends a run that did not finish: the document is closed unsaved and the
// word processor quits, so that no office is left running without a window.
void abandonDocument(ExportSession& session) {
    try {
        WordApplication& word = session.connection().word();
        word.documentsClose();
        word.quit();
    } catch (const std::exception&) {
        // Nothing was started, or it has gone already.
    }
}

}  // namespace

int exportCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                  const std::string& settingsPath) {
    const MessageLanguageScope english(MessageLanguage::English);
    ExportArguments e;
    if (const int status = parse(args, e, out, err); status >= 0) return status;
    IniFile settings;
    if (!loadCommandSettings("export", e.settingsPath, settingsPath, settings, err))
        return kExitFailure;
    takeConfiguredNaming(e.scan, settings);
    const WriterKind writer = commandLineWriter(e.writer, configuredWriter(settings));
    if (const std::string refusal = outputRefusal(writer, e.output); !refusal.empty()) {
        err << "sorvanto-cli export: " << refusal << '\n';
        return kExitUsage;
    }
    if (e.templatePath.empty()) e.templatePath = findDataFile("title.docx");

    CatalogueList list;
    if (!scanFolder(e.scan, list, err)) return kExitFailure;
    const ScratchFolder scratch("sorvanto-cli");
    if (scratch.path().empty()) {
        err << "sorvanto-cli export: " << scratch.error() << '\n';
        return kExitFailure;
    }
    const std::string made = scratch.path() + "/" + madeDocumentName(e.output);
    CommandLineExportUi ui(chosenOptions(e, settings));
    ExportSession session(list, ui, writerBackend(writer, WriterDisplay::Headless), e.templatePath,
                          made);
    const ExportOutcome outcome = session.exportCatalogue();
    if (outcome == ExportOutcome::Finished) {
        // A writer that stays open is closed as the user would: the document
        // saved, then the word processor ended.
        if (session.connection().documentClosed() || session.connection().closeDocument()) {
            std::string error;
            if (deliverDocument(made, e.output, out, error)) return kExitOk;
            err << "sorvanto-cli export: " << error << '\n';
            return kExitFailure;
        }
    }
    abandonDocument(session);
    // One line: what failed, and the writer's own words for why.
    const std::string detail = session.failureDetail().empty()
                                   ? session.connection().failureDetail()
                                   : session.failureDetail();
    err << "sorvanto-cli export: " << ui.failureLine(detail) << '\n';
    return kExitFailure;
}

}  // namespace sorvanto::cli
