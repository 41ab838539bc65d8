// SPDX-License-Identifier: GPL-3.0-or-later
// The naming rules and the line splitters on arbitrary strings: no crash, and
// the properties the catalogue relies on hold for every input.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "catalogue/catalogueline.h"
#include "catalogue/cataloguelist.h"
#include "catalogue/directorylister.h"
#include "catalogue/lineorder.h"
#include "catalogue/plaintext.h"
#include "catalogue/textutil.h"
#include "catalogue/tracknaming.h"
#include "export/exportwriter.h"
#include "fuzzsupport.h"

using namespace sorvanto;
using fuzz::require;

namespace {

// Feeds arbitrary strings to the catalogue's naming rules, line builders, comparisons and sorts,
// and aborts through require when a property fails. The entry point cuts the input into a number
// and three strings, then runs checkRules, checkLines and checkOrder on different combinations of
// them. Last it sorts a small list in both line orders and checks that no line was lost. Where a
// result is dropped, the call is there only to show that it doesn't crash.
bool isSuffix(std::string_view whole, std::string_view part) {
    return whole.size() >= part.size() && whole.substr(whole.size() - part.size()) == part;
}

bool isTrimmed(std::string_view text) {
    return text.empty() || (!isTrimByte(text.front()) && !isTrimByte(text.back()));
}

// Many checks ask for a suffix: the rules may take text off the front and trim blanks, but not
// invent or rearrange any.
void checkRules(const std::string& s, int n) {
    const std::string cut = cutLeadingNumber(s, n);
    require(cut == s || (isTrimmed(cut) && isSuffix(trimmed(s), cut)),
            "cutLeadingNumber made up text");
    // find() gives npos, which is also greater than 2, when there is no blank or dot, so such
    // names are covered. "Song one" with n = 1 has its blank at 4 and must come back whole; "01
    // Song" has it at 2 and isn't tested here.
    if (n < 2 && s.find(' ') > 2 && s.find('.') > 2 && (s.empty() || s[0] != '['))
        require(cut == s, "cutLeadingNumber cut without a rule that allows it");

    // The order matters: the title is sought in what artistFromName leaves in working, while s
    // stays whole for comparison.
    std::string_view working = s;
    const std::string artist = artistFromName(working);
    require(isSuffix(s, working), "artistFromName did not shorten from the front");
    require(isTrimmed(artist) && artist.find('-') == std::string::npos,
            "artistFromName gave a dash or blanks");
    // An empty artist passes, since an empty text is found in every string.
    require(working.find(artist) != std::string::npos, "the artist is not in the name");
    const std::string title = titleFromName(working);
    require(isTrimmed(title) && isSuffix(trimmed(working), title), "titleFromName made up text");

    // Checked in both directions and in any letter case, so "a.Mp3" must count. The length is
    // tested first because the subtraction would wrap round on a shorter name.
    require(isMp3Name(s) == (s.size() >= 4 && upperAscii(s.substr(s.size() - 4)) == ".MP3"),
            "isMp3Name disagrees with the extension");
}

// A shown name never holds a control character or the marker, so the first
// marker of a track line always splits it where it was joined.
void checkLines(const std::string& name, const std::string& path) {
    const std::string shown = safeShownName(name);
    require(shown.size() == name.size(), "safeShownName changed the length");
    // Cleaning a name a second time must change nothing, so a name already shown can be passed in
    // again.
    require(safeShownName(shown) == shown, "safeShownName is not stable");
    // The cast is needed where char is signed: bytes from 0x80 up, as in UTF-8 text, would be
    // negative and look like control characters.
    for (char c : shown)
        require(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F, "control character shown");
    require(shown.find(trackMark) == std::string::npos, "a shown name holds the marker");

    // The path goes in as it is and may hold the marker itself. It must still come back whole,
    // because the line splits at the first marker.
    const std::string track = trackLine(name, path);
    require(lineKind(track) == LineKind::Track, "track line of another kind");
    require(namePart(track) == shown && pathPart(track) == path, "track line splits elsewhere");
    const std::string album = albumLine(name);
    require(lineKind(album) == LineKind::Album && markPosition(album) == std::string::npos,
            "album line holds the marker");

    // name is raw input here and may contain a marker without having been built by trackLine. The
    // parts must add up to the line in that case too.
    for (const std::string* line : {&name, &track, &album}) {
        const std::size_t mark = markPosition(*line);
        if (mark != std::string::npos)
            require(std::string(namePart(*line)) + std::string(trackMark) +
                            std::string(pathPart(*line)) ==
                        *line,
                    "name, marker and path do not make the line");
        exportLineText(*line);
    }

    // A path for which no name is found has nothing to check.
    if (const auto named = trackName(path, NamingOptions{}, {}))
        require(lineKind(trackLine(*named, path)) == LineKind::Track,
                "named track of another kind");
}

// The sorts run std::sort and std::stable_sort over these: they must be
// strict weak orders, or the sort may read outside the list.
template <typename Less>
void checkOrder(Less less, const std::string& a, const std::string& b, const std::string& c) {
    require(!less(a, a), "an order is not irreflexive");
    require(!(less(a, b) && less(b, a)), "an order is not asymmetric");
    if (less(a, b) && less(b, c)) require(less(a, c), "an order is not transitive");
    // Two texts are equivalent when neither sorts before the other, as "A" and "a" do if case is
    // ignored. That relation must carry over from a and b, and b and c, to a and c.
    const bool abEquivalent = !less(a, b) && !less(b, a);
    const bool bcEquivalent = !less(b, c) && !less(c, b);
    if (abEquivalent && bcEquivalent) require(!less(a, c) && !less(c, a), "equivalence breaks");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const int n = input.ConsumeIntegral<int>();
    const std::string a = input.ConsumeRandomLengthString();
    const std::string b = input.ConsumeRandomLengthString();
    const std::string c = input.ConsumeRemainingBytesAsString();

    checkRules(a, n);
    // The remainder lies between -11 and 11, so small numbers, which an arbitrary int seldom
    // gives, are tried as well.
    checkRules(c, n % 12);
    checkLines(a, b);
    checkLines(c, a);
    checkOrder(entryNameLess, a, b, c);
    checkOrder(CatalogueList::lessIgnoringCase, a, b, c);
    checkOrder(naturalLess, a, b, c);
    // Only equal texts are equivalent in the natural order.
    require(naturalLess(a, b) || naturalLess(b, a) || a == b, "the natural order is not total");

    for (const LineOrder order : {LineOrder::Plain, LineOrder::Natural}) {
        CatalogueList list;
        for (const std::string* line : {&a, &b, &c}) list.append(*line);
        // Taken from the list and not from a, b and c, so that only what the sort does is
        // compared.
        const std::vector<std::string> before = list.lines();
        list.sortLines(order);
        if (order == LineOrder::Natural) {
            // Comparing neighbours is enough, as the order was checked above to be transitive.
            // Equal lines pass, since the test only asks that no line sorts before the one ahead
            // of it.
            for (std::size_t i = 1; i < list.count(); ++i)
                require(!naturalLess(list.at(i), list.at(i - 1)),
                        "the natural sort is out of order");
        }
        // Both copies are put in plain byte order, so they are equal exactly when they hold the
        // same lines the same number of times.
        std::vector<std::string> sorted = list.lines();
        std::sort(sorted.begin(), sorted.end());
        std::vector<std::string> original = before;
        std::sort(original.begin(), original.end());
        require(sorted == original, "the sort lost or made up lines");
        textCopyOf(list);
    }
    return 0;
}
