#pragma once

#include <optional>
#include <string>

#include "engine/ui/Image.h"

namespace tavo::inline AppUtils {

/// Changes scenes, plainly or behind a fade that catches every touch. It lives on a canvas that is kept for the
/// whole run, and that is made on first use.
class SceneTransition : public Component {
public:
    enum class OriginColorToFade { Black, White, Custom };

    static constexpr const char* objectName = "[Scene Transition Controller]";

    Color originColor;
    OriginColorToFade originColorToFade = OriginColorToFade::White;
    /// The scene that was active before the last change.
    std::string previouSceneName;

    static SceneTransition& _instance();

    void LoadScene(const std::string& nameOfScene);
    /// Without a colour, the fades go through white.
    void LoadSceneWithTransition(std::string nameOfScene, bool transparent, float duration,
                                 std::optional<Color> transitionColor = {});
    /// For the caller to start. Once the screen is covered, the change goes on without the caller.
    Routine LoadSceneAsyncWithTransition(std::string nameOfScene, float duration,
                                         std::optional<Color> transitionColor = {});
    Routine LoadSceneAsync(std::string nameOfScene, float duration);

    /// Whether touches are blocked.
    void SetEnabled(bool enabled) { imageForTransition().takesTouches = enabled; }
    Image& imageForTransition() const { return object().Child("Image").Require<Image>(); }

    void Describe(Fields& fields) override;

protected:
    void OnCreated() override;

private:
    Tween Cover(std::optional<Color> color, float opacity, float duration);

    static inline Ref<SceneTransition> _internalInstance;
};

void Decode(const FieldValue& value, SceneTransition::OriginColorToFade& field);

}  // namespace tavo::inline AppUtils
