#pragma once

#include <map>
#include <string>

/// The three words of a shelf entry in every interface language, by the language's code, English where a
/// language has none: the button of an installed app, that of one to get, and the label of the featured app.
class ShelfLocals {
public:
    static const std::map<std::string, std::string> openLocalization;
    static const std::map<std::string, std::string> getNowLocalization;
    static const std::map<std::string, std::string> featuredLocalization;

    static std::string GetDefaultLanguageOpen();
    static std::string GetDefaultLanguageGetNow();
    static std::string GetDefaultLanguageFeatured();
};
