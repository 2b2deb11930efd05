#pragma once

#include "engine/scene/Object.h"

namespace tavo {

/// A small picture button of the menu that chooses the level at which a wagon starts its number's path. The chosen
/// one stands out: full size and bright, on a ring. The menu handles its clicks and tells it when it is chosen.
class MenuLevelOption : public Component {
public:
    int level = 1;

    void Show(bool chosen, bool withAnimation) const;

    void Describe(Fields& fields) override {
        fields("level", level);
        fields("ring", _ring);
        fields("picture", _picture);
    }

private:
    Ref<Object> _ring;
    Ref<Object> _picture;
};

}  // namespace tavo
