/*
 * Turns gathered cutouts into page images and a JSON sheet that says where each sprite lies on
 * them. Adding a sprite stores its pixels once in its group, and an entry that refers to them by
 * index; nothing is laid out until writing. Writing splits the pictures into packs by group, tries
 * several page widths for each pack, and copies the pixels into pages. One running count of pages
 * gives both the image names and the page numbers in the sheet, so the two must change together.
 */
#include "bake/pictures/Atlas.h"

#include <cairo.h>

#include <numeric>

namespace tavo::bake {
namespace {

/// Keeps neighbours apart in the smallest mipmap.
constexpr int gap = 10;
// `Cut` refuses a side of more than 4000 pixels, and 4000 with the gap of 10 is 4010, so its
// cutouts fit a page of this height.
constexpr int tallestPage = 4096;
constexpr int widestPage = 2048;
/// The pixels of a page, unless one picture needs more. The app holds a page twice while it makes it into a texture,
/// and makes that texture in one go, so a larger one would cost a step in memory and a halting frame.
constexpr long largestPage = 2L << 20;

struct Spot {
    int page = 0;
    int x = 0;
    int y = 0;
};

// The pages share one width, but each is only as tall as its pictures need. `spots` follows the
// order of the pictures given, not the order in which they are placed.
struct Packing {
    int width = 0;
    std::vector<int> heights{0};
    std::vector<Spot> spots;

    /// A further page costs a draw call, so it counts as more than its pixels.
    long cost() const { return long{width} * std::reduce(heights.begin(), heights.end()) * std::ssize(heights); }
};

/// Drops each picture, tallest first, to the highest place along the skyline of those before it.
Packing Pack(const std::vector<Cutout>& pictures, int width) {
    std::vector<std::size_t> order(pictures.size());
    std::iota(order.begin(), order.end(), 0);
    // Being stable, the sort leaves pictures of equal height in the order given, which keeps the
    // layout the same from run to run.
    std::ranges::stable_sort(order, std::greater(), [&](std::size_t i) { return pictures[i].height; });

    Packing packing{.width = width, .spots = std::vector<Spot>(pictures.size())};
    const int tallest = pictures.empty() ? 0 : pictures[order.front()].height + gap;
    // The width decides how tall a page may grow: 2048 wide allows 1024, while 256 wide would
    // allow 8192 and is held to 4096. The lower bound lets the tallest picture in even where that
    // passes the pixel limit.
    const int pageHeight =
        std::clamp(static_cast<int>(largestPage / width), std::min(tallest, tallestPage), tallestPage);
    std::vector<int> skyline(width);
    for (const std::size_t index : order) {
        const int across = pictures[index].width + gap;
        const int down = pictures[index].height + gap;
        // The full page height stands for no place found: any real place beats it, and if none
        // does, the test after the loop opens a new page.
        Spot best{0, 0, pageHeight};
        for (int x = 0; x + across <= width; ++x) {
            // Only the left edge and the steps of the skyline need a try, since sliding left along
            // a flat stretch can never push a picture further down.
            if (x == 0 || skyline[x] != skyline[x - 1]) {
                const int y = *std::max_element(skyline.begin() + x, skyline.begin() + x + across);
                best = y < best.y ? Spot{0, x, y} : best;
            }
        }
        // The skyline describes the current page alone, so once a new page is opened the earlier
        // ones take no more pictures.
        if (best.y + down > pageHeight) {
            packing.heights.push_back(0);
            std::ranges::fill(skyline, 0);
            best = {};
        }
        std::fill_n(skyline.begin() + best.x, across, best.y + down);
        packing.heights.back() = std::max(packing.heights.back(), best.y + down);
        // Half the gap goes on each side. A picture of 100 by 50 in the corner takes up 110 by 60
        // and has its pixels start at 5, 5.
        packing.spots[index] = {static_cast<int>(packing.heights.size()) - 1, best.x + gap / 2, best.y + gap / 2};
    }
    return packing;
}

// Tries widths in steps of 128 from the narrowest that holds every picture, and keeps the
// cheapest; on a tie the narrower stays. A picture wider than the limit still gets one try, at its
// own width and gap.
Packing BestPacking(const std::vector<Cutout>& pictures) {
    int narrowest = 64;
    for (const Cutout& picture : pictures) {
        narrowest = std::max(narrowest, picture.width + gap);
    }
    Packing best = Pack(pictures, narrowest);
    for (int width = narrowest + 128; width <= widestPage; width += 128) {
        if (Packing packing = Pack(pictures, width); packing.cost() < best.cost()) {
            best = std::move(packing);
        }
    }
    return best;
}

// The surface borrows `pixels` rather than copying them, so they must stay in place until it is
// destroyed. Four bytes to a pixel and no padding between rows is the layout that `Write` fills.
std::string EncodePng(std::vector<std::uint32_t>& pixels, int width, int height) {
    std::string png;
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
                                                                   CAIRO_FORMAT_ARGB32, width, height, width * 4);
    cairo_surface_write_to_png_stream(
        surface,
        [](void* file, const unsigned char* bytes, unsigned count) {
            static_cast<std::string*>(file)->append(reinterpret_cast<const char*>(bytes), count);
            return CAIRO_STATUS_SUCCESS;
        },
        &png);
    cairo_surface_destroy(surface);
    return png;
}

}  // namespace

void Atlas::Add(std::string name, Cutout cutout, Vec2 pivot, pugi::xml_node element, nlohmann::json details,
                const std::string& named) {
    // What is drawn small is packed apart, so that its smaller copies are of it alone.
    const bool drawnSmall = Inherited(element, "data-drawn-small").as_bool();
    const std::string group = drawnSmall ? named + "\n(drawn small)" : named;
    const auto groupIndex = static_cast<std::size_t>(std::ranges::find(_groups, group) - _groups.begin());
    if (groupIndex == _groups.size()) {
        _groups.push_back(group);
        _drawnSmall.push_back(drawnSmall);
    }
    std::size_t picture = 0;
    // Height needs no test, as equal widths and equal pixels imply it.
    while (picture < _pictures.size() && (_groupOf[picture] != groupIndex || _pictures[picture].width != cutout.width ||
                                          _pictures[picture].pixels != cutout.pixels)) {
        ++picture;
    }
    // Worked out from this sprite's own area and pivot, before the cutout is moved away, so
    // sprites that share pixels can still have different bounds.
    const Rect bounds = ToWorld(Rect{cutout.area.min - pivot, cutout.area.max - pivot});
    _entries.push_back({std::move(name), picture, bounds, std::move(details)});
    if (picture == _pictures.size()) {
        _pictures.push_back(std::move(cutout));
        _groupOf.push_back(groupIndex);
    }
}

Outputs Atlas::Write(const std::string& path, nlohmann::json sheet) const {
    // Each group is packed apart, and its pages follow those of the groups before it.
    struct Place {
        Spot spot;
        int width = 0;
        int height = 0;
    };
    std::vector<Place> places(_pictures.size());
    Outputs outputs;
    int firstPage = 0;
    // A picture too large to share a page has one to itself.
    std::vector<std::vector<std::size_t>> packs;
    for (std::size_t group = 0; group < _groups.size(); ++group) {
        std::vector<std::size_t> shared;
        for (std::size_t i = 0; i < _pictures.size(); ++i) {
            const Cutout& picture = _pictures[i];
            if (_groupOf[i] != group) {
                continue;
            }
            // For example, 1500 by 1500 is 2,250,000 pixels, over the 2,097,152 of a shared page.
            if (picture.width + gap > widestPage || long{picture.width} * picture.height > largestPage) {
                packs.push_back({i});
            } else {
                shared.push_back(i);
            }
        }
        if (!shared.empty()) {
            packs.push_back(std::move(shared));
        }
    }
    for (const std::vector<std::size_t>& members : packs) {
        std::vector<Cutout> pictures;
        for (const std::size_t i : members) {
            pictures.push_back(_pictures[i]);
        }
        const Packing packing = BestPacking(pictures);
        for (int page = 0; page < std::ssize(packing.heights); ++page) {
            std::vector<std::uint32_t> pixels(static_cast<std::size_t>(packing.width) * packing.heights[page]);
            for (std::size_t i = 0; i < pictures.size(); ++i) {
                const Cutout& picture = pictures[i];
                const Spot spot = packing.spots[i];
                for (int y = 0; spot.page == page && y < picture.height; ++y) {
                    std::copy_n(&picture.pixels[y * picture.width], picture.width,
                                &pixels[(spot.y + y) * packing.width + spot.x]);
                }
            }
            outputs[fmt::format("{}.{}.png", path, firstPage + page)] =
                EncodePng(pixels, packing.width, packing.heights[page]);
        }
        for (std::size_t i = 0; i < members.size(); ++i) {
            const Spot spot = packing.spots[i];
            // Spots count pages from 0 within their pack; `firstPage` brings them in line with the
            // image names.
            places[members[i]] = {{firstPage + spot.page, spot.x, spot.y}, packing.width, packing.heights[spot.page]};
        }
        firstPage += static_cast<int>(packing.heights.size());
    }

    sheet["pages"] = nlohmann::json::array();
    for (std::size_t picture = 0; picture < places.size(); ++picture) {
        const Place& place = places[picture];
        // Indexing past the end grows the array. Pictures on one page write the same values here,
        // because a page never mixes groups.
        nlohmann::json& page = sheet["pages"][static_cast<std::size_t>(place.spot.page)];
        page["size"] = {place.width, place.height};
        page["drawnSmall"] = static_cast<bool>(_drawnSmall[_groupOf[picture]]);
    }
    sheet["sprites"] = nlohmann::json::object();
    for (const auto& [name, picture, bounds, details] : _entries) {
        const Place& place = places[picture];
        const double width = place.width;
        const double height = place.height;
        // The details go in first, so the keys set below win over any of the same name. A later
        // sprite with the same name replaces the earlier one.
        nlohmann::json& entry = sheet["sprites"][name] = details;
        entry["page"] = place.spot.page;
        // As fractions of the page: a picture 100 wide at x 5 on a page 256 wide runs from 5/256
        // to 105/256.
        entry["uv"] = {place.spot.x / width, place.spot.y / height, (place.spot.x + _pictures[picture].width) / width,
                       (place.spot.y + _pictures[picture].height) / height};
        entry["bounds"] = {bounds.min.x, bounds.min.y, bounds.max.x, bounds.max.y};
    }
    outputs[path + ".sheet"] = sheet.dump();
    return outputs;
}

}  // namespace tavo::bake
