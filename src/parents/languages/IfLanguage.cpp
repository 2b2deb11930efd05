/*
 * Turns the device's locale tag into one of the localisation's language names and makes it
 * current. LanguageOfCulture does the lookup in two tables, the exact one first because it can
 * tell regions apart, and OnCreated passes its result on. The names are spelt as the localisation
 * has them, such as "Portuguese (Brazil)", unlike the "Portuguese-Brazil" of Locale.
 */
#include "parents/languages/IfLanguage.h"

#include <map>

#include "engine/ports/Platform.h"
#include "shell/localization/Localization.h"

namespace tavo {
namespace {

constexpr const char* fallback = "English";

// Both tables compare exactly, letter case included.
const std::map<std::string, std::string, std::less<>> byCulture{
    {"ar-AE", "Arabic"},
    {"ar-EG", "Arabic"},
    {"ar-SA", "Arabic"},
    {"bg-BG", "Bulgarian"},
    {"ca-ES", "Catalan"},
    {"zh-CN", "Chinese (Simplified)"},
    {"zh-HK", "Chinese (Traditional)"},
    {"hr-HR", "Croatian"},
    {"cs-CZ", "Czech"},
    {"da-DK", "Danish"},
    {"nl-NL", "Dutch"},
    {"en-US", "English"},
    {"et-EE", "Estonian"},
    {"fil-PH", "Filipino"},
    {"fi-FI", "Finnish"},
    {"fr-FR", "French"},
    {"de-DE", "German"},
    {"el-GR", "Greek"},
    {"he-IL", "Hebrew"},
    {"hi-IN", "Hindi"},
    {"ne-IN", "Hindi"},
    {"hu-HU", "Hungarian"},
    {"id-ID", "Indonesian"},
    {"it-IT", "Italian"},
    {"ja-JP", "Japanese"},
    {"ko-KR", "Korean"},
    {"lv-LV", "Latvian"},
    {"lt-LT", "Lithuanian"},
    {"ms-MY", "Malay"},
    {"ml-IN", "Malayalam"},
    {"nb-NO", "Norwegian"},
    {"pl-PL", "Polish"},
    {"pt-PT", "Portuguese"},
    {"pt-BR", "Portuguese (Brazil)"},
    {"ro-RO", "Romanian"},
    {"ru-RU", "Russian"},
    {"sr-Latn-RS", "Serbian"},
    {"sk-SK", "Slovak"},
    {"sl-SI", "Slovenian"},
    {"es-ES", "Spanish"},
    {"sv-SE", "Swedish"},
    {"th-TH", "Thai"},
    {"tr-TR", "Turkish"},
    {"uk-UA", "Ukrainian"},
    {"vi-VN", "Vietnamese"},
};

// Used for regions that the table above does not list. "zh" leads to the traditional script, so
// "zh-TW" gets it, while "zh-CN" was already caught as simplified; "pt-AO" gets "Portuguese".
const std::map<std::string, std::string, std::less<>> byPrefix{
    {"ar", "Arabic"},     {"bg", "Bulgarian"}, {"ca", "Catalan"},    {"zh", "Chinese (Traditional)"},
    {"hr", "Croatian"},   {"cs", "Czech"},     {"da", "Danish"},     {"nl", "Dutch"},
    {"en", "English"},    {"et", "Estonian"},  {"fi", "Finnish"},    {"fr", "French"},
    {"de", "German"},     {"el", "Greek"},     {"he", "Hebrew"},     {"hi", "Hindi"},
    {"ne", "Hindi"},      {"hu", "Hungarian"}, {"id", "Indonesian"}, {"it", "Italian"},
    {"ja", "Japanese"},   {"ko", "Korean"},    {"lv", "Latvian"},    {"lt", "Lithuanian"},
    {"ms", "Malay"},      {"ml", "Malayalam"}, {"nb", "Norwegian"},  {"pl", "Polish"},
    {"pt", "Portuguese"}, {"ro", "Romanian"},  {"ru", "Russian"},    {"sr", "Serbian"},
    {"sk", "Slovak"},     {"sl", "Slovenian"}, {"es", "Spanish"},    {"sv", "Swedish"},
    {"th", "Thai"},       {"tr", "Turkish"},   {"uk", "Ukrainian"},  {"vi", "Vietnamese"},
};

}  // namespace

// "sr-Latn-RS" is found whole; "en-GB" is not, and its "en" gives "English"; "sw-KE" is in neither
// table and gets the fallback.
std::string IfLanguage::LanguageOfCulture(std::string_view culture) {
    if (const auto whole = byCulture.find(culture); whole != byCulture.end()) {
        return whole->second;
    }
    // Filipino's code has three letters, and its first two are Finnish's.
    if (culture == "fil" || culture.starts_with("fil-")) {
        return "Filipino";
    }
    // An empty or one-letter tag has no two-letter code to look up.
    if (culture.size() < 2) {
        return fallback;
    }
    const auto prefix = byPrefix.find(culture.substr(0, 2));
    return prefix == byPrefix.end() ? fallback : prefix->second;
}

// Looks at no earlier choice: each object made with this component replaces the current language
// by the device's.
void IfLanguage::OnCreated() { Localization::SetCurrentLanguage(LanguageOfCulture(Platform::device().localeTag())); }

}  // namespace tavo
