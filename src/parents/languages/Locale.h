#pragma once

#include <map>
#include <string>

#include "engine/ui/Image.h"

namespace tavo {

/// Names a language by a short code, keeps a chosen code, and finds the files of a language, falling back to
/// English. The interface's own texts follow the localisation, not this.
class Locale : public Component {
public:
    static constexpr const char* _shortCodeKey = "shord-code";
    static constexpr const char* defaultLanguage = "English";

    static const std::map<std::string, std::string, std::less<>>& ShortCodeOfLanguage();

    /// The code kept, or else the device's.
    static std::string GetShortCode();
    /// The language of the code, in lower case: "portuguese-brazil"; "english" for a code that it does not know.
    static std::string CurrentLanguage();
    static std::string GetDeviceShortCode();
    static void SetShortCode(const std::string& code);
    /// "localization/<language>/<file>" where that exists, else the English one.
    static std::string LocalizedPathForResources(const std::string& fileName);
    /// The short code of a device locale such as "zh-Hans-CN" or "fil-PH".
    static std::string ShortCodeOfLocale(std::string_view locale);
};

/// Shows the picture of a language's gate title, for the code that a button gives.
class LocaleSample : public Component {
public:
    Ref<Image> tempImage;

    void OnButtonPressed(const std::string& code);
    void Describe(Fields& fields) override { fields("tempImage", tempImage); }
};

}  // namespace tavo
