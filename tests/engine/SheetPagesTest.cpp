#include <atomic>
#include <chrono>
#include <thread>

#include "engine/loop/Prefetch.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Stage.h"
#include "engine/resources/PageLoader.h"
#include "engine/scene/Scenes.h"
#include "platform/sdl/Pictures.h"
#include "support/EngineTest.h"

namespace tavo {
namespace {

/// A sheet of two pages, whose second page is no picture: decoding it is a fault, which shows when its texture is
/// made.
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

    const DrawList& DrawFrame() {
        sim.Step();
        return sim.engine().Draw();
    }

    /// Gives the workers the time that they need, as the frame loop would over several frames.
    void LetPicturesLoad() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (sim.engine().loadingPictures() && std::chrono::steady_clock::now() < deadline) {
            sim.engine().LoadPictures(0.001);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
};

TEST_F(SheetPages, APictureIsReadiedOnlyWhenItsSpriteIsInViewOrNearIt) {
    Object& thing = Show("far", {});
    thing.SetActive(false);
    DrawFrame();
    LetPicturesLoad();
    EXPECT_THAT(TakeFaults(), IsEmpty()) << "the picture of a hidden thing was decoded";

    // Far off the screen nothing is readied; just beyond its edge, it is, out of the way of the frame.
    thing.SetActive(true);
    thing.SetLocalPosition({60, 0});
    EXPECT_THAT(DrawFrame().batches, IsEmpty());
    LetPicturesLoad();
    EXPECT_THAT(TakeFaults(), IsEmpty()) << "the picture of a thing far away was decoded";
    thing.SetLocalPosition({11, 0});
    EXPECT_THAT(DrawFrame().batches, IsEmpty());
    LetPicturesLoad();
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("does not decode")));

    thing.SetLocalPosition({});
    EXPECT_EQ(DrawFrame().batches.size(), 1u);
    EXPECT_THAT(TakeFaults(), IsEmpty()) << "a picture is decoded once";
}

TEST_F(SheetPages, AThingThatComesIntoViewIsDrawnWithItsPictureInThatFrame) {
    Object& thing = Show("near", {60, 0});
    DrawFrame();
    thing.SetLocalPosition({});
    const DrawList& frame = DrawFrame();
    ASSERT_EQ(frame.batches.size(), 1u);
    EXPECT_NE(frame.batches[0].texture, nullptr);
    EXPECT_EQ(frame.vertices.size(), 4u) << "drawn once, though it waited for its picture";
}

TEST_F(SheetPages, AThingThatWaitsForItsPictureKeepsItsPlaceBetweenThoseInFrontAndBehind) {
    AddFile("pair.sheet", R"({"sprites": {
        "ready": {"page": 0, "uv": [0, 0, 1, 1], "bounds": [-1, -1, 1, 1]},
        "late": {"page": 1, "uv": [0, 0, 1, 1], "bounds": [-1, -1, 1, 1]}}})");
    Pictures::SavePng(Pictures::Blank(8, 8, 255, 255), package.path() / "pair.0.png");
    Pictures::SavePng(Pictures::Blank(4, 4, 255, 255), package.path() / "pair.1.png");
    const auto show = [](const std::string& sprite, Vec2 at) -> Object& {
        Object& thing = Object::Create(sprite);
        thing.Add<SpriteRenderer>().sprite = LoadSprite("pair/" + sprite);
        thing.SetLocalPosition(at);
        return thing;
    };
    show("ready", {});
    Object& late = show("late", {60, 0});
    show("ready", {1, 0});
    DrawFrame();
    LetPicturesLoad();

    late.SetLocalPosition({0.5f, 0});
    const DrawList& frame = DrawFrame();
    ASSERT_EQ(frame.batches.size(), 3u) << "behind, waiting, in front";
    EXPECT_NE(frame.batches[0].texture, nullptr);
    EXPECT_NE(frame.batches[1].texture, nullptr) << "the picture waited for is filled in";
    EXPECT_NE(frame.batches[1].texture, frame.batches[0].texture);
    EXPECT_EQ(frame.batches[2].texture, frame.batches[0].texture);
    EXPECT_EQ(frame.vertices.size(), 12u);
}

TEST_F(SheetPages, AClearThingInViewHasItsPictureReadiedForWhenItShows) {
    Object& thing = Show("far", {});
    thing.Require<SpriteRenderer>().color.a = 0;
    EXPECT_THAT(DrawFrame().batches, IsEmpty());
    LetPicturesLoad();
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("does not decode")));
}

TEST_F(SheetPages, AComingSceneHasThePicturesOfWhatItShowsAtOnceReadiedBeforeItLoads) {
    const auto scene = [](const std::string& object) { return R"({"objects": [)" + object + "]}"; };
    const auto showing = [](const std::string& extra) {
        return R"({"name": "thing", )" + extra +
               R"("components": [{"type": "SpriteRenderer", "enabled": true, "fields": {"sprite": "two/far"}}]})";
    };
    const std::pair<std::string, std::string> passedOver[] = {
        {"placed far off the screen", showing(R"("position": [0, -40], )")},
        {"inactive", showing(R"("active": false, )")},
        {"within a parent placed far off",
         R"({"name": "store", "position": [60, 0], "children": [)" + showing("") + "]}"},
    };
    for (const auto& [kind, object] : passedOver) {
        AddFile("scenes/coming.scene", scene(object));
        Prefetch({.scenes = {"coming"}});
        LetPicturesLoad();
        EXPECT_THAT(TakeFaults(), IsEmpty()) << "the picture of a thing " << kind << " was decoded";
    }
    AddFile("scenes/coming.scene", scene(showing("")));
    Prefetch({.scenes = {"coming"}});
    LetPicturesLoad();
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("does not decode")));
    Scenes::Load("coming");
    EXPECT_EQ(DrawFrame().batches.size(), 1u);
    EXPECT_THAT(TakeFaults(), IsEmpty()) << "the scene decoded again what was readied for it";
}

/// Pretends that a file "W H" is a picture of that size, counting the decodings, and makes textures that know it.
class SizedPictures : public Display {
public:
    struct Made : Texture {
        int width;
        bool halved;
    };

    Vec2 size() const override { return {100, 100}; }
    std::optional<Bitmap> Decode(const std::string& file) override {
        ++decoded;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        int width = 0;
        int height = 0;
        if (std::sscanf(file.c_str(), "%d %d", &width, &height) != 2) {
            return std::nullopt;
        }
        return Bitmap{width, height, std::vector<std::uint8_t>(std::size_t{4} * width * height)};
    }
    void Halve(Bitmap& bitmap) const override { bitmap.halvings.push_back(Bitmap{1, 1, {0, 0, 0, 0}}); }
    std::shared_ptr<Texture> MakeTexture(Bitmap bitmap) override {
        auto made = std::make_shared<Made>();
        made->width = bitmap.width;
        made->halved = !bitmap.halvings.empty();
        return made;
    }
    std::shared_ptr<Texture> LoadTexture(std::string file, bool /*halve*/) override {
        return MakeTexture(*Decode(file));
    }
    void Present(const DrawList& /*frame*/) override {}

    std::atomic<int> decoded = 0;
};

TEST(PageLoading, EveryPictureAskedForIsDecodedOnceWhetherWaitedForOrLeftToTheWorkers) {
    SizedPictures display;
    std::vector<std::pair<int, std::shared_ptr<PageLoader::Job>>> kept;
    const auto widthOf = [](const std::shared_ptr<Texture>& made) {
        return made ? static_cast<SizedPictures::Made&>(*made).width : 0;
    };
    {
        PageLoader loader(display, 3);
        for (int width = 1; width <= 24; ++width) {
            auto job = PageLoader::Start([width] { return fmt::format("{} 2", width); }, width % 2 == 0, 0);
            // A third are given up at once, as when a scene goes before its pictures are ready.
            if (width % 3 != 0) {
                kept.emplace_back(width, std::move(job));
            }
        }
        // Half are waited for, decoded here if no worker has begun them; the rest are made by the frame loop.
        for (std::size_t i = 0; i < kept.size(); i += 2) {
            EXPECT_EQ(widthOf(PageLoader::Finish(*kept[i].second)), kept[i].first) << "waited for";
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (PageLoader::busy() && std::chrono::steady_clock::now() < deadline) {
            PageLoader::Upload(0.001);
        }
        for (const auto& [width, job] : kept) {
            EXPECT_EQ(widthOf(PageLoader::Made(*job)), width) << "left to the workers";
            const auto* made = static_cast<const SizedPictures::Made*>(PageLoader::Made(*job).get());
            EXPECT_EQ(made && made->halved, width % 2 == 0) << "halved only when asked, width " << width;
        }
    }
    EXPECT_LE(display.decoded.load(), 24);
    EXPECT_EQ(PageLoader::WorkersFor(1), 1) << "a single core still readies what is asked for ahead";
    EXPECT_GE(display.decoded.load(), static_cast<int>(kept.size()));
}

TEST(PageLoading, TheWorkersHoldLittleDecodedAheadOfTheTexturesUnlessAFrameWaits) {
    SizedPictures display;
    PageLoader loader(display, 3);
    // Each as large as the workers may hold: until one is made a texture, no other is begun.
    std::vector<std::shared_ptr<PageLoader::Job>> jobs;
    for (int i = 0; i < 6; ++i) {
        jobs.push_back(PageLoader::Start([] { return std::string("4 4"); }, false, std::size_t{4} << 20));
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (display.decoded.load() < 1 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(display.decoded.load(), 1);

    // One that a frame is about to wait for goes ahead.
    PageLoader::Hurry(*jobs.back());
    while (display.decoded.load() < 2 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(display.decoded.load(), 2);

    // As textures are made, the rest follow.
    while (PageLoader::busy() && std::chrono::steady_clock::now() < deadline) {
        PageLoader::Upload(0.001);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(display.decoded.load(), 6);
    EXPECT_TRUE(std::ranges::all_of(jobs, [](const auto& job) { return PageLoader::Made(*job) != nullptr; }));
}

/// A sheet of 200 by 200 pixels that is drawn two units across, a pixel of the art to one of the screen.
class DrawnSizes : public EngineTest {
protected:
    DrawnSizes() : EngineTest({1920, 1080}) {
        for (const bool small : {false, true}) {
            AddFile(fmt::format("{}.sheet", small ? "small" : "plain"),
                    fmt::format(R"({{"pages": [{{"size": [200, 200], "drawnSmall": {}}}],
                        "sprites": {{"thing": {{"page": 0, "uv": [0, 0, 1, 1], "bounds": [-1, -1, 1, 1]}}}}}})",
                                small));
        }
    }

    /// Draws a thing of the sheet for a number of frames, scaled by `scaleAt` of each.
    void Draw(const std::string& sheet, int frames, const std::function<float(int)>& scaleAt) {
        Object& thing = Object::Create("thing");
        thing.Add<SpriteRenderer>().sprite = LoadSprite(sheet + "/thing");
        for (int frame = 0; frame < frames; ++frame) {
            thing.SetScale(scaleAt(frame));
            sim.Step();
            sim.engine().Draw();
        }
        thing.Destroy();
    }
};

TEST_F(DrawnSizes, ASpriteThatRestsDrawnSmallOnAPageWithoutSmallerCopiesIsAFaultOfItsSheet) {
    // A second, at a pixel to each of the art's, and at a little under two.
    Draw("plain", 90, [](int) { return 1.0f; });
    Draw("plain", 90, [](int) { return 0.6f; });
    EXPECT_THAT(TakeFaults(), IsEmpty());

    // Growing into view from nothing, slowly, small for nearly two seconds; and resting small on a page that has the
    // smaller copies.
    Draw("plain", 150, [](int frame) { return 0.02f + 0.005f * static_cast<float>(frame); });
    Draw("small", 90, [](int) { return 0.3f; });
    EXPECT_THAT(TakeFaults(), IsEmpty());

    Draw("plain", 90, [](int) { return 0.3f; });
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("\"thing\" rests drawn small")));
}

}  // namespace
}  // namespace tavo
