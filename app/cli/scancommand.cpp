// SPDX-License-Identifier: GPL-3.0-or-later
// "sorvanto-cli scan": the catalogue of a folder on standard output.
#include "cli/scancommand.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>

#include "catalogue/catalogueline.h"
#include "catalogue/directorylister.h"
#include "catalogue/fileaccess.h"
#include "catalogue/folderscan.h"
#include "catalogue/plaintext.h"
#include "catalogue/textutil.h"
#include "settings/settingstable.h"

namespace sorvanto::cli {

// Walks a folder of audio files and prints its catalogue, and supplies the command-line reading,
// settings loading and folder scan that the export command uses too. Each argument is offered to
// one option taker after another, the command's own last; a taker answers true for an option it
// recognises and reports a bad value through error. Settings then fill what the command line left
// open, so takeConfiguredNaming has to run after readCommandLine and before the walk. The lines
// are gathered in a list and then written, except with --explain, which writes during the walk.
const char* const kNamingOptionsHelp =
    "  --source name|v1|v2  where a track's name comes from: the file name (default),\n"
    "                       the ID3v1 tag, or the ID3v2 tag with ID3v1 as fall-back\n"
    "  --no-artist          do not take the artist from the tag or the file name\n"
    "  --no-title           do not take the title from the tag or the file name\n"
    "                       (--no-artist and --no-title together keep the title)\n"
    "  --cut N              cut a leading track number; N (4 to 9) is the furthest\n"
    "                       position of the dash after the number\n"
    "  --codepage NAME      how tag texts stored as single bytes (ID3v1, ID3v2 in\n"
    "                       ISO-8859-1) are read: auto (default: chosen for each text\n"
    "                       by its letters, and texts once decoded in the wrong\n"
    "                       codepage repaired), cp1251, cp1252, latin1, koi8-r, cp866\n"
    "  --formats LIST       the audio files that become tracks: mp3 (default), or a\n"
    "                       list of mp3, flac, ogg, opus, m4a, wma, ape, wv, or all\n"
    "                       (--codepage and --formats not given: the choice in the\n"
    "                       settings of sorvanto)\n"
    "  --order natural|plain\n"
    "                       the order of each folder's entries: numbers by their\n"
    "                       value, \"2 - x\" before \"10 - x\" (natural, the default),\n"
    "                       or character by character (plain)\n"
    "  --reads-in-flight N  read up to N files and folders at once (1 to 256) where\n"
    "                       the storage answers slowly, as a network share does;\n"
    "                       1 reads one after another (default: 64)\n";

namespace {

const char* const kScanHelp =
    "Usage: sorvanto-cli scan [OPTIONS] FOLDER\n"
    "Prints the catalogue of FOLDER: a line for every sub-folder (a TAB and its name)\n"
    "and for every audio file of the formats chosen (its shown name, the path marker\n"
    "and its path).\n"
    "\n"
    "Options:\n";

const char* const kScanOutputHelp =
    "  --settings FILE      the settings file to take the codepage and the formats\n"
    "                       from (default: that of sorvanto)\n"
    "  --text               print the plain-text form instead: album lines whole, tracks\n"
    "                       as their name and one blank, in UTF-8 (bytes that are not\n"
    "                       UTF-8 read as Windows-1251)\n"
    "  --null               end every line with a NUL byte instead of a newline, so that\n"
    "                       names holding newlines stay whole\n"
    "  --explain            print for every track instead where its artist and title\n"
    "                       came from: the tag and its field, the encoding (and whether\n"
    "                       it was guessed), a repair, or the file name\n"
    "  --help               show this help\n"
    "  --                   ends the options: what follows is FOLDER, even when it\n"
    "                       begins with \"-\"\n"
    "\n"
    "Exit status: 0 on success, 1 for a wrong command line, 2 when FOLDER cannot be opened.\n";

// Takes digits only, without sign or blank. At most nine of them keep the value within 999999999,
// so a 32-bit int cannot overflow; "007" gives 7. After a false return, value may hold a partial
// number (12 for "12x"), so callers test the result first.
bool parseInt(const std::string& text, int& value) {
    if (text.empty() || text.size() > 9) return false;
    value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

// Takes "--order" and its value at args[i]; false when args[i] is another argument.
bool takeOrderOption(const std::vector<std::string>& args, std::size_t& i, LineOrder& order,
                     std::string& error) {
    // False leaves i alone, so that the next taker sees the same argument. True with error set
    // means the option was recognised but its value is missing or unknown.
    if (args[i] != "--order") return false;
    if (i + 1 >= args.size()) {
        error = "--order needs a value";
        return true;
    }
    const std::string& value = args[++i];
    if (const std::optional<LineOrder> named = lineOrderNamed(value))
        order = *named;
    else
        error = "--order takes natural or plain, not \"" + value + "\"";
    return true;
}

// A catalogue of a large collection has a hundred thousand lines: they go out
// in large pieces rather than through the stream one by one.
void writeLines(std::ostream& out, const CatalogueList& list, char end) {
    constexpr std::size_t kPiece = 64 * 1024;
    std::string piece;
    piece.reserve(kPiece);
    for (const std::string& line : list.lines()) {
        piece += line;
        piece += end;
        // Tested after a whole line is added, so a piece may pass 64 KiB by part of a line, but no
        // line is split between two writes.
        if (piece.size() >= kPiece) {
            out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
            piece.clear();
        }
    }
    out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
}

// The plain text ends its lines with CR LF, as temp.txt does for the text
// editors it is made for; on the command line a line ends as every other
// output's: with a newline. A line itself never holds a CR or a newline.
std::string newlineEnded(const std::string& crLfText) {
    std::string text;
    text.reserve(crLfText.size());
    for (std::size_t i = 0; i < crLfText.size(); ++i) {
        // Drops a CR only directly before a newline; one at the very end or before another
        // character stays. The i + 1 test keeps the look-ahead inside the text.
        if (crLfText[i] == '\r' && i + 1 < crLfText.size() && crLfText[i + 1] == '\n') continue;
        text += crLfText[i];
    }
    return text;
}

// Takes --reads-in-flight and its value; false for any other argument.
bool takeReadAheadOption(const std::vector<std::string>& args, std::size_t& i, ScanArguments& scan,
                         std::string& error) {
    if (args[i] != "--reads-in-flight") return false;
    if (i + 1 >= args.size()) {
        error = args[i] + " needs a value";
        return true;
    }
    const std::string& value = args[++i];
    // Bounds and default both come from the settings table, but kNamingOptionsHelp states them in
    // words (1 to 256, 64), so a change in the table needs one there.
    const SettingSpec& spec = settingSpec(SettingKey::ReadsInFlight);
    int n = 0;
    if (!parseInt(value, n) || n < spec.limits->lowest || n > spec.limits->highest) {
        error = "--reads-in-flight takes a number from " + std::to_string(spec.limits->lowest) +
                " to " + std::to_string(spec.limits->highest) + ", not \"" + value + "\"";
        return true;
    }
    scan.readsInFlight = static_cast<unsigned>(n);
    return true;
}

}  // namespace

unsigned defaultReadsInFlight() {
    return static_cast<unsigned>(settingSpec(SettingKey::ReadsInFlight).integerDefault);
}

bool takeNamingOption(const std::vector<std::string>& args, std::size_t& i, NamingOptions& naming,
                      std::string& error) {
    const std::string& arg = args[i];
    if (arg == "--no-artist") {
        naming.artist = false;
        // As on the window: switching one of the two off keeps the other on.
        naming.title = true;
        return true;
    }
    if (arg == "--no-title") {
        naming.title = false;
        naming.artist = true;
        return true;
    }
    // Other arguments are turned away before a value is taken; otherwise i would move past
    // something that belongs to another taker.
    if (arg != "--source" && arg != "--cut" && arg != "--codepage" && arg != "--formats")
        return false;
    if (i + 1 >= args.size()) {
        error = arg + " needs a value";
        return true;
    }
    const std::string& value = args[++i];
    if (arg == "--codepage") {
        if (const std::optional<Codepage> codepage = codepageFromName(value))
            naming.codepage = *codepage;
        else
            error = "--codepage takes auto, cp1251, cp1252, latin1, koi8-r or cp866, not \"" +
                    value + "\"";
        return true;
    }
    if (arg == "--formats") {
        std::string unknown;
        // When fromList fails, unknown tells the two cases apart: it holds the word that is no
        // format, or stays empty when the list named none.
        if (const std::optional<AudioFormats> formats = AudioFormats::fromList(value, &unknown))
            naming.formats = *formats;
        else if (!unknown.empty())
            error = "--formats: \"" + unknown +
                    "\" is no format (mp3, flac, ogg, opus, m4a, wma, ape, wv, all)";
        else
            error = "--formats names no format";
        return true;
    }
    if (arg == "--source") {
        if (value == "name")
            naming.source = NameSource::FileName;
        else if (value == "v1")
            naming.source = NameSource::Id3v1;
        else if (value == "v2")
            naming.source = NameSource::Id3v2;
        else
            error = "--source takes name, v1 or v2, not \"" + value + "\"";
        return true;
    }
    int n = 0;
    // Only --cut is left here. The value is checked before anything is set, so "3", "10" and "5a"
    // leave naming as it was, while "04" counts as 4.
    if (!parseInt(value, n) || n < 4 || n > 9) {
        error = "--cut takes a number from 4 to 9, not \"" + value + "\"";
        return true;
    }
    naming.cutNumber = true;
    naming.dashLimit = n;
    return true;
}

int readCommandLine(const std::vector<std::string>& args, const std::string& command,
                    const std::string& help, const OptionTaker& takeOwn, ScanArguments& scan,
                    std::ostream& out, std::ostream& err) {
    const std::string prefix = "sorvanto-cli " + command + ": ";
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (!optionsEnded) {
            std::string error;
            // Arguments are handled from left to right, so "--cut 3 --help" ends with the error
            // for --cut and prints no help.
            if (arg == "--help" || arg == "-h") {
                out << help;
                return kExitOk;
            }
            if (takeNamingOption(args, i, scan.naming, error)) {
                // arg still refers to the option although i has moved on to its value. Filling the
                // optional marks the choice as made on the command line, which keeps
                // takeConfiguredNaming from replacing it with the setting.
                if (arg == "--codepage") scan.codepage = scan.naming.codepage;
                if (arg == "--formats") scan.formats = scan.naming.formats;
                if (error.empty()) continue;
                err << prefix << error << '\n';
                return kExitUsage;
            }
            // The chain stops at the first taker that recognises the argument, so a command's own
            // taker cannot redefine a shared option.
            if (takeOrderOption(args, i, scan.order, error) ||
                takeReadAheadOption(args, i, scan, error) || takeOwn(args, i, error)) {
                if (error.empty()) continue;
                err << prefix << error << '\n';
                return kExitUsage;
            }
            if (arg == "--") {
                optionsEnded = true;
                continue;
            }
            // A lone "-" is let through as a folder name. After "--" this test is not reached, so
            // even "--help" can name the folder.
            if (arg.size() > 1 && arg[0] == '-') {
                err << prefix << "unknown option " << arg << " (see --help)\n";
                return kExitUsage;
            }
        }
        if (!scan.folder.empty()) {
            err << prefix << "only one FOLDER can be given\n";
            return kExitUsage;
        }
        // The loop goes on, so options may also follow the folder. An empty argument leaves folder
        // empty and therefore counts as none given.
        scan.folder = arg;
    }
    if (scan.folder.empty()) {
        err << prefix << "no FOLDER given (see --help)\n";
        return kExitUsage;
    }
    return -1;
}

void takeConfiguredNaming(ScanArguments& scan, const IniFile& settings) {
    const SettingsTable table;
    // The command line comes first, then the settings, then a fixed choice. A codepage name in the
    // settings that is not known gives Auto without a message, whereas after --codepage it ends
    // the run; the formats below follow the same rule, with mp3 alone as the last resort.
    scan.naming.codepage = scan.codepage
                               ? *scan.codepage
                               : codepageFromName(table.readText(settings, SettingKey::Codepage))
                                     .value_or(Codepage::Auto);
    scan.naming.formats =
        scan.formats ? *scan.formats
                     : AudioFormats::fromList(table.readText(settings, SettingKey::Formats))
                           .value_or(AudioFormats::mp3Only());
}

bool loadCommandSettings(const std::string& command, const std::string& named,
                         const std::string& own, IniFile& settings, std::ostream& err) {
    if (named.empty()) {
        settings = own.empty() ? IniFile() : IniFile::load(own);
        return true;
    }
    std::ifstream probe(named, std::ios::binary);
    // Saved at once, before a later call can change errno.
    const int error = errno;
    // Some systems, Linux among them, let a directory be opened for reading, so a successful open
    // is not enough. errno then holds no reason, and EISDIR is named instead.
    if (!probe || std::filesystem::is_directory(named)) {
        err << "sorvanto-cli " << command << ": cannot read the settings \"" << named
            << "\": " << std::strerror(probe ? EISDIR : error) << '\n';
        return false;
    }
    settings = IniFile::load(named);
    return true;
}

bool scanFolder(const ScanArguments& scan, CatalogueList& list, std::ostream& err) {
    PosixDirectoryLister lister(scan.order);
    // naming and walk are given the same list, so folder and track lines end up together. The
    // callbacks hold naming by reference, so it has to live until the scan is over.
    TrackNaming naming(list);
    naming.options = scan.naming;
    FolderScan walk(lister, list, [&](const std::string& path) { naming.writeTrackLine(path); });
    // Lines are prepared with scan.naming and written with naming.options, which was copied from
    // it above; a change to one has to be made to the other.
    walk.setReadAhead({scan.readsInFlight}, [&](const std::string& path) {
        return naming.prepareTrackLine(path, scan.naming);
    });
    if (walk.scan(scan.folder)) return true;
    err << "sorvanto-cli: " << openFailureMessage(scan.folder, walk.openError()) << '\n';
    return false;
}

namespace {

// What parseScan gathers for one run. An empty settingsPath means that --settings was not given,
// and loadCommandSettings then turns to the program's own file.
struct ScanCommandLine {
    ScanArguments scan;
    bool text = false;
    bool nulEnded = false;
    bool explain = false;
    std::string settingsPath;
};

// Reads the command line into c; -1 means go on, anything else is the exit status.
int parseScan(const std::vector<std::string>& args, ScanCommandLine& c, std::ostream& out,
              std::ostream& err) {
    // Fills c while readCommandLine fills c.scan in the same pass. The flags leave i where it is;
    // --settings moves it onto the value, and the loop in readCommandLine steps on from there.
    const OptionTaker takeOwn = [&c](const std::vector<std::string>& all, std::size_t& i,
                                     std::string& error) {
        if (all[i] == "--text") {
            c.text = true;
        } else if (all[i] == "--null") {
            c.nulEnded = true;
        } else if (all[i] == "--explain") {
            c.explain = true;
        } else if (all[i] == "--settings") {
            if (i + 1 >= all.size())
                error = "--settings needs a value";
            else
                c.settingsPath = all[++i];
        } else {
            return false;
        }
        return true;
    };
    return readCommandLine(args, "scan",
                           std::string(kScanHelp) + kNamingOptionsHelp + kScanOutputHelp, takeOwn,
                           c.scan, out, err);
}

int finishOutput(std::ostream& out, std::ostream& err) {
    // Buffered text may fail only now, on a full disk for example, so the exit status waits for
    // the flush. Callers clear errno before writing; 0 here means that no system reason is known.
    out.flush();
    if (out) return kExitOk;
    err << "sorvanto-cli scan: cannot write the catalogue: "
        << (errno ? std::strerror(errno) : "write error") << '\n';
    return kExitFailure;
}

// One part of a name and where it came from, as --explain tells it.
std::string describedPart(const NamePart& part) {
    std::string text = "  " + part.text + "  (";
    // A part from the file name has no tag, field or encoding to tell, so its origin is not looked
    // at.
    if (part.from == NamePart::From::FileName) return text + "file name)";
    const TextOrigin& o = part.origin;
    text += std::string(tagKindName(o.tag)) + " " + std::string(o.field) + ", " +
            std::string(encodingName(o.encoding));
    if (o.guessed) text += ", guessed";
    if (o.repair != TextRepair::None)
        text += ", repaired: " + std::string(repairDescription(o.repair));
    return text + ")";
}

bool explainFolder(const ScanArguments& scan, std::ostream& out, std::ostream& err) {
    PosixDirectoryLister lister;
    CatalogueList albums;  // the walk's album lines, which an explanation leaves out
    errno = 0;
    FolderScan walk(lister, albums, [&](const std::string& path) {
        NameExplanation parts;
        // One call gives the shown name and, through parts, where its artist and title came from.
        // A file without a name is passed over.
        const std::optional<std::string> name = trackName(path, scan.naming, {}, &parts);
        if (!name) return;
        std::string text = path + "\n    name    " + safeShownName(*name) + "\n";
        // A part the file name could not give either is left out.
        if (!parts.artist.text.empty()) text += "    artist" + describedPart(parts.artist) + "\n";
        if (!parts.title.text.empty()) text += "    title " + describedPart(parts.title) + "\n";
        out << text;
    });
    if (walk.scan(scan.folder)) return true;
    err << "sorvanto-cli: " << openFailureMessage(scan.folder, walk.openError()) << '\n';
    return false;
}

}  // namespace

int scanCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                const std::string& settingsPath) {
    ScanCommandLine c;
    if (const int status = parseScan(args, c, out, err); status >= 0) return status;
    IniFile settings;
    if (!loadCommandSettings("scan", c.settingsPath, settingsPath, settings, err))
        return kExitFailure;
    takeConfiguredNaming(c.scan, settings);
    CatalogueList list;
    // Tested first, so --text and --null have no effect together with --explain; likewise --text
    // below takes precedence over --null.
    if (c.explain) {
        if (!explainFolder(c.scan, out, err)) return kExitFailure;
        return finishOutput(out, err);
    }
    if (!scanFolder(c.scan, list, err)) return kExitFailure;
    // The scan may leave errno set although it succeeded; without this, finishOutput could give
    // that old reason for a failed write.
    errno = 0;
    if (c.text) {
        out << newlineEnded(textCopyOf(list));
    } else {
        writeLines(out, list, c.nulEnded ? '\0' : '\n');
    }
    return finishOutput(out, err);
}

}  // namespace sorvanto::cli
