/*
 * Keeps a copy of every moment it is given and thins them out only when saving, so that the even
 * choice can span the whole scene, whose length isn't known beforehand.
 */
#include "playtest/Sheets.h"

#include "platform/sdl/Pictures.h"

namespace tavo {
namespace {

constexpr int columns = 4;
constexpr int cellWidth = 480;
constexpr int gap = 4;
/// A scene's sheet keeps this many moments, evenly chosen, however long it was played.
constexpr std::size_t mostMoments = 16;

}  // namespace

Sheet::Sheet(std::filesystem::path file) : _file(std::move(file)) {}

void Sheet::Add(const Bitmap& moment) { _moments.push_back(moment); }

void Sheet::Save() const {
    if (_moments.empty()) {
        return;
    }
    std::vector<const Bitmap*> chosen;
    const std::size_t count = std::min(_moments.size(), mostMoments);
    for (std::size_t i = 0; i < count; ++i) {
        // Steps evenly from the first moment to the last, both kept: of 40 moments, 16 are chosen,
        // at 0, 2, 5, 7 and so on to 39. A single moment would divide by zero, so it is picked
        // directly.
        chosen.push_back(&_moments[count == 1 ? 0 : i * (_moments.size() - 1) / (count - 1)]);
    }
    const Bitmap& first = *chosen.front();
    // Every cell takes its shape from the first moment: 1920x1080 gives 480x270.
    const int cellHeight = cellWidth * first.height / std::max(1, first.width);
    const int rows = static_cast<int>((chosen.size() + columns - 1) / columns);
    Bitmap sheet = Pictures::Blank(columns * (cellWidth + gap) + gap, rows * (cellHeight + gap) + gap, 255, 255);
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        const int column = static_cast<int>(i % columns);
        const int row = static_cast<int>(i / columns);
        Pictures::Paste(*chosen[i], sheet, gap + column * (cellWidth + gap), gap + row * (cellHeight + gap), cellWidth,
                        cellHeight);
    }
    std::filesystem::create_directories(_file.parent_path());
    Pictures::SavePng(std::move(sheet), _file);
}

}  // namespace tavo
