#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Scenes.h"

namespace tavo {

/// A scene's view. Every camera shows the same piece of the world (see `Screen`); they differ in the colour behind
/// everything and in the components that their objects carry, such as the raycaster.
class Camera : public Component {
public:
    static constexpr std::string_view mainTag = "MainCamera";

    Color background;

    /// The first camera on an active object that bears `mainTag`, or none.
    static Camera* Main() {
        std::erase(_created, nullptr);
        for (const Ref<Camera>& camera : _created) {
            if (camera->object().tag == mainTag && camera->object().activeInHierarchy()) {
                return camera.get();
            }
        }
        return nullptr;
    }

    void Describe(Fields& fields) override { fields("background", background); }
    void OnCreated() override { _created.emplace_back(this); }

private:
    /// Every frame asks for the main camera, and a scene has thousands of components to search; the cameras are few.
    static inline std::vector<Ref<Camera>> _created;
};

}  // namespace tavo
