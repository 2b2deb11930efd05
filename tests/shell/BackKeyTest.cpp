/*
 * Presses the back key in simulated time and counts how often a subscribed component hears of it.
 * The fixture makes one handler and one listener whose callback raises `raised`; the tests space
 * their presses with PressAndWait and compare the count.
 */
#include "shell/backkey/EscapeButtonClickHandler.h"
#include "support/EngineTest.h"

namespace tavo {
namespace {

class BackKey : public EngineTest {
protected:
    BackKey() {
        Object::Create("handler").Add<EscapeButtonClickHandler>();
        listener = &Object::Create("listener").Add<Component>();
        EscapeButtonClickHandler::Subscribe(*listener, [this] { ++raised; });
        sim.Run(1);
    }

    /// Presses the key and then lets `seconds` pass from that press.
    void PressAndWait(float seconds) {
        sim.PressBackKey();
        // The press is taken to use one frame, which is subtracted so that presses lie exactly
        // `seconds` apart.
        sim.Run(seconds - Simulation::frameTime);
    }

    Component* listener = nullptr;
    int raised = 0;
};

TEST_F(BackKey, RaisesAtMostOnceInSixTenthsOfASecond) {
    PressAndWait(0.4f);
    PressAndWait(0.7f);
    EXPECT_EQ(raised, 1);  // the second press came too soon, and did not restart the count
    // This press comes 1.1 seconds after the first.
    PressAndWait(0.7f);
    EXPECT_EQ(raised, 2);
}

TEST_F(BackKey, IsIgnoredWhileTheInterfaceTakesNoInputAndTheCountGoesOn) {
    Input::SetDispatchEnabled(false);
    PressAndWait(0.1f);
    Input::SetDispatchEnabled(true);
    EXPECT_EQ(raised, 0);
    PressAndWait(0.1f);
    // Only 0.1 seconds after the ignored press, so that one started no wait.
    EXPECT_EQ(raised, 1);
}

TEST_F(BackKey, ALaterHandlerRemovesItselfAndTheFirstGoesOnAcrossScenes) {
    Scenes::Load("B");
    sim.Step();
    const Ref<Object> second = Object::Create("second").Add<EscapeButtonClickHandler>().object();
    sim.Step();
    // The reference turns false once its object is destroyed.
    EXPECT_FALSE(second);
    PressAndWait(0.7f);
    EXPECT_EQ(raised, 0);  // the listener went with scene A

    Component& next = Object::Create("listener").Add<Component>();
    EscapeButtonClickHandler::Subscribe(next, [this] { ++raised; });
    PressAndWait(0.7f);
    EXPECT_EQ(raised, 1);
    EscapeButtonClickHandler::Unsubscribe(next);
    PressAndWait(0.7f);
    EXPECT_EQ(raised, 1);
}

}  // namespace
}  // namespace tavo
