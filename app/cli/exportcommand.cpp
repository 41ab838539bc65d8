// SPDX-License-Identifier: GPL-3.0-or-later
// "sorvanto-cli export": the catalogue of a folder as a DOCX document.
#include "exportcommand.h"

#include <ostream>

#include "app/platform/datafiles.h"
#include "export/docxwriter.h"
#include "export/exportsession.h"
#include "export/streamexportui.h"
#include "scancommand.h"

namespace sorvanto::cli {

namespace {

const char* const kExportHelp =
    "Usage: sorvanto-cli export [OPTIONS] -o OUT.docx FOLDER\n"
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
    "  -o, --output FILE    the document to write\n"
    "  --help               show this help\n"
    "\n"
    "Exit status: 0 on success, 1 for a wrong command line, 2 when FOLDER cannot be\n"
    "opened or the template or the output cannot be used.\n";

struct ExportArguments {
    ScanArguments scan;
    ExportOptions options = defaultExportOptions();
    std::string templatePath;
    std::string output;
};

// Takes the export option at args[i]; false when args[i] is none of them.
bool takeExportOption(const std::vector<std::string>& args, std::size_t& i, ExportArguments& e,
                      std::string& error) {
    const std::string& arg = args[i];
    if (arg != "--numbering" && arg != "--separator" && arg != "--template" && arg != "-o" &&
        arg != "--output")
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
    } else if (arg == "--template") {
        e.templatePath = value;
    } else {
        e.output = value;
    }
    return true;
}

// Reads the command line into e; an empty result means go on, else the exit status.
int parse(const std::vector<std::string>& args, ExportArguments& e, std::ostream& out,
          std::ostream& err) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        std::string error;
        if (arg == "--help" || arg == "-h") {
            out << kExportHelp << kNamingOptionsHelp << kExportOptionsHelp;
            return kExitOk;
        }
        if (takeNamingOption(args, i, e.scan.naming, error) ||
            takeExportOption(args, i, e, error)) {
            if (error.empty()) continue;
            err << "sorvanto-cli export: " << error << '\n';
            return kExitUsage;
        }
        if (arg == "--" && i + 1 < args.size() && e.scan.folder.empty()) {
            e.scan.folder = args[++i];
        } else if (arg.size() > 1 && arg[0] == '-') {
            err << "sorvanto-cli export: unknown option " << arg << " (see --help)\n";
            return kExitUsage;
        } else if (e.scan.folder.empty()) {
            e.scan.folder = arg;
        } else {
            err << "sorvanto-cli export: only one FOLDER can be exported\n";
            return kExitUsage;
        }
    }
    if (e.scan.folder.empty() || e.output.empty()) {
        err << "sorvanto-cli export: " << (e.output.empty() ? "no -o OUT.docx" : "no FOLDER")
            << " given (see --help)\n";
        return kExitUsage;
    }
    return -1;
}

}  // namespace

int exportCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    ExportArguments e;
    if (const int status = parse(args, e, out, err); status >= 0) return status;
    if (e.templatePath.empty()) e.templatePath = findDataFile("title.docx");

    CatalogueList list;
    if (!scanFolder(e.scan, list, err)) return kExitFailure;
    // No window: the messages go to standard error.
    StreamExportUi ui(e.options, err, "sorvanto-cli export: ");
    ExportSession session(list, ui, docxBackend(), e.templatePath, e.output);
    const ExportOutcome outcome = session.sbExportClick();
    if (outcome == ExportOutcome::Finished) return kExitOk;
    // The messages said what failed; the writer's own words say why.
    if (outcome == ExportOutcome::Abandoned && !session.failureDetail().empty())
        err << "sorvanto-cli export: " << session.failureDetail() << '\n';
    return kExitFailure;
}

}  // namespace sorvanto::cli
