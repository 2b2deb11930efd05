#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tavo {

/// Breaks a text into lines no wider than `width`: at line feeds, at spaces, and between the characters of Chinese
/// and Japanese. A word that is too wide by itself gets a line of its own.
std::vector<std::string> BreakIntoLines(std::string_view text, float width,
                                        const std::function<float(std::string_view)>& measure);

}  // namespace tavo
