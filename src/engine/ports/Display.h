#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace tavo {

/// A picture that the display can draw. It may outlive the display.
class Texture {
public:
    virtual ~Texture() = default;
};

/// Rows of red, green, blue and alpha bytes from the top down, not premultiplied.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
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

    /// A PNG or JPEG picture; nothing when the bytes are neither, or claim an unreasonable size.
    virtual std::optional<Bitmap> Decode(const std::string& file) = 0;

    virtual std::shared_ptr<Texture> MakeTexture(Bitmap bitmap) = 0;

    /// The texture of one of our own PNG files. A display that seldom draws may put off decoding it.
    virtual std::shared_ptr<Texture> LoadTexture(std::string file) = 0;

    virtual void Present(const DrawList& frame) = 0;
};

}  // namespace tavo
