#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tavo {

/// Breaks a text into lines no wider than `width`: at line feeds, at spaces, and between the characters of Chinese
/// and Japanese. A word that is too wide by itself gets a line of its own.
std::vector<std::string> BreakIntoLines(std::string_view text, float width,
                                        const std::function<float(std::string_view)>& measure);

/// A line as the characters from `from` up to `to`, end spaces left out.
struct LineRange {
    std::size_t from;
    std::size_t to;
};

/// The same breaks in a text of characters, for a text whose parts are measured each in their own way: `measure`
/// gets a range of characters.
std::vector<LineRange> BreakIntoLineRanges(std::u32string_view characters, float width,
                                           const std::function<float(LineRange)>& measure);

}  // namespace tavo
