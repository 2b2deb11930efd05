/*
 * Measures and draws a line of text by cutting it into runs that each have one font and one
 * direction. `Measure` and `Render` both get their runs from `RunsOf`, which decodes the line,
 * works out its reading order, picks fonts and sorts the runs from left to right, so the two agree
 * on widths. Size, direction and script are settings of the font itself, which runs share, so a
 * run has to be prepared right before it is measured or drawn.
 */
#include "platform/sdl/SdlTypesetter.h"

#include <SDL_ttf.h>
#include <fribidi.h>

#include <algorithm>
#include <numeric>

#include "engine/core/Utf8.h"
#include "platform/sdl/Owned.h"
#include "platform/sdl/Pictures.h"

namespace tavo {
namespace {

/// The shaper must be told the script of those that join or reorder their letters.
const char* ScriptOf(char32_t c) {
    struct Block {
        char32_t first;
        char32_t last;
        const char* script;
    };
    // Both ends belong to the block: U+0628 lies in 0x0600 to 0x077f and gives "Arab", while a
    // Latin letter matches nothing and gives null.
    constexpr Block blocks[] = {{0x0590, 0x05ff, "Hebr"},
                                {0x0600, 0x077f, "Arab"},
                                {0x0900, 0x097f, "Deva"},
                                {0x0d00, 0x0d7f, "Mlym"},
                                {0x0e00, 0x0e7f, "Thai"}};
    for (const Block& block : blocks) {
        if (c >= block.first && c <= block.last) {
            return block.script;
        }
    }
    return nullptr;
}

/// Joiners and direction marks, which have no glyph of their own.
bool IsInvisible(char32_t c) { return c < 0x20 || (c >= 0x200b && c <= 0x200f) || (c >= 0x202a && c <= 0x202e); }

// Both lists are indexed by a character's place in the decoded text, and are as long as that text.
struct Order {
    std::vector<FriBidiLevel> levels;      ///< odd for a character that reads from right to left
    std::vector<FriBidiStrIndex> columns;  ///< each character's place from the left
};

// Text in visual order is already laid out from left to right, so it keeps level 0 and columns 0,
// 1, 2 and so on. For other text FriBidi fills in both: two Latin letters, a space and two Hebrew
// letters get levels 0, 0, 0, 1, 1 and columns 0, 1, 2, 4, 3.
Order OrderOf(const std::u32string& text, bool visualOrder) {
    Order order{std::vector<FriBidiLevel>(text.size()), std::vector<FriBidiStrIndex>(text.size())};
    std::iota(order.columns.begin(), order.columns.end(), 0);
    if (!visualOrder && !text.empty()) {
        const std::vector<FriBidiChar> characters(text.begin(), text.end());
        // Neutral, so the first strongly directed character decides the direction of the line.
        FriBidiParType direction = FRIBIDI_PAR_ON;
        std::ignore = fribidi_log2vis(characters.data(), static_cast<FriBidiStrIndex>(text.size()), &direction, nullptr,
                                      order.columns.data(), nullptr, order.levels.data());
    }
    return order;
}

}  // namespace

class SdlTypesetter::Fonts {
public:
    /// A stretch of a line in one font and one direction.
    struct Run {
        // Borrowed from `_faces`, so a run must not outlive its `Fonts`.
        TTF_Font* font;
        FriBidiLevel level;
        // The column of the run's first character in reading order, which is the rightmost one if
        // the run reads from right to left.
        int column;
        const char* script = nullptr;
        std::u32string text;

        /// Readies the font for this run, and returns the text to hand it.
        std::string Prepare(const TextStyle& style) const {
            // The fraction is dropped: 18.9 is set as 18.
            TTF_SetFontSize(font, static_cast<int>(style.size));
            TTF_SetFontDirection(font, level % 2 == 1 ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
            // Always set, since the font may still have the script of an earlier run.
            TTF_SetFontScriptName(font, script && !style.visualOrder ? script : "Latn");
            return Utf8::Encode(text);
        }

        int Width(const TextStyle& style) const {
            int width = 0;
            TTF_SizeUTF8(font, Prepare(style).c_str(), &width, nullptr);
            return width;
        }
    };

    explicit Fonts(const std::filesystem::path& folder) {
        TTF_Init();
        // With an error code, a folder that can't be opened gives no fonts instead of an
        // exception.
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
            // Files that don't open as fonts are skipped. The size is provisional, as `Prepare`
            // sets the real one.
            if (TTF_Font* font = TTF_OpenFont(entry.path().c_str(), 16)) {
                TTF_SetFontHinting(font, TTF_HINTING_NONE);
                _faces.push_back({entry.path().filename(), Owned<TTF_Font, TTF_CloseFont>(font)});
            }
        }
        // Directories are listed in no particular order, and `For` settles ties by position.
        std::ranges::sort(_faces, {}, &Face::name);
    }

    // A copy would call `TTF_Quit` without a `TTF_Init` of its own.
    Fonts(const Fonts&) = delete;

    ~Fonts() {
        // Fonts must be closed while the library is still running.
        _faces.clear();
        TTF_Quit();
    }

    /// The best font that has all of `characters`, or none.
    TTF_Font* For(std::u32string_view characters, const TextStyle& style) const {
        // The wanted name outweighs the weight: a wanted font that isn't bold scores 2 for bold
        // text, and another font that is bold scores 1.
        const auto rank = [&](const Face& face) {
            const bool wanted = !style.font.empty() && face.name.find(style.font) != std::string::npos;
            const bool bold = face.name.find("Bold") != std::string::npos;
            return (wanted ? 2 : 0) + (bold == style.bold ? 1 : 0);
        };
        const Face* best = nullptr;
        for (const Face& face : _faces) {
            const auto has = [&](char32_t c) { return IsInvisible(c) || TTF_GlyphIsProvided32(face.font.get(), c); };
            // Only a higher rank replaces the best so far, so the first name wins among equals.
            // The glyphs are looked up last, for fonts that could still win.
            if ((!best || rank(face) > rank(*best)) && std::ranges::all_of(characters, has)) {
                best = &face;
            }
        }
        return best ? best->font.get() : nullptr;
    }

    /// The runs of a line from left to right.
    std::vector<Run> RunsOf(std::string_view line, const TextStyle& style) const {
        const std::u32string text = Utf8::Decode(line);
        const Order order = OrderOf(text, style.visualOrder);
        // One font for the whole line looks best; failing that, each character finds its own.
        TTF_Font* common = For(text, style);
        std::vector<Run> runs;
        for (std::size_t i = 0; i < text.size(); ++i) {
            // Spaces and joiners take the font of the run before them, so that they don't break up
            // a word or phrase. A change of level still starts a new run.
            const bool staysInRun = !runs.empty() && (text[i] == U' ' || IsInvisible(text[i]));
            TTF_Font* font = common ? common : staysInRun ? runs.back().font : For({&text[i], 1}, style);
            // Characters that no font has are left out, and so are control characters.
            if (!font || text[i] < 0x20) {
                continue;
            }
            if (runs.empty() || runs.back().font != font || runs.back().level != order.levels[i]) {
                runs.push_back({font, order.levels[i], order.columns[i]});
            }
            runs.back().text += text[i];
            // The first character with a listed script settles it for the run, so leading
            // punctuation doesn't.
            runs.back().script = runs.back().script ? runs.back().script : ScriptOf(text[i]);
        }
        // Runs were gathered in reading order. Each covers its own stretch of columns, so
        // comparing one column of each is enough.
        std::ranges::stable_sort(runs, {}, &Run::column);
        return runs;
    }

private:
    struct Face {
        std::string name;
        Owned<TTF_Font, TTF_CloseFont> font;
    };

    std::vector<Face> _faces;
};

SdlTypesetter::SdlTypesetter(std::filesystem::path fontFolder) : _folder(std::move(fontFolder)) {}

SdlTypesetter::~SdlTypesetter() = default;

// Opens the fonts on the first call and keeps them, so files added to the folder later go
// unnoticed.
SdlTypesetter::Fonts& SdlTypesetter::fonts() {
    if (!_fonts) {
        _fonts = std::make_unique<Fonts>(_folder);
    }
    return *_fonts;
}

float SdlTypesetter::Measure(std::string_view line, const TextStyle& style) {
    int width = 0;
    for (const Fonts::Run& run : fonts().RunsOf(line, style)) {
        width += run.Width(style);
    }
    return static_cast<float>(width);
}

Bitmap SdlTypesetter::Render(std::string_view line, const TextStyle& style) {
    constexpr int widest = 8192;
    Bitmap bitmap = Pictures::Blank(std::clamp(static_cast<int>(Measure(line, style)), 1, widest),
                                    static_cast<int>(std::ceil(style.size * lineHeight)), 255, 0);
    // Draws straight into the bitmap's pixels, so the bitmap must stay in place until the last
    // blit.
    const Surface target = SurfaceOver(bitmap);
    int x = 0;
    for (const Fonts::Run& run : fonts().RunsOf(line, style)) {
        const Surface glyphs(TTF_RenderUTF8_Blended(run.font, run.Prepare(style).c_str(), {255, 255, 255, 255}));
        if (glyphs) {
            // Puts the baselines of all runs at one height: with the baseline at 30, a font with
            // ascent 24 starts at 6 and one with ascent 28 at 2. The ascent depends on the size
            // that `Prepare` has just set.
            SDL_Rect place{x, static_cast<int>(style.size * baseline) - TTF_FontAscent(run.font), 0, 0};
            // Copies the glyphs' alpha as it is, instead of blending them into the empty bitmap.
            SDL_SetSurfaceBlendMode(glyphs.get(), SDL_BLENDMODE_NONE);
            SDL_BlitSurface(glyphs.get(), nullptr, target.get(), &place);
        }
        x += run.Width(style);
    }
    return bitmap;
}

// Asks for each character alone, so different fonts may supply them. Empty text passes.
bool SdlTypesetter::HasGlyphsFor(std::string_view text) {
    return std::ranges::all_of(Utf8::Decode(text), [this](char32_t c) { return fonts().For({&c, 1}, {}) != nullptr; });
}

}  // namespace tavo
