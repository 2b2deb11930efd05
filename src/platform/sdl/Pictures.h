#pragma once

#include <filesystem>

#include "engine/ports/Display.h"

/// Picture files and bitmaps, without a window.
namespace tavo::Pictures {

/// See `Display::Decode`.
std::optional<Bitmap> Decode(const std::string& file);

/// Throws when the file cannot be written.
void SavePng(Bitmap bitmap, const std::filesystem::path& path);

Bitmap Blank(int width, int height, std::uint8_t grey = 0, std::uint8_t alpha = 0);

/// Averages `source` down to `width` by `height` pixels and puts it into `target`, its top-left corner at (x, y).
void Paste(const Bitmap& source, Bitmap& target, int x, int y, int width, int height);

}  // namespace tavo::Pictures
