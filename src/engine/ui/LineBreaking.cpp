/*
 * Breaks text greedily, filling each line up to the last break that still fits.
 * BreakIntoLineRanges does the work on character positions and leaves measuring to the caller;
 * BreakIntoLines wraps it for UTF-8 by decoding first and encoding each range again.
 */
#include "engine/ui/LineBreaking.h"

#include "engine/core/Utf8.h"

namespace tavo {
namespace {

bool IsWrittenWithoutSpaces(char32_t c) { return (c >= 0x2e80 && c < 0xa000) || (c >= 0xff00 && c < 0xfff0); }

// The prohibitions come first, so closing punctuation stays with what precedes it even after a
// space. A break falls after a space, not before it.
bool MayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view neverFirst = U" 、。，．！？：；）」』ーっゃゅょッャュョ!?,.:;)";
    constexpr std::u32string_view neverLast = U"（「『(";
    if (neverFirst.find(after) != std::u32string_view::npos || neverLast.find(before) != std::u32string_view::npos) {
        return false;
    }
    return before == U' ' || IsWrittenWithoutSpaces(before) || IsWrittenWithoutSpaces(after);
}

LineRange WithoutEndSpaces(std::u32string_view characters, LineRange line) {
    while (line.to > line.from && characters[line.to - 1] == U' ') {
        --line.to;
    }
    return line;
}

}  // namespace

std::vector<LineRange> BreakIntoLineRanges(std::u32string_view characters, float width,
                                           const std::function<float(LineRange)>& measure) {
    const auto piece = [&](std::size_t from, std::size_t to) { return WithoutEndSpaces(characters, {from, to}); };
    std::vector<LineRange> lines;
    std::size_t lineStart = 0;
    std::size_t lastBreak = 0;
    // Runs one past the last character so that the end of the text closes a line as a line feed
    // does. Empty text therefore gives one empty line.
    for (std::size_t i = 0; i <= characters.size(); ++i) {
        const bool forced = i == characters.size() || characters[i] == U'\n';
        if (!forced && (i == lineStart || !MayBreakBetween(characters[i - 1], characters[i]))) {
            continue;
        }
        // With characters 1 wide and a width of 5, "ab cd ef" is found too wide at its end and is
        // cut at the last break, giving "ab cd" and "ef". Without an earlier break in the line, an
        // overlong word stays whole.
        if (lastBreak > lineStart && measure(piece(lineStart, i)) > width) {
            lines.push_back(piece(lineStart, lastBreak));
            lineStart = lastBreak;
        }
        lastBreak = i;
        if (forced) {
            lines.push_back(piece(lineStart, i));
            // Skips the line feed itself. The last break now lies before the line start, so it
            // cannot be used for the new line.
            lineStart = i + 1;
        }
    }
    return lines;
}

std::vector<std::string> BreakIntoLines(std::string_view text, float width,
                                        const std::function<float(std::string_view)>& measure) {
    const std::u32string characters = Utf8::Decode(text);
    const auto encode = [&](LineRange line) {
        return Utf8::Encode(std::u32string_view(characters).substr(line.from, line.to - line.from));
    };
    std::vector<std::string> lines;
    for (const LineRange line :
         BreakIntoLineRanges(characters, width, [&](LineRange line) { return measure(encode(line)); })) {
        lines.push_back(encode(line));
    }
    return lines;
}

}  // namespace tavo
