/*
 * Checks line breaking with a measure that counts code points, so the limit of 5 means five
 * characters.
 */
#include "engine/core/Utf8.h"
#include "engine/ui/LineBreaking.h"
#include "support/Checks.h"

namespace tavo {
namespace {

TEST(LineBreaking, BreaksAtSpacesAndBetweenIdeographsButNotBeforePunctuation) {
    const auto lines = [](std::string_view text) {
        return BreakIntoLines(text, 5,
                              [](std::string_view line) { return static_cast<float>(Utf8::Decode(line).size()); });
    };
    EXPECT_THAT(lines("ab cd elephant f\ng"), ElementsAre("ab cd", "elephant", "f", "g"));
    // Five ideographs would fit, but the full stop may not open a line, so the fifth goes down
    // with it.
    EXPECT_THAT(lines("一二三四五。六"), ElementsAre("一二三四", "五。六"));
    EXPECT_THAT(lines("a\xff\xc3"), ElementsAre("a\ufffd\ufffd"));
}

}  // namespace
}  // namespace tavo
