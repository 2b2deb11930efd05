#include "engine/render/SpriteRenderer.h"
#include "engine/render/Stage.h"
#include "platform/sdl/Pictures.h"
#include "support/EngineTest.h"

namespace tavo {
namespace {

/// A sheet of two pages, whose second page is no picture: decoding it is a fault, which shows when it happens.
class SheetPages : public EngineTest {
protected:
    SheetPages() : EngineTest({1920, 1080}, true) {
        AddFile("two.sheet", R"({"sprites": {
            "near": {"page": 0, "uv": [0, 0, 1, 1], "bounds": [-1, -1, 1, 1]},
            "far": {"page": 1, "uv": [0, 0, 1, 1], "bounds": [-1, -1, 1, 1]}}})");
        Pictures::SavePng(Pictures::Blank(8, 8, 255, 255), package.path() / "two.0.png");
        AddFile("two.1.png", "not a picture");
    }

    static Object& Show(const std::string& sprite, Vec2 at) {
        Object& thing = Object::Create(sprite);
        thing.Add<SpriteRenderer>().sprite = LoadSprite("two/" + sprite);
        thing.SetLocalPosition(at);
        return thing;
    }

    void DrawFrame() {
        sim.Step();
        Stage::Draw(frame);
    }

    DrawList frame;
};

TEST_F(SheetPages, APageIsDecodedOnceAndOnlyWhenASpriteOnItIsDrawn) {
    Show("near", {});
    Object& hidden = Show("far", {});
    hidden.SetActive(false);
    DrawFrame();
    EXPECT_THAT(TakeFaults(), IsEmpty()) << "the page of a hidden thing was decoded";
    ASSERT_EQ(frame.batches.size(), 1u);
    EXPECT_NE(frame.batches[0].texture, nullptr);

    // Out of view it is drawn all the same, and decoded, so that it is ready when it comes into view.
    hidden.SetLocalPosition({40, 0});
    hidden.SetActive(true);
    DrawFrame();
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("does not decode")));
    hidden.SetLocalPosition({});
    DrawFrame();
    EXPECT_THAT(TakeFaults(), IsEmpty()) << "a page is decoded once";
}

TEST_F(SheetPages, TheFirstFrameLoadsThePageOfAThingOutOfViewOnlyOnceItIsShown) {
    Show("near", {});
    Show("far", {40, 0});
    sim.Step();
    EXPECT_EQ(sim.engine().Draw().batches.size(), 1u);
    EXPECT_THAT(TakeFaults(), IsEmpty()) << "the first frame waited for a page that it does not show";
    sim.Step();
    sim.engine().Draw();
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("does not decode")));
    sim.Step();
    sim.engine().Draw();
    EXPECT_THAT(TakeFaults(), IsEmpty()) << "a page is decoded once";
}

}  // namespace
}  // namespace tavo
