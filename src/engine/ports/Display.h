#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Color.h"

namespace tavo {

/// A picture that the display can draw. It may outlive the display.
class Texture {
public:
    virtual ~Texture() = default;
};

/// Rows of red, green, blue and alpha bytes from the top down.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
    /// Whether the colours are already multiplied by their alpha, as a display may want them.
    bool premultiplied = false;
    /// Smaller copies for drawing it small, when a display makes them (`Display::Halve`): each half the one before.
    std::vector<Bitmap> halvings;
};

/// A texture that is filled a band of rows at a time, so that a large picture can be made over several frames.
class TextureUpload {
public:
    virtual ~TextureUpload() = default;

    /// Fills more of it, for about `seconds`; true once the texture is whole.
    virtual bool Continue(double seconds) = 0;
    /// The texture, once it is whole.
    virtual std::shared_ptr<Texture> texture() = 0;
};

/// One frame's picture as quads, back to front, in pixels of the logical screen counted from the top-left.
struct DrawList {
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Color color;
    };
    /// A run of quads that share a texture (or have none) and a clip: one draw call.
    struct Batch {
        Texture* texture = nullptr;
        std::optional<Rect> clip;
        int quads = 0;
    };

    Color background;
    std::vector<Vertex> vertices;  ///< four to a quad, going round it
    std::vector<Batch> batches;
};

class Display {
public:
    virtual ~Display() = default;

    /// The logical screen in pixels.
    virtual Vec2 size() const = 0;

    /// A PNG or JPEG picture; nothing when the bytes are neither, or claim an unreasonable size. Safe on any thread.
    virtual std::optional<Bitmap> Decode(const std::string& file) = 0;

    /// The same, in the form that makes a texture fastest. Safe on any thread.
    virtual std::optional<Bitmap> DecodeForTexture(const std::string& file) { return Decode(file); }

    /// Gives a picture so decoded the smaller copies that it is drawn from when drawn small, if the display draws from
    /// such copies: without them, the edges of a picture drawn at less than about two thirds of its size turn
    /// ragged, and with them its texture takes a third more memory. Safe on any thread.
    virtual void Halve(Bitmap& /*bitmap*/) const {}

    /// Pixels of the window to a pixel of the logical screen.
    virtual float pixelScale() const { return 1; }

    /// A texture of any picture, with smaller copies to draw it small from.
    virtual std::shared_ptr<Texture> MakeTexture(Bitmap bitmap) = 0;

    /// Starts making a texture that `Continue` fills, of a picture from `DecodeForTexture`, with the copies that
    /// `Halve` gave it if any.
    virtual std::unique_ptr<TextureUpload> StartUpload(Bitmap bitmap);

    /// The texture of one of our own PNG files, at once. A display that seldom draws may put off decoding it.
    /// With `halve`, it has smaller copies to draw it small from, as `Halve` makes them.
    virtual std::shared_ptr<Texture> LoadTexture(std::string file, bool halve) = 0;

    /// Whether it puts off decoding pictures until they are drawn, so that decoding them ahead would be wasted.
    virtual bool putsOffDecoding() const { return false; }

    virtual void Present(const DrawList& frame) = 0;
};

/// Makes the texture whole at the first call, for a display that cannot do it by parts.
class WholeUpload : public TextureUpload {
public:
    WholeUpload(Display& display, Bitmap bitmap) : _display(display), _bitmap(std::move(bitmap)) {}

    bool Continue(double /*seconds*/) override {
        if (!_texture) {
            _texture = _display.MakeTexture(std::move(_bitmap));
        }
        return true;
    }
    std::shared_ptr<Texture> texture() override { return _texture; }

private:
    Display& _display;
    Bitmap _bitmap;
    std::shared_ptr<Texture> _texture;
};

inline std::unique_ptr<TextureUpload> Display::StartUpload(Bitmap bitmap) {
    return std::make_unique<WholeUpload>(*this, std::move(bitmap));
}

}  // namespace tavo
