/*
 * Checks the shell's small helpers: classing a screen by its shape, setting looks over a subtree,
 * fading, loading pictures, stretching and writing files. Most tests build a few objects in the
 * fixture's engine and run simulated time. The file write is the exception, as it is awaited in
 * real time and its outcome comes through a callback.
 */
#include "engine/core/Files.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/Skeleton.h"
#include "shell/utils/Actions.h"
#include "shell/utils/BigFileTransfer.h"
#include "shell/utils/DeviceInfo.h"
#include "shell/utils/GameObjectExtension.h"
#include "shell/utils/RelativeStreching.h"
#include "support/EngineTest.h"
#include "support/LoopbackHost.h"

namespace tavo {
namespace {

using Utilities = EngineTest;

TEST(ScreenShape, FallsOnTheRightSideOfEachThreshold) {
    // The ratio is the longer side over the shorter, so 1000 x 1600 is 1.6 and already a phone,
    // though still an iPad, which 1.61 is not. At exactly 2 the phone is long but not yet over
    // two; 2340 / 1080 is about 2.17.
    const std::tuple<Vec2, ScreenType, bool, bool> cases[] = {
        {{1000, 1000}, ScreenType::Tablet, true, false},    {{1550, 1000}, ScreenType::Tablet, true, false},
        {{1000, 1600}, ScreenType::Phone, true, false},     {{1610, 1000}, ScreenType::Phone, false, false},
        {{1900, 1000}, ScreenType::Phone, false, false},    {{2000, 1000}, ScreenType::LongPhone, false, false},
        {{2340, 1080}, ScreenType::LongPhone, false, true},
    };
    for (const auto& [size, type, ipad, overTwo] : cases) {
        // The functions below take no size: they see the one that this object sets, so it has to
        // exist while they are called.
        const Screen screen(size);
        EXPECT_EQ(
            std::tuple(ScreenUtils::GetScreenType(), DeviceInfo::IsIpad(), DeviceInfo::IsDeviceRatioBiggerThan2()),
            std::tuple(type, ipad, overTwo))
            << size.x;
    }
}

TEST_F(Utilities, SettersReachTheObjectItselfAndItsActiveSubtreeOnly) {
    Object& root = Object::Create("root");
    const Renderer& own = root.Add<SpriteRenderer>();
    const Renderer& skeleton = Object::Create("child", &root).Add<Skeleton>();
    const Renderer& hidden = Object::Create("hidden", &root).Add<SpriteRenderer>();
    hidden.object().SetActive(false);

    GameObjectExtension::SetColor(root, Color::Black(), true);
    GameObjectExtension::SetOpacity(root, 0.5f, true);
    GameObjectExtension::SetSortingLayer(root, "top", false);
    // An unknown layer name changes nothing, even with the subtree included: the root stays on top
    // and the skeleton on the default layer.
    GameObjectExtension::SetSortingLayer(root, "nonsense", true);
    // Being inactive excludes an object only as part of another's subtree; named directly, it is
    // reached.
    GameObjectExtension::SetOrderInLayer(hidden.object(), 4, true);

    EXPECT_EQ(own.color, Color::Black().WithAlpha(0.5f));
    // The skeleton keeps its white through SetColor on the root and takes only the opacity.
    EXPECT_EQ(skeleton.color, Color::White().WithAlpha(0.5f));
    EXPECT_EQ(hidden.color, Color::White());
    EXPECT_EQ(std::tuple(own.layer, skeleton.layer, hidden.order),
              std::tuple(SortingLayer::Top, SortingLayer::Default, 4));
}

TEST_F(Utilities, AFadeIsEvenAndEndsQuietlyWithItsImage) {
    Image& image = Object::Create("image").Add<Image>();
    // The routine runs on another object than the image, so it has to notice the image's end by
    // itself; the fixture fails the test if that raises a fault.
    const RunningRoutine fade =
        Object::Create("host").Add<Component>().StartRoutine(Actions::FadeOverTime(image, 0, 1));
    sim.Run(0.25f);
    EXPECT_NEAR(image.color.a, 0.75f, 1e-3);
    image.object().Destroy();
    sim.Run(0.1f);
    EXPECT_FALSE(fade.running());
}

TEST_F(Utilities, APictureFileIsNamedUpToItsFirstDotAndAHugeClaimIsRefused) {
    std::string png = *Files::Read(package.path() / "art.0.png");
    EXPECT_EQ(Actions::LoadPNG(package.path() / "art.0.png")->name, "art");
    EXPECT_THAT(Actions::LoadPNG(package.path() / "art.0.png")->bounds.size(), IsAt(0.08, 0.08));
    EXPECT_FALSE(Actions::LoadPNG(package.path() / "missing.png"));
    // Byte 16 of a PNG is the top byte of its width, so 8 becomes 0x10000008, over 268 million
    // pixels. The result is a picture of 0.02 units, not the null that a missing file gives.
    AddFile("huge.png", png.replace(16, 1, "\x10"));
    EXPECT_THAT(Actions::LoadPNG(package.path() / "huge.png")->bounds.size(), IsAt(0.02, 0.02));
}

TEST_F(Utilities, StretchingKeepsTheFirstShape) {
    Object& element = Object::Create("element");
    element.Add<UiRect>().SetSizeDelta({100, 50});
    // The element starts at 100 by 50, a ratio of 2, so a height of 100 asks for a width of 200.
    element.Add<RelativeStreching>().height = 100;
    sim.Run(0.1f);
    EXPECT_THAT(element.Require<UiRect>().size(), IsAt(200, 100));
}

TEST_F(Utilities, ABigWriteReportsItsOutcomeAndItsRoutineAlwaysEnds) {
    Object::Create("writer").Add<BigFileTransfer>();
    const auto write = [&](std::optional<std::string> data, const char* name) {
        // Stays -1 if the callback never comes, which neither expected outcome matches. The
        // callback holds a reference to it, so the routine is awaited before returning.
        std::atomic<int> outcome = -1;
        const auto routine = BigFileTransfer::WriteAllBytesAsync(std::move(data), package.path() / name,
                                                                 [&](bool written) { outcome = written; });
        EXPECT_TRUE(RunInRealTimeUntil(sim, [&] { return !routine.running(); }));
        return outcome.load();
    };
    EXPECT_EQ(write("bytes", "file"), 1);
    EXPECT_EQ(Files::Read(package.path() / "file"), "bytes");
    EXPECT_EQ(write("bytes", "no-folder/file"), 0);
    EXPECT_EQ(write(std::nullopt, "file"), 0);
}

}  // namespace
}  // namespace tavo
