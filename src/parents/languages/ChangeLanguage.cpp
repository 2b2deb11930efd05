/*
 * Fills the drop-down with the localisation's language names, selects the current one and only
 * then listens for changes.
 */
#include "parents/languages/ChangeLanguage.h"

#include "shell/localization/Localization.h"

namespace tavo {

void ChangeLanguage::Describe(Fields& fields) {
    fields("label", _label);
    fields("dropdown", _dropdown);
}

void ChangeLanguage::OnFirstFrame() {
    if (_instance) {
        object().Destroy();
        return;
    }
    object().KeepAcrossScenes();
    _instance = this;
    if (!_dropdown) {
        return;
    }
    _dropdown->options = Localization::LanguageNames();
    const auto current = std::ranges::find(_dropdown->options, Localization::CurrentLanguage());
    if (current != _dropdown->options.end()) {
        _dropdown->SetValueWithoutNotify(static_cast<int>(current - _dropdown->options.begin()));
    }
    _dropdown->onValueChanged.Subscribe(*this, [this](int /*index*/) { PressLanguage(); });
}

void ChangeLanguage::PressLanguage() {
    if (_label) {
        // The name comes from the label, not from the index that the event carries, so the label
        // must already show the new choice when this runs.
        Localization::SetCurrentLanguage(_label->text);
    }
}

}  // namespace tavo
