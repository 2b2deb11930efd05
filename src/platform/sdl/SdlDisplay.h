#pragma once

#include "engine/ports/Display.h"

namespace tavo {

/// Draws with SDL's renderer, into a window or off screen. Constructing it throws when there is no display.
class SdlDisplay : public Display {
public:
    /// A resizable landscape window shaped like the desktop, within the shapes that the scenes are made for.
    explicit SdlDisplay(const std::string& title);
    /// No window, only `Capture`.
    explicit SdlDisplay(Vec2 size);

    Vec2 size() const override { return _size; }
    std::optional<Bitmap> Decode(const std::string& file) override;
    std::optional<Bitmap> DecodeForTexture(const std::string& file) override;
    void Halve(Bitmap& bitmap) const override;
    float pixelScale() const override;
    std::shared_ptr<Texture> MakeTexture(Bitmap bitmap) override;
    std::unique_ptr<TextureUpload> StartUpload(Bitmap bitmap) override;
    std::shared_ptr<Texture> LoadTexture(std::string file, bool halve) override;
    void Present(const DrawList& frame) override;

    Bitmap Capture(const DrawList& frame);

private:
    struct Context;
    class SdlTexture;
    class SdlUpload;

    /// Puts the pixels in the form that its textures take.
    void Ready(Bitmap& bitmap) const;
    void Render(const DrawList& frame);

    /// Shared with the textures, which must be freed before it.
    std::shared_ptr<Context> _context;
    Vec2 _size;
};

}  // namespace tavo
