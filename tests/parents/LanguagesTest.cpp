/*
 * Checks how a culture name, a device locale or a stored code is turned into a language, and what
 * is used when a language lacks something. Two spellings of languages occur here: display names
 * such as "Chinese (Simplified)" and lower-case names such as "chinese-simplified", which also
 * name resource folders. A stored short code outranks the device's locale, so tests of the device
 * come before one is stored. The table of common words and the language picker are checked as
 * well.
 */
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Canvas.h"
#include "parents/languages/ChangeLanguage.h"
#include "parents/languages/IfLanguage.h"
#include "parents/languages/Locale.h"
#include "parents/languages/LocalizedCommonTexts.h"
#include "shell/localization/Localization.h"
#include "support/EngineTest.h"

namespace tavo {
namespace {

// The whole name is tried first, so "pt-BR" is Brazilian while "pt-AO" falls back on "pt" and
// gives Portuguese. Matching minds the case: "ZH-cn" finds nothing and ends as English.
TEST(IfLanguage, ACultureGivesItsLanguageByWholeNameThenByItsLanguageElseEnglish) {
    const std::vector<std::pair<std::string_view, std::string_view>> cases{
        {"zh-CN", "Chinese (Simplified)"},
        {"zh-HK", "Chinese (Traditional)"},
        {"zh-TW", "Chinese (Traditional)"},
        {"pt-BR", "Portuguese (Brazil)"},
        {"pt-PT", "Portuguese"},
        {"pt-AO", "Portuguese"},
        {"sr-Latn-RS", "Serbian"},
        {"ne-NP", "Hindi"},
        {"en-GB", "English"},
        {"de-AT", "German"},
        {"ZH-cn", "English"},
        {"ga-IE", "English"},
        // Filipino's code begins like Finnish's.
        {"fil-PH", "Filipino"},
        {"fil", "Filipino"},
        {"fi-FI", "Finnish"},
        {"fi", "Finnish"},
        // Too short to name a language.
        {"", "English"},
        {"x", "English"},
    };
    for (const auto& [culture, language] : cases) {
        EXPECT_EQ(IfLanguage::LanguageOfCulture(culture), language) << culture;
    }
}

class Locales : public EngineTest {};

// The short code keeps a script ("zh-Hans") and the region of "pt-BR", but drops other regions:
// "es-419" becomes "es". A plain "zh" counts as simplified, so "zh-TW" gives simplified Chinese
// here, unlike in the culture lookup above. An empty locale gives "en".
TEST_F(Locales, ADeviceLocaleGivesAShortCodeAndItsLanguageUntilACodeIsKept) {
    struct Case {
        std::string locale;
        std::string code;
        std::string language;
    };
    for (const Case& c : std::vector<Case>{{"zh-Hans-CN", "zh-Hans", "chinese-simplified"},
                                           {"zh-TW", "zh", "chinese-simplified"},
                                           {"zh-Hant-TW", "zh-Hant", "chinese-traditional"},
                                           {"pt-BR", "pt-BR", "portuguese-brazil"},
                                           {"fil-PH", "fil", "fillipino"},
                                           {"es-419", "es", "spanish"},
                                           {"ga-IE", "ga", "english"},
                                           {"iw-IL", "iw", "hebrew"},
                                           {"", "en", "english"}}) {
        sim.device.locale = c.locale;
        EXPECT_EQ(Locale::GetShortCode(), c.code) << c.locale;
        EXPECT_EQ(Locale::CurrentLanguage(), c.language) << c.locale;
    }
    // From here on the stored code decides, and the French device locale set next changes nothing.
    Locale::SetShortCode("de");
    sim.device.locale = "fr-FR";
    EXPECT_EQ(Locale::GetShortCode(), "de");
    EXPECT_EQ(Locale::CurrentLanguage(), "german");
    // Pins the key exactly as it is spelled. Under another spelling, codes already stored would no
    // longer be found.
    EXPECT_EQ(KeyValueStore::GetString("shord-code"), "de");
}

// Only the German file is added. For English the path is returned although no such file was made,
// so a returned path does not prove that the file exists. The English folder is written with a
// capital, the German one without.
TEST_F(Locales, AFileThatALanguageLacksIsTakenFromEnglish) {
    AddFile("localization/german/notes.txt", "Hallo");
    Locale::SetShortCode("de");
    EXPECT_EQ(Locale::LocalizedPathForResources("notes.txt"), "localization/german/notes.txt");
    Locale::SetShortCode("en");
    EXPECT_EQ(Locale::LocalizedPathForResources("notes.txt"), "localization/English/notes.txt");
}

TEST(LocalizedCommonTexts, EveryLanguageHasEveryWordInItsOwnWords) {
    const auto& byLanguage = LocalizedCommonTexts::textsByLanguage();
    EXPECT_EQ(byLanguage.size(), 40U);
    EXPECT_EQ(byLanguage.at("malayalam"), byLanguage.at("malay"));
    EXPECT_FALSE(byLanguage.contains("filipino")) << "the list spells it \"fillipino\"";
    const LocalizedCommonTexts::Table& english = LocalizedCommonTexts::englishText;
    for (const auto& [language, table] : byLanguage) {
        ASSERT_EQ(table->size(), english.size()) << language;
        // Counts the entries that differ from the English text, which exposes a table that was
        // copied but not translated. Some words may coincide, so nine differing entries are
        // enough.
        int ownWords = 0;
        for (const auto& [key, text] : english) {
            ASSERT_TRUE(table->contains(key)) << language << " " << key;
            ownWords += table->at(key) != text;
        }
        const std::string& sentence = table->at("privacy-terms");
        // The exclamation mark must come before the first hash sign. A missing "!" fails here,
        // because npos is less than nothing, but a missing "#" would pass, hence the next check.
        EXPECT_LT(sentence.find('!'), sentence.find('#')) << language;
        EXPECT_NE(sentence.find('#'), std::string::npos) << language;
        if (language != "english") {
            EXPECT_GE(ownWords, 9) << language << " is no copy of the English";
        }
    }
}

TEST_F(Locales, OnlyTheFirstLanguagePickerLivesAndAPickMakesItsLanguageCurrent) {
    Localization::SetCurrentLanguage("English");
    // Builds a picker with its dropdown and label already wired, before any frame runs, because
    // the first step is when the picker fills its options and caption.
    const auto picker = [](const std::string& name) -> ChangeLanguage& {
        Object& object = Object::Create(name);
        object.Add<Canvas>();
        ChangeLanguage& change = object.Add<ChangeLanguage>();
        change._dropdown = &Object::Create("dropdown", &object).Add<Dropdown>();
        change._label = &Object::Create("caption", &object).Add<Text>();
        change._dropdown->caption = change._label;
        return change;
    };
    ChangeLanguage& first = picker("first");
    sim.Step();
    EXPECT_EQ(ChangeLanguage::_instance.get(), &first);
    EXPECT_EQ(first._dropdown->options, Localization::LanguageNames());
    EXPECT_EQ(first._label->text, "English");

    // Held through a Ref, which turns empty once the object is gone; a plain reference would
    // dangle after the second picker removes itself.
    const Ref<ChangeLanguage> second = &picker("second");
    sim.Step();
    sim.Step();
    EXPECT_FALSE(second) << "it removed itself";
    EXPECT_EQ(ChangeLanguage::_instance.get(), &first);

    const auto german = std::ranges::find(first._dropdown->options, "German");
    // The dropdown takes a position, not a name, so the index of "German" is worked out from the
    // options themselves.
    first._dropdown->SetValue(static_cast<int>(german - first._dropdown->options.begin()));
    EXPECT_EQ(Localization::CurrentLanguage(), "German");
    // The instance pointer is static and outlives this test's objects, so the picker is destroyed
    // and a step is run before the test ends.
    first.object().Destroy();
    sim.Step();
}

}  // namespace
}  // namespace tavo
