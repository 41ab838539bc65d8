// SPDX-License-Identifier: GPL-3.0-or-later
// The title and artist frames of an ID3v2 tag at the start of a file.
#include "catalogue/id3v2reader.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

#include "catalogue/textutil.h"

namespace sorvanto {

namespace {

constexpr std::size_t kHeaderSize = 10;
// A title longer than this is no title; reading stops there so that a frame
// claiming megabytes costs nothing.
constexpr std::size_t kMaxTextFrame = 64 * 1024;
// Unsynchronised tags are decoded in pieces of this size as far as the frames
// are needed; the first piece ends with the file's first 4 KiB.
constexpr std::size_t kUnsyncPiece = 4096 - kHeaderSize;

// Flags of the tag header (its sixth byte).
constexpr unsigned char kTagUnsynchronised = 0x80;
// An extended header follows the tag header (2.3 and 2.4); in 2.2 the same
// bit marked a compression that was never defined.
constexpr unsigned char kTagExtendedHeader = 0x40;

// Format flags of a 2.3 frame (the second flag byte).
constexpr unsigned char kV23Compressed = 0x80;
constexpr unsigned char kV23Encrypted = 0x40;
constexpr unsigned char kV23Grouped = 0x20;  // a group byte before the content

// Format flags of a 2.4 frame (the second flag byte).
constexpr unsigned char kV24Grouped = 0x40;  // a group byte before the content
constexpr unsigned char kV24Compressed = 0x08;
constexpr unsigned char kV24Encrypted = 0x04;
constexpr unsigned char kV24Unsynchronised = 0x02;
constexpr unsigned char kV24DataLength = 0x01;  // a 4-byte data length before the content

std::uint32_t bigEndian(std::string_view b) {
    std::uint32_t v = 0;
    for (char c : b) v = (v << 8) | static_cast<unsigned char>(c);
    return v;
}

std::optional<std::uint32_t> syncSafe(std::string_view b) {
    std::uint32_t v = 0;
    for (char c : b) {
        const auto u = static_cast<unsigned char>(c);
        if (u & 0x80)
            return std::nullopt;  // every byte of a sync-safe number keeps its top bit clear
        v = (v << 7) | u;
    }
    return v;
}

// Unsynchronisation put a 0x00 after every 0xFF; take them out again.
std::string withoutUnsync(std::string_view data) {
    std::string out;
    out.reserve(data.size());
    for (std::size_t i = 0; i < data.size(); ++i) {
        out += data[i];
        if (static_cast<unsigned char>(data[i]) == 0xFF && i + 1 < data.size() &&
            data[i + 1] == '\0')
            ++i;
    }
    return out;
}

// The bytes of the tag after its header. Frames are read where they lie, so a
// large picture before the text frames is skipped rather than read. Tag-wide
// unsynchronisation (2.2, 2.3) makes the frame sizes count decoded bytes, so
// such a tag is decoded from its start, piece by piece, only as far as needed.
class TagBody {
public:
    TagBody(ByteSource& source, std::uint64_t size, bool unsync)
        : source_(source), size_(size), unsync_(unsync) {}

    // The stored size: for an unsynchronised tag an upper bound of the decoded one.
    std::uint64_t size() const { return size_; }
    // Up to length bytes from offset; fewer at the end, or where the file
    // delivers fewer bytes than it claimed.
    std::string read(std::uint64_t offset, std::size_t length) {
        if (offset >= size_) return {};
        length = static_cast<std::size_t>(std::min<std::uint64_t>(length, size_ - offset));
        if (!unsync_) return source_.read(kHeaderSize + offset, length);
        decodeUpTo(offset + length);
        if (offset >= decoded_.size()) return {};
        return decoded_.substr(static_cast<std::size_t>(offset), length);
    }

private:
    void decodeUpTo(std::uint64_t end) {
        while (decoded_.size() < end && stored_ < size_) {
            const std::uint64_t want = std::max<std::uint64_t>(end - decoded_.size(), kUnsyncPiece);
            const std::string piece = source_.read(
                kHeaderSize + stored_, static_cast<std::size_t>(std::min(want, size_ - stored_)));
            if (piece.empty()) return;
            stored_ += piece.size();
            for (char c : piece) {
                if (afterFF_ && c == '\0') {
                    afterFF_ = false;
                    continue;
                }
                decoded_ += c;
                afterFF_ = static_cast<unsigned char>(c) == 0xFF;
            }
        }
    }

    ByteSource& source_;
    std::uint64_t size_;
    bool unsync_;
    std::string decoded_;
    std::uint64_t stored_ = 0;  // bytes of the tag decoded so far
    bool afterFF_ = false;
};

struct Layout {
    int major;
    std::size_t idLength;
    std::size_t headerLength;
    std::string_view titleId;
    std::string_view artistId;
    bool tagUnsync;  // 2.4: the tag's flag covers every frame
};

inline bool isFrameIdChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool isFrameId(std::string_view id) {
    for (const char c : id)
        if (!isFrameIdChar(c)) return false;
    return true;
}

enum class Landing { Frame, Padding, Nothing };

// What lies at offset: a frame header or the exact end of the tag, padding
// (zero bytes), or anything else.
Landing landingAt(TagBody& body, const Layout& layout, std::uint64_t offset) {
    if (offset == body.size()) return Landing::Frame;
    const std::string head = body.read(offset, layout.headerLength);
    if (head.empty()) return Landing::Nothing;
    if (head.size() == layout.headerLength &&
        isFrameId(std::string_view(head).substr(0, layout.idLength)))
        return Landing::Frame;
    if (std::all_of(head.begin(), head.end(), [](char c) { return c == '\0'; }))
        return Landing::Padding;
    return Landing::Nothing;
}

std::uint64_t frameSize(TagBody& body, const Layout& layout, std::uint64_t pos,
                        std::string_view header) {
    if (layout.major == 2) return bigEndian(header.substr(3, 3));
    const std::string_view raw = header.substr(4, 4);
    const std::uint32_t plain = bigEndian(raw);
    if (layout.major == 3) return plain;
    // Some taggers wrote plain sizes into 2.4 frames. A size that cannot be
    // sync-safe is plain. Otherwise the reading that lands on the next frame
    // wins; padding counts for less, since a plain size read as sync-safe
    // often lands on the zero bytes inside a picture or a UTF-16 text.
    const std::optional<std::uint32_t> safe = syncSafe(raw);
    if (!safe) return plain;
    if (*safe == plain) return plain;
    const Landing asSafe = landingAt(body, layout, pos + kHeaderSize + *safe);
    if (asSafe == Landing::Frame) return *safe;
    const Landing asPlain = landingAt(body, layout, pos + kHeaderSize + plain);
    if (asPlain == Landing::Frame || (asPlain == Landing::Padding && asSafe == Landing::Nothing))
        return plain;
    return *safe;
}

// Strips what the frame flags put before the text; nullopt for content this
// reader cannot decode (compressed or encrypted frames).
std::optional<std::string> frameContent(const Layout& layout, std::string_view header,
                                        std::string content) {
    if (layout.major == 2) return content;
    const auto format = static_cast<unsigned char>(header[9]);
    std::size_t skip = 0;
    if (layout.major == 3) {
        if (format & (kV23Compressed | kV23Encrypted)) return std::nullopt;
        if (format & kV23Grouped) skip = 1;
    } else {
        if (format & (kV24Compressed | kV24Encrypted)) return std::nullopt;
        // Unsynchronisation covers the group byte and the data length too.
        if ((format & kV24Unsynchronised) || layout.tagUnsync) content = withoutUnsync(content);
        if (format & kV24Grouped) skip += 1;
        if (format & kV24DataLength) skip += 4;
    }
    if (skip > content.size()) return std::string{};
    content.erase(0, skip);
    return content;
}

// Where the first frame starts, after the extended header; nullopt when the
// extended header cannot be read.
std::optional<std::uint64_t> firstFrame(TagBody& body, int major, unsigned char flags) {
    if (major < 3 || !(flags & kTagExtendedHeader)) return 0;
    const std::string ext = body.read(0, 4);
    if (ext.size() < 4) return std::nullopt;
    // 2.3 counts the extended header without its size field, 2.4 with it.
    if (major == 3) return std::uint64_t{4} + bigEndian(ext);
    return syncSafe(ext);
}

}  // namespace

DecodedText decodeTextFrame(std::string_view content, Codepage codepage) {
    if (content.empty()) return {};
    const auto encoding = static_cast<unsigned char>(content[0]);
    std::string_view text = content.substr(1);
    if (encoding == 1 || encoding == 2) {
        // UTF-16 ends at the first aligned pair of zero bytes.
        std::size_t end = 0;
        while (end + 1 < text.size() && !(text[end] == '\0' && text[end + 1] == '\0')) end += 2;
        text = text.substr(0, std::min(end, text.size()));
        bool big = encoding == 2;
        bool marked = false;
        if (text.size() >= 2) {
            const auto b0 = static_cast<unsigned char>(text[0]);
            const auto b1 = static_cast<unsigned char>(text[1]);
            if ((b0 == 0xFF && b1 == 0xFE) || (b0 == 0xFE && b1 == 0xFF)) {
                big = b0 == 0xFE;
                marked = true;
                text.remove_prefix(2);
            }
        }
        // Encoding 1 requires the mark; taggers that left it out wrote
        // either byte order, so the letters decide. Encoding 2 has none.
        return decodeUtf16Field(text, big, encoding == 1 && !marked, codepage);
    }
    const std::size_t nul = text.find('\0');
    if (nul != std::string_view::npos) text = text.substr(0, nul);
    return encoding == 3 ? decodeUtf8Field(text, codepage) : decodeSingleByte(text, codepage);
}

std::string decodeTextFrame(std::string_view content) {
    return decodeTextFrame(content, Codepage::Cp1251).text;
}

void readId3v2(ByteSource& source, Id3Tag& tag, Codepage codepage) {
    if (source.size() < kHeaderSize) return;
    const std::string header = source.read(0, kHeaderSize);
    if (header.size() < kHeaderSize || header.compare(0, 3, "ID3") != 0) return;
    const int major = static_cast<unsigned char>(header[3]);
    if (major < 2 || major > 4) return;
    const auto flags = static_cast<unsigned char>(header[5]);
    const std::optional<std::uint32_t> declared = syncSafe(std::string_view(header).substr(6, 4));
    if (!declared) return;
    // ID3v2.2 defined a compression flag without ever defining the compression.
    if (major == 2 && (flags & kTagExtendedHeader)) return;

    const bool unsync = flags & kTagUnsynchronised;
    const TagKind kind = major == 2   ? TagKind::Id3v22
                         : major == 3 ? TagKind::Id3v23
                                      : TagKind::Id3v24;
    const Layout layout = major == 2 ? Layout{2, 3, 6, "TT2", "TP1", false}
                                     : Layout{major, 4, 10, "TIT2", "TPE1", major == 4 && unsync};
    // Never beyond the file, whatever the header claims.
    TagBody body(source, std::min<std::uint64_t>(*declared, source.size() - kHeaderSize),
                 major < 4 && unsync);

    std::optional<std::uint64_t> pos = firstFrame(body, major, flags);
    if (!pos) return;
    while (*pos + layout.headerLength <= body.size() && (tag.title.empty() || tag.artist.empty())) {
        const std::string frameHeader = body.read(*pos, layout.headerLength);
        // A short read is the end of what the file delivers.
        if (frameHeader.size() < layout.headerLength) break;
        const std::string_view id = std::string_view(frameHeader).substr(0, layout.idLength);
        if (!isFrameId(id)) break;  // padding, or no frame at all
        const std::uint64_t start = *pos + layout.headerLength;
        const std::uint64_t length =
            std::min(frameSize(body, layout, *pos, frameHeader), body.size() - start);
        const bool isTitle = id == layout.titleId;
        std::string* field = isTitle ? &tag.title : id == layout.artistId ? &tag.artist : nullptr;
        if (field != nullptr && field->empty()) {
            std::string raw = body.read(
                start, static_cast<std::size_t>(std::min<std::uint64_t>(length, kMaxTextFrame)));
            if (auto content = frameContent(layout, frameHeader, std::move(raw))) {
                DecodedText decoded = decodeTextFrame(*content, codepage);
                *field = std::move(decoded.text);
                trim(*field);
                (isTitle ? tag.titleOrigin : tag.artistOrigin) = {
                    kind, isTitle ? layout.titleId : layout.artistId, decoded.encoding,
                    decoded.guessed, decoded.repair};
            }
        }
        pos = start + length;
    }
}

}  // namespace sorvanto
