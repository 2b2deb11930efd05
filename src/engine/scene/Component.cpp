/*
 * Answers whether a component is live, and queues it with Scenes for removal.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Scenes.h"

namespace tavo {

bool Component::isLive() const { return _enabled && _object->activeInHierarchy(); }

void Component::Destroy() { Scenes::Get()._doomedComponents.emplace_back(this); }

}  // namespace tavo
