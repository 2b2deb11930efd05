#pragma once

#include <map>
#include <string>

namespace tavo {

/// Common words of the interface in every language of the settings: the parents' title, button words, the privacy
/// and terms sentence and the levels of difficulty. In "privacy-terms", "!" stands for the words of
/// "privacy-policy" and "#" for those of "terms-of-use".
class LocalizedCommonTexts {
public:
    using Table = std::map<std::string, std::string, std::less<>>;

    static const Table englishText, fillipinoText, swedishText, ukrainianText, spanishText, frenchText, slovakText,
        danishText, greekText, italianText, arabicText, bulgarianText, catalanText, simplifiedChineseText,
        traditionalChineseText, croatianText, czechText, dutchText, estonianText, finnishText, germanText, hebrewText,
        hindiText, hungarianText, russianText, indonesianText, japaneseText, koreanText, latvianText, malasianText,
        norwegianText, polishText, portugueseText, portugueseBrasilText, romanianText, serbianText, thaiText,
        turkishText, vietnameseText;

    /// By the lower-case names of the settings' list; "malayalam" and "malay" share the Malay table.
    static const std::map<std::string, const Table*, std::less<>>& textsByLanguage();
};

}  // namespace tavo
