/*
 * Runs the wiggle, the tap, the shuffle and the reading of names in GameHelper, and checks that a
 * background outlives a second scene load. The timed tests start an action, then advance the
 * simulated clock and look at the object at chosen moments. The lengths of the runs add up, so
 * changing one moves the later checks too.
 */
#include <set>

#include "games/core/helpers/GameHelper.h"
#include "games/core/level/BgController.h"
#include "support/EngineTest.h"

namespace tavo {
namespace {

using GameHelpers = EngineTest;

TEST_F(GameHelpers, TheWiggleCallsBackOnceWhenItIsUprightAgain) {
    Object& piece = Object::Create("piece");
    std::vector<std::pair<double, float>> calls;
    GameHelper::ActionWrong(piece, [&](Object& object) { calls.emplace_back(Time::now(), object.rotation()); });
    sim.Run(0.15f);
    EXPECT_NEAR(piece.rotation(), -10, 0.01);
    sim.Run(0.3f);
    EXPECT_NEAR(piece.rotation(), 10, 0.01);
    // The runs end at 0.15, 0.45 and 1.45 s: one extreme, the other, then far past 0.6 s, so a
    // second callback would be caught.
    sim.Run(1);
    EXPECT_THAT(calls, ElementsAre(testing::Pair(testing::DoubleNear(0.6, 1e-3), 0)));
}

TEST_F(GameHelpers, ATappedCharacterTakesNoTouchUntilItsReactionEnds) {
    Skeleton& spine = Object::Create("spine").Add<Skeleton>();
    spine.SetRig(LoadRig("rig"));
    spine.object().Add<BoxCollider>();
    spine.StartRoutine(GameHelper::Tap(spine, "nod"));
    sim.Run(0.95f);
    EXPECT_THAT(Collider::At({0, 1}), IsEmpty());
    sim.Run(0.05f);
    EXPECT_THAT(Collider::At({0, 1}), Not(IsEmpty()));
    EXPECT_EQ(spine.CurrentAnimation(), "idle");
}

TEST_F(GameHelpers, AShuffleCanGiveEveryOrder) {
    std::set<std::vector<int>> orders;
    // If all six orders are equally likely, 100 shuffles miss one of them with a chance of about 6
    // * (5/6)^100, below one in ten million.
    for (int i = 0; i < 100; ++i) {
        std::vector list{1, 2, 3};
        GameHelper::Shuffle(list);
        orders.insert(list);
    }
    EXPECT_EQ(orders.size(), 6);
}

TEST_F(GameHelpers, AnAnswerIsANumberOnlyWhenItsWholeNameIsOne) {
    for (const auto& [name, number] : std::vector<std::pair<std::string, std::optional<int>>>{
             {"1", 1}, {"20", 20}, {"spine", std::nullopt}, {"1a", std::nullopt}, {"", std::nullopt}}) {
        EXPECT_EQ(GameHelper::NumberOf(Object::Create(name)), number) << name;
    }
}

TEST_F(GameHelpers, OnlyTheFirstBackgroundSurvives) {
    AddFile("scenes/Meadow.scene", R"({"objects": [{"name": "bg", "components": [{"type": "BgController"}]}]})");
    Scenes::Load("Meadow");
    sim.Step();
    const auto first = Scenes::FindAll<BgController>();
    Scenes::Load("Meadow");
    sim.Step();
    EXPECT_TRUE(first.at(0));
    EXPECT_EQ(Scenes::FindAll<BgController>(), first);
}

}  // namespace
}  // namespace tavo
