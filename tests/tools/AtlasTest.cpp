/*
 * Packs plain rectangles of known sizes into an atlas and reads the written sheet back as JSON, to
 * check how sprites are shared out among pages. The sizes are chosen around the limit of 2 << 20,
 * or 2,097,152 pixels a page.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "bake/pictures/Atlas.h"

namespace tavo::bake {
namespace {

using testing::Each;
using testing::ElementsAre;

Cutout Solid(int width, int height, std::uint32_t colour) {
    return {width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height, colour),
            Rect{{0, 0}, {static_cast<float>(width), static_cast<float>(height)}}};
}

TEST(Atlas, PagesStayUnderTheirLargestSizeAndSayWhichAreDrawnSmall) {
    pugi::xml_document document;
    // The mark is on the group around "small", not on "small" itself, so the atlas has to heed
    // what encloses a drawing.
    document.load_string(R"(<svg><g id="big"/><g data-drawn-small="true"><g id="small"/></g></svg>)");
    const pugi::xml_node big = document.child("svg").child("g");
    const pugi::xml_node small = document.child("svg").child("g").next_sibling().child("g");

    // Five of 1.2 Mpx, two of which would be too many for one page; one of 3 Mpx, which has a page to itself.
    Atlas atlas;
    for (int i = 0; i < 5; ++i) {
        // The colour changes with `i`, so no two parts have the same pixels.
        atlas.Add(fmt::format("part{}", i), Solid(1200, 1000, 0xff000000 + i), {}, big);
    }
    atlas.Add("wide", Solid(3000, 1000, 0xff0000ff), {}, big);
    atlas.Add("icon", Solid(100, 100, 0xffff0000), {}, small);
    const auto sheet = nlohmann::json::parse(atlas.Write("test").at("test.sheet"));

    const auto& pages = sheet.at("pages");
    // Five pages for the parts and one for the wide picture, at the least.
    ASSERT_GE(pages.size(), 6u);
    std::vector<long> pixels;
    std::vector<bool> drawnSmall;
    for (const auto& page : pages) {
        pixels.push_back(page.at("size").at(0).get<long>() * page.at("size").at(1).get<long>());
        drawnSmall.push_back(page.at("drawnSmall"));
    }
    const int widePage = sheet.at("sprites").at("wide").at("page");
    const int iconPage = sheet.at("sprites").at("icon").at("page");
    for (std::size_t page = 0; page < pages.size(); ++page) {
        // The wide picture alone has 3,000,000 pixels, so its page cannot keep to the limit.
        if (static_cast<int>(page) != widePage) {
            EXPECT_LE(pixels[page], 2L << 20) << "page " << page;
        }
        // Checks both ways: the icon's page carries the mark, and no other page does.
        EXPECT_EQ(drawnSmall[page], static_cast<int>(page) == iconPage) << "page " << page;
    }
    EXPECT_GE(pixels[widePage], 3'000'000);
}

}  // namespace
}  // namespace tavo::bake
