#pragma once

#include <filesystem>

#include "engine/ports/Typesetter.h"

namespace tavo {

/// Sets text with SDL_ttf and FriBidi, in the fonts of one folder. They are tried in the order of their file
/// names: for bold text those with "Bold" in the name first, and otherwise those last.
class SdlTypesetter : public Typesetter {
public:
    explicit SdlTypesetter(std::filesystem::path fontFolder);
    ~SdlTypesetter() override;

    float Measure(std::string_view line, const TextStyle& style) override;
    Bitmap Render(std::string_view line, const TextStyle& style) override;
    bool HasGlyphsFor(std::string_view text) override;

private:
    class Fonts;

    Fonts& fonts();

    std::filesystem::path _folder;
    std::unique_ptr<Fonts> _fonts;
};

}  // namespace tavo
