/*
 * Writes a bool or float as a fixed run of records around its raw bytes, then turns that into
 * Base64. Decoding does not parse the records: it picks the value from its known place near the
 * end, encodes it again and accepts it only if the text comes out identical. The helpers for
 * reading may therefore return nonsense for bad input, as long as they stay within bounds.
 */
#include "shell/sound/BoxedValue.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace tavo::BoxedValue {
namespace {

constexpr std::string_view base64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char classRecord = 0x04;
constexpr char endRecord = 0x0b;
constexpr char booleanType = 0x01;
constexpr char singleType = 0x0b;

/// Regroups a string of `from`-bit values into `to`-bit ones; a last, short group is filled with zeros.
std::string Regroup(std::string_view values, int from, int to) {
    std::string groups;
    std::uint32_t pending = 0;
    int bits = 0;
    for (const char value : values) {
        pending = pending << from | static_cast<unsigned char>(value);
        for (bits += from; bits >= to; bits -= to) {
            // Takes the highest `to` bits still waiting. Older bits stay in `pending`, but the
            // mask removes them and later shifts push them out.
            groups += static_cast<char>(pending >> (bits - to) & ((1U << to) - 1));
        }
    }
    if (bits > 0) {
        groups += static_cast<char>(pending << (to - bits) & ((1U << to) - 1));
    }
    return groups;
}

std::string ToBase64(std::string_view bytes) {
    // The single byte 1 becomes the groups 0 and 16, the second filled up with four zero bits, and
    // so the text "AQ==".
    std::string text = Regroup(bytes, 8, 6);
    for (char& digit : text) {
        digit = base64Digits[static_cast<std::size_t>(digit)];
    }
    return text.append((4 - text.size() % 4) % 4, '=');
}

/// Makes something of any text; `Decode` checks the result by encoding it again.
std::string FromBase64(std::string_view text) {
    std::string digits(text.substr(0, text.find('=')));
    // Two digits hold 12 bits, which is one whole byte; the second byte that `Regroup` makes from
    // the 4 left over is cut off below.
    const std::size_t wholeBytes = digits.size() * 6 / 8;
    for (char& digit : digits) {
        // An unknown character gives `npos`, whose remainder is 63, so the index stays in range
        // and the comparison in `Decode` rejects the text.
        digit = static_cast<char>(base64Digits.find(digit) % base64Digits.size());
    }
    return Regroup(digits, 6, 8).substr(0, wholeBytes);
}

// Shifts fix the order as lowest byte first, whatever the machine's own order.
std::string Int32(std::uint32_t value) {
    return {static_cast<char>(value), static_cast<char>(value >> 8), static_cast<char>(value >> 16),
            static_cast<char>(value >> 24)};
}

// The length takes a single byte, which is enough for the short names used here; the format needs
// more bytes from 128 characters on.
std::string Prefixed(const std::string& text) { return static_cast<char>(text.size()) + text; }

std::string Box(const std::string& className, char primitiveType, const std::string& value) {
    // The zero is added as a `char` because a string literal would end at it and add nothing.
    const std::string header = '\0' + Int32(1) + Int32(0xffffffff) + Int32(1) + Int32(0);
    const std::string members = Int32(1) + Prefixed("m_value") + '\0' + primitiveType;
    // The value must stay directly before the one-byte end record, where `Payload` looks for it.
    return ToBase64(header + classRecord + Int32(1) + Prefixed(className) + members + value + endRecord);
}

/// The little-endian number in the `size` bytes before the end record.
std::uint32_t Payload(std::string_view text, std::size_t size) {
    const std::string bytes = FromBase64(text);
    std::uint32_t value = 0;
    // Text too short to hold the value gives 0. Otherwise it reads backwards from the byte before
    // the end record, highest byte first: 1.0f is stored as 00 00 80 3f and read as 0x3f800000.
    for (std::size_t i = 0; i < size && size < bytes.size(); ++i) {
        value = value << 8 | static_cast<unsigned char>(bytes[bytes.size() - 2 - i]);
    }
    return value;
}

}  // namespace

std::string Encode(bool value) { return Box("System.Boolean", booleanType, {static_cast<char>(value)}); }

std::string Encode(float value) { return Box("System.Single", singleType, Int32(std::bit_cast<std::uint32_t>(value))); }

template <>
std::optional<bool> Decode(std::string_view text) {
    const bool value = Payload(text, 1) != 0;
    // A payload byte of 2 reads as true but encodes as 1, so such a text is refused.
    return Encode(value) == text ? std::optional(value) : std::nullopt;
}

template <>
std::optional<float> Decode(std::string_view text) {
    const auto value = std::bit_cast<float>(Payload(text, 4));
    // The finite check is needed on its own, since an infinity would survive the encoding
    // comparison.
    return std::isfinite(value) && Encode(value) == text ? std::optional(value) : std::nullopt;
}

}  // namespace tavo::BoxedValue
