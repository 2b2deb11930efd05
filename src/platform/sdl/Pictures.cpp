#include "platform/sdl/Pictures.h"

#include <SDL_image.h>

#include <array>
#include <stdexcept>

#include "platform/sdl/Owned.h"

namespace tavo::Pictures {
namespace {

constexpr std::uint32_t longestSide = 4096;

std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(std::min(at, bytes.size()), count)) {
        value = value << 8 | static_cast<unsigned char>(byte);
    }
    return value;
}

/// The longer side that the header claims, read before any memory is spent on it; 0 for anything but PNG and JPEG.
std::uint32_t ClaimedSide(std::string_view file) {
    if (file.starts_with("\x89PNG\r\n\x1a\n")) {
        return std::max(BigEndian(file, 16, 4), BigEndian(file, 20, 4));
    }
    if (file.starts_with("\xff\xd8")) {
        for (std::size_t at = 2; BigEndian(file, at, 1) == 0xff; at += 2 + BigEndian(file, at + 2, 2)) {
            if (const auto marker = BigEndian(file, at + 1, 1); marker >= 0xc0 && marker <= 0xc2) {
                return std::max(BigEndian(file, at + 5, 2), BigEndian(file, at + 7, 2));
            }
        }
    }
    return 0;
}

}  // namespace

std::optional<Bitmap> Decode(const std::string& file) {
    if (const auto side = ClaimedSide(file); side == 0 || side > longestSide) {
        return std::nullopt;
    }
    const Surface decoded(IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1));
    if (!decoded) {
        return std::nullopt;
    }
    Bitmap bitmap = Blank(decoded->w, decoded->h);
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(decoded.get(), nullptr, SurfaceOver(bitmap).get(), nullptr);
    return bitmap;
}

void SavePng(Bitmap bitmap, const std::filesystem::path& path) {
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    if (IMG_SavePNG(SurfaceOver(bitmap).get(), path.c_str()) != 0) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

Bitmap Blank(int width, int height, std::uint8_t grey, std::uint8_t alpha) {
    Bitmap bitmap{width, height, std::vector<std::uint8_t>(std::size_t{4} * width * height, grey)};
    for (std::size_t i = 3; alpha != grey && i < bitmap.pixels.size(); i += 4) {
        bitmap.pixels[i] = alpha;
    }
    return bitmap;
}

void Paste(const Bitmap& source, Bitmap& target, int x, int y, int width, int height) {
    for (int row = 0; row < height; ++row) {
        const int top = row * source.height / height;
        const int bottom = std::max(top + 1, (row + 1) * source.height / height);
        for (int column = 0; column < width; ++column) {
            const int left = column * source.width / width;
            const int right = std::max(left + 1, (column + 1) * source.width / width);
            std::array<int, 4> sum{};
            for (int line = top; line < bottom; ++line) {
                for (int byte = left * 4; byte < right * 4; ++byte) {
                    sum[byte % 4] += source.pixels[line * source.width * 4 + byte];
                }
            }
            for (int channel = 0; channel < 4; ++channel) {
                target.pixels[((y + row) * target.width + x + column) * 4 + channel] =
                    static_cast<std::uint8_t>(sum[channel] / ((bottom - top) * (right - left)));
            }
        }
    }
}

}  // namespace tavo::Pictures
