/*
 * Covers the screen with an image, changes the scene underneath and uncovers it again. The two
 * fading ways in both begin with Cover and give half of the duration to each side of the load; one
 * is driven by tween callbacks, the other by routines. Touches are blocked from Cover until the
 * image has faded out. The shared instance is made from a template if there is none when it is
 * asked for.
 */
#include "shell/transition/SceneTransition.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"

namespace tavo::inline AppUtils {
namespace {

constexpr int sortingOrder = 9999;

}  // namespace

void Decode(const FieldValue& value, SceneTransition::OriginColorToFade& field) {
    // The result is cast straight to the enum, so the names must stand in the order of the
    // enumerators.
    field = static_cast<SceneTransition::OriginColorToFade>(value.AsChoice({"Black", "White", "Custom"}));
}

void SceneTransition::Describe(Fields& fields) {
    fields("originColor", originColor);
    fields("originColorToFade", originColorToFade);
}

SceneTransition& SceneTransition::_instance() {
    if (!_internalInstance) {
        Object& canvas = Template{"SceneTransitionCanvas"}.Instantiate();
        canvas.name = objectName;
        _internalInstance = canvas.Require<SceneTransition>();
    }
    return *_internalInstance;
}

// Not left to the first frame: made on first use, it is asked for a change at once, which that would undo.
void SceneTransition::OnCreated() {
    _internalInstance = this;
    object().Require<Canvas>().sortingOrder = sortingOrder;
    object().KeepAcrossScenes();
    const Color plain = originColorToFade == OriginColorToFade::White ? Color::White() : Color::Black();
    // A custom colour keeps its own alpha and so may start opaque, while black and white start
    // transparent.
    imageForTransition().color = originColorToFade == OriginColorToFade::Custom ? originColor : plain.WithAlpha(0);
    previouSceneName = Scenes::activeName();
}

void SceneTransition::LoadScene(const std::string& nameOfScene) {
    previouSceneName = Scenes::activeName();
    Scenes::Load(nameOfScene);
}

Tween SceneTransition::Cover(std::optional<Color> color, float opacity, float duration) {
    SetEnabled(true);
    imageForTransition().color = color.value_or(Color::White()).WithAlpha(0);
    return imageForTransition().FadeTo(opacity, duration);
}

void SceneTransition::LoadSceneWithTransition(std::string nameOfScene, bool transparent, float duration,
                                              std::optional<Color> transitionColor) {
    // By value: the caller may name the previous scene itself, which changes here.
    previouSceneName = Scenes::activeName();
    // With `transparent` the image stays at alpha 0, yet touches are still blocked and the load
    // still waits for half the duration.
    Cover(transitionColor, transparent ? 0 : 1, duration / 2).OnComplete(*this, [=, this] {
        LoadScene(nameOfScene);
        imageForTransition().FadeTo(0, duration / 2).OnComplete(*this, [this] { SetEnabled(false); });
    });
}

Routine SceneTransition::LoadSceneAsyncWithTransition(std::string nameOfScene, float duration,
                                                      std::optional<Color> transitionColor) {
    Cover(transitionColor, 1, duration / 2);
    co_await Wait(duration / 2);
    // Started on this component, which is kept across scenes, so that uncovering does not depend
    // on a caller whose scene may be gone.
    co_await StartRoutine(LoadSceneAsync(nameOfScene, duration));
}

Routine SceneTransition::LoadSceneAsync(std::string nameOfScene, float duration) {
    previouSceneName = Scenes::activeName();
    SetEnabled(true);
    co_await Scenes::LoadInBackground(nameOfScene);
    Log::Debug("fading out white");
    imageForTransition().FadeTo(0, duration / 2);
    co_await Wait(duration / 2);
    SetEnabled(false);
    Log::Debug("faded out");
}

}  // namespace tavo::inline AppUtils
