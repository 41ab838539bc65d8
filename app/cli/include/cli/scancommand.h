// SPDX-License-Identifier: GPL-3.0-or-later
// "sorvanto-cli scan": the catalogue of a folder on standard output.
#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/cataloguelist.h"
#include "catalogue/lineorder.h"
#include "catalogue/tracknaming.h"
#include "settings/inifile.h"

namespace sorvanto::cli {

// The settings' default for the reads a scan has in flight.
unsigned defaultReadsInFlight();

// Exit statuses shared by every command.
inline constexpr int kExitOk = 0;
inline constexpr int kExitUsage = 1;
inline constexpr int kExitFailure = 2;

struct ScanArguments {
    NamingOptions naming;
    LineOrder order = LineOrder::Natural;  // of each folder's entries
    std::string folder;
    // Set by --codepage and --formats; what is not set comes from the settings.
    std::optional<Codepage> codepage;
    std::optional<AudioFormats> formats;
    // Files and folders read at once where the storage answers slowly.
    unsigned readsInFlight = defaultReadsInFlight();
};

// Takes the naming option at args[i] (advancing i past its value); false when
// args[i] is no naming option. A bad value is reported through error.
bool takeNamingOption(const std::vector<std::string>& args, std::size_t& i, NamingOptions& naming,
                      std::string& error);
extern const char* const kNamingOptionsHelp;

// A command's own options: true when args[i] is one (i then past its value),
// with error set for a bad value.
using OptionTaker =
    std::function<bool(const std::vector<std::string>& args, std::size_t& i, std::string& error)>;

// Reads a command line of options and one FOLDER into scan: the naming
// options, "--order", the command's own, "--help" (prints help); after "--" every
// argument is the folder, so that one named like an option can be given.
// Returns -1 to go on, otherwise the exit status.
int readCommandLine(const std::vector<std::string>& args, const std::string& command,
                    const std::string& help, const OptionTaker& takeOwn, ScanArguments& scan,
                    std::ostream& out, std::ostream& err);

// The codepage and the formats the command line left open, from the settings
// (keys "codepage" and "formats" of section "sys"), into scan.naming.
void takeConfiguredNaming(ScanArguments& scan, const IniFile& settings);

// The settings a command takes its choices from: a file named with
// --settings must be readable (false, with a message on err, when not);
// the program's own, own, may be missing (a first start), which gives the
// defaults, as does an empty own.
bool loadCommandSettings(const std::string& command, const std::string& named,
                         const std::string& own, IniFile& settings, std::ostream& err);

// Scans folder into list; false (with a message on err) when it cannot be opened.
bool scanFolder(const ScanArguments& scan, CatalogueList& list, std::ostream& err);

// settingsPath is the program's own settings file ("" for none).
int scanCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                const std::string& settingsPath = {});

}  // namespace sorvanto::cli
