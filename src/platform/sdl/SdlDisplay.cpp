#include "platform/sdl/SdlDisplay.h"

#include <SDL_opengl.h>

#include <chrono>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"
#include "platform/sdl/Owned.h"
#include "platform/sdl/Pictures.h"

namespace tavo {
namespace {

constexpr float narrowestShape = 4.0f / 3;
constexpr float widestShape = 21.0f / 9;
constexpr float shareOfDesktop = 0.85f;
/// The sheets leave room between their sprites for this many halvings.
constexpr int mipmapLevels = 3;
/// Leans towards the sharper of two mipmaps, which suits flat art.
constexpr float mipmapBias = -0.6f;

[[noreturn]] void FailForDisplay() { throw std::runtime_error(fmt::format("no display: {}", SDL_GetError())); }

struct VideoSystem {
    VideoSystem() {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            FailForDisplay();
        }
    }
    VideoSystem(const VideoSystem&) = delete;
    ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

template <class Function>
Function* GlFunction(const char* name) {
    return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

/// Multiplies each colour by its alpha, rounding to the nearest: (x + (x >> 8)) >> 8 with x = c * a + 128 is exactly
/// c * a / 255 rounded, and it leaves an opaque pixel as it was, so the loop needs no branch and runs in vectors.
void Premultiply(std::vector<std::uint8_t>& pixels) {
    for (std::size_t i = 0; i + 4 <= pixels.size(); i += 4) {
        const std::uint32_t alpha = pixels[i + 3];
        for (std::size_t channel = i; channel < i + 3; ++channel) {
            const std::uint32_t x = pixels[channel] * alpha + 128;
            pixels[channel] = static_cast<std::uint8_t>((x + (x >> 8)) >> 8);
        }
    }
}

/// Has the driver keep room for mipmaps from the start. SDL makes a texture of one level, which the driver would make
/// anew and copy its pixels into when the mipmaps come; a texture of another size is made anew at once, and made for
/// mipmaps when the filter asks for them, so this passes through one pixel before settling on the real size.
void ReserveMipmaps(SDL_Texture* texture, int width, int height) {
    auto* image =
        GlFunction<void(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const void*)>("glTexImage2D");
    auto* set = GlFunction<void(GLenum, GLenum, GLint)>("glTexParameteri");
    if (image && set && SDL_GL_BindTexture(texture, nullptr, nullptr) == 0) {
        set(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, mipmapLevels);
        set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        image(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        image(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        SDL_GL_UnbindTexture(texture);
    }
}

/// Half the size, each pixel the mean of the four that it covers. Made from premultiplied colours, it keeps
/// clear pixels from darkening the edges.
Bitmap Halve(const Bitmap& from) {
    Bitmap half{std::max(1, from.width / 2), std::max(1, from.height / 2)};
    half.pixels.resize(std::size_t{4} * half.width * half.height);
    half.premultiplied = from.premultiplied;
    const auto at = [&](int x, int y) {
        return std::size_t{4} * (std::min(y, from.height - 1) * from.width + std::min(x, from.width - 1));
    };
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            const std::size_t corners[] = {at(2 * x, 2 * y), at(2 * x + 1, 2 * y), at(2 * x, 2 * y + 1),
                                           at(2 * x + 1, 2 * y + 1)};
            std::uint8_t* out = &half.pixels[std::size_t{4} * (y * half.width + x)];
            for (std::size_t channel = 0; channel < 4; ++channel) {
                unsigned sum = 2;
                for (const std::size_t corner : corners) {
                    sum += from.pixels[corner + channel];
                }
                out[channel] = static_cast<std::uint8_t>(sum / 4);
            }
        }
    }
    return half;
}

/// SDL has no mipmaps, and without them the edges of a sprite drawn small turn ragged. They are made ahead on the
/// processor, out of the way, since the driver may compile a program on the frame's thread to make them itself.
void AddMipmaps(Bitmap& bitmap) {
    bitmap.halvings.clear();
    const Bitmap* last = &bitmap;
    for (int level = 1; level <= mipmapLevels && (last->width > 1 || last->height > 1); ++level) {
        last = &bitmap.halvings.emplace_back(Halve(*last));
    }
}

/// Fills one of the smaller levels of the texture whole.
void FillMipmap(SDL_Texture* texture, int level, const Bitmap& halving) {
    auto* image =
        GlFunction<void(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const void*)>("glTexImage2D");
    auto* store = GlFunction<void(GLenum, GLint)>("glPixelStorei");
    if (image && store && SDL_GL_BindTexture(texture, nullptr, nullptr) == 0) {
        store(GL_UNPACK_ROW_LENGTH, 0);
        store(GL_UNPACK_ALIGNMENT, 4);
        image(GL_TEXTURE_2D, level, GL_RGBA8, halving.width, halving.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
              halving.pixels.data());
        SDL_GL_UnbindTexture(texture);
    }
}

/// Has the texture draw from its smaller levels once they are all filled.
void UseMipmaps(SDL_Texture* texture, int levels) {
    auto* set = GlFunction<void(GLenum, GLenum, GLfloat)>("glTexParameterf");
    auto* setWhole = GlFunction<void(GLenum, GLenum, GLint)>("glTexParameteri");
    if (set && setWhole && SDL_GL_BindTexture(texture, nullptr, nullptr) == 0) {
        setWhole(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels);
        set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, mipmapBias);
        setWhole(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 0 ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
        SDL_GL_UnbindTexture(texture);
    }
}

SDL_Color ToBytes(Color color, bool premultiply) {
    const auto byte = [](float value) { return static_cast<Uint8>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f); };
    const float weight = premultiply ? std::min(color.a, 1.0f) : 1;
    return {byte(color.r * weight), byte(color.g * weight), byte(color.b * weight), byte(color.a)};
}

SDL_Rect ToPixels(const Rect& rect) {
    const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
    return {whole(rect.min.x), whole(rect.min.y), whole(rect.size().x), whole(rect.size().y)};
}

}  // namespace

struct SdlDisplay::Context {
    VideoSystem video;
    Owned<SDL_Window, SDL_DestroyWindow> window;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
    bool isOpenGl = false;
    /// Premultiplied colours filter without dark fringes. Only the software renderer cannot blend them.
    bool premultiplied = false;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;

    void Open(const std::string& title, Vec2 size, Uint32 windowFlags, Uint32 rendererFlags) {
        window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      static_cast<int>(size.x), static_cast<int>(size.y), windowFlags));
        renderer.reset(window ? SDL_CreateRenderer(window.get(), -1, rendererFlags) : nullptr);
        SDL_RendererInfo info;
        if (!renderer || SDL_GetRendererInfo(renderer.get(), &info) != 0) {
            FailForDisplay();
        }
        isOpenGl = std::string_view(info.name) == "opengl";
        premultiplied = (info.flags & SDL_RENDERER_SOFTWARE) == 0;
        if (premultiplied) {
            blend = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                               SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                               SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
        }
        SDL_SetRenderDrawBlendMode(renderer.get(), blend);
    }
};

class SdlDisplay::SdlTexture : public Texture {
public:
    SdlTexture(std::shared_ptr<Context> context, int width, int height, bool halved)
        : _context(std::move(context)),
          _texture(SDL_CreateTexture(_context->renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width,
                                     height)) {
        if (_texture && _context->isOpenGl && halved) {
            ReserveMipmaps(get(), width, height);
        }
    }

    /// Fills `count` rows from `first`, with pixels in the form that `Ready` leaves them.
    void Fill(const Bitmap& bitmap, int first, int count) {
        if (_texture) {
            const SDL_Rect rows{0, first, bitmap.width, count};
            SDL_UpdateTexture(get(), &rows, bitmap.pixels.data() + std::size_t{4} * bitmap.width * first,
                              bitmap.width * 4);
        }
    }

    void FillHalving(int level, const Bitmap& halving) {
        if (_texture) {
            FillMipmap(get(), level, halving);
        }
    }

    /// Once every row of every level is filled.
    void Finish(int levels) {
        if (_texture) {
            SDL_SetTextureBlendMode(get(), _context->blend);
            SDL_SetTextureScaleMode(get(), SDL_ScaleModeLinear);
            if (_context->isOpenGl) {
                UseMipmaps(get(), levels);
            }
        }
    }

    SDL_Texture* get() const { return _texture.get(); }

private:
    std::shared_ptr<Context> _context;
    Owned<SDL_Texture, SDL_DestroyTexture> _texture;
};

/// Fills a texture a band of rows at a time, each band as large as the time left allows, judged by the last.
class SdlDisplay::SdlUpload : public TextureUpload {
public:
    SdlUpload(const std::shared_ptr<Context>& context, Bitmap bitmap)
        : _bitmap(std::move(bitmap)),
          _texture(std::make_shared<SdlTexture>(context, _bitmap.width, _bitmap.height, !_bitmap.halvings.empty())) {}

    bool Continue(double seconds) override {
        using Clock = std::chrono::steady_clock;
        const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
        // Each call fills a band at least; the picture goes first, and then each smaller level whole.
        for (bool first = true; !filled() && (first || Clock::now() < deadline); first = false) {
            if (_filled == _bitmap.height) {
                _texture->FillHalving(static_cast<int>(_halvingsFilled + 1), _bitmap.halvings[_halvingsFilled]);
                ++_halvingsFilled;
                continue;
            }
            const auto start = Clock::now();
            const int rows = std::min(_bitmap.height - _filled, _rowsPerBand);
            _texture->Fill(_bitmap, _filled, rows);
            _filled += rows;
            const auto end = Clock::now();
            const double rowSeconds = std::chrono::duration<double>(end - start).count() / rows;
            const double left = std::chrono::duration<double>(deadline - end).count();
            const double rowsLeft = std::min(left / std::max(rowSeconds, 1e-9), static_cast<double>(_bitmap.height));
            _rowsPerBand = std::max(1, static_cast<int>(rowsLeft));
        }
        if (!filled()) {
            return false;
        }
        if (!std::exchange(_finished, true)) {
            _texture->Finish(static_cast<int>(_bitmap.halvings.size()));
            _bitmap = {};
        }
        return true;
    }

    std::shared_ptr<Texture> texture() override { return _finished ? _texture : nullptr; }

private:
    static constexpr int firstBand = 16;

    bool filled() const { return _filled == _bitmap.height && _halvingsFilled == _bitmap.halvings.size(); }

    Bitmap _bitmap;
    std::shared_ptr<SdlTexture> _texture;
    int _filled = 0;
    std::size_t _halvingsFilled = 0;
    int _rowsPerBand = firstBand;
    bool _finished = false;
};

SdlDisplay::SdlDisplay(const std::string& title) : _context(std::make_shared<Context>()) {
    // Finding no desktop, SDL falls back on drivers that show nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        SDL_SetError("found neither an X11 nor a Wayland desktop");
        FailForDisplay();
    }
    SDL_DisplayMode desktop;
    if (SDL_GetDesktopDisplayMode(0, &desktop) != 0) {
        FailForDisplay();
    }
    const Vec2 room{static_cast<float>(desktop.w), static_cast<float>(desktop.h)};
    const float shape = std::clamp(room.x / room.y, narrowestShape, widestShape);
    const float height = std::round(std::min(room.y, room.x / shape));
    _size = {std::round(height * shape), height};

    _context->Open(title, _size * shareOfDesktop, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI,
                   SDL_RENDERER_PRESENTVSYNC);
    SDL_RenderSetLogicalSize(_context->renderer.get(), static_cast<int>(_size.x), static_cast<int>(_size.y));
}

SdlDisplay::SdlDisplay(Vec2 size) : _size(size) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    _context = std::make_shared<Context>();
    _context->Open("", size, SDL_WINDOW_HIDDEN, 0);
}

std::optional<Bitmap> SdlDisplay::Decode(const std::string& file) { return Pictures::Decode(file); }

std::optional<Bitmap> SdlDisplay::DecodeForTexture(const std::string& file) {
    auto bitmap = Decode(file);
    if (bitmap) {
        Ready(*bitmap);
    }
    return bitmap;
}

void SdlDisplay::Halve(Bitmap& bitmap) const {
    Ready(bitmap);
    if (_context->isOpenGl && bitmap.halvings.empty()) {
        AddMipmaps(bitmap);
    }
}

float SdlDisplay::pixelScale() const {
    int width = 0;
    int height = 0;
    if (_size.y <= 0 || SDL_GetRendererOutputSize(_context->renderer.get(), &width, &height) != 0) {
        return 1;
    }
    return std::min(static_cast<float>(width) / _size.x, static_cast<float>(height) / _size.y);
}

void SdlDisplay::Ready(Bitmap& bitmap) const {
    if (_context->premultiplied && !std::exchange(bitmap.premultiplied, true)) {
        Premultiply(bitmap.pixels);
        bitmap.halvings.clear();
    }
}

std::shared_ptr<Texture> SdlDisplay::MakeTexture(Bitmap bitmap) {
    Halve(bitmap);
    SdlUpload upload(_context, std::move(bitmap));
    upload.Continue(std::numeric_limits<double>::infinity());
    return upload.texture();
}

std::unique_ptr<TextureUpload> SdlDisplay::StartUpload(Bitmap bitmap) {
    Ready(bitmap);
    return std::make_unique<SdlUpload>(_context, std::move(bitmap));
}

std::shared_ptr<Texture> SdlDisplay::LoadTexture(std::string file, bool halve) {
    auto bitmap = DecodeForTexture(file);
    if (!bitmap) {
        Log::Fault("a picture does not decode");
        bitmap = Pictures::Blank(1, 1);
        Ready(*bitmap);
    }
    if (halve) {
        Halve(*bitmap);
    }
    SdlUpload upload(_context, std::move(*bitmap));
    upload.Continue(std::numeric_limits<double>::infinity());
    return upload.texture();
}

void SdlDisplay::Present(const DrawList& frame) {
    Render(frame);
    SDL_RenderPresent(_context->renderer.get());
}

Bitmap SdlDisplay::Capture(const DrawList& frame) {
    Render(frame);
    Bitmap bitmap = Pictures::Blank(static_cast<int>(_size.x), static_cast<int>(_size.y));
    SDL_RenderReadPixels(_context->renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                         bitmap.width * 4);
    for (std::size_t alpha = 3; alpha < bitmap.pixels.size(); alpha += 4) {
        bitmap.pixels[alpha] = 255;
    }
    return bitmap;
}

void SdlDisplay::Render(const DrawList& frame) {
    SDL_Renderer* renderer = _context->renderer.get();
    auto& vertices = _context->vertices;
    auto& indices = _context->indices;
    vertices.clear();
    for (const DrawList::Vertex& vertex : frame.vertices) {
        vertices.push_back({{vertex.position.x, vertex.position.y},
                            ToBytes(vertex.color, _context->premultiplied),
                            {vertex.uv.x, vertex.uv.y}});
    }
    for (auto first = static_cast<int>(indices.size() / 6 * 4); first < std::ssize(vertices); first += 4) {
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }

    const SDL_Color background = ToBytes(frame.background, false);
    SDL_SetRenderDrawColor(renderer, background.r, background.g, background.b, 255);
    SDL_RenderClear(renderer);
    const SDL_Vertex* next = vertices.data();
    for (const DrawList::Batch& batch : frame.batches) {
        const SDL_Rect clip = ToPixels(batch.clip.value_or(Rect()));
        SDL_RenderSetClipRect(renderer, batch.clip ? &clip : nullptr);
        SDL_Texture* texture = batch.texture ? static_cast<SdlTexture*>(batch.texture)->get() : nullptr;
        if (texture || !batch.texture) {
            SDL_RenderGeometry(renderer, texture, next, batch.quads * 4, indices.data(), batch.quads * 6);
        }
        next += batch.quads * 4;
    }
}

}  // namespace tavo
