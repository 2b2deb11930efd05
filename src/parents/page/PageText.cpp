/*
 * Looks up a key's words in a JSON table of languages and puts them on the object's text, once at
 * creation and again at each language change. A missing entry falls back to English and then to
 * the key itself.
 */
#include "parents/page/PageText.h"

#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "shell/localization/Localization.h"

namespace tavo {
namespace {

constexpr const char* fallbackLanguage = "English";

// The type is checked before get, which throws on a value that is not a string; such an entry
// counts as missing.
std::optional<std::string> Lookup(const nlohmann::json& table, std::string_view language, std::string_view key) {
    const auto words = table.find(language);
    if (words == table.end() || !words->is_object()) {
        return std::nullopt;
    }
    const auto text = words->find(key);
    return text != words->end() && text->is_string() ? std::optional(text->get<std::string>()) : std::nullopt;
}

}  // namespace

std::string PageText::Words(std::string_view key, std::string_view language) {
    const auto table = Resources::Cached<nlohmann::json>(tablePath, [] { return Resources::ReadJson(tablePath); });
    if (!table) {
        return std::string(key);
    }
    if (auto words = Lookup(*table, language, key)) {
        return *words;
    }
    return Lookup(*table, fallbackLanguage, key).value_or(std::string(key));
}

// The comparison is exact, so "arabic" in lower case counts as left to right.
bool PageText::IsRightToLeft(std::string_view language) { return language == "Arabic" || language == "Hebrew"; }

void PageText::OnCreated() {
    Show();
    Localization::languageChanged.Subscribe(*this, [this] { Show(); });
}

void PageText::Show() {
    const std::string& language = Localization::CurrentLanguage();
    std::string words = Words(key, language);
    if (RichText* rich = object().Get<RichText>()) {
        rich->text = std::move(words);
        rich->rightToLeft = IsRightToLeft(language);
    } else if (Text* plain = object().Get<Text>()) {
        plain->text = std::move(words);
        // A line that starts at the left in English starts at the right in Arabic and Hebrew.
        const int scene = _sceneAlignment.value_or(static_cast<int>(plain->alignment));
        // Remembered from the first call, before anything is mirrored. Mirroring the current value
        // instead would flip the text back on a change from Arabic to Hebrew.
        _sceneAlignment = scene;
        // Subtracting from 2 swaps 0 and 2 and leaves 1 as it is.
        const int mirrored = IsRightToLeft(language) ? 2 - scene : scene;
        plain->alignment = static_cast<Text::Alignment>(mirrored);
    }
}

}  // namespace tavo
