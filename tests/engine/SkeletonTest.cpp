/*
 * Plays animations on one skeleton in simulated time and checks the pose, slots, events and
 * drawing that result. The fixture loads the rig and keeps the text of each event in `heard`; a
 * test then sets or queues animations by layer, advances the clock and compares. Several expected
 * numbers come from the walk, which moves the root from x 0 to 4 in one second.
 */
#include "engine/core/Files.h"
#include "engine/skeleton/Skeleton.h"
#include "support/EngineTest.h"

namespace tavo {
namespace {

class Skeletons : public EngineTest {
protected:
    Skeletons() {
        skeleton.SetRig(LoadRig("rig"));
        skeleton.onEvent.Subscribe(skeleton, [this](const AnimationEvent& event) { heard.push_back(event.text); });
    }

    Skeleton& skeleton = Object::Create("spine").Add<Skeleton>();
    std::vector<std::string> heard;
};

TEST_F(Skeletons, TracksLayerAndAFinishedAnimationHoldsItsLastPose) {
    skeleton.SetAnimation(1, "walk", false);
    skeleton.SetAnimation(2, "nod", false).timeScale = 0.25f;
    // The walk ends after one second and holds x 4, while the nod, at quarter speed, has played
    // only 0.5 s of its own time.
    sim.Run(2);
    EXPECT_THAT(skeleton.BonePosition("head"), IsAt(4, 0.5));
}

TEST_F(Skeletons, AQueuedAnimationFollowsOnTimeAndEveryEventComesOnce) {
    skeleton.SetAnimation(1, "walk", false);
    skeleton.AddAnimation(1, "idle", true);
    sim.Run(1);
    EXPECT_EQ(skeleton.CurrentAnimation(), "idle");
    sim.Run(2.2f);
    skeleton.AddAnimation(1, "nod", false);
    // Idle began at 1 s, so its own time is now 2.9 s and 0.2 s later 3.1 s; the lap ends in
    // between.
    sim.Run(0.7f);
    EXPECT_EQ(skeleton.CurrentAnimation(), "idle") << "a loop finishes its lap";
    sim.Run(0.2f);
    EXPECT_EQ(skeleton.CurrentAnimation(), "nod");
    EXPECT_THAT(heard, ElementsAre("first", "last", "breath", "breath", "breath"));
}

TEST_F(Skeletons, AChangeCrossFadesButAFrozenPoseIsTakenAtOnceAndIsSilent) {
    skeleton.SetAnimation(1, "walk", false);
    sim.Run(1);
    skeleton.SetAnimation(1, "idle", true);
    sim.Step();
    EXPECT_GT(skeleton.BonePosition("root").x, 3);
    EXPECT_LT(skeleton.BonePosition("root").x, 4);

    heard.clear();
    // The pose is checked with no step in between, so freezing must apply it at once. The second
    // that follows is as long as the walk, so a frozen animation that still ran would be heard.
    skeleton.FreezeAtStart(1, "walk");
    EXPECT_THAT(skeleton.BonePosition("root"), IsAt(0, 0));
    sim.Run(1);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Skeletons, WhatAScriptSetsStaysUntilAnAnimationKeysIt) {
    skeleton.SetAttachment("eyes", "shut");
    skeleton.SetSlotAlpha("body", 0);
    skeleton.SetAnimation(1, "walk", true);
    sim.Run(1.5f);
    EXPECT_EQ(skeleton.Attachment("eyes"), "shut");

    skeleton.SetAnimation(1, "blink", false);
    skeleton.AddAnimation(1, "idle", true);
    sim.Run(1);
    EXPECT_EQ(skeleton.Attachment("eyes"), "open");
    EXPECT_EQ(skeleton.SlotColor("body").a, 0);
}

TEST_F(Skeletons, ASkinChangesTheDrawingWhileTheAnimationGoesOn) {
    AddFile("rig@cat.rig", *Files::Read(package.path() / "rig.rig"));
    skeleton.SetAnimation(1, "walk", false);
    sim.Run(0.5f);
    skeleton.SetSkin("cat");
    sim.Run(0.25f);
    // The skin has the same contents as the rig, so only time counts: 0.75 s of the walk gives x
    // 3, where a restart would give 1.
    EXPECT_THAT(skeleton.BonePosition("root"), IsAt(3, 0));
}

TEST_F(Skeletons, AFigureThatRestsFarOffIsDrawnWhenItsAnimationBringsItIntoView) {
    std::string far = *Files::Read(package.path() / "rig.rig");
    const std::string walk =
        R"("walk": {"length": 1, "curves": [{"bone": 0, "property": 0, "times": [0, 1], "values": [0, 4]}])";
    ASSERT_NE(far.find(walk), std::string::npos);
    far.replace(
        far.find(walk), walk.size(),
        R"("walk": {"length": 1, "curves": [{"bone": 0, "property": 0, "times": [0, 1], "values": [-60, -60]}])");
    AddFile("far.rig", far);
    skeleton.SetRig(LoadRig("far"));
    // At rest the figure stands at x 60, out of view. The altered walk holds the root at -60,
    // which brings it to 0, so visibility must follow the animated pose.
    skeleton.object().SetLocalPosition({60, 0});
    sim.Step();
    EXPECT_THAT(sim.engine().Draw().batches, IsEmpty());
    skeleton.SetAnimation(1, "walk", true);
    sim.Step();
    EXPECT_THAT(sim.engine().Draw().batches, Not(IsEmpty()));
}

TEST_F(Skeletons, TheColourTintsEverySlotButTheUntintedInTheRealPicture) {
    skeleton.color = {1, 0, 0, 1};
    skeleton.SetSlotColor("eyes", {0, 0, 1, 0.5f});
    const Bitmap picture = sim.Capture();
    const auto pixel = [&](int y) {
        const auto* bytes = &picture.pixels[(y * 1920 + 960) * 4];
        // Rounds 0 to 255 into 0 to 16, which absorbs small blending differences: 255 gives 16 and
        // 128 gives 8.
        return std::array{(bytes[0] + 8) / 16, (bytes[1] + 8) / 16, (bytes[2] + 8) / 16};
    };
    EXPECT_THAT(pixel(590), ElementsAre(16, 0, 0)) << "the body";
    // Half blue over red. Had the skeleton's red tinted the eyes too, their blue would be gone and
    // this would read 8, 0, 0.
    EXPECT_THAT(pixel(490), ElementsAre(8, 0, 8)) << "the eyes over the body";
    EXPECT_THAT(pixel(390), ElementsAre(8, 8, 16)) << "the eyes over the background";
    EXPECT_EQ(sim.engine().Draw().batches.size(), 1);
}

}  // namespace
}  // namespace tavo
