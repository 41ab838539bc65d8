// SPDX-License-Identifier: GPL-3.0-or-later
// A word processor that only writes down what it is asked.
#include "export/recordingwriter.h"

namespace sorvanto {

namespace {

// Plays the part of a word processor without making a document: calls become lines of text in a
// CallLog. The methods format their arguments and pass the line to record, so the log keeps the
// order of the calls, beginning with the CreateObject line of the constructor. Only the version
// text and the last bold setting are held for callers to read back.
std::string boolText(bool on) {
    return on ? "true" : "false";
}

}  // namespace

RecordingWriter::RecordingWriter(CallLog& log, std::string versionText)
    : log_(log), version_(std::move(versionText)) {
    record("CreateObject(\"Word.Application\")");
}

// Escapes byte by byte, so line breaks in an argument don't split its log entry; UTF-8 sequences
// pass through unchanged.
std::string RecordingWriter::quoted(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
            case '\r':
                out += "\\r";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            case '"':
                out += "\\\"";
                break;
            case '\\':
                // Doubled so that a typed backslash followed by n stays distinct from a real line
                // feed, logged as \n.
                out += "\\\\";
                break;
            default:
                out += c;
        }
    }
    return out + "\"";
}

void RecordingWriter::record(std::string call) {
    // Stored before the callback runs, so onCall finds this call already in the log, and it stays
    // there if onCall throws.
    log_.calls.push_back(call);
    if (log_.onCall) log_.onCall(call);
}

void RecordingWriter::setVisible(bool visible) {
    record("Visible = " + boolText(visible));
}

std::string RecordingWriter::version() {
    record("Version");
    return version_;
}

void RecordingWriter::documentsAdd(const std::string& templatePath) {
    record("Documents.Add(" + quoted(templatePath) + ")");
}

void RecordingWriter::selectionGoTo(std::string_view bookmarkName) {
    // The name isn't looked up, so a bookmark that UnoWriter would refuse is accepted here.
    record("Selection.GoTo(-1, " + quoted(bookmarkName) + ")");
}

void RecordingWriter::typeText(std::string_view utf8) {
    record("Selection.TypeText(" + quoted(utf8) + ")");
}

void RecordingWriter::setFontName(std::string_view name) {
    record("Selection.Font.Name = " + quoted(name));
}

void RecordingWriter::setFontBold(bool on) {
    bold_ = on;
    record("Selection.Font.Bold = " + boolText(on));
}

bool RecordingWriter::fontBold() {
    // Reads are logged too, with a question mark to tell them from assignments.
    record("Selection.Font.Bold?");
    return bold_;
}

void RecordingWriter::setFontItalic(bool on) {
    record("Selection.Font.Italic = " + boolText(on));
}

void RecordingWriter::setFontStrikeThrough(bool on) {
    record("Selection.Font.StrikeThrough = " + boolText(on));
}

void RecordingWriter::setFontUnderline(bool on) {
    record("Selection.Font.Underline = " + boolText(on));
}

void RecordingWriter::setFontColor(std::uint32_t bgr) {
    // Logged as the decimal of 0x00BBGGRR: pure red is 255, pure blue 16711680.
    record("Selection.Font.Color = " + std::to_string(bgr));
}

void RecordingWriter::setFontSize(int points) {
    record("Selection.Font.Size = " + std::to_string(points));
}

void RecordingWriter::setParagraphAlignment(int alignment) {
    // Logged as given, without the 0 to 4 range check of UnoWriter.
    record("Selection.ParagraphFormat.Alignment = " + std::to_string(alignment));
}

void RecordingWriter::saveAs(const std::string& path) {
    record("ActiveDocument.SaveAs(" + quoted(path) + ")");
}

void RecordingWriter::documentsClose() {
    record("Documents.Close");
}

void RecordingWriter::quit() {
    record("Quit");
}

}  // namespace sorvanto
