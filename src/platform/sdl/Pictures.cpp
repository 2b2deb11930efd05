/*
 * Turns PNG and JPEG files into bitmaps, saves bitmaps as PNG, and makes blank or shrunken ones.
 * Decode first checks the size that the header claims; a PNG then goes through libpng straight
 * into the bitmap, and a JPEG through SDL_image and a blit. The bitmaps hold four bytes a pixel,
 * RGBA, in rows without padding, and the index arithmetic here relies on that.
 */
#include "platform/sdl/Pictures.h"

#include <SDL_image.h>
#include <png.h>

#include <array>
#include <csetjmp>
#include <cstring>
#include <stdexcept>

#include "platform/sdl/Owned.h"

namespace tavo::Pictures {
namespace {

// A square picture of this side takes 64 MiB as RGBA.
constexpr std::uint32_t longestSide = 4096;

// Bytes past the end are left out, so a short file gives a smaller number or 0: the bytes 01 90
// make 400.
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
        // The signature takes 8 bytes, the first chunk's length and name 8 more, and then come
        // width and height.
        return std::max(BigEndian(file, 16, 4), BigEndian(file, 20, 4));
    }
    if (file.starts_with("\xff\xd8")) {
        // Walks the segments. A length counts its own two bytes but not the marker's, so a segment
        // at 2 with length 16 is followed by one at 20. Past the end BigEndian gives 0, which ends
        // the walk.
        for (std::size_t at = 2; BigEndian(file, at, 1) == 0xff; at += 2 + BigEndian(file, at + 2, 2)) {
            // These markers start a frame, whose height and width follow the length and one byte
            // of precision.
            if (const auto marker = BigEndian(file, at + 1, 1); marker >= 0xc0 && marker <= 0xc2) {
                return std::max(BigEndian(file, at + 5, 2), BigEndian(file, at + 7, 2));
            }
        }
    }
    return 0;
}

// Holds what libpng allocates outside ReadPng, so that it is freed after an error has jumped out
// of there.
struct PngReader {
    std::string_view file;
    std::size_t at = 0;
    png_structp png = nullptr;
    png_infop info = nullptr;

    explicit PngReader(std::string_view bytes) : file(bytes) {
        // A bad file is told by the result alone, with nothing on the console.
        png = png_create_read_struct(
            PNG_LIBPNG_VER_STRING, nullptr, [](png_structp failed, png_const_charp) { png_longjmp(failed, 1); },
            [](png_structp, png_const_charp) {});
        // Null when either structure could not be made, so Decode need check only this one.
        info = png ? png_create_info_struct(png) : nullptr;
    }
    PngReader(const PngReader&) = delete;
    ~PngReader() { png_destroy_read_struct(&png, &info, nullptr); }

    static void Read(png_structp png, png_bytep into, png_size_t count) {
        auto& reader = *static_cast<PngReader*>(png_get_io_ptr(png));
        // Since at never passes the size, the subtraction cannot wrap, as adding a huge count to
        // at could.
        if (count > reader.file.size() - reader.at) {
            png_error(png, "the file ends early");
        }
        std::memcpy(into, reader.file.data() + reader.at, count);
        reader.at += count;
    }
};

/// Reads any PNG as rows of RGBA bytes straight into `bitmap`. Nothing in here may need destroying, since an error
/// jumps out of it. The deflate checksum goes unchecked: every chunk's own checksum still is.
bool ReadPng(PngReader& reader, Bitmap& bitmap, std::vector<png_bytep>& rows) {
    png_structp png = reader.png;
    png_infop info = reader.info;
    // Returns 0 at first; an error in any libpng call below comes back here with 1.
    if (setjmp(png_jmpbuf(png)) != 0) {
        return false;
    }
    png_set_read_fn(png, &reader, &PngReader::Read);
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    png_read_info(png, info);
    // Together these bring palettes, greys, 16-bit samples and missing alpha to 8-bit RGBA. They
    // must be set before png_read_update_info, which works out the row size from them.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    const auto width = png_get_image_width(png, info);
    const auto height = png_get_image_height(png, info);
    // The rows below are laid out for exactly this size, 400 bytes for a width of 100.
    if (png_get_rowbytes(png, info) != std::size_t{4} * width) {
        return false;
    }
    bitmap.width = static_cast<int>(width);
    bitmap.height = static_cast<int>(height);
    bitmap.pixels.resize(std::size_t{4} * width * height);
    rows.resize(height);
    for (std::size_t row = 0; row < height; ++row) {
        // Taken only after the resize, which may move the pixels.
        rows[row] = bitmap.pixels.data() + row * 4 * width;
    }
    png_read_image(png, rows.data());
    // Reads on to the closing chunk, so a file cut off after its pixels fails too.
    png_read_end(png, nullptr);
    return true;
}

}  // namespace

std::optional<Bitmap> Decode(const std::string& file) {
    if (const auto side = ClaimedSide(file); side == 0 || side > longestSide) {
        return std::nullopt;
    }
    // A PNG is read without the detour through a surface, which costs a copy and a conversion of every pixel.
    if (file.starts_with("\x89PNG")) {
        PngReader reader(file);
        Bitmap bitmap;
        std::vector<png_bytep> rows;
        if (!reader.info || !ReadPng(reader, bitmap, rows)) {
            return std::nullopt;
        }
        return bitmap;
    }
    // The final 1 has SDL_image close the stream, even on failure.
    const Surface decoded(IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1));
    if (!decoded) {
        return std::nullopt;
    }
    Bitmap bitmap = Blank(decoded->w, decoded->h);
    // The blit has to replace the blank pixels, alpha included, and not blend with them.
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(decoded.get(), nullptr, SurfaceOver(bitmap).get(), nullptr);
    return bitmap;
}

void SavePng(Bitmap bitmap, const std::filesystem::path& path) {
    // A bare file name has an empty parent until it is made absolute.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    if (IMG_SavePNG(SurfaceOver(bitmap).get(), path.c_str()) != 0) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

Bitmap Blank(int width, int height, std::uint8_t grey, std::uint8_t alpha) {
    Bitmap bitmap{width, height, std::vector<std::uint8_t>(std::size_t{4} * width * height, grey)};
    // The first pass set every byte to grey, so alpha needs its own only when it differs.
    for (std::size_t i = 3; alpha != grey && i < bitmap.pixels.size(); i += 4) {
        bitmap.pixels[i] = alpha;
    }
    return bitmap;
}

void Paste(const Bitmap& source, Bitmap& target, int x, int y, int width, int height) {
    for (int row = 0; row < height; ++row) {
        // Ten rows shrunk to four take rows 0-1, 2-4, 5-6 and 7-9, so none is skipped or counted
        // twice. When the source is the smaller, the max keeps one row in the box, and the
        // division below never meets zero.
        const int top = row * source.height / height;
        const int bottom = std::max(top + 1, (row + 1) * source.height / height);
        for (int column = 0; column < width; ++column) {
            const int left = column * source.width / width;
            const int right = std::max(left + 1, (column + 1) * source.width / width);
            std::array<int, 4> sum{};
            for (int line = top; line < bottom; ++line) {
                for (int byte = left * 4; byte < right * 4; ++byte) {
                    // Pixels start at multiples of four, so the remainder is the channel.
                    sum[byte % 4] += source.pixels[line * source.width * 4 + byte];
                }
            }
            for (int channel = 0; channel < 4; ++channel) {
                // Nothing is clipped, so the whole rectangle must lie within the target. The mean
                // is rounded down: 255, 255, 255 and 0 give 191.
                target.pixels[((y + row) * target.width + x + column) * 4 + channel] =
                    static_cast<std::uint8_t>(sum[channel] / ((bottom - top) * (right - left)));
            }
        }
    }
}

}  // namespace tavo::Pictures
