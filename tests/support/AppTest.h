#pragma once

#include <string>
#include <vector>

#include "app/Components.h"
#include "platform/simulated/Simulation.h"
#include "support/Checks.h"

namespace tavo {

/// The numbers from `from` to `to` as the voice's clips name them.
inline std::vector<std::string> Numbers(int from, int to) {
    std::vector<std::string> numbers;
    for (int n = from; n <= to; ++n) {
        numbers.push_back(std::to_string(n));
    }
    return numbers;
}

/// The real app with its real content, on the simulated machine and not yet launched. A fault that the test does
/// not take fails it.
class AppTest : public testing::Test {
protected:
    explicit AppTest(const Simulation::Options& options = {}) : sim(options, AppComponents()) {}
    void TearDown() override { EXPECT_THAT(sim.faults, IsEmpty()); }

    std::vector<std::string> TakeFaults() { return std::exchange(sim.faults, {}); }

    /// The clips started so far whose resource path, or name in their scene, contains `part`.
    std::vector<std::string> Heard(std::string_view part = "") const {
        std::vector<std::string> ids;
        for (const auto& playing : sim.speaker.history) {
            if (playing->id.find(part) != std::string::npos) {
                ids.push_back(playing->id);
            }
        }
        return ids;
    }

    /// The clips heard so far from `folder`, by the last part of their path.
    std::vector<std::string> Said(std::string_view folder) const {
        std::vector<std::string> said;
        for (const std::string& clip : Heard(folder)) {
            said.push_back(clip.substr(clip.rfind('/') + 1));
        }
        return said;
    }

    /// When the clips that `Heard` would give started, in simulated seconds.
    std::vector<double> HeardAt(std::string_view part) const {
        std::vector<double> times;
        for (const auto& playing : sim.speaker.history) {
            if (playing->id.find(part) != std::string::npos) {
                times.push_back(playing->startTime);
            }
        }
        return times;
    }

    Simulation sim;
};

/// The screens that a layout is tried at: 4:3 and 20:9, as high as the default screen.
inline auto EdgeScreens() { return testing::Values(Vec2{1440, 1080}, Vec2{2400, 1080}); }

/// A parameterised test's name for its screen: the width.
inline std::string ScreenWidth(const testing::TestParamInfo<Vec2>& info) {
    return std::to_string(static_cast<int>(info.param.x));
}

/// A fixture that takes the screen's size, made once for each screen it is instantiated with.
template <class Fixture>
class OnEachScreen : public Fixture, public testing::WithParamInterface<Vec2> {
protected:
    OnEachScreen() : Fixture(testing::WithParamInterface<Vec2>::GetParam()) {}
};

}  // namespace tavo
