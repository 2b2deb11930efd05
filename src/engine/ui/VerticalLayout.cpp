/*
 * Walks down the active children with a running top, settles the height of rich texts and inner
 * columns before counting it, and fits its own height to the total.
 */
#include "engine/ui/VerticalLayout.h"

#include "engine/ui/RichText.h"
#include "engine/ui/UiRect.h"

namespace tavo {

void VerticalLayout::Describe(Fields& fields) {
    fields("spacing", spacing);
    fields("padding", padding);
}

void VerticalLayout::LayOut() {
    UiRect* own = object().Get<UiRect>();
    if (!own) {
        return;
    }
    float top = padding;
    bool first = true;
    for (const auto& child : object().ownedChildren()) {
        UiRect* rect = child->active() ? child->Get<UiRect>() : nullptr;
        if (!rect) {
            continue;
        }
        top += first ? 0 : spacing;
        first = false;
        // The anchors come first, because they settle the width in which a rich text wraps before
        // its Height is asked for.
        rect->SetAnchors({0, 1}, {1, 1});
        rect->SetPivot({0.5f, 1});
        if (RichText* text = child->Get<RichText>()) {
            rect->SetSizeDelta({rect->sizeDelta().x, text->Height()});
        }
        // A child that is a column of its own has laid itself out already.
        if (VerticalLayout* inner = child->Get<VerticalLayout>()) {
            inner->LayOut();
        }
        rect->SetAnchoredPosition({rect->anchoredPosition().x, -top});
        top += rect->size().y;
    }
    top += padding;
    // The size delta leaves out the span between the anchors, so that span is taken off the total.
    // With padding 10, spacing 5 and children of 40 and 60, top is 125.
    const float height = own->size().y - own->sizeDelta().y;
    if (std::abs(own->sizeDelta().y - (top - height)) > 0.01f) {
        own->SetSizeDelta({own->sizeDelta().x, top - height});
    }
}

}  // namespace tavo
