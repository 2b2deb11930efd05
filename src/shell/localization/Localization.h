#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace tavo {

/// The languages of the interface, the one that is current, and the translations of the few terms that no screen
/// keeps in a table of its own. Names match whatever their case or punctuation, so "portuguese-brazil",
/// "Portuguese (Brazil)" and "PORTUGUESE_BRAZIL" are one language. Its state lasts for the run.
class Localization {
public:
    struct Language {
        std::string name;  ///< as the settings show it: "Portuguese (Brazil)"
        std::string code;  ///< "pt-BR"
        bool enabled = true;
    };

    /// Raised after the current language has changed.
    static inline Event<> languageChanged;

    static const std::vector<Language>& Languages();
    static std::vector<std::string> LanguageNames(bool skipDisabled = true);

    /// English until a language is set.
    static const std::string& CurrentLanguage();
    static const std::string& CurrentLanguageCode();
    /// Makes the language of that name or code the current one; for any other, nothing changes.
    static void SetCurrentLanguage(std::string_view name);

    /// The list's name of the language of that name or code.
    static std::optional<std::string> FindLanguage(std::string_view nameOrCode);
    static bool HasLanguage(std::string_view name) { return FindLanguage(name).has_value(); }

    /// The language of the device's locale, as one of the list's names; "SerboCroatian" for the tag that Serbian and
    /// Croatian once shared, and "Unknown" for one that the list lacks.
    static std::string DeviceLanguage();
    static std::string LanguageOfTag(std::string_view tag);

    /// The term in the current language, or else in English, or nothing.
    static std::optional<std::string> Translate(std::string_view term);

    /// A name with its letters in lower case and all but letters and digits left out.
    static std::string Key(std::string_view name);
};

}  // namespace tavo
