#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Scenes.h"

namespace tavo {

/// A scene's view. Every camera shows the same piece of the world (see `Screen`); they differ in the colour behind
/// everything and in the components that their objects carry, such as the raycaster.
class Camera : public Component {
public:
    static constexpr std::string_view mainTag = "MainCamera";

    Color background;

    /// The first camera whose object bears `mainTag`, or none.
    static Camera* Main() {
        for (const Ref<Camera>& camera : Scenes::FindAll<Camera>()) {
            if (camera->object().tag == mainTag) {
                return camera.get();
            }
        }
        return nullptr;
    }

    void Describe(Fields& fields) override { fields("background", background); }
};

}  // namespace tavo
