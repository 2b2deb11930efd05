/*
 * Builds the paths of spoken clips for the current voice language and plays them. Each path starts
 * at `Folder`, so a change through `SetLanguage` takes effect with the next clip. The `Play...`
 * methods pair a path builder with `Play`, which looks the clip up and needs the controller set on
 * the first frame. The language and mute state are shared by all callers, but only the mute state
 * is stored here.
 */
#include "games/core/voice/SpeakerController.h"

#include "engine/core/Random.h"
#include "engine/storage/KeyValueStore.h"
#include "shell/sound/AudioManager.h"
#include "shell/sound/SoundsPlayerCustom.h"

namespace tavo {
namespace {

using enum SpeakerController::SpeakerLanguages;

constexpr const char* muteKey = "mute-speaker";
constexpr int mathLevel = 4;
/// From 3 on, a number's level 4 is the sum, which has one task for all.
constexpr int firstSum = 3;

}  // namespace

// The getters index this table with the enum's value, so the rows must keep the order of the enum.
// The name is also the voice's folder and its key in `localesByString`, so changing one means
// changing the files too.
const std::array<SpeakerController::Locale, SpeakerController::languageCount> SpeakerController::locales{{
    {English, "English", "en"},
    {French, "French", "fr"},
    {German, "German", "de"},
    {Italian, "Italian", "it"},
    {Russian, "Russian", "ru"},
    {Spanish, "Spanish", "es"},
    {Czech, "Czech", "cs"},
    {Ukrainian, "Ukrainian", "uk"},
    {Polish, "Polish", "pl"},
    {Portugues, "Portuguese", "pt"},
    {Turkish, "Turkish", "tr"},
    {Greek, "Greek", "el"},
    {Danish, "Danish", "da"},
    {Finnish, "Finnish", "fi"},
    {Dutch, "Dutch", "nl"},
    {Hindi, "Hindi", "hi"},
    {Norwegian, "Norwegian", "nb"},
    {Swedish, "Swedish", "sv"},
    {Chinese, "Chinese (Simplified)", "zh"},
    {Japanese, "Japanese", "ja"},
    {Korean, "Korean", "ko"},
    {Croatian, "Croatian", "hr"},
    {Romanian, "Romanian", "ro"},
    {Slovak, "Slovak", "sk"},
    {Hungarian, "Hungarian", "hu"},
}};

// Built from `locales`, and therefore defined after it: globals of one source file are initialised
// from top to bottom.
const std::map<std::string, SpeakerController::SpeakerLanguages, std::less<>> SpeakerController::localesByString = [] {
    std::map<std::string, SpeakerLanguages, std::less<>> names;
    for (const Locale& locale : locales) {
        names.emplace(locale.name, locale.language);
    }
    // Further spellings that lead to the same voices; `GetLocaleString` still gives the name from
    // the table.
    names.insert({{"French (France)", French},
                  {"Dutch (Netherlands)", Dutch},
                  {"Chinese-Simplified", Chinese},
                  {"Chinese (Traditional)", Chinese}});
    return names;
}();

std::string SpeakerController::Folder() { return localizationFolder + GetLocaleString(); }

std::string SpeakerController::TaskPath(int currentNumber, int currentLevel) {
    // Number 7 at level 4 gives "levels/math" in the voice's folder, while number 2 at level 4
    // gives "levels/number2/task4".
    if (currentNumber >= firstSum && currentLevel == mathLevel) {
        return Folder() + "/levels/math";
    }
    return fmt::format("{}/levels/number{}/task{}", Folder(), currentNumber, currentLevel);
}

std::string SpeakerController::NumberPath(int number, bool withExclamation, bool exception) {
    std::string path = fmt::format("{}/numbers/{}", Folder(), number);
    // The exclamation wins over `exception`: 4 becomes "4+" in every language.
    if (withExclamation) {
        return path + "+";
    }
    // With `exception`, Japanese turns 4 into "4_end" but leaves 5 as it is, while Korean turns
    // every number into its "equals" form, such as "5equals".
    if (exception && CurrentVoiceLanguage == Japanese && (number == 4 || number == 7 || number == 14 || number == 17)) {
        path += "_end";
    } else if (exception && CurrentVoiceLanguage == Korean) {
        path += "equals";
    }
    return path;
}

std::string SpeakerController::SignPath(const std::string& sign) { return Folder() + "/numbers/" + sign; }

std::string SpeakerController::ComplimentPath(int k) { return fmt::format("{}/compliments/compliment{}", Folder(), k); }

void SpeakerController::Play(const std::string& path) {
    const Clip clip = FindClip(path);
    // A voice without this clip stays silent; no other language steps in.
    if (!clip) {
        Log::Debug("Voice not found {}", path);
        return;
    }
    if (audioController) {
        SoundsPlayerCustom::PlayVoice(*audioController, clip, voiceVolume(), false);
    }
}

void SpeakerController::PlayTask(int currentNumber, int currentLevel) {
    const std::string path = TaskPath(currentNumber, currentLevel);
    Log::Debug("pathToTask:{}", path);
    Play(path);
}

void SpeakerController::PlayNumber(int number, bool withExclamation, bool exception) {
    Play(NumberPath(number, withExclamation, exception));
}

void SpeakerController::PlaySign(const std::string& sign) { Play(SignPath(sign)); }

// Goes round the compliments in order from a random start, so none returns before the others have
// been heard. If there were 5, a `randomId` of 5 would give 5 % 5 + 1 = 1, and the next call 2.
void SpeakerController::PlayCompliment() { Play(ComplimentPath(randomId++ % complimentCount + 1)); }

void SpeakerController::SetLanguage(std::string_view language) {
    const auto found = localesByString.find(language);
    // An unknown name falls back to English.
    CurrentVoiceLanguage = found == localesByString.end() ? English : found->second;
}

std::string SpeakerController::GetLocaleString() { return locales[static_cast<int>(CurrentVoiceLanguage)].name; }

std::string SpeakerController::GetShortCodeString() {
    return locales[static_cast<int>(CurrentVoiceLanguage)].shortCode;
}

void SpeakerController::EnableSpeaker(bool enabled) {
    // The stored value is the opposite of the argument: 1 means muted. The live flag is set along
    // with it, so the change needs no restart.
    KeyValueStore::SetInt(muteKey, enabled ? 0 : 1);
    muteSpeaker = !enabled;
}

void SpeakerController::OnFirstFrame() {
    audioController = &AudioManager::controller();
    randomId = Random::Range(1, complimentCount + 1);
    // Without a stored key, as before the first change of the setting, the speaker is not muted.
    muteSpeaker = KeyValueStore::HasKey(muteKey) && KeyValueStore::GetInt(muteKey) != 0;
}

}  // namespace tavo
