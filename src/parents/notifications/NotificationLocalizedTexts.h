#pragma once

#include <functional>
#include <map>
#include <string>

namespace tavo {

/// The reminders' texts, one table to a language, each with the keys "instant-message" (the first reminder) and
/// "later-message" (the one that repeats). An empty text has not been translated yet, and English stands in for it.
struct NotificationLocalizedTexts {
    using Table = std::map<std::string, std::string, std::less<>>;

    static const Table arabicText;
    static const Table bulgarianText;
    static const Table catalanText;
    static const Table croatianText;
    static const Table czechText;
    static const Table danishText;
    static const Table dutchText;
    static const Table englishText;
    static const Table estonianText;
    static const Table fillipinoText;
    static const Table finnishText;
    static const Table frenchText;
    static const Table germanText;
    static const Table greekText;
    static const Table hebrewText;
    static const Table hindiText;
    static const Table hungarianText;
    static const Table indonesianText;
    static const Table italianText;
    static const Table japaneseText;
    static const Table koreanText;
    static const Table latvianText;
    static const Table malasianText;
    static const Table norwegianText;
    static const Table polishText;
    static const Table portugueseText;
    static const Table portugueseBrasilText;
    static const Table romanianText;
    static const Table russianText;
    static const Table serbianText;
    static const Table simplifiedChineseText;
    static const Table slovakText;
    static const Table spanishText;
    static const Table swedishText;
    static const Table thaiText;
    static const Table traditionalChineseText;
    static const Table turkishText;
    static const Table ukrainianText;
    static const Table vietnameseText;
};

}  // namespace tavo
