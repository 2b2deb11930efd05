#pragma once

#include "engine/scene/Object.h"

namespace tavo {

/// Stacks its active children from its top down, each as wide as itself and a rich text as high as its lines, and
/// grows or shrinks to hold them, so that a column in a scrolling window fits what it shows in any language.
class VerticalLayout : public Component {
public:
    float spacing = 0;
    float padding = 0;  ///< above the first child and below the last

    void LayOut();
    void Describe(Fields& fields) override;

protected:
    void OnFirstFrame() override { LayOut(); }
    /// Before the frame is drawn, so that what changed in it, a block opened or a language chosen, shows at once.
    void OnFrame() override { LayOut(); }
};

}  // namespace tavo
