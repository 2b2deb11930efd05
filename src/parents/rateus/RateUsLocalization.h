#pragma once

#include <span>
#include <string>
#include <string_view>

namespace tavo {

/// The texts of the alert that asks for a rating, in the interface language that was current when the alert was
/// first built; English stands in for a language without a row. They keep that language for the rest of the run.
class RateUsLocalization {
public:
    /// One language's texts. "#" in the title stands for the app's name, "$" in the message for the store's.
    struct Row {
        std::string_view code;
        std::string_view rateMeTitle;
        std::string_view rateMeDescription;
        std::string_view rateMeNow;
        std::string_view rateMeLater;
    };

    static std::span<const Row> Rows();

    /// With the app's name in the language of `currentLanguageShortCode`, even where the row is English.
    static std::string GetDefaultLanguageRateUsTitle();
    static std::string GetDefaultLanguageRateUsDescription();
    static std::string GetDefaultLanguageRateUsNow();
    static std::string GetDefaultLanguageRateUsLater();

    static const std::string& currentLanguageShortCode();

private:
    static const Row& CurrentRow();
};

}  // namespace tavo
