/*
 * Runs one-second fades from scene A to scene B, started by a routine, by a direct call and with a
 * transparent colour. ExpectFadeFromAToB counts its times from the start of the fade, so it has to
 * follow that call with no step in between. It looks at 0.45, 0.5, 0.95 and 1.05 seconds.
 */
#include "shell/transition/SceneTransition.h"
#include "support/EngineTest.h"

namespace tavo {
namespace {

class Transition : public EngineTest {
protected:
    Transition() {
        AddFile("SceneTransitionCanvas.template", R"({"components": [{"type": "Canvas"}, {"type": "SceneTransition"}],
            "children": [{"name": "Image", "components": [{"type": "UiRect", "fields": {"anchors": [0, 0, 1, 1]}},
                                                          {"type": "Image", "fields": {"takesTouches": false}}]}]})");
    }

    /// The change goes through `peak` in half a second, and blocks touches until it is clear again.
    void ExpectFadeFromAToB(Color peak) {
        const Image& image = SceneTransition::_instance().imageForTransition();
        sim.Run(0.45f);
        EXPECT_EQ(Scenes::activeName(), "A");
        sim.Run(0.05f);
        EXPECT_EQ(image.color, peak);
        sim.Run(0.45f);
        EXPECT_EQ(Scenes::activeName(), "B");
        // The template's image takes no touches, so the transition has to turn that on for the
        // fade and off again after it.
        EXPECT_TRUE(Input::HitAt({5, 5}));
        sim.Run(0.1f);
        EXPECT_FALSE(Input::HitAt({5, 5}));
        EXPECT_EQ(image.color.a, 0);
        EXPECT_EQ(SceneTransition::_instance().previouSceneName, "A");
    }
};

TEST_F(Transition, AFadeStartedByTheOldSceneOutlivesIt) {
    // The caller belongs to A and is not kept across scenes, so the rest of the fade cannot depend
    // on it.
    Object::Create("caller").Add<Component>().StartRoutine(
        SceneTransition::_instance().LoadSceneAsyncWithTransition("B", 1));
    ExpectFadeFromAToB(Color::White());
}

TEST_F(Transition, TakesItsColourEvenWhenMadeOnTheSpot) {
    SceneTransition::_instance().LoadSceneWithTransition("B", false, 1, Color::Black());
    ExpectFadeFromAToB(Color::Black());
}

TEST_F(Transition, BlocksTouchesEvenWhenTransparent) {
    SceneTransition::_instance().LoadSceneWithTransition("B", true, 1);
    ExpectFadeFromAToB(Color::White().WithAlpha(0));
}

}  // namespace
}  // namespace tavo
