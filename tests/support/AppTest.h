#pragma once

#include "app/Components.h"
#include "platform/simulated/Simulation.h"
#include "support/Checks.h"

namespace tavo {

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

    Simulation sim;
};

}  // namespace tavo
