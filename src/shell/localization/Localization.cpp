/*
 * Turns names, codes and locale tags into entries of one fixed language list, and remembers the
 * current one as an index into it. Names and codes are reduced by Key before they are compared,
 * while LanguageOfTag takes a device's tag apart by its subtags. SetCurrentLanguage is the one
 * writer of the index and announces a change through languageChanged; Translate reads the index
 * afresh at each call.
 */
#include "shell/localization/Localization.h"

#include <map>

#include "engine/ports/Platform.h"

namespace tavo {
namespace {

// FindLanguage and LanguageOfTag answer with these names, and otherNames points to them, so an
// entry renamed here has to be renamed in those places too.
const std::vector<Localization::Language> languages{
    {"Arabic", "ar"},
    {"Bulgarian", "bg"},
    {"Catalan", "ca"},
    {"Chinese (Simplified)", "zh-CN"},
    {"Chinese (Traditional)", "zh-TW"},
    {"Croatian", "hr"},
    {"Czech", "cs"},
    {"Danish", "da"},
    {"Dutch", "nl"},
    {"English", "en"},
    {"Estonian", "et"},
    {"Filipino", "tl"},
    {"Finnish", "fi"},
    {"French", "fr"},
    {"German", "de"},
    {"Greek", "el"},
    {"Hebrew", "he"},
    {"Hindi", "hi"},
    {"Hungarian", "hu"},
    {"Indonesian", "id"},
    {"Italian", "it"},
    {"Japanese", "ja"},
    {"Korean", "ko"},
    {"Latvian", "lv"},
    {"Lithuanian", "lt"},
    {"Malay", "ms"},
    {"Malayalam", "ml"},
    {"Norwegian", "nb"},
    {"Polish", "pl"},
    {"Portuguese", "pt"},
    {"Portuguese (Brazil)", "pt-BR"},
    {"Romanian", "ro"},
    {"Russian", "ru"},
    {"Serbian", "sr"},
    {"Slovak", "sk"},
    {"Slovenian", "sl"},
    {"Spanish", "es"},
    {"Swedish", "sv"},
    {"Thai", "th"},
    {"Turkish", "tr"},
    {"Ukrainian", "uk"},
    {"Vietnamese", "vi"},
};

/// Other names that the same languages go by, as keys.
const std::map<std::string, std::string, std::less<>> otherNames{
    {"chinese", "Chinese (Simplified)"},
    {"chinesesimplified", "Chinese (Simplified)"},
    {"chinesetraditional", "Chinese (Traditional)"},
    {"portuguesebrasil", "Portuguese (Brazil)"},
    {"brazilianportuguese", "Portuguese (Brazil)"},
    {"fillipino", "Filipino"},
    {"tagalog", "Filipino"},
    {"norwegianbokmal", "Norwegian"},
    {"malaysian", "Malay"},
};

/// The terms, by language code. English stands in for a language that lacks one.
const std::map<std::string, std::map<std::string, std::string>, std::less<>> terms{
    {"popup-title-error-internet", {{"en", "No internet"}, {"de", "Kein Internet"}, {"fr", "Pas d'internet"}}},
    {"popup-text-error-internet",
     {{"en", "Please check your internet connection."},
      {"de", "Bitte prüfe deine Internetverbindung."},
      {"fr", "Vérifie ta connexion à internet."}}},
    {"popup-button-ok", {{"en", "OK"}}},
    {"app-name", {{"ar", "أرقام Tavo Pell"},    {"bg", "Tavo Pell Числа"},   {"ca", "Tavo Pell Números"},
                  {"zh-CN", "Tavo Pell 数字"},  {"zh-TW", "Tavo Pell 數字"}, {"hr", "Tavo Pell Brojevi"},
                  {"cs", "Tavo Pell Čísla"},    {"da", "Tavo Pell Tal"},     {"nl", "Tavo Pell Getallen"},
                  {"en", "Tavo Pell Numbers"},  {"et", "Tavo Pell Numbrid"}, {"tl", "Tavo Pell Mga Numero"},
                  {"fi", "Tavo Pell Numerot"},  {"fr", "Tavo Pell Nombres"}, {"de", "Tavo Pell Zahlen"},
                  {"el", "Tavo Pell Αριθμοί"},  {"he", "Tavo Pell מספרים"},  {"hi", "Tavo Pell संख्याएँ"},
                  {"hu", "Tavo Pell Számok"},   {"id", "Tavo Pell Angka"},   {"it", "Tavo Pell Numeri"},
                  {"ja", "タボ・ペルのすうじ"}, {"ko", "타보 펠 숫자"},      {"lv", "Tavo Pell Skaitļi"},
                  {"lt", "Tavo Pell Skaičiai"}, {"ms", "Tavo Pell Nombor"},  {"nb", "Tavo Pell Tall"},
                  {"pl", "Tavo Pell Liczby"},   {"pt", "Tavo Pell Números"}, {"pt-BR", "Tavo Pell Números"},
                  {"ro", "Tavo Pell Numere"},   {"ru", "Tavo Pell Числа"},   {"sr", "Tavo Pell Бројеви"},
                  {"sk", "Tavo Pell Čísla"},    {"sl", "Tavo Pell Števila"}, {"es", "Tavo Pell Números"},
                  {"sv", "Tavo Pell Siffror"},  {"th", "Tavo Pell ตัวเลข"},   {"tr", "Tavo Pell Sayılar"},
                  {"uk", "Tavo Pell Числа"},    {"vi", "Tavo Pell Số đếm"}}},
};

// An index into the list, 9 for English as it stands. It has to be defined below the list, because
// objects at file scope in one source are initialised in the order of their definitions.
std::size_t current =
    static_cast<std::size_t>(std::ranges::find(languages, "en", &Localization::Language::code) - languages.begin());

}  // namespace

const std::vector<Localization::Language>& Localization::Languages() { return languages; }

std::vector<std::string> Localization::LanguageNames(bool skipDisabled) {
    std::vector<std::string> names;
    for (const Language& language : languages) {
        // The flag counts for this list of names alone: FindLanguage ignores it, so a disabled
        // language can still be made current by its name or code.
        if (language.enabled || !skipDisabled) {
            names.push_back(language.name);
        }
    }
    return names;
}

const std::string& Localization::CurrentLanguage() { return languages[current].name; }

const std::string& Localization::CurrentLanguageCode() { return languages[current].code; }

std::string Localization::Key(std::string_view name) {
    std::string key;
    for (const char c : name) {
        // The casts matter: a plain char may be negative for bytes beyond ASCII, and isalnum and
        // tolower are undefined for such values. "pt-BR" becomes "ptbr".
        if (std::isalnum(static_cast<unsigned char>(c))) {
            key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return key;
}

std::optional<std::string> Localization::FindLanguage(std::string_view nameOrCode) {
    const std::string key = Key(nameOrCode);
    if (key.empty()) {
        return std::nullopt;
    }
    // Bare "chinese" is the key of no listed name, so it is resolved here. The name found is
    // returned without a look at the list, so it must be spelled exactly as there; otherwise
    // SetCurrentLanguage would store an index past the end.
    if (const auto other = otherNames.find(key); other != otherNames.end()) {
        return other->second;
    }
    for (const Language& language : languages) {
        if (Key(language.name) == key || Key(language.code) == key) {
            return language.name;
        }
    }
    return std::nullopt;
}

void Localization::SetCurrentLanguage(std::string_view name) {
    const std::optional<std::string> found = FindLanguage(name);
    // "Unknown" and "SerboCroatian", which LanguageOfTag can return, end here as well and leave
    // the language as it was.
    if (!found) {
        return;
    }
    const auto index =
        static_cast<std::size_t>(std::ranges::find(languages, *found, &Language::name) - languages.begin());
    // Choosing the current language again raises nothing. The index is stored before the event, so
    // that handlers already read the new language.
    if (index != current) {
        current = index;
        languageChanged.Raise();
    }
}

std::string Localization::LanguageOfTag(std::string_view tag) {
    std::string lower(tag);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    std::ranges::replace(lower, '_', '-');
    const std::string primary = lower.substr(0, lower.find('-'));
    const auto has = [&](std::string_view part) {
        // The hyphens at both ends make the search match whole subtags: "zh_Hant_TW" is searched
        // as "-zh-hant-tw-", where "tw" is found but "an" is not.
        return ("-" + lower + "-").find("-" + std::string(part) + "-") != std::string::npos;
    };
    if (primary == "zh") {
        return has("hant") || has("tw") || has("hk") || has("mo") ? "Chinese (Traditional)" : "Chinese (Simplified)";
    }
    // Chinese and Brazilian Portuguese are settled before the loop below, which compares the
    // primary subtag alone and so could not reach "zh-CN" or "pt-BR". "pt-PT" goes on to it and
    // finds plain "pt".
    if (primary == "pt" && has("br")) {
        return "Portuguese (Brazil)";
    }
    if (primary == "sh") {
        return "SerboCroatian";
    }
    static const std::map<std::string, std::string, std::less<>> oldCodes{
        {"iw", "he"}, {"in", "id"}, {"fil", "tl"}, {"no", "nb"}, {"nn", "nb"}};
    // "fil-PH" has the primary subtag "fil", which becomes "tl" and so gives Filipino; "en-US" is
    // not renamed and stays "en".
    const auto renamed = oldCodes.find(primary);
    const std::string code = renamed == oldCodes.end() ? primary : renamed->second;
    for (const Language& language : languages) {
        if (language.code == code) {
            return language.name;
        }
    }
    return "Unknown";
}

std::string Localization::DeviceLanguage() { return LanguageOfTag(Platform::device().localeTag()); }

std::optional<std::string> Localization::Translate(std::string_view term) {
    const auto found = terms.find(term);
    if (found == terms.end()) {
        return std::nullopt;
    }
    // The order makes English the fallback: with German current, "popup-button-ok" has no "de"
    // text and gives the English "OK".
    for (const std::string& code : {CurrentLanguageCode(), std::string("en")}) {
        if (const auto text = found->second.find(code); text != found->second.end()) {
            return text->second;
        }
    }
    return std::nullopt;
}

}  // namespace tavo
