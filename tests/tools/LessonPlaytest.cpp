#include <filesystem>

#include "playtest/Player.h"
#include "support/Checks.h"

namespace tavo {
namespace {

/// The lessons of the numbers whose final game is not there yet; the playtest of the whole app plays the others.
std::vector<int> LessonsAlone() {
    const std::filesystem::path games = std::filesystem::path(TAVO_SOURCE_DIR) / "content/games";
    std::vector<int> numbers;
    for (int number = 1; number <= 20; ++number) {
        const std::string n = std::to_string(number);
        if (std::filesystem::exists(games / "path" / ("lesson" + n)) &&
            !std::filesystem::exists(games / "final" / ("game" + n))) {
            numbers.push_back(number);
        }
    }
    return numbers;
}

struct Shape {
    Vec2 size;
    float monkeySeconds;
};

/// A child who follows the hand plays each of those lessons to its end, from the menu and back, at each shape of
/// screen, and once more after a toddler has had each lesson to itself.
class LessonPlaytest : public testing::TestWithParam<Shape> {};

TEST_P(LessonPlaytest, EveryLessonIsPlayedToItsEndByFollowingTheHand) {
    const std::vector<int> numbers = LessonsAlone();
    if (numbers.empty()) {
        GTEST_SKIP() << "every lesson's number is whole";
    }
    Player player({.numbers = numbers,
                   .level = 1,
                   .oneLevel = true,
                   .size = GetParam().size,
                   .monkeySeconds = GetParam().monkeySeconds});
    EXPECT_EQ(player.Run(), EXIT_SUCCESS);
}

INSTANTIATE_TEST_SUITE_P(Shapes, LessonPlaytest,
                         testing::Values(Shape{{1024, 768}, 0}, Shape{{1920, 1080}, 0}, Shape{{2400, 1080}, 0},
                                         Shape{{1920, 1080}, 20}),
                         [](const auto& info) {
                             const Shape& shape = info.param;
                             return fmt::format("{}x{}{}", shape.size.x, shape.size.y,
                                                shape.monkeySeconds > 0 ? "WithAToddler" : "");
                         });

}  // namespace
}  // namespace tavo
