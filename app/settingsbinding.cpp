// SPDX-License-Identifier: GPL-3.0-or-later
// The settings of the main window: which key feeds which control.
#include "app/settingsbinding.h"

#include <QWidget>
#include <iterator>
#include <optional>

#include "app/exportpage.h"
#include "app/scanpage.h"

namespace sorvanto {

namespace {

// Moves settings between an IniFile and the main window's controls. load and save walk
// settingTable() in its order and hand each key to loadKey or saveKey, which first try the grouped
// keys (fonts, list colours, numbering) and then a switch over the rest. Both reach the controls
// through the pointers in t_, and table_ reads and writes the values. The two directions must stay
// in step: a key handled in one needs its counterpart in the other, or its value is lost between
// runs.
std::string utf8(const QString& s) {
    return s.toStdString();
}

QString fromUtf8(const std::string& s) {
    return QString::fromStdString(s);
}

// fontLevelOf turns an index of kExportFontKeys into an ExportLevel, and loadKey and saveKey use
// the level as an index again. If the levels were renumbered, a font's settings would go to
// another level, so the build stops here instead.
static_assert(kLevelFolder == 0 && kLevelAlbum == 1 && kLevelTrack == 2,
              "kExportFontKeys lists the fonts in the order of the levels");

// The level whose font key is key.
std::optional<ExportLevel> fontLevelOf(SettingKey key) {
    // Four keys share one level: any of the keys in entry 1 gives kLevelAlbum. A key found in no
    // entry falls through to nullopt, which tells the caller to try the next group.
    for (std::size_t level = 0; level < std::size(kExportFontKeys); ++level) {
        const FontSettingKeys& f = kExportFontKeys[level];
        if (key == f.style || key == f.face || key == f.size || key == f.colour)
            return static_cast<ExportLevel>(level);
    }
    return std::nullopt;
}

// The single place that pairs a colour key with its list slot. loadKey and saveKey both go through
// it, so a colour added here is both read and written.
std::optional<ColourSlot> colourSlotOf(SettingKey key) {
    switch (key) {
        case SettingKey::AlbumColour:
            return ColourSlot::Album;
        case SettingKey::SelectedAlbumColour:
            return ColourSlot::SelectedAlbum;
        case SettingKey::TrackColour:
            return ColourSlot::Track;
        case SettingKey::SelectedTrackColour:
            return ColourSlot::SelectedTrack;
        default:
            return std::nullopt;
    }
}

// Each numbering mode has a boolean key of its own, so the modes are stored independently of one
// another and not as one choice.
std::optional<NumberingMode> numberingOf(SettingKey key) {
    switch (key) {
        case SettingKey::NumberAll:
            return NumberingMode::All;
        case SettingKey::NumberNone:
            return NumberingMode::None;
        case SettingKey::NumberPerAlbum:
            return NumberingMode::PerAlbum;
        default:
            return std::nullopt;
    }
}

}  // namespace

// The binding keeps the pointers in t_ and uses them without a null check, so the controls they
// name must exist before load or save and outlive the binding.
SettingsBinding::SettingsBinding(Targets targets, SettingsContext context)
    : t_(std::move(targets)), table_(std::move(context)) {}

// Only keys listed in settingTable() are visited; a case in loadKey for a key outside the table
// would never run from here.
void SettingsBinding::load(const IniFile& file) const {
    for (const SettingSpec& spec : settingTable()) loadKey(file, spec.key);
}

void SettingsBinding::save(IniFile& file) const {
    for (const SettingSpec& spec : settingTable()) saveKey(file, spec.key);
}

// The first group that knows the key handles it and returns, so the switch sees only keys that are
// neither a font, a list colour nor a numbering mode.
void SettingsBinding::loadKey(const IniFile& file, SettingKey key) const {
    ScanPage& scan = *t_.scanPage;
    ExportPage& page = *t_.exportPage;
    // The condition tests whether a level was found, not its value: kLevelFolder is 0 and still
    // enters the branch.
    if (const auto level = fontLevelOf(key)) {
        const FontSettingKeys& f = kExportFontKeys[*level];
        // A font takes effect whole, once its last key is read.
        if (key != f.colour) return;
        // All four values come straight from the file, so the colour key serves only as the
        // trigger that makes this run once per level. The other three keys may stand anywhere in
        // the table, but without the colour key the font would never be set.
        page.setLevelFont(
            *level, {fromUtf8(table_.readText(file, f.face)), table_.readInteger(file, f.size),
                     static_cast<ColourValue>(table_.readInteger(file, f.colour)),
                     table_.readInteger(file, f.style)});
        return;
    }
    if (const auto slot = colourSlotOf(key)) {
        page.setListColour(*slot, static_cast<ColourValue>(table_.readInteger(file, key)));
        return;
    }
    if (const auto mode = numberingOf(key)) {
        page.setNumbering(*mode, table_.readBoolean(file, key));
        return;
    }
    switch (key) {
        case SettingKey::WindowLeft:
        case SettingKey::WindowTop:
        case SettingKey::WindowHeight:
            // The window takes its place and size once all four are read.
            return;
        // Width is the trigger for the whole placement, as colour is for a font: the four values
        // are read here from the file, whatever the order of the table.
        case SettingKey::WindowWidth:
            t_.window->move(table_.readInteger(file, SettingKey::WindowLeft),
                            table_.readInteger(file, SettingKey::WindowTop));
            t_.window->resize(table_.readInteger(file, SettingKey::WindowWidth),
                              table_.readInteger(file, SettingKey::WindowHeight));
            return;
        case SettingKey::ScanPath:
            // The file system's bytes, stored as they are: a folder named in
            // Windows-1251 reads back as the same folder.
            scan.setScanPath(table_.readText(file, key));
            return;
        case SettingKey::NameSource:
            scan.setNameSource(static_cast<NameSource>(table_.readInteger(file, key)));
            return;
        case SettingKey::TagArtist:
            scan.setTagArtist(table_.readBoolean(file, key));
            return;
        case SettingKey::TagTitle:
            scan.setTagTitle(table_.readBoolean(file, key));
            return;
        case SettingKey::GreetingPending:
            // Only a stored false acts. True leaves the greeting in place, and saveKey stores
            // false, so a saved file leads here to dropGreeting at the next load.
            if (!table_.readBoolean(file, key)) t_.dropGreeting();
            return;
        case SettingKey::CutNumber:
            scan.setCutNumber(table_.readBoolean(file, key));
            return;
        case SettingKey::Separator:
            page.setSeparator(fromUtf8(table_.readText(file, key)));
            return;
        case SettingKey::Opacity:
            page.setOpacity(table_.readInteger(file, key));
            return;
        case SettingKey::CutLimit:
            scan.setCutLimit(table_.readInteger(file, key));
            return;
        case SettingKey::Writer:
            *t_.writer = writerSettingFromText(table_.readText(file, key));
            return;
        case SettingKey::Codepage:
            // A name that codepageFromName does not know gives Auto, so a mistyped value in the
            // file still leaves a usable setting.
            scan.setCodepage(codepageFromName(table_.readText(file, key)).value_or(Codepage::Auto));
            return;
        case SettingKey::Formats:
            // A list that fromList rejects falls back to MP3 only, so the page gets a valid set of
            // formats either way.
            scan.setFormats(AudioFormats::fromList(table_.readText(file, key))
                                .value_or(AudioFormats::mp3Only()));
            return;
        case SettingKey::Order:
            scan.setLineOrder(lineOrderSetting(table_.readText(file, key)));
            return;
        case SettingKey::UndoLimit:
            scan.setUndoLimit(table_.readInteger(file, key));
            return;
        case SettingKey::ReadsInFlight:
            *t_.readsInFlight = table_.readInteger(file, key);
            return;
        default:
            return;
    }
}

// Unlike loadKey, which waits for a trigger key, this writes one value per call, so every part of
// a font or of the window's placement needs its own visit.
void SettingsBinding::saveKey(IniFile& file, SettingKey key) const {
    const ScanPage& scan = *t_.scanPage;
    const ExportPage& page = *t_.exportPage;
    if (const auto level = fontLevelOf(key)) {
        const FontSettingKeys& f = kExportFontKeys[*level];
        // The whole font is fetched on each of the level's four visits, and the tests below pick
        // the one field that belongs to key.
        const SampleFont font = page.levelFont(*level);
        if (key == f.style) table_.writeInteger(file, key, font.style);
        if (key == f.face) table_.writeText(file, key, utf8(font.face));
        if (key == f.size) table_.writeInteger(file, key, font.size);
        if (key == f.colour) table_.writeInteger(file, key, static_cast<int>(font.colour));
        return;
    }
    if (const auto slot = colourSlotOf(key)) {
        table_.writeInteger(file, key, static_cast<int>(page.listColour(*slot)));
        return;
    }
    if (const auto mode = numberingOf(key)) {
        table_.writeBoolean(file, key, page.numbering(*mode));
        return;
    }
    // The scan page's naming choices come as one set; several cases below take their field from
    // it. CutLimit is stored from dashLimit, the value that loadKey hands to setCutLimit.
    const NamingOptions naming = scan.namingOptions();
    switch (key) {
        case SettingKey::WindowLeft:
            // Qt counts the window's frame in x() and y(), as move() does, but leaves it out of
            // width() and height(), as resize() does. Keeping these pairs stops the window from
            // creeping or growing with each run.
            table_.writeInteger(file, key, t_.window->x());
            return;
        case SettingKey::WindowTop:
            table_.writeInteger(file, key, t_.window->y());
            return;
        case SettingKey::WindowHeight:
            table_.writeInteger(file, key, t_.window->height());
            return;
        case SettingKey::WindowWidth:
            table_.writeInteger(file, key, t_.window->width());
            return;
        case SettingKey::ScanPath:
            // The path stays a std::string and skips utf8(), because a conversion through QString
            // could change bytes that are not valid UTF-8.
            table_.writeText(file, key, scan.scanPath());
            return;
        case SettingKey::NameSource:
            table_.writeInteger(file, key, static_cast<int>(naming.source));
            return;
        case SettingKey::TagArtist:
            table_.writeBoolean(file, key, naming.artist);
            return;
        case SettingKey::TagTitle:
            table_.writeBoolean(file, key, naming.title);
            return;
        case SettingKey::GreetingPending:
            // Written as false whatever the file held before, so the greeting counts as pending
            // only until the first save.
            table_.writeBoolean(file, key, false);
            return;
        case SettingKey::CutNumber:
            table_.writeBoolean(file, key, naming.cutNumber);
            return;
        case SettingKey::Separator:
            table_.writeText(file, key, utf8(page.separator()));
            return;
        case SettingKey::Opacity:
            table_.writeInteger(file, key, page.opacity());
            return;
        case SettingKey::CutLimit:
            table_.writeInteger(file, key, naming.dashLimit);
            return;
        case SettingKey::Writer:
            table_.writeText(file, key, writerSettingText(*t_.writer));
            return;
        case SettingKey::Codepage:
            table_.writeText(file, key, codepageName(naming.codepage));
            return;
        case SettingKey::Formats:
            table_.writeText(file, key, naming.formats.list());
            return;
        case SettingKey::Order:
            table_.writeText(file, key, lineOrderName(scan.lineOrder()));
            return;
        case SettingKey::UndoLimit:
            table_.writeInteger(file, key, scan.undoLimit());
            return;
        case SettingKey::ReadsInFlight:
            table_.writeInteger(file, key, *t_.readsInFlight);
            return;
        case SettingKey::Language:
            // Chosen in the file by hand and read at start; kept as it is.
            table_.writeText(file, key, table_.readText(file, key));
            return;
        default:
            return;
    }
}

}  // namespace sorvanto
