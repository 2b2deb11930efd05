#pragma once

#include <optional>

#include "bake/source/Job.h"

namespace tavo::bake {

/// For a "*.voice.yaml" file: one job for each of its spoken lines.
std::vector<Job> PlanVoice(const std::filesystem::path& file, const Content& content);

/// The first place where the synthesiser's phonemes for a line switch to another language's rules, such as "(en)",
/// or nothing when the line stays in its own.
std::optional<std::string> LanguageSwitch(const std::string& phonemes);

/// What eSpeak NG makes of a line, as phoneme names.
std::string Phonemes(const std::string& voice, const std::string& text);

}  // namespace tavo::bake
