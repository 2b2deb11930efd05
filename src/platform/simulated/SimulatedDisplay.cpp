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

class DeferredTexture : public Texture {
public:
    using Make = std::function<std::shared_ptr<Texture>(Display&)>;

    explicit DeferredTexture(Make make) : _make(std::move(make)) {}

    Texture* On(Display& display) {
        if (!_real) {
            _real = std::exchange(_make, nullptr)(display);
        }
        return _real.get();
    }

private:
    Make _make;
    std::shared_ptr<Texture> _real;
};

}  // namespace

SimulatedDisplay::SimulatedDisplay(Vec2 size, bool eager) : _size(size), _eager(eager) {}

SimulatedDisplay::~SimulatedDisplay() = default;

std::optional<Bitmap> SimulatedDisplay::Decode(const std::string& file) { return Pictures::Decode(file); }

std::shared_ptr<Texture> SimulatedDisplay::MakeTexture(Bitmap bitmap) {
    return Made(std::make_shared<DeferredTexture>(
        [bitmap = std::move(bitmap)](Display& display) { return display.MakeTexture(bitmap); }));
}

std::shared_ptr<Texture> SimulatedDisplay::LoadTexture(std::string file) {
    return Made(std::make_shared<DeferredTexture>(
        [file = std::move(file)](Display& display) { return display.LoadTexture(file); }));
}

std::shared_ptr<Texture> SimulatedDisplay::Made(std::shared_ptr<Texture> texture) {
    if (_eager) {
#if __has_feature(address_sanitizer)
        const __lsan::ScopedDisabler driverLeaks;
#endif
        static_cast<DeferredTexture&>(*texture).On(Real());
    }
    return texture;
}

SdlDisplay& SimulatedDisplay::Real() {
    if (!_real) {
        _real = std::make_unique<SdlDisplay>(_size);
    }
    return *_real;
}

Bitmap SimulatedDisplay::Capture(DrawList frame) {
#if __has_feature(address_sanitizer)
    // The graphics driver never frees some of what it allocates.
    const __lsan::ScopedDisabler driverLeaks;
#endif
    for (DrawList::Batch& batch : frame.batches) {
        if (batch.texture) {
            batch.texture = static_cast<DeferredTexture*>(batch.texture)->On(Real());
        }
    }
    return Real().Capture(frame);
}

}  // namespace tavo
