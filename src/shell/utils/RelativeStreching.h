#pragma once

#include "engine/ui/UiRect.h"

namespace tavo::inline AppUtils {

/// Gives a canvas element a width, or else a height, and keeps the shape that it had on its first frame.
class RelativeStreching : public Component {
public:
    float width = 0;  ///< 0 leaves the side free
    float height = 0;

    void Describe(Fields& fields) override {
        fields("width", width);
        fields("height", height);
    }

protected:
    void OnFirstFrame() override {
        const Vec2 size = object().Require<UiRect>().sizeDelta();
        _initWidth = size.x;
        _initHeight = size.y;
    }

    void OnFrame() override {
        if (width != 0 && _initWidth != 0) {
            object().Require<UiRect>().SetSizeDelta({width, width * _initHeight / _initWidth});
        } else if (height != 0 && _initHeight != 0) {
            object().Require<UiRect>().SetSizeDelta({height * _initWidth / _initHeight, height});
        }
    }

private:
    float _initWidth = 0;
    float _initHeight = 0;
};

}  // namespace tavo::inline AppUtils
