#pragma once

#include "engine/scene/Object.h"

namespace tavo {

/// Places its active children in cells of one size, row by row from its top left, a fixed number to a row, and
/// grows or shrinks to hold the rows, so that a grid in a scrolling window fits however many entries it has.
class GridLayout : public Component {
public:
    int columns = 1;
    Vec2 cellSize{100, 100};
    Vec2 spacing;
    float paddingLeft = 0;
    float paddingTop = 0;

    void LayOut();
    void Describe(Fields& fields) override;

protected:
    void OnFirstFrame() override { LayOut(); }
    void OnFrame() override { LayOut(); }
};

}  // namespace tavo
