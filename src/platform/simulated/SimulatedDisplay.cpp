/*
 * Puts off the work of a real display until a frame is captured, or does it at once when eager.
 * Textures are handed out as wrappers that hold either a way to make the real texture or the
 * texture itself. `Capture` swaps the wrappers in a frame for what they hold and lets a windowless
 * `SdlDisplay` draw it, so a frame may only use textures that came from here.
 */
#include "platform/simulated/SimulatedDisplay.h"

#include <functional>
#include <utility>

#include "platform/sdl/Pictures.h"
#include "platform/sdl/SdlDisplay.h"

#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#endif

namespace tavo {
namespace {

// Starts with either a recipe or a finished texture; `On` turns the first into the second, once.
class DeferredTexture : public Texture {
public:
    using Make = std::function<std::shared_ptr<Texture>(Display&)>;

    explicit DeferredTexture(Make make) : _make(std::move(make)) {}
    explicit DeferredTexture(std::shared_ptr<Texture> real) : _real(std::move(real)) {}

    // The display matters only on the first call. The result still belongs to this object.
    Texture* On(Display& display) {
        if (!_real) {
            // Taking the recipe out of `_make` also frees what it captured, such as a whole
            // bitmap, once the texture is made.
            _real = std::exchange(_make, nullptr)(display);
        }
        return _real.get();
    }

private:
    Make _make;
    std::shared_ptr<Texture> _real;
};

/// The real display's upload, whose texture is handed out as one of ours.
class EagerUpload : public TextureUpload {
public:
    explicit EagerUpload(std::unique_ptr<TextureUpload> real) : _real(std::move(real)) {}

    bool Continue(double seconds) override {
#if __has_feature(address_sanitizer)
        const __lsan::ScopedDisabler driverLeaks;
#endif
        return _real->Continue(seconds);
    }

    std::shared_ptr<Texture> texture() override {
        // Null until the real upload has a texture. The wrapper is then kept, so later calls
        // return the same one.
        if (!_texture) {
            if (auto real = _real->texture()) {
                _texture = std::make_shared<DeferredTexture>(std::move(real));
            }
        }
        return _texture;
    }

private:
    std::unique_ptr<TextureUpload> _real;
    std::shared_ptr<Texture> _texture;
};

}  // namespace

// Without `eager` no real display is created here, so this works even where there is none.
SimulatedDisplay::SimulatedDisplay(Vec2 size, bool eager) : _size(size), _eager(eager) {
    if (eager) {
        // Pictures are decoded on other threads in the real display's form, which it must be there to tell.
#if __has_feature(address_sanitizer)
        const __lsan::ScopedDisabler driverLeaks;
#endif
        Real();
    }
}

SimulatedDisplay::~SimulatedDisplay() = default;

std::optional<Bitmap> SimulatedDisplay::Decode(const std::string& file) { return Pictures::Decode(file); }

std::optional<Bitmap> SimulatedDisplay::DecodeForTexture(const std::string& file) {
    // `_real` can be used directly, since the constructor has filled it when eager.
    return _eager ? _real->DecodeForTexture(file) : Decode(file);
}

void SimulatedDisplay::Halve(Bitmap& bitmap) const {
    // Otherwise the bitmap keeps its size.
    if (_eager) {
        _real->Halve(bitmap);
    }
}

std::unique_ptr<TextureUpload> SimulatedDisplay::StartUpload(Bitmap bitmap) {
    if (!_eager) {
        return Display::StartUpload(std::move(bitmap));
    }
#if __has_feature(address_sanitizer)
    const __lsan::ScopedDisabler driverLeaks;
#endif
    return std::make_unique<EagerUpload>(Real().StartUpload(std::move(bitmap)));
}

// The recipe holds the pixels until the texture is first needed.
std::shared_ptr<Texture> SimulatedDisplay::MakeTexture(Bitmap bitmap) {
    return Made(std::make_shared<DeferredTexture>(
        [bitmap = std::move(bitmap)](Display& display) { return display.MakeTexture(bitmap); }));
}

// Only the name is kept, so the real display isn't asked for the file until the texture is needed.
std::shared_ptr<Texture> SimulatedDisplay::LoadTexture(std::string file, bool halve) {
    return Made(std::make_shared<DeferredTexture>(
        [file = std::move(file), halve](Display& display) { return display.LoadTexture(file, halve); }));
}

// Returns the wrapper even when eager, because `Capture` casts every texture to that type.
std::shared_ptr<Texture> SimulatedDisplay::Made(std::shared_ptr<Texture> texture) {
    if (_eager) {
#if __has_feature(address_sanitizer)
        const __lsan::ScopedDisabler driverLeaks;
#endif
        static_cast<DeferredTexture&>(*texture).On(Real());
    }
    return texture;
}

// Creates the real display on first use, which throws if there is none to be had.
SdlDisplay& SimulatedDisplay::Real() {
    if (!_real) {
        _real = std::make_unique<SdlDisplay>(_size);
    }
    return *_real;
}

// Takes its own copy of the frame, as the texture pointers in it are replaced.
Bitmap SimulatedDisplay::Capture(DrawList frame) {
#if __has_feature(address_sanitizer)
    // The graphics driver never frees some of what it allocates.
    const __lsan::ScopedDisabler driverLeaks;
#endif
    for (DrawList::Batch& batch : frame.batches) {
        // Batches without a texture are drawn as they are.
        if (batch.texture) {
            batch.texture = static_cast<DeferredTexture*>(batch.texture)->On(Real());
        }
    }
    return Real().Capture(frame);
}

}  // namespace tavo
