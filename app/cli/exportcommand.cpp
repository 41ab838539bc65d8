// SPDX-License-Identifier: GPL-3.0-or-later
// "sorvanto-cli export": the catalogue of a folder as a document.
#include "cli/exportcommand.h"

#include <optional>
#include <ostream>

#include "catalogue/textutil.h"
#include "cli/scancommand.h"
#include "export/exportsession.h"
#include "export/streamexportui.h"
#include "platform/datafiles.h"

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
    "                       album from 1 (default)\n"
    "  --separator TEXT     the text between tracks, taken as it stands (default \", \")\n"
    "  --template FILE      the document to start from; it must hold the bookmarks\n"
    "                       cd1 and cd2 (default: title.docx of this program)\n"
    "  --writer docx|libreoffice\n"
    "                       the program's own DOCX writer, or LibreOffice Writer\n"
    "                       without a window (default: the choice in the settings\n"
    "                       of sorvanto; \"auto\" there means docx)\n"
    "  -o, --output FILE    the document to write; from LibreOffice its format follows\n"
    "                       the extension: .doc (Word 97), .docx, .odt or .pdf (the\n"
    "                       document as Writer prints it)\n"
    "  --help               show this help\n"
    "\n"
    "Exit status: 0 on success, 1 for a wrong command line, 2 when FOLDER cannot be\n"
    "opened or the template or the output cannot be used.\n";

struct ExportArguments {
    ScanArguments scan;
    ExportOptions options = defaultExportOptions();
    std::optional<WriterKind> writer;
    std::string templatePath;
    std::string output;
};

// Takes the export option at args[i]; false when args[i] is none of them.
bool takeExportOption(const std::vector<std::string>& args, std::size_t& i, ExportArguments& e,
                      std::string& error) {
    const std::string& arg = args[i];
    if (arg != "--numbering" && arg != "--separator" && arg != "--template" && arg != "-o" &&
        arg != "--output" && arg != "--writer")
        return false;
    if (i + 1 >= args.size()) {
        error = arg + " needs a value";
        return true;
    }
    const std::string& value = args[++i];
    if (arg == "--numbering") {
        if (value == "none")
            e.options.numbering = NumberingMode::None;
        else if (value == "all")
            e.options.numbering = NumberingMode::All;
        else if (value == "album")
            e.options.numbering = NumberingMode::PerAlbum;
        else
            error = "--numbering takes none, all or album, not \"" + value + "\"";
    } else if (arg == "--separator") {
        e.options.separator = value;
        e.options.caretMeansBlank = false;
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

// The formats LibreOffice writes for the command line, by the output's extension.
bool libreOfficeWrites(const std::string& output) {
    const std::size_t dot = output.rfind('.');
    if (dot == std::string::npos || output.find('/', dot) != std::string::npos) return false;
    const std::string ext = upperAscii(output.substr(dot + 1));
    return ext == "DOC" || ext == "DOCX" || ext == "ODT" || ext == "PDF";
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
                  WriterSetting configured) {
    ExportArguments e;
    if (const int status = parse(args, e, out, err); status >= 0) return status;
    const WriterKind writer = commandLineWriter(e.writer, configured);
    if (writer == WriterKind::LibreOffice && !libreOfficeWrites(e.output)) {
        err << "sorvanto-cli export: LibreOffice writes .doc, .docx, .odt or .pdf, not " << e.output
            << '\n';
        return kExitUsage;
    }
    if (e.templatePath.empty()) e.templatePath = findDataFile("title.docx");

    CatalogueList list;
    if (!scanFolder(e.scan, list, err)) return kExitFailure;
    // No window: the messages go to standard error.
    StreamExportUi ui(e.options, err, "sorvanto-cli export: ");
    ExportSession session(list, ui, writerBackend(writer, WriterDisplay::Headless), e.templatePath,
                          e.output);
    const ExportOutcome outcome = session.exportCatalogue();
    if (outcome == ExportOutcome::Finished) {
        // A writer that stays open is closed as the user would: the document
        // saved, then the word processor ended.
        if (session.connection().documentClosed() || session.connection().closeDocument())
            return kExitOk;
    }
    abandonDocument(session);
    // The messages said what failed; the writer's own words say why.
    if (outcome == ExportOutcome::Abandoned && !session.failureDetail().empty())
        err << "sorvanto-cli export: " << session.failureDetail() << '\n';
    return kExitFailure;
}

}  // namespace sorvanto::cli
