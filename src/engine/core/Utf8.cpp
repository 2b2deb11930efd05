/*
 * Converts text between UTF-8 bytes and 32-bit characters. One table of the smallest character per
 * length serves both ways: Decode rejects overlong forms with it, Encode picks the shortest form.
 */
#include "engine/core/Utf8.h"

#include <bit>

namespace tavo::Utf8 {
namespace {

constexpr char32_t replacement = 0xfffd;
/// The first character that needs each number of bytes after its first.
constexpr char32_t firstWithTail[] = {0, 0x80, 0x800, 0x10000};

}  // namespace

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        // Leading one bits tell the length: 0x41 has none and gives -1, plain ASCII; a stray 0x80
        // gives 0; 0xe2 has three and gives 2 bytes to follow.
        const int tail = std::countl_one(lead) - 1;
        if (tail < 1 || tail > 3) {
            characters += tail < 0 ? lead : replacement;
            continue;
        }
        char32_t character = lead & (0x3f >> tail);
        int read = 0;
        // Stops in front of a byte that does not continue the sequence, which is then decoded as a
        // lead of its own.
        for (; read < tail && i < text.size() && (text[i] & 0xc0) == 0x80; ++read) {
            character = character << 6 | (text[i++] & 0x3f);
        }
        const bool surrogate = character >= 0xd800 && character < 0xe000;
        const bool valid = read == tail && character >= firstWithTail[tail] && character < 0x110000 && !surrogate;
        characters += valid ? character : replacement;
    }
    return characters;
}

std::string Encode(std::u32string_view text) {
    std::string bytes;
    for (const char32_t character : text) {
        int tail = 3;
        while (character < firstWithTail[tail]) {
            --tail;
        }
        // The cast keeps the low byte: for U+20AC tail is 2, 0xff80 >> 2 ends in 0xe0, and with
        // the top bits 0x2 that makes 0xe2.
        bytes += static_cast<char>((tail > 0 ? 0xff80 >> tail : 0) | character >> (6 * tail));
        while (tail-- > 0) {
            bytes += static_cast<char>(0x80 | (character >> (6 * tail) & 0x3f));
        }
    }
    return bytes;
}

}  // namespace tavo::Utf8
