#pragma once

#include <optional>

#include "engine/scene/Object.h"

namespace tavo {

/// Gives its object's text, plain or rich, the words of the parents' page under `key` in the interface's language,
/// and follows that language as it changes. Arabic and Hebrew run from right to left.
class PageText : public Component {
public:
    static constexpr const char* tablePath = "parents/page/texts.json";

    std::string key;

    /// The words in a language, or in English where that language has none.
    static std::string Words(std::string_view key, std::string_view language);
    static bool IsRightToLeft(std::string_view language);

    void Describe(Fields& fields) override { fields("key", key); }

protected:
    void OnCreated() override;

private:
    void Show();

    /// How the scene aligns a plain text, for a language written from left to right.
    std::optional<int> _sceneAlignment;
};

}  // namespace tavo
