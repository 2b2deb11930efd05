#pragma once

#include "engine/scene/Object.h"

namespace tavo {

/// Sets the interface's language from the device's culture as soon as its object is made: by the whole culture
/// name where the table knows it, else by its language, else English.
class IfLanguage : public Component {
public:
    /// The interface language of a culture name such as "pt-BR" or "sr-Latn-RS".
    static std::string LanguageOfCulture(std::string_view culture);

protected:
    void OnCreated() override;
};

}  // namespace tavo
