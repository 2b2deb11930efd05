/*
 * Sets the anchors, pivot, size and position of each active child that has a UiRect, then fits its
 * own height to the rows. It runs every frame, so changes to children or fields show without a
 * call.
 */
#include "engine/ui/GridLayout.h"

#include "engine/ui/UiRect.h"

namespace tavo {

void GridLayout::Describe(Fields& fields) {
    fields("columns", columns);
    fields("cellSize", cellSize);
    fields("spacing", spacing);
    fields("paddingLeft", paddingLeft);
    fields("paddingTop", paddingTop);
}

void GridLayout::LayOut() {
    UiRect* own = object().Get<UiRect>();
    if (!own) {
        return;
    }
    // At least one column, or the division below would be by zero.
    const int perRow = std::max(columns, 1);
    int placed = 0;
    for (const auto& child : object().ownedChildren()) {
        UiRect* rect = child->active() ? child->Get<UiRect>() : nullptr;
        if (!rect) {
            continue;
        }
        // With three columns, the fifth child placed (placed is 4) lands in column 1 of row 1.
        // Skipped children leave no gap.
        const int column = placed % perRow;
        const int row = placed / perRow;
        rect->SetAnchors({0, 1}, {0, 1});
        rect->SetPivot({0, 1});
        rect->SetSizeDelta(cellSize);
        rect->SetAnchoredPosition({paddingLeft + static_cast<float>(column) * (cellSize.x + spacing.x),
                                   -paddingTop - static_cast<float>(row) * (cellSize.y + spacing.y)});
        ++placed;
    }
    // Rounds up: seven children in three columns need three rows.
    const int rows = (placed + perRow - 1) / perRow;
    const float needed =
        paddingTop + static_cast<float>(rows) * cellSize.y + static_cast<float>(std::max(rows - 1, 0)) * spacing.y;
    const float height = own->size().y - own->sizeDelta().y;
    // The tolerance keeps rounding differences from setting the size anew every frame.
    if (std::abs(own->sizeDelta().y - (needed - height)) > 0.01f) {
        own->SetSizeDelta({own->sizeDelta().x, needed - height});
    }
}

}  // namespace tavo
