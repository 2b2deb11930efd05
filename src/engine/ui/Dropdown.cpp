/*
 * Holds the picked index and shows it in the caption and as the bold row of the list. Show
 * activates the list, has the rows made and scrolls to the pick. A click on a row goes through
 * SetValue, which raises the event, and then hides the list.
 */
#include "engine/ui/Dropdown.h"

#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"

namespace tavo {

void Dropdown::Describe(Fields& fields) {
    fields("options", options);
    fields("caption", caption);
    fields("list", list);
    fields("scroll", scroll);
    fields("row", row);
}

void Dropdown::OnFirstFrame() {
    if (list) {
        // The button on the list object itself lies behind the rows and closes the list without
        // picking.
        if (Button* blocker = list->Get<Button>()) {
            blocker->onClick.Subscribe(*this, [this] { Hide(); });
        }
        list->SetActive(false);
    }
    ShowValue();
}

void Dropdown::SetValue(int index) {
    const int before = _value;
    SetValueWithoutNotify(index);
    // Compared after clamping, so an index beyond the end raises nothing when the last option was
    // already picked.
    if (_value != before) {
        onValueChanged.Raise(_value);
    }
}

void Dropdown::SetValueWithoutNotify(int index) {
    if (options.empty()) {
        return;
    }
    // With three options, 7 picks index 2 and -1 picks index 0.
    _value = std::clamp(index, 0, static_cast<int>(options.size()) - 1);
    ShowValue();
}

void Dropdown::ShowValue() {
    if (caption && !options.empty()) {
        // Clamped again because options is public and may have shrunk since the value was set.
        caption->text = options[static_cast<std::size_t>(std::clamp(_value, 0, static_cast<int>(options.size()) - 1))];
    }
    for (std::size_t i = 0; i < _rows.size(); ++i) {
        if (Text* label = _rows[i] ? _rows[i]->GetInTree<Text>() : nullptr) {
            label->style.bold = static_cast<int>(i) == _value;
        }
    }
}

void Dropdown::OnPointerClick(const PointerEvent& /*event*/) {
    if (isOpen()) {
        Hide();
    } else {
        Show();
    }
}

void Dropdown::Show() {
    if (!list || options.empty()) {
        return;
    }
    list->SetActive(true);
    MakeRows();
    // Follows MakeRows, since fresh rows have no bold label until this marks the picked one.
    ShowValue();
    // The option picked is in view.
    if (scroll && !_rows.empty()) {
        const float height = _rows.front()->Require<UiRect>().size().y;
        // Takes every row to be as high as the first: option 5 with rows of 40 scrolls to 200.
        scroll->ScrollTo(static_cast<float>(_value) * height);
    }
}

void Dropdown::Hide() {
    if (list) {
        list->SetActive(false);
    }
}

/// Once for the options as they are: a list that has not changed keeps its rows.
void Dropdown::MakeRows() {
    if (!scroll || !scroll->content || _rows.size() == options.size()) {
        return;
    }
    for (const Ref<Object>& old : _rows) {
        if (old) {
            old->Destroy();
        }
    }
    _rows.clear();
    UiRect& column = *scroll->content;
    float top = 0;
    for (std::size_t i = 0; i < options.size(); ++i) {
        Object& made = row.Instantiate(&column.object());
        made.name = options[i];
        UiRect& rect = made.Require<UiRect>();
        rect.SetAnchors({0, 1}, {1, 1});
        rect.SetPivot({0.5f, 1});
        // Rows hang from the top of the column, where y points up: heights of 40 place them at 0,
        // -40 and -80.
        rect.SetAnchoredPosition({0, -top});
        top += rect.size().y;
        if (Text* label = made.GetInTree<Text>()) {
            label->text = options[i];
        }
        if (Button* button = made.GetInTree<Button>()) {
            button->onClick.Subscribe(*this, [this, i] {
                SetValue(static_cast<int>(i));
                Hide();
            });
        }
        _rows.push_back(&made);
    }
    // The size is the sizeDelta plus a part that comes from the anchors, and that part is
    // subtracted here. At size 300 and delta 100, rows totalling 500 need a delta of 300.
    column.SetSizeDelta({column.sizeDelta().x, top - (column.size().y - column.sizeDelta().y)});
}

}  // namespace tavo
