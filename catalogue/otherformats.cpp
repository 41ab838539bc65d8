// SPDX-License-Identifier: GPL-3.0-or-later
// Title and artist of the audio formats other than MP3, read through TagLib.
#include "catalogue/otherformats.h"

#include <taglib/apefile.h>
#include <taglib/apetag.h>
#include <taglib/asffile.h>
#include <taglib/asftag.h>
#include <taglib/flacfile.h>
#include <taglib/id3v2framefactory.h>
#include <taglib/mp4file.h>
#include <taglib/mp4tag.h>
#include <taglib/opusfile.h>
#include <taglib/tdebuglistener.h>
#include <taglib/tiostream.h>
#include <taglib/vorbisfile.h>
#include <taglib/wavpackfile.h>
#include <taglib/xiphcomment.h>

#include <algorithm>
#include <limits>
#include <memory>

#include "catalogue/id3v2reader.h"
#include "catalogue/textutil.h"

namespace sorvanto {

namespace {

// TagLib reads through this rather than opening the file itself: the file
// was opened once, without blocking and only as a regular file, and its bytes
// come through the same reads as an MP3's do.
class SourceStream : public TagLib::IOStream {
public:
    // Only a reference is kept, so the source must outlive the stream.
    explicit SourceStream(ByteSource& source) : source_(source) {}

    TagLib::FileName name() const override { return ""; }
    TagLib::ByteVector readBlock(unsigned long length) override {
        const std::string bytes = source_.read(position_, length);
        // Moves on by what was really read: if 128 bytes are asked for and 10 come, the position
        // grows by 10, and tell() stays right at the end of the file.
        position_ += bytes.size();
        return TagLib::ByteVector(bytes.data(), static_cast<unsigned int>(bytes.size()));
    }
    // The writing calls do nothing, in keeping with readOnly(): a file is never changed through
    // this stream.
    void writeBlock(const TagLib::ByteVector&) override {}
    void insert(const TagLib::ByteVector&, unsigned long, unsigned long) override {}
    void removeBlock(unsigned long, unsigned long) override {}
    bool readOnly() const override { return true; }
    bool isOpen() const override { return true; }
    // From the end, offsets are negative: -128 in a file of 1000 bytes leads to 872. A target
    // before the start becomes 0; one past the end is kept as it is.
    void seek(long offset, Position from) override {
        long base = 0;
        if (from == Current) base = static_cast<long>(position_);
        if (from == End) base = length();
        const long target = base + offset;
        position_ = target < 0 ? 0 : static_cast<std::uint64_t>(target);
    }
    void clear() override {}
    long tell() const override { return static_cast<long>(position_); }
    // Where long has 32 bits, a larger file is given as 2^31 - 1 bytes rather than as a negative
    // length.
    long length() override {
        return static_cast<long>(
            std::min<std::uint64_t>(source_.size(), std::numeric_limits<long>::max()));
    }
    void truncate(long) override {}

private:
    ByteSource& source_;
    std::uint64_t position_ = 0;
};

// A broken file is no news worth a line on the terminal: it is named by its
// file name like any file without a tag.
class Silence : public TagLib::DebugListener {
public:
    void printMessage(const TagLib::String&) override {}
};

void silenceTagLib() {
    // Static because TagLib keeps the pointer for as long as the program may parse files.
    static Silence silence;
    // The initialisation of a local static runs once even when several threads arrive together, so
    // the listener is set a single time.
    static const bool once = [] {
        TagLib::setDebugListener(&silence);
        return true;
    }();
    (void)once;
}

void put(std::string& text, TextOrigin& origin, const TagLib::String& value, TagKind kind,
         std::string_view field, TextEncoding encoding, Codepage codepage) {
    // The first value found stays; a later call neither replaces it nor touches its origin.
    if (!text.empty() || value.isEmpty()) return;
    // With true TagLib gives UTF-8, whatever the file held. The encoding passed in only tells how
    // the text was stored and ends up in the origin; it does not steer this conversion.
    DecodedText decoded = reviewUnicode(value.to8Bit(true), encoding, codepage);
    text = trimmed(decoded.text);
    origin = {kind, field, decoded.encoding, decoded.guessed, decoded.repair};
}

// TagLib keeps the field names in upper case, so "TITLE" also finds a field written as "title". Of
// a field with several values the first is taken.
void fromXiph(const TagLib::Ogg::XiphComment* comment, Codepage codepage, Id3Tag& tag) {
    if (comment == nullptr) return;
    const TagLib::Ogg::FieldListMap& fields = comment->fieldListMap();
    auto first = [&](const char* key) {
        const auto it = fields.find(key);
        return it == fields.end() || it->second.isEmpty() ? TagLib::String() : it->second.front();
    };
    put(tag.title, tag.titleOrigin, first("TITLE"), TagKind::VorbisComment, "TITLE",
        TextEncoding::Utf8, codepage);
    put(tag.artist, tag.artistOrigin, first("ARTIST"), TagKind::VorbisComment, "ARTIST",
        TextEncoding::Utf8, codepage);
}

void fromApe(const TagLib::APE::Tag* ape, Codepage codepage, Id3Tag& tag) {
    if (ape == nullptr) return;
    put(tag.title, tag.titleOrigin, ape->title(), TagKind::Ape, "Title", TextEncoding::Utf8,
        codepage);
    put(tag.artist, tag.artistOrigin, ape->artist(), TagKind::Ape, "Artist", TextEncoding::Utf8,
        codepage);
}

// One of the two is enough: a tag with a title but no artist is not filled up from another tag.
bool named(const Id3Tag& tag) {
    return !tag.title.empty() || !tag.artist.empty();
}

// The TagLib files here live on the stack and do not own the stream, so the caller's stream
// outlasts them. An invalid file or a missing tag leaves the tag empty, which lets the caller
// still try ID3v1.
void readOwnTag(TagLib::IOStream& stream, ByteSource& source, AudioFormat format, Codepage codepage,
                Id3Tag& tag) {
    // Length and bitrate are not wanted, and working them out would cost further reads.
    constexpr bool kNoAudioProperties = false;
    switch (format) {
        case AudioFormat::Flac: {
            TagLib::FLAC::File file(&stream, TagLib::ID3v2::FrameFactory::instance(),
                                    kNoAudioProperties);
            if (!file.isValid()) return;
            // The Vorbis comment comes first; ID3v2 is asked only when it gave neither title nor
            // artist, and then through the source directly, past TagLib.
            fromXiph(file.xiphComment(), codepage, tag);
            // An ID3v2 tag before the stream: read as an MP3's is, so that
            // its single-byte texts follow the codepage.
            if (!named(tag)) readId3v2(source, tag, codepage);
            return;
        }
        case AudioFormat::Ogg: {
            TagLib::Ogg::Vorbis::File file(&stream, kNoAudioProperties);
            if (file.isValid()) fromXiph(file.tag(), codepage, tag);
            return;
        }
        case AudioFormat::Opus: {
            TagLib::Ogg::Opus::File file(&stream, kNoAudioProperties);
            if (file.isValid()) fromXiph(file.tag(), codepage, tag);
            return;
        }
        case AudioFormat::M4a: {
            TagLib::MP4::File file(&stream, kNoAudioProperties);
            if (!file.isValid() || file.tag() == nullptr) return;
            put(tag.title, tag.titleOrigin, file.tag()->title(), TagKind::Mp4, "\u00A9nam",
                TextEncoding::Utf8, codepage);
            put(tag.artist, tag.artistOrigin, file.tag()->artist(), TagKind::Mp4, "\u00A9ART",
                TextEncoding::Utf8, codepage);
            return;
        }
        case AudioFormat::Wma: {
            TagLib::ASF::File file(&stream, kNoAudioProperties);
            if (!file.isValid() || file.tag() == nullptr) return;
            // ASF keeps its texts as UTF-16LE and calls the artist "Author"; the origin names both
            // as the file has them.
            put(tag.title, tag.titleOrigin, file.tag()->title(), TagKind::Asf, "Title",
                TextEncoding::Utf16Le, codepage);
            put(tag.artist, tag.artistOrigin, file.tag()->artist(), TagKind::Asf, "Author",
                TextEncoding::Utf16Le, codepage);
            return;
        }
        case AudioFormat::Ape: {
            TagLib::APE::File file(&stream, kNoAudioProperties);
            // APETag() rather than tag(), which would mix in an ID3v1 tag that TagLib had decoded
            // without regard to the codepage. That tag is left to readId3v1.
            if (file.isValid()) fromApe(file.APETag(), codepage, tag);
            return;
        }
        case AudioFormat::WavPack: {
            TagLib::WavPack::File file(&stream, kNoAudioProperties);
            if (file.isValid()) fromApe(file.APETag(), codepage, tag);
            return;
        }
        case AudioFormat::Mp3:
            return;
    }
}

bool mayEndInId3v1(AudioFormat format) {
    return format == AudioFormat::Flac || format == AudioFormat::Ape ||
           format == AudioFormat::WavPack;
}

}  // namespace

// In a mode other than Id3v2ThenId3v1 the format's own tag is passed over: FLAC, APE and WavPack
// files can then still be named by ID3v1, and the others come back empty.
void readOtherFormatTag(ByteSource& source, AudioFormat format, TagReadMode mode, Codepage codepage,
                        Id3Tag& tag) {
    tag = Id3Tag{};
    if (mode == TagReadMode::Id3v2ThenId3v1) {
        // Before the first TagLib file is made, as its constructor already parses and may print.
        silenceTagLib();
        SourceStream stream(source);
        readOwnTag(stream, source, format, codepage, tag);
    }
    if (!named(tag) && mayEndInId3v1(format)) {
        // A fresh tag, since readId3v1 returns early without clearing anything; origins left by
        // the format's own tag would otherwise survive beside empty texts.
        Id3Tag v1;
        readId3v1(source, v1, codepage);
        tag = std::move(v1);
    }
}

}  // namespace sorvanto
