#pragma once

#include "platform/simulated/Simulation.h"
#include "support/Checks.h"

namespace tavo {

/// A running engine on a tiny package that the test can add to. It has the empty scenes "A" and "B", the sprite
/// "art/ring" (2 units across, with a hole) and the rig "rig". A fault that the test does not take fails it.
class EngineTest : public testing::Test {
protected:
    /// With `realPictures`, a picture is decoded when it loads, as on the real display, and a bad one is a fault then.
    explicit EngineTest(Vec2 screen = {1920, 1080}, bool realPictures = false);
    void TearDown() override { EXPECT_THAT(sim.faults, IsEmpty()); }

    void AddFile(const std::string& path, std::string_view bytes) const;
    /// A tone of that length at a resource path.
    void AddClip(const std::string& path, float seconds) const;
    std::vector<std::string> TakeFaults() { return std::exchange(sim.faults, {}); }

    TemporaryFolder package;
    Simulation sim;
};

}  // namespace tavo
