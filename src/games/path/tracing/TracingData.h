/*
 * Holds three constant colour tables that share one index, so that a number's fill, drop and drop
 * outline match, and a lookup that wraps after ten entries.
 */
#pragma once

#include <array>

#include "engine/core/Color.h"

namespace tavo {

/// The colours of tracing: each number's own, and those of its drop. 11 to 20 take the colours of 1 to 10.
class TracingData {
public:
    using Colors = std::array<Color, 10>;

    // Number 1 is at index 0. For 13, Of computes (13 - 1) % 10 = 2 and returns the third entry,
    // the same as for 3. Numbers must start at 1, as 0 would give a negative index.
    static constexpr Colors numbersColors{
        Color::Bytes(255, 82, 115),  Color::Bytes(4, 187, 189), Color::Bytes(29, 197, 1),   Color::Bytes(232, 175, 3),
        Color::Bytes(116, 108, 174), Color::Bytes(252, 90, 90), Color::Bytes(50, 138, 199), Color::Bytes(211, 98, 181),
        Color::Bytes(185, 197, 1),   Color::Bytes(47, 192, 163)};
    // Entries keep the order of numbersColors and are lighter versions of them.
    static constexpr Colors dropsColors{Color::Bytes(253, 112, 139), Color::Bytes(45, 211, 213),
                                        Color::Bytes(82, 226, 58),   Color::Bytes(244, 198, 57),
                                        Color::Bytes(148, 139, 216), Color::Bytes(252, 110, 110),
                                        Color::Bytes(87, 168, 223),  Color::Bytes(235, 133, 208),
                                        Color::Bytes(210, 221, 46),  Color::Bytes(77, 220, 191)};
    // Darker shades in the same order; reordering one table means reordering all three.
    static constexpr Colors dropsOutlineColors{
        Color::Bytes(199, 78, 101), Color::Bytes(32, 158, 159), Color::Bytes(60, 168, 42),  Color::Bytes(189, 151, 36),
        Color::Bytes(94, 86, 150),  Color::Bytes(207, 74, 74),  Color::Bytes(42, 114, 163), Color::Bytes(170, 77, 145),
        Color::Bytes(158, 167, 22), Color::Bytes(42, 166, 141)};

    /// The entry of a number from 1 to 20.
    static Color Of(const Colors& colors, int number) { return colors[static_cast<std::size_t>((number - 1) % 10)]; }
};

}  // namespace tavo
