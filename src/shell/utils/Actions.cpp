/*
 * Fades an image frame by frame in a routine, and turns an image file into a sprite.
 */
#include "shell/utils/Actions.h"

#include "engine/core/Files.h"
#include "engine/core/Time.h"
#include "engine/ports/Platform.h"

namespace tavo::inline AppUtils::Actions {

Routine FadeOverTime(Ref<Image> image, float opacity, float duration) {
    const Color start = image->color;
    const Color end = start.WithAlpha(opacity);
    for (float elapsed = 0; image && elapsed < duration; elapsed += Time::delta()) {
        image->color = Lerp(start, end, elapsed / duration);
        co_await NextFrame();
    }
    // The last step inside the loop falls short of the end, so the exact colour is set here; a
    // duration of 0 comes straight to it.
    if (image) {
        image->color = end;
    }
}

Sprite LoadPNG(const std::filesystem::path& filePath) {
    const auto file = Files::Read(filePath);
    if (!file) {
        return nullptr;
    }
    const std::string fileName = filePath.filename();
    // Sixteen zero bytes, four for each of the 2 by 2 pixels.
    const Bitmap blank{2, 2, std::vector<std::uint8_t>(16)};
    return MakeSprite(fileName.substr(0, fileName.find('.')), Platform::display().Decode(*file).value_or(blank));
}

}  // namespace tavo::inline AppUtils::Actions
