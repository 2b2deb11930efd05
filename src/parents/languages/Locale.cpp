/*
 * Picks a language by short code and builds resource paths from it. The code comes from the
 * key-value store if one was saved there, else from the device's locale; CurrentLanguage turns it
 * into a lower-case name, and that name is the folder LocalizedPathForResources looks in. Nothing
 * is cached, so a code saved by SetShortCode counts from the next call on.
 */
#include "parents/languages/Locale.h"

#include "engine/resources/Resources.h"
#include "engine/storage/KeyValueStore.h"
#include "shell/bindings/MyNativeBindings.h"

namespace tavo {
namespace {

std::string LowerCase(std::string text) {
    // The parameter is unsigned because std::tolower is undefined for negative values, which a
    // plain char can hold.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

const std::map<std::string, std::string, std::less<>>& Locale::ShortCodeOfLanguage() {
    // Hebrew and Indonesian are listed twice, since some devices still report the older codes "iw"
    // and "in".
    static const std::map<std::string, std::string, std::less<>> table{
        {"ar", "Arabic"},
        {"bg", "Bulgarian"},
        {"ca", "Catalan"},
        {"cs", "Czech"},
        {"da", "Danish"},
        {"nl", "Dutch"},
        {"en", "English"},
        {"et", "Estonian"},
        {"fil", "Fillipino"},
        {"fi", "Finnish"},
        {"fr", "French"},
        {"de", "German"},
        {"el", "Greek"},
        {"iw", "Hebrew"},
        {"he", "Hebrew"},
        {"hi", "Hindi"},
        {"id", "Indonesian"},
        {"in", "Indonesian"},
        {"it", "Italian"},
        {"ja", "Japanese"},
        {"ko", "Korean"},
        {"lv", "Latvian"},
        {"lt", "Lithuanian"},
        {"ms", "Malay"},
        {"nb", "Norwegian"},
        {"pl", "Polish"},
        {"pt", "Portuguese"},
        {"pt-BR", "Portuguese-Brazil"},
        {"ro", "Romanian"},
        {"ru", "Russian"},
        {"hr", "Croatian"},
        {"sk", "Slovak"},
        {"es", "Spanish"},
        {"sv", "Swedish"},
        {"sr", "Serbian"},
        {"th", "Thai"},
        {"tr", "Turkish"},
        {"uk", "Ukrainian"},
        {"vi", "Vietnamese"},
        {"zh", "Chinese-Simplified"},
        {"zh-Hans", "Chinese-Simplified"},
        {"zh-Hant", "Chinese-Traditional"},
        {"hu", "Hungarian"},
    };
    return table;
}

std::string Locale::ShortCodeOfLocale(std::string_view locale) {
    // These codes are longer than two letters and must be tried before the cut below: "zh-Hans-CN"
    // gives "zh-Hans", and "fil-PH" would otherwise shrink to "fi", Finnish. "pt-PT" matches none
    // and becomes "pt".
    for (const char* whole : {"zh-Hans", "zh-Hant", "pt-BR", "fil"}) {
        if (locale.find(whole) != std::string_view::npos) {
            return whole;
        }
    }
    // Too short to name a language.
    if (locale.size() < 2) {
        return "en";
    }
    return std::string(locale.substr(0, 2));
}

std::string Locale::GetShortCode() {
    // A saved code wins over the device's, even if the table does not know it.
    if (KeyValueStore::HasKey(_shortCodeKey)) {
        return KeyValueStore::GetString(_shortCodeKey);
    }
    return ShortCodeOfLocale(GetDeviceShortCode());
}

std::string Locale::CurrentLanguage() {
    const auto& table = ShortCodeOfLanguage();
    const auto found = table.find(GetShortCode());
    return LowerCase(found == table.end() ? defaultLanguage : found->second);
}

std::string Locale::GetDeviceShortCode() { return MyNativeBindings::_getPreferenceLanguageString(); }

void Locale::SetShortCode(const std::string& code) { KeyValueStore::SetString(_shortCodeKey, code); }

std::string Locale::LocalizedPathForResources(const std::string& fileName) {
    std::string path = "localization/" + CurrentLanguage() + "/" + fileName;
    // Either form of resource is enough. The fallback path is returned without such a check, so a
    // file can still be missing there.
    const bool exists = Resources::Exists(path) || FindSprite(path) != nullptr;
    return exists ? path : "localization/" + std::string(defaultLanguage) + "/" + fileName;
}

void LocaleSample::OnButtonPressed(const std::string& code) {
    // Saved first, because the path below is built from the code read back from the store.
    Locale::SetShortCode(code);
    const std::string path = Locale::LocalizedPathForResources("parental_gate_title");
    Log::Debug("{}", path);
    if (tempImage) {
        tempImage->sprite = FindSprite(path);
    }
}

}  // namespace tavo
