/*
 * Lets the balloons of a finished game loose over a real final scene and follows them as they
 * rise, are popped and come back from below. `Start` builds the scene and sets the number whose
 * digits they show; the tests then find the balloons by their name prefix and watch position,
 * sprite, colour and collider while simulated time runs. Waits are bounded by a number of seconds,
 * so a balloon that never returns fails the test.
 */
#include "engine/input/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"
#include "games/core/balloons/FinalParticles.h"
#include "games/core/base/BaseGameClass.h"
#include "games/core/level/LevelManager.h"
#include "platform/files/Installation.h"
#include "support/AppTest.h"
#include "support/FrameSheet.h"

namespace tavo {
namespace {

/// The balloons of a number, let loose over a final game's scene with touch on, as the end of a game does.
class Balloons : public AppTest {
protected:
    explicit Balloons(bool realPictures = false) : AppTest({.realPictures = realPictures}) {}

    void Start(int number) {
        Resources::Mount(Installation::LocalBundle());
        // The scene is always that of game 7, whatever number the balloons are to show.
        LevelManager::currentGame = {7, LevelManager::finalLevel};
        sim.engine().Launch(LevelManager::GetFinalGame(7));
        sim.Step();
        // The game itself is switched off so that its own play does not interfere, but touch is
        // turned on, since popping needs it.
        Scenes::Find<BaseGameClass>()->SetEnabled(false);
        Scenes::Find<BaseGameClass>()->SetTouchEnaled(true);
        // The wanted number has to be in place before the particles are made, as it decides which
        // digits they carry.
        LevelManager::currentGame.number = number;
        Template{"particles/FinalParticles"}.Instantiate();
        sim.Run(0.1f);
    }

    static std::vector<Ref<Object>> All() {
        std::vector<Ref<Object>> balloons;
        for (const Ref<Object>& child : Scenes::Find<FinalParticles>()->object().children()) {
            if (child->name.starts_with(FinalParticles::balloonPrefix)) {
                balloons.push_back(child);
            }
        }
        return balloons;
    }

    static std::string SpriteOf(const Object& balloon) { return balloon.Get<SpriteRenderer>()->sprite->name; }

    // A tap is aimed at the first child, which sits in the middle of the balloon, and not at the
    // balloon's own position.
    static Vec2 Middle(Object& balloon) { return balloon.Child(0).position(); }
    static bool InView(const Object& balloon) {
        return Rect::Around({}, Screen::worldSize()).Contains(balloon.position());
    }
};

TEST(BalloonDigits, AreTheNumbersDigitsMostSignificantFirst) {
    for (const auto& [number, digits] : std::vector<std::pair<int, std::vector<int>>>{
             {7, {7}}, {9, {9}}, {12, {1, 2}}, {15, {1, 5}}, {20, {2, 0}}, {0, {}}, {-3, {}}}) {
        EXPECT_EQ(FinalParticles::GetIntArray(number), digits) << number;
    }
}

TEST_F(Balloons, TwentyFiveRiseShowingOnlyTheDigitsOfTheNumberAndTheirCountNeverGrows) {
    Start(15);
    sim.Run(11);
    const auto balloons = All();
    ASSERT_EQ(balloons.size(), 25U);
    for (int i = 0; i < 25; ++i) {
        EXPECT_EQ(balloons[static_cast<std::size_t>(i)]->name, "bbb" + std::to_string(i));
    }
    std::set<std::string> shown;
    // A balloon's sprite can differ from one rise to the next, so the names are collected every
    // half second for 30 seconds, long enough for balloons to come round again.
    for (float t = 0; t < 30; t += 0.5f) {
        for (const Ref<Object>& balloon : All()) {
            shown.insert(SpriteOf(*balloon));
        }
        sim.Run(0.5f);
    }
    EXPECT_EQ(All().size(), 25U);
    for (const std::string& sprite : shown) {
        // For 15 only the digits 1 and 5 may appear, and the two checks below make sure that both
        // do.
        EXPECT_TRUE(sprite.starts_with("balloon1_") || sprite.starts_with("balloon5_")) << sprite;
    }
    EXPECT_TRUE(shown.contains("balloon1_1") || shown.contains("balloon1_2") || shown.contains("balloon1_3"));
    EXPECT_TRUE(shown.contains("balloon5_4") || shown.contains("balloon5_5") || shown.contains("balloon5_1"));
}

TEST_F(Balloons, APoppedOneBurstsOnceAndComesBackFromBelow) {
    Start(7);
    sim.Run(4);
    // The spray sits in the middle of its balloon.
    Ref<Object> popped;
    for (const Ref<Object>& balloon : All()) {
        const auto hits = Collider::At(Middle(*balloon));
        // Balloons overlap, so the one chosen must be in view and have the foremost collider at
        // its own middle; otherwise the tap would pop a neighbour.
        if (InView(*balloon) && !hits.empty() && hits.front()->object().name == balloon->name) {
            popped = balloon;
            break;
        }
    }
    ASSERT_TRUE(popped);
    EXPECT_EQ(SpriteOf(*popped).substr(0, 9), "balloon7_");
    sim.Tap(Middle(*popped));
    sim.Step();
    EXPECT_THAT(Heard("sounds/balloons/pop"), Not(IsEmpty()));
    // The collider goes off with the pop and comes on again only when the balloon is back below
    // the screen, which is why the test waits for it further down.
    EXPECT_FALSE(popped->Get<Collider>()->enabled()) << "no second pop";
    sim.Run(0.2f);
    EXPECT_EQ(popped->Get<SpriteRenderer>()->color.a, 0);
    const Vec2 where = popped->position();
    sim.Run(0.5f);
    EXPECT_THAT(popped->position(), IsAt(where.x, where.y)) << "it does not rise while it is gone";

    ASSERT_TRUE(sim.RunUntil([&] { return popped->Get<Collider>()->enabled(); }, 5)) << "back in the queue";
    EXPECT_LT(popped->position().y, -Screen::worldSize().y / 2) << "below the screen";
    EXPECT_EQ(popped->Get<SpriteRenderer>()->color.a, 1);
    EXPECT_TRUE(sim.RunUntil([&] { return InView(*popped); }, 5));
}

TEST_F(Balloons, OneThatLeavesTheTopComesBackFromBelow) {
    Start(7);
    const Ref<Object> first = All().front();
    // The balloon has to pass a full unit above the top edge, and must then turn up below the
    // bottom edge within two seconds.
    ASSERT_TRUE(sim.RunUntil([&] { return first->position().y > Screen::worldSize().y / 2 + 1; }, 11));
    ASSERT_TRUE(sim.RunUntil([&] { return first->position().y < -Screen::worldSize().y / 2; }, 2));
    EXPECT_TRUE(sim.RunUntil([&] { return InView(*first); }, 5));
}

/// Not a check but a look: a two-digit number's balloons rising and swaying over a final game.
class BalloonsLook : public Balloons {
protected:
    BalloonsLook() : Balloons(true) {}
};

TEST_F(BalloonsLook, Sheet) {
    if (!FrameSheet::Folder()) {
        GTEST_SKIP() << "TAVO_FRAMES names no folder";
    }
    Start(13);
    FrameSheet sheet(sim, Screen::size(), 4, 2, 4);
    sheet.Run(8, 8);
    sheet.Save("balloons-13.png");
}

}  // namespace
}  // namespace tavo
