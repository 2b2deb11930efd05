#pragma once

#include "engine/core/Event.h"
#include "engine/input/PointerEvent.h"
#include "engine/scene/Template.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace tavo {

/// A caption that shows the option picked; a tap opens the list of every option, a tap on one picks it and
/// closes the list, and a tap beside the list closes it and changes nothing.
class Dropdown : public Component, public PointerClickHandler {
public:
    std::vector<std::string> options;
    Event<int> onValueChanged;

    /// Shows the option picked.
    Ref<Text> caption;
    /// Shown while the list is open: a button over everything behind it, which closes the list, and the list.
    Ref<Object> list;
    /// A row is made in its column for each option.
    Ref<ScrollView> scroll;
    /// A row: a button with a text below it, as high as its rectangle.
    Template row;

    int value() const { return _value; }
    /// Picks an option and tells the subscribers, if it is another.
    void SetValue(int index);
    /// Picks an option, silently.
    void SetValueWithoutNotify(int index);

    bool isOpen() const { return list && list->active(); }
    void Show();
    void Hide();

    void OnPointerClick(const PointerEvent& event) override;
    void Describe(Fields& fields) override;

protected:
    void OnFirstFrame() override;

private:
    void MakeRows();
    void ShowValue();

    int _value = 0;
    std::vector<Ref<Object>> _rows;
};

}  // namespace tavo
