#pragma once

#include <memory>
#include <string>

#include "engine/ports/Speaker.h"

namespace tavo {

using Clip = std::shared_ptr<const AudioClip>;

/// The clip at a resource path, or none.
Clip FindClip(const std::string& path);
/// The same, where none is a fault.
Clip LoadClip(const std::string& path);
/// The clip at a resource path, under the name that a scene's clip list gives it.
Clip LoadClipAs(const std::string& name, const std::string& path);

}  // namespace tavo
