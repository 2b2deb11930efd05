#include "engine/render/SpriteRenderer.h"
#include "games/core/helpers/GameHelper.h"
#include "games/path/lessons/Number8Acquaintance.h"
#include "platform/sdl/Pictures.h"
#include "support/FrameSheet.h"
#include "support/LessonTest.h"

namespace tavo {
namespace {

/// Long enough for the octopus to drop in, the box to rise and the first gift to jump out.
constexpr float untilTheFirstGiftWait = 5;
constexpr std::array gifts{"hat", "glasses", "bowtie", "flower", "watch", "bracelet", "glove", "boot"};

/// The lesson of 8 entered on its own, as the host game would load it, with nobody to hand back to.
class Lesson8 : public LessonTest<Number8Acquaintance> {
protected:
    explicit Lesson8(Vec2 size = {1920, 1080}) : LessonTest(8, size) {}

    /// Each followed drag is given this long to settle, the next gift's jump included.
    bool FollowHint(float settle = 1) { return LessonTest::FollowHint(settle); }

    Skeleton& octopus() { return lesson()->object().Child("spine").Require<Skeleton>(); }
    Object& box() { return lesson()->object().Child("box"); }
    Object& place(std::string_view gift) { return octopus().object().Child(gift); }
    Object& gift(std::string_view name) { return lesson()->object().Child("items").Child(name); }

    /// The gift out of the box: the one that the hand starts from.
    Object& OnOffer() {
        const auto hint = AskForHint();
        EXPECT_TRUE(hint);
        for (const char* name : gifts) {
            if (hint && Distance(gift(name).position(), hint->points[0]) < 1e-3f) {
                return gift(name);
            }
        }
        return lesson()->object();
    }

    /// The gifts in the order in which they are offered, as the hand shows them.
    std::vector<std::string> PlayAlong() {
        std::vector<std::string> offered;
        while (AskForHint()) {
            offered.push_back(OnOffer().name);
            FollowHint();
            if (offered.size() > gifts.size()) {
                break;
            }
        }
        return offered;
    }
};

TEST_F(Lesson8, FollowingTheHintsDressesTheOctopusInEightGiftsCountedOneToEight) {
    EXPECT_EQ(octopus().color.a, 0) << "out of sight until she drops in";
    sim.Run(untilTheFirstGiftWait);
    EXPECT_THAT(Heard("levels/number8/task1"), Not(IsEmpty()));
    EXPECT_NEAR(box().position().y, 0, 1e-3f);

    const std::vector<std::string> offered = PlayAlong();
    EXPECT_EQ(offered.size(), gifts.size());
    for (const char* name : gifts) {
        EXPECT_THAT(offered, Contains(name));
        EXPECT_EQ(octopus().SlotColor(std::string("active_gift") + name).a, 1) << name << " is worn";
        EXPECT_EQ(gift(name).Require<SpriteRenderer>().color.a, 0) << "in its place her own " << name << " shows";
    }
    EXPECT_THAT(Counted(), ElementsAre("1", "2", "3", "4", "5", "6", "7", "8"));
    EXPECT_EQ(Heard("get").size(), 2 * gifts.size()) << "the pick-up sounds twice at once";

    sim.Run(1.2f);
    EXPECT_EQ(Heard("compliments/").size(), 1U);
    EXPECT_EQ(octopus().CurrentAnimation(), "final");
    sim.Run(3);
    EXPECT_EQ(octopus().color.a, 0) << "she shot off";
    EXPECT_LT(box().position().y, -5.4f - 1.2f) << "the box sank away";
    EXPECT_THAT(sim.log, Contains(HasSubstr("nothing follows")));
}

TEST_F(Lesson8, EachVisitOffersTheGiftsInANewOrder) {
    sim.Run(untilTheFirstGiftWait);
    const std::vector<std::string> first = PlayAlong();
    sim.Run(5);
    sim.engine().Launch(LevelManager::GetAcquaintanceGame(8));
    sim.Run(untilTheFirstGiftWait);
    const std::vector<std::string> second = PlayAlong();
    EXPECT_EQ(second.size(), gifts.size());
    EXPECT_NE(first, second);
}

TEST_F(Lesson8, AGiftLetGoOverHerIsWornInItsOwnPlaceWhereverItWasDropped) {
    sim.Run(untilTheFirstGiftWait);
    Object& held = OnOffer();
    Object& own = place(held.name);
    // Onto her head or her tentacles, whichever is far from the gift's own place.
    const Vec2 body = octopus().object().position() + Vec2{0, 2.4f};
    const Vec2 drop = Distance(body, own.position()) > 2 ? body : octopus().object().position() + Vec2{0, 0.6f};
    sim.Drag(held.position(), drop);
    EXPECT_TRUE(GameHelper::IsObjectInstalled(held));
    EXPECT_TRUE(GameHelper::IsObjectInstalled(own));
    sim.Run(0.5f);
    EXPECT_THAT(held.position(), IsAt(own.position().x, own.position().y));
    EXPECT_EQ(octopus().SlotColor("active_gift" + held.name).a, 1);
    EXPECT_THAT(Counted(), ElementsAre("1"));
}

TEST_F(Lesson8, AGiftAtAnotherPlaceDoesNotSnapAndLetGoAwayFromHerJumpsBackAboveTheBox) {
    sim.Run(untilTheFirstGiftWait);
    Object& held = OnOffer();
    const Vec2 home = held.position();
    EXPECT_GT(home.y, box().position().y + 2) << "out of the box";
    const char* other = held.name == "boot" ? "glove" : "boot";
    sim.Press(home);
    sim.SlideTo(place(other).position(), 0.4f);
    EXPECT_FALSE(GameHelper::IsObjectInstalled(held)) << "not the place of a " << held.name;
    sim.SlideTo({-5, -4}, 0.3f);
    sim.Release();
    sim.Run(2);
    EXPECT_THAT(held.position(), IsAt(home.x, home.y));
    EXPECT_FALSE(GameHelper::IsObjectInstalled(held));
    EXPECT_THAT(Counted(), IsEmpty());
}

/// A toddler grabs at whatever is there, and does not wait for one thing to finish before the next.
TEST_F(Lesson8, OnlyTheGiftOutOfTheBoxCanBeTakenAndNotWhileTheNextOneComesOut) {
    sim.Run(untilTheFirstGiftWait);
    Object& first = OnOffer();
    // The gifts still inside stand behind the front of the box.
    const Vec2 inside = box().position();
    std::vector<Vec2> rests;
    for (const char* name : gifts) {
        rests.push_back(gift(name).position());
    }
    sim.Drag(inside, {-5, -4});
    sim.Run(0.1f);
    for (std::size_t k = 0; k < gifts.size(); ++k) {
        EXPECT_THAT(gift(gifts[k]).position(), IsAt(rests[k].x, rests[k].y)) << gifts[k];
    }

    sim.Drag(first.position(), place(first.name).position(), 0.3f);
    ASSERT_TRUE(GameHelper::IsObjectInstalled(first));
    sim.Run(0.35f);
    Object& next = OnOffer();
    const Vec2 rising = next.position();
    sim.Drag(rising, {-5, -4}, 0.2f);
    EXPECT_THAT(next.position(), Not(IsAt(-5, -4))) << "touch is off until it is out";
    sim.Run(1);
    const Vec2 home = next.position();
    sim.Press(home);
    sim.SlideTo(home + Vec2{0, -1}, 0.2f);
    EXPECT_THAT(next.position(), IsAt(home.x, home.y - 1)) << "and then it can be taken";
    sim.Release();
}

TEST_F(Lesson8, TheLastGiftLeavesNoHintToComeAfterTheEnd) {
    sim.Run(untilTheFirstGiftWait);
    for (std::size_t k = 0; k + 1 < gifts.size(); ++k) {
        ASSERT_TRUE(FollowHint());
    }
    WatchTheHand();
    ASSERT_TRUE(FollowHint(0));
    EXPECT_FALSE(AskForHint()) << "no gift is left on offer";
    ExpectNoHandFor(25);
    EXPECT_EQ(Heard("compliments/").size(), 1U);
}

/// Not a check but a look: with TAVO_FRAMES naming a folder, a sheet of moments of the lesson played by following
/// the hand, at 4:3 and at 20:9, in "lesson8-<width>.png".
using Lesson8Frames = SheetTest<Lesson8>;

TEST_P(Lesson8Frames, Sheet) {
    FrameSheet sheet(sim, GetParam(), 5, 6, 4);
    sheet.Run(5, 6);
    while (const auto hint = AskForHint()) {
        sheet.Drag(hint->points[0], hint->points[1], 0.25f);
        sheet.Run(1.2f, 1);
    }
    sheet.Run(4, 8);
    sheet.Save(SheetName("lesson8"));
}

INSTANTIATE_TEST_SUITE_P(Screens, Lesson8Frames, EdgeScreens(), ScreenWidth);

}  // namespace
}  // namespace tavo
