/*
 * Turns text with b, color and link tags into spans of equal look. ParseRichText scans for tags
 * and keeps a stack of open marks; the text before a recognised tag is appended with the look of
 * the marks open at that point, and only then does the stack change. Whatever is not a valid tag
 * stays in the text as written.
 */
#include "engine/ui/RichMarkup.h"

#include <charconv>

#include "engine/core/Utf8.h"

namespace tavo {
namespace {

enum class Mark { Bold, Color, Link };

// Color is filled only for a Color mark, and link only for a Link mark.
struct Open {
    Mark mark;
    std::optional<Color> color;
    std::string link;
};

std::string Unquoted(std::string_view value) {
    // Strips quotes only as a pair; a single one stays part of the value.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        value = value.substr(1, value.size() - 2);
    }
    return std::string(value);
}

/// The mark that `tag` (what stands between < and >) opens, if it is one.
std::optional<Open> Opening(std::string_view tag) {
    if (tag == "b") {
        return Open{Mark::Bold, {}, {}};
    }
    if (tag.starts_with("color=")) {
        if (const auto color = ParseHexColor(Unquoted(tag.substr(6)))) {
            return Open{Mark::Color, color, {}};
        }
        // A colour that does not parse makes the whole tag ordinary text.
        return std::nullopt;
    }
    if (tag.starts_with("link=") && tag.size() > 5) {
        return Open{Mark::Link, {}, Unquoted(tag.substr(5))};
    }
    return std::nullopt;
}

std::optional<Mark> Closing(std::string_view tag) {
    if (tag == "/b") {
        return Mark::Bold;
    }
    if (tag == "/color") {
        return Mark::Color;
    }
    if (tag == "/link") {
        return Mark::Link;
    }
    return std::nullopt;
}

}  // namespace

// Takes six digits, or eight with alpha: #ff8000 gives 255, 128, 0 and the default alpha of 255.
std::optional<Color> ParseHexColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) {
        return std::nullopt;
    }
    int bytes[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        const char* first = text.data() + 1 + i * 2;
        const auto [end, error] = std::from_chars(first, first + 2, bytes[i], 16);
        // Both characters must be used up: in 4g the parse succeeds but stops after the 4, so only
        // the end pointer shows the error.
        if (error != std::errc() || end != first + 2) {
            return std::nullopt;
        }
    }
    return Color::Bytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

std::vector<RichSpan> ParseRichText(std::string_view text) {
    std::vector<RichSpan> spans;
    std::vector<Open> open;
    // Walks from the outermost mark to the innermost, so the inner colour or link wins, while a
    // single bold mark is enough for bold.
    const auto current = [&] {
        RichSpan look;
        for (const Open& mark : open) {
            look.bold |= mark.mark == Mark::Bold;
            look.color = mark.mark == Mark::Color ? mark.color : look.color;
            look.link = mark.mark == Mark::Link ? std::optional(mark.link) : look.link;
        }
        return look;
    };
    const auto append = [&](std::string_view piece) {
        RichSpan look = current();
        // Text continues the last span if the look is the same, as with a bold mark opened inside
        // another.
        if (spans.empty() || !spans.back().LooksLike(look)) {
            spans.push_back(std::move(look));
        }
        spans.back().text += Utf8::Decode(piece);
    };

    std::size_t done = 0;
    for (std::size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
        const std::size_t end = text.find('>', at);
        if (end == std::string_view::npos) {
            break;
        }
        const std::string_view tag = text.substr(at + 1, end - at - 1);
        if (const auto opening = Opening(tag)) {
            append(text.substr(done, at - done));
            open.push_back(*opening);
        } else if (const auto closing = Closing(tag);
                   closing && std::ranges::any_of(open, [&](const Open& o) { return o.mark == *closing; })) {
            append(text.substr(done, at - done));
            const auto innermost =
                std::ranges::find_if(open.rbegin(), open.rend(), [&](const Open& o) { return o.mark == *closing; });
            // Marks may close out of order, since only the innermost of this kind goes. The base
            // of a reverse iterator lies one element further on, hence the step with next.
            open.erase(std::next(innermost).base());
        } else {
            // Leaves done where it is, so the text is kept, and the search resumes just after this
            // bracket. A stray one thus does not hide a real tag that follows it.
            continue;
        }
        done = end + 1;
        at = end;
    }
    append(text.substr(done));
    // Adjacent tags append empty pieces, which are dropped here.
    std::erase_if(spans, [](const RichSpan& span) { return span.text.empty(); });
    return spans;
}

}  // namespace tavo
