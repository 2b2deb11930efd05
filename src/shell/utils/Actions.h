#pragma once

#include <filesystem>

#include "engine/ui/Image.h"

namespace tavo::inline AppUtils::Actions {

/// Fades an image evenly, and ends quietly if the image goes first.
Routine FadeOverTime(Ref<Image> image, float opacity, float duration);

/// A PNG or JPEG file as a sprite, named like the file up to its first dot. None when there is no file; one that
/// does not decode gives a blank of 2 by 2 pixels.
Sprite LoadPNG(const std::filesystem::path& filePath);

}  // namespace tavo::inline AppUtils::Actions
