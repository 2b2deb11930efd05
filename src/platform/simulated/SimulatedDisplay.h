#pragma once

#include <memory>

#include "engine/ports/Display.h"

namespace tavo {

class SdlDisplay;

/// A display that does no work until a picture is asked for, and then draws it as the real one would. An eager one
/// decodes and uploads each picture as it loads, as the real one does, so that loading costs what it costs there.
class SimulatedDisplay : public Display {
public:
    explicit SimulatedDisplay(Vec2 size, bool eager = false);
    ~SimulatedDisplay() override;

    Vec2 size() const override { return _size; }
    std::optional<Bitmap> Decode(const std::string& file) override;
    std::optional<Bitmap> DecodeForTexture(const std::string& file) override;
    void Halve(Bitmap& bitmap) const override;
    std::shared_ptr<Texture> MakeTexture(Bitmap bitmap) override;
    std::unique_ptr<TextureUpload> StartUpload(Bitmap bitmap) override;
    std::shared_ptr<Texture> LoadTexture(std::string file, bool halve) override;
    bool putsOffDecoding() const override { return !_eager; }
    void Present(const DrawList& /*frame*/) override {}

    Bitmap Capture(DrawList frame);

private:
    SdlDisplay& Real();
    std::shared_ptr<Texture> Made(std::shared_ptr<Texture> texture);

    Vec2 _size;
    bool _eager;
    std::unique_ptr<SdlDisplay> _real;
};

}  // namespace tavo
