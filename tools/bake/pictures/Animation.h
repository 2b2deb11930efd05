#pragma once

#include "bake/pictures/RigParts.h"
#include "bake/source/Node.h"

namespace tavo::bake {

/// The motions that an animation may use, by name.
using Motions = std::map<std::string, Node>;

/// Sums an animation's own keys and the motions that it uses into one curve for each property of the rig.
/// A motion's keys for parts that the rig lacks are passed over; the animation's own must all fit, unless it
/// is `inherited` from a rig that may have had more parts.
nlohmann::json CompileAnimation(const Node& animation, const Motions& motions, const RigParts& rig, bool inherited);

}  // namespace tavo::bake
