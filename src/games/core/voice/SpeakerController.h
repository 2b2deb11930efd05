#pragma once

#include <array>
#include <map>

#include "shell/sound/AudioController.h"

namespace tavo {

/// Speaks to the child in the chosen voice language: the tasks, the numbers, the signs and the compliments. Its
/// state is static, so any game may speak; the component in a scene hands it the audio controller.
class SpeakerController : public Component {
public:
    /// In the order of the buttons of the voice list.
    enum class SpeakerLanguages {
        English,
        French,
        German,
        Italian,
        Russian,
        Spanish,
        Czech,
        Ukrainian,
        Polish,
        Portugues,
        Turkish,
        Greek,
        Danish,
        Finnish,
        Dutch,
        Hindi,
        Norwegian,
        Swedish,
        Chinese,
        Japanese,
        Korean,
        Croatian,
        Romanian,
        Slovak,
        Hungarian,
    };
    static constexpr int languageCount = 25;

    struct Locale {
        SpeakerLanguages language;
        const char* name;  ///< shown, and the folder of its clips
        const char* shortCode;
    };
    static const std::array<Locale, languageCount> locales;
    static const std::map<std::string, SpeakerLanguages, std::less<>> localesByString;

    static constexpr const char* localizationFolder = "voice/localization/";
    static constexpr int complimentCount = 8;

    static inline SpeakerLanguages CurrentVoiceLanguage = SpeakerLanguages::English;
    static inline bool muteSpeaker = false;
    static inline int randomId = 0;
    static inline AudioController* audioController = nullptr;

    static float voiceVolume() { return muteSpeaker ? 0 : 1; }

    static void PlayTask(int currentNumber, int currentLevel);
    static void PlayNumber(int number, bool withExclamation = false, bool exception = false);
    static void PlaySign(const std::string& sign);
    static void PlayCompliment();

    /// An exact name from the table; any other gives English.
    static void SetLanguage(std::string_view language);
    static void SetLanguage(SpeakerLanguages language) { CurrentVoiceLanguage = language; }
    static std::string GetLocaleString();
    static std::string GetShortCodeString();
    static void EnableSpeaker(bool enabled);
    static bool IsSpeakerMuted() { return muteSpeaker; }

    // The paths of the clips in the current language.
    static std::string TaskPath(int currentNumber, int currentLevel);
    static std::string NumberPath(int number, bool withExclamation, bool exception);
    static std::string SignPath(const std::string& sign);
    static std::string ComplimentPath(int k);

protected:
    void OnFirstFrame() override;

private:
    static std::string Folder();
    static void Play(const std::string& path);
};

}  // namespace tavo
