#include "engine/ui/Text.h"
#include "shell/OverlayFixture.h"
#include "shell/gate/ParetalGateTitle.h"
#include "shell/quit/QuitGameTitle.h"

namespace tavo {
namespace {

class PopupTitles : public Overlay {
protected:
    /// The gate's and the quit dialog's titles, each with the text that stands in its box.
    static std::vector<std::pair<std::string, Text*>> Titles() {
        return {
            {ParetalGateTitle::GetDefaultLanguageQuitTitle(), &gate().object().Child("popup/title").Require<Text>()},
            {QuitGameTitle::GetDefaultLanguageQuitTitle(),
             &overlay().popUpQuit->object().Child("title").Require<Text>()}};
    }

    /// How unlike two pictures of a line are, from 0 up: the ink of a coarse grid of cells, compared cell by cell
    /// against the ink of the whole. Kerning may make the two a few pixels apart in width.
    static float Difference(const Bitmap& a, const Bitmap& b) {
        constexpr int columns = 48;
        constexpr int rows = 4;
        const auto ink = [](const Bitmap& bitmap) {
            std::vector<float> cells(columns * rows);
            for (int y = 0; y < bitmap.height; ++y) {
                for (int x = 0; x < bitmap.width; ++x) {
                    const auto alpha = bitmap.pixels[static_cast<std::size_t>((y * bitmap.width + x) * 4 + 3)];
                    cells[y * rows / bitmap.height * columns + x * columns / bitmap.width] += alpha / 255.0f;
                }
            }
            return cells;
        };
        const std::vector<float> left = ink(a);
        const std::vector<float> right = ink(b);
        float apart = 0;
        float whole = 0;
        for (std::size_t i = 0; i < left.size(); ++i) {
            apart += std::abs(left[i] - right[i]);
            whole += left[i];
        }
        return apart / whole;
    }
};

TEST_F(PopupTitles, EveryInterfaceLanguageHasItsGlyphsAndFitsItsBox) {
    for (const Localization::Language& language : Localization::Languages()) {
        Localization::SetCurrentLanguage(language.code);
        for (auto& [title, text] : Titles()) {
            EXPECT_TRUE(Platform::typesetter().HasGlyphsFor(title)) << language.code << ": " << title;
            text->text = title;
            EXPECT_TRUE(text->Fits()) << language.code << ": " << title;
        }
    }
}

TEST_F(PopupTitles, ArabicAndHebrewReadFromRightToLeft) {
    // As they would stand if typed from left to right, the Arabic letters in the forms that they take in place.
    const std::vector<std::pair<std::string, std::string>> cases{
        {QuitGameTitle::quitGameLocalization.at("ar"), "؟ﻖﻴﺒﻄﺘﻟﺍ ﻦﻣ جﻭﺮﺨﻟﺍ ﻲﻓ ﺐﻏﺮﺗ ﻞﻫ"},
        {QuitGameTitle::quitGameLocalization.at("he"), "?היצקילפאהמ תאצל םיצור םתא םאה"},
    };
    const TextStyle style{.size = 48, .bold = true};
    for (const auto& [title, visual] : cases) {
        const Bitmap read = Platform::typesetter().Render(title, style);
        const Bitmap seen = Platform::typesetter().Render(visual, {.size = 48, .bold = true, .visualOrder = true});
        const Bitmap backwards = Platform::typesetter().Render(title, {.size = 48, .bold = true, .visualOrder = true});
        EXPECT_LT(Difference(read, seen), 0.1f) << title;
        EXPECT_GT(Difference(read, backwards), 0.2f) << title;
    }
}

TEST_F(PopupTitles, ThaiIsSetInTheThaiFont) {
    Localization::SetCurrentLanguage("Thai");
    Object& quit = Template{"shell/quit/QuitGamePopup"}.Instantiate();
    sim.Step();
    EXPECT_EQ(quit.Child("dialog/title").Require<Text>().style.font, "NotoSansThai-Bold");
    EXPECT_EQ(quit.Child("dialog/title").Require<Text>().text, "คุณต้องการออกจากแอปหรือไม่?");
}

}  // namespace
}  // namespace tavo
