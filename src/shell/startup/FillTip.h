#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace tavo::inline AppUtils {

/// Rides on the end of its parent's fill, as the star on the intro's progress bar does, and so hides the fill's
/// straight cut. It stays over the fill's round ends, so that a bar just begun already shows where it starts.
class FillTip : public Component {
protected:
    void OnFrame() override {
        const Object* parent = object().parent();
        const Image* fill = parent ? parent->Get<Image>() : nullptr;
        const UiRect* track = parent ? parent->Get<UiRect>() : nullptr;
        if (!fill || !track) {
            return;
        }
        const Rect area = track->rect();
        const float radius = area.size().y / 2;
        const float end = area.min.x + area.size().x * std::clamp(fill->fillAmount, 0.0f, 1.0f);
        object().SetLocalPosition({std::clamp(end, area.min.x + radius, area.max.x - radius), area.centre().y});
    }
};

}  // namespace tavo::inline AppUtils
