#pragma once

#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"

namespace tavo {

/// Offers every language of the interface in a drop-down list and makes the one picked current. The first one made
/// lives for the rest of the run; any later one removes itself.
class ChangeLanguage : public Component {
public:
    Ref<Text> _label;
    Ref<Dropdown> _dropdown;

    static inline Ref<ChangeLanguage> _instance;

    /// Makes the language that the caption shows current.
    void PressLanguage();
    void Describe(Fields& fields) override;

protected:
    void OnFirstFrame() override;
};

}  // namespace tavo
