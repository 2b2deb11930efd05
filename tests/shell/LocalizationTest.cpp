/*
 * Covers the three ways into Localization: finding a language by a loosely written name, changing
 * the current one with its listeners and translations, and deriving one from a device's locale
 * tag. The current language starts as English, and a change takes effect only when the name is
 * known and differs from the present one.
 */
#include "shell/localization/Localization.h"
#include "support/EngineTest.h"

namespace tavo {
namespace {

using Languages = EngineTest;

TEST_F(Languages, ANameIsOneLanguageWhateverItsCaseOrPunctuation) {
    // Tags such as pt-BR and the misspelt fillipino are accepted too. An unknown or empty name
    // gives no value, not a default language.
    const std::pair<std::string_view, std::optional<std::string>> cases[] = {
        {"Portuguese (Brazil)", "Portuguese (Brazil)"},
        {"portuguese-brazil", "Portuguese (Brazil)"},
        {"PORTUGUESE_BRAZIL", "Portuguese (Brazil)"},
        {"pt-BR", "Portuguese (Brazil)"},
        {"chinese-simplified", "Chinese (Simplified)"},
        {"Chinese-Traditional", "Chinese (Traditional)"},
        {"fillipino", "Filipino"},
        {"german", "German"},
        {"Klingon", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [name, language] : cases) {
        EXPECT_EQ(Localization::FindLanguage(name), language) << name;
    }
    EXPECT_EQ(Localization::LanguageNames().size(), 42U);
}

TEST_F(Languages, ChangingTheLanguageTellsTheListenersOnce) {
    Object& listener = Object::Create("listener");
    int changes = 0;
    Localization::languageChanged.Subscribe(listener, [&] { ++changes; });
    EXPECT_EQ(Localization::CurrentLanguage(), "English");

    // Only the first call is a change: the second names the same language in another case, and the
    // third is unknown and leaves German in place.
    Localization::SetCurrentLanguage("german");
    Localization::SetCurrentLanguage("German");
    Localization::SetCurrentLanguage("Klingon");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Localization::CurrentLanguageCode(), "de");
    EXPECT_EQ(Localization::Translate("popup-title-error-internet"), "Kein Internet");

    Localization::SetCurrentLanguage("ja");
    EXPECT_EQ(Localization::Translate("popup-button-ok"), "OK") << "English stands in";
    // English fills in for a term that the language lacks, but a term unknown to English as well
    // gives no value.
    EXPECT_EQ(Localization::Translate("no-such-term"), std::nullopt);
}

TEST_F(Languages, TheDevicesLocaleGivesItsLanguage) {
    // Chinese is told apart by script or, without one, by region: zh-TW is Traditional. An
    // unlisted tag gives the text Unknown, unlike FindLanguage.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"zh-Hans-CN", "Chinese (Simplified)"},
        {"zh-CN", "Chinese (Simplified)"},
        {"zh-TW", "Chinese (Traditional)"},
        {"zh-Hant-HK", "Chinese (Traditional)"},
        {"pt-BR", "Portuguese (Brazil)"},
        {"pt-PT", "Portuguese"},
        {"fil-PH", "Filipino"},
        {"sr-Latn-RS", "Serbian"},
        {"sh", "SerboCroatian"},
        {"es-419", "Spanish"},
        {"no", "Norwegian"},
        {"ga-IE", "Unknown"},
        {"", "Unknown"},
    };
    for (const auto& [tag, language] : cases) {
        EXPECT_EQ(Localization::LanguageOfTag(tag), language) << tag;
    }
    // The device may write its locale with an underscore.
    sim.device.locale = "pt_BR";
    EXPECT_EQ(Localization::DeviceLanguage(), "Portuguese (Brazil)");
}

}  // namespace
}  // namespace tavo
