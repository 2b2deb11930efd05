/*
 * Passes creation on to the current `Scenes`, with the active scene's root as the default parent.
 */
#include "engine/scene/Template.h"

#include "engine/scene/Scenes.h"

namespace tavo {

Object& Template::Instantiate(Object* parent) const {
    return Scenes::Get().Instantiate(path, parent ? *parent : Scenes::activeRoot());
}

}  // namespace tavo
