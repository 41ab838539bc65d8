#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the MP3 fixtures of the tag reader tests with real taggers:
# lame (stream and its own tag), id3v2 (id3lib), eyeD3 and mid3v2 (mutagen).
# Re-running it gives the same files with the same tool versions
# (lame 3.100, id3lib 3.8.3, eyeD3 0.9.7, mutagen 1.46.0).
set -euo pipefail
cd "$(dirname "$0")"
export LC_ALL=C.UTF-8 TZ=UTC

for tool in lame id3v2 eyeD3 mid3v2 iconv perl; do
    command -v "$tool" >/dev/null || { echo "missing tool: $tool" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# 0.1 s of silence, 8 kHz mono at 8 kbit/s: a real MPEG stream of 288 bytes.
head -c 1600 /dev/zero >"$work/silence.raw"
lameArgs=(--quiet -r -s 8 --bitwidth 16 --signed --little-endian -m m -b 8 -t)
lame "${lameArgs[@]}" "$work/silence.raw" "$work/stream.mp3" 2>/dev/null

cp1251() { printf '%s' "$1" | iconv -f UTF-8 -t CP1251; }

# A stand-in cover: JPEG magic, then fixed pseudo-random bytes with 0xFF
# bytes and a decoy title frame inside, which only a byte search would find.
cover() {
    perl -e 'srand(1984); binmode STDOUT;
             print "\xFF\xD8\xFF\xE0";
             print chr(int rand 256) for 1 .. $ARGV[0] / 2;
             print "TIT2\0\0\0\x06\0\0\0Decoy";
             print chr(int rand 256) for 1 .. $ARGV[0] / 2;' "$1" >"$2"
}

fresh() {
    rm -f "$1"
    cp "$work/stream.mp3" "$1"
}

eyed3() { eyeD3 --quiet --no-color "$@" >/dev/null; }

# No tag at all.
fresh no_tag.mp3

# id3lib writes ID3v2.3 with text as single bytes (encoding 0).
fresh v23_latin1_id3lib.mp3
id3v2 -2 -t "Morning Song" -a "The Band" v23_latin1_id3lib.mp3

# The same with Windows-1251 bytes, as Russian taggers of the time left them.
fresh v23_cp1251_id3lib.mp3
id3v2 -2 -t "$(cp1251 'Песня')" -a "$(cp1251 'Кино')" v23_cp1251_id3lib.mp3

# eyeD3, ID3v2.3, UTF-16 with byte-order mark (encoding 1).
fresh v23_utf16_artist_title.mp3
eyed3 --to-v2.3 --encoding utf16 -t "Звезда по имени Солнце" -a "Кино" v23_utf16_artist_title.mp3

# lame's own tag: a TSSE frame first, then UTF-16 title and artist.
rm -f v23_lame_utf16.mp3
lame "${lameArgs[@]}" --id3v2-only --id3v2-utf16 --tt "Перемен" --ta "Кино" \
    "$work/silence.raw" v23_lame_utf16.mp3 2>/dev/null

# mutagen, ID3v2.4, UTF-8 (encoding 3).
fresh v24_utf8_artist_title.mp3
mid3v2 -t "Группа крови" -a "Кино" v24_utf8_artist_title.mp3

# eyeD3, ID3v2.4, UTF-16 big-endian without byte-order mark (encoding 2).
fresh v24_utf16be_artist_title.mp3
eyed3 --to-v2.4 --encoding utf16-be -t "Кукушка" -a "Кино" v24_utf16be_artist_title.mp3

# mutagen, several NUL-separated values in one frame.
fresh v24_multiple_values.mp3
mid3v2 --TIT2 "Первая" --TIT2 "Second" --TPE1 "Аквариум" --TPE1 "Кино" v24_multiple_values.mp3

# A 100 KB picture frame before the text frames (eyeD3 keeps the frame order
# of the tag it updates), so the text lies far beyond the first 4 KiB.
cover 100000 "$work/big.jpg"
fresh v23_big_picture_before_text.mp3
eyed3 --to-v2.3 --add-image "$work/big.jpg:FRONT_COVER" v23_big_picture_before_text.mp3
eyed3 --to-v2.3 --encoding latin1 -t "After the picture" -a "Cover Band" \
    v23_big_picture_before_text.mp3

# The same in ID3v2.4, where the picture's frame size is sync-safe.
cover 20000 "$work/small.jpg"
fresh v24_picture_before_text.mp3
eyed3 --to-v2.4 --add-image "$work/small.jpg:FRONT_COVER" v24_picture_before_text.mp3
eyed3 --to-v2.4 --encoding utf8 -t "После картинки" -a "Кино" v24_picture_before_text.mp3

# ID3v1 only, Windows-1251 bytes, fields padded with NULs by id3lib.
fresh v1_only_cp1251.mp3
id3v2 -1 -t "$(cp1251 'Восьмиклассница')" -a "$(cp1251 'Кино')" -A "$(cp1251 'Начальник Камчатки')" \
    -y 1984 v1_only_cp1251.mp3

# Both tags with different texts: mode 1 sees the ID3v1 block, mode 2 the
# ID3v2 frames (eyeD3 -2 leaves the ID3v1 block alone).
fresh both_v1_and_v2.mp3
id3v2 -1 -t "V1 Title" -a "V1 Artist" both_v1_and_v2.mp3
eyed3 -2 --to-v2.3 -t "V2 Title" -a "V2 Artist" both_v1_and_v2.mp3

# An ID3v2 title alone does not pull in the ID3v1 artist.
fresh v23_title_only_with_v1.mp3
id3v2 -1 -t "V1 Title" -a "V1 Artist" v23_title_only_with_v1.mp3
eyed3 -2 --to-v2.3 -t "V2 Title" v23_title_only_with_v1.mp3

# An ID3v2 tag without title and artist: mode 2 falls back to ID3v1.
fresh v24_album_only_with_v1.mp3
id3v2 -1 -t "V1 Title" -a "V1 Artist" v24_album_only_with_v1.mp3
eyed3 -2 --to-v2.4 -A "Album Only" v24_album_only_with_v1.mp3

ls -l ./*.mp3
