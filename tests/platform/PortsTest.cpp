/*
 * Tries the desktop's ports on the real libraries: curl against a loopback server, SDL sound
 * written to a file, PNG decoding, textures on a display, the limiter and reminders kept on disk.
 * The results are compared with values worked out by hand or with a second way to the same
 * picture, and several tests also feed in bad input, which has to end in a plain failure.
 * Environment variables steer SDL and the config folder, so they are set before the object that
 * reads them is made.
 */
#include <png.h>

#include "engine/core/Files.h"
#include "engine/net/WebRequest.h"
#include "engine/resources/Clip.h"
#include "platform/curl/CurlNetwork.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/sdl/Limiter.h"
#include "platform/sdl/MixerSpeaker.h"
#include "platform/sdl/Pictures.h"
#include "platform/sdl/SdlDisplay.h"
#include "support/EngineTest.h"
#include "support/LoopbackHost.h"

#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#endif

namespace tavo {
namespace {

using DesktopPorts = EngineTest;

TEST_F(DesktopPorts, RequestsReportWhatReallyHappened) {
    LoopbackHost host;
    host.server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
        response.set_content(request.get_header_value("Content-Type") + request.body, "text/plain");
    });
    // Its 999 bytes are well over the 100 that the request below allows.
    host.server.Get("/long", [](const auto&, auto& response) { response.set_content(std::string(999, 'x'), "a/b"); });
    // A redirect into the file system has to fail, although a file address asked for directly
    // works; both are tried below.
    host.server.Get("/escape", [](const auto&, auto& response) { response.set_redirect("file:///etc/hostname"); });
    host.Start();
    CurlNetwork network;
    sim.network.relay = &network;
    // Steps the app in real time until the answer is there and returns a copy of it, since the
    // request itself ends with this scope.
    const auto fetch = [&](HttpRequest request) {
        const WebRequest sent(std::move(request));
        EXPECT_TRUE(RunInRealTimeUntil(sim, [&] { return sent.response().done; }));
        return sent.response();
    };

    EXPECT_EQ(fetch({host.Url("/echo"), "POST", {{"Content-Type", "a/b"}}, "{}"}).body, "a/b{}");
    EXPECT_EQ(fetch({host.Url("/missing")}).status, 404);
    EXPECT_TRUE(fetch({"file://" + (package.path() / "rig.rig").string()}).succeeded());
    EXPECT_FALSE(fetch({.url = host.Url("/long"), .maxAnswerBytes = 100}).succeeded());
    EXPECT_FALSE(fetch({host.Url("/escape")}).succeeded());
    // Nothing is stepped between sending and asking, so the answer has to be done as soon as the
    // request is made.
    EXPECT_TRUE(WebRequest({"https://host.invalid/"}).response().done) << "at once, without a look-up";
}

TEST_F(DesktopPorts, TheMixerPlaysAClipForItsLengthAtItsVolume) {
    AddClip("tone", 0.3f);
    const std::filesystem::path recording = package.path() / "out.raw";
    // The disk driver writes to a file what would otherwise be played, here as floats in stereo at
    // 48000 frames a second. Both variables have to be set before the speaker opens its device.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    {
        MixerSpeaker speaker;
        ASSERT_TRUE(speaker.Play(*LoadClip("tone"), 0.5f, false));
        // Adds 48000 * 2 * 4 * 6 / 10 = 230400 bytes, which is 0.6 seconds or twice the clip, so
        // that the whole clip is in the file even if it begins a little late.
        const auto end = std::filesystem::file_size(recording) + 48000 * 2 * sizeof(float) * 6 / 10;
        ASSERT_TRUE(RunInRealTimeUntil(sim, [&] { return std::filesystem::file_size(recording) > end; }));
    }
    // The speaker has been destroyed with its scope, so nothing is being written any more.
    const std::string bytes = *Files::Read(recording);
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    // A sine spends two thirds of its time above half its peak.
    const float peak = 0.5f * 0.5f * std::sqrt(0.5f);
    // The peak is 0.5 * 0.5 * 0.707, about 0.177, so samples beyond 0.088 on either side of zero
    // count as loud.
    const auto loud = std::ranges::count_if(samples, [=](float sample) { return std::abs(sample) > peak / 2; });
    // Divides by the two channels and the rate, then by two thirds. A clip of 0.3 seconds has
    // 14400 frames, of which 9600 are loud, and 19200 / 2 / 48000 * 1.5 = 0.3.
    EXPECT_NEAR(static_cast<double>(loud) / 2 / 48000 * 1.5, 0.3, 0.02);
}

TEST_F(DesktopPorts, NoSoundDeviceMeansSilence) {
    AddClip("tone", 0.1f);
    setenv("SDL_AUDIODRIVER", "none", 1);
    // A device that cannot be opened shows as false from Play, not as an exception.
    EXPECT_FALSE(MixerSpeaker().Play(*LoadClip("tone"), 1, false));
}

TEST(Desktop, EveryKindOfPngDecodesAsTheSameColoursAndABrokenOneAsNone) {
    // Two pixels, orange and half-transparent blue, as each kind of file stores them.
    const std::vector<std::uint8_t> rgba{255, 128, 0, 255, 0, 64, 255, 128};
    const std::vector<std::uint8_t> grey{200, 255, 30, 128};
    const auto write = [](png_uint_32 format, const std::vector<std::uint8_t>& pixels, const void* colormap = nullptr,
                          int colors = 0) {
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        image.width = 2;
        image.height = 1;
        image.format = format;
        image.colormap_entries = static_cast<png_uint_32>(colors);
        png_alloc_size_t size = 0;
        // With no memory given, libpng only works out the size; the second call writes the file.
        png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, colormap);
        std::string file(size, '\0');
        EXPECT_TRUE(png_image_write_to_memory(&image, file.data(), &size, 0, pixels.data(), 0, colormap));
        return file;
    };
    struct Case {
        std::string kind;
        std::string file;
        std::vector<std::uint8_t> expected;
    };
    // What a file without alpha has to give: the same colours, with alpha filled in as 255.
    const std::vector<std::uint8_t> opaque{255, 128, 0, 255, 0, 64, 255, 255};
    const std::vector<std::uint8_t> index{0, 1};
    // Whatever the kind, the result has four bytes a pixel: grey 200 becomes 200, 200, 200, 255,
    // and palette index 0 becomes the first four bytes of rgba.
    for (const Case& c : std::vector<Case>{
             {"RGBA", write(PNG_FORMAT_RGBA, rgba), rgba},
             {"RGB", write(PNG_FORMAT_RGB, {255, 128, 0, 0, 64, 255}), opaque},
             {"palette", write(PNG_FORMAT_RGBA_COLORMAP, index, rgba.data(), 2), rgba},
             {"grey", write(PNG_FORMAT_GRAY, {200, 30}), {200, 200, 200, 255, 30, 30, 30, 255}},
             {"grey and alpha", write(PNG_FORMAT_GA, grey), {200, 200, 200, 255, 30, 30, 30, 128}},
         }) {
        const std::optional<Bitmap> decoded = Pictures::Decode(c.file);
        ASSERT_TRUE(decoded) << c.kind;
        EXPECT_EQ(decoded->width, 2) << c.kind;
        EXPECT_EQ(decoded->pixels, c.expected) << c.kind;
    }
    const std::string whole = write(PNG_FORMAT_RGBA, rgba);
    // The closing IEND chunk takes 12 bytes and the checksum before it 4, so cutting 20 also takes
    // the last 4 bytes of the compressed pixels.
    EXPECT_EQ(Pictures::Decode(whole.substr(0, whole.size() - 20)), std::nullopt) << "cut short";
    std::string scrambled = whole;
    scrambled[scrambled.find("IDAT") + 6] ^= 0x55;
    EXPECT_EQ(Pictures::Decode(scrambled), std::nullopt) << "the pixels' checksum fails";
}

TEST(Desktop, ATextureFilledBandByBandLooksLikeOneMadeAtOnce) {
#if __has_feature(address_sanitizer)
    // The graphics driver never frees some of what it allocates.
    const __lsan::ScopedDisabler driverLeaks;
#endif
    SdlDisplay display(Vec2{64, 300});
    Bitmap bitmap = Pictures::Blank(64, 300);
    for (std::size_t i = 0; i < bitmap.pixels.size(); ++i) {
        // The values wrap at 256, and each row begins 85 further on than the one above it, so a
        // band put one row out would show.
        bitmap.pixels[i] = static_cast<std::uint8_t>(i * 7 / 3);
    }
    const auto picture = [&](Texture* texture) {
        DrawList frame;
        // One quad over the whole display, with texture coordinates from 0 to 1 at the same
        // corners, so that each texel falls on one pixel.
        for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
            frame.vertices.push_back({corner * Vec2{64, 300}, corner, Color::White()});
        }
        frame.batches.push_back({texture, std::nullopt, 1});
        return display.Capture(frame).pixels;
    };

    const auto upload = display.StartUpload(bitmap);
    int calls = 1;
    // Each call has to move the upload forward even when given 0, or this loop would not end.
    while (!upload->Continue(0)) {
        EXPECT_EQ(upload->texture(), nullptr) << "a texture is not handed out half filled";
        ++calls;
    }
    // More than two calls show that the filling was really split up.
    EXPECT_GT(calls, 2);
    EXPECT_EQ(picture(upload->texture().get()), picture(display.MakeTexture(bitmap).get()));
}

TEST(Desktop, NoDisplayIsOneClearError) {
    // XDG_RUNTIME_DIR goes too, since a Wayland socket is looked for there even when
    // WAYLAND_DISPLAY is unset.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "XDG_RUNTIME_DIR"}) {
        unsetenv(variable);
    }
    EXPECT_THAT([] { SdlDisplay(std::string("title")); },
                testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("no display")));
}

TEST(Desktop, TheLimiterHoldsALoudMixUnderItsCeilingAndLeavesAQuietOneAlone) {
    std::vector<float> samples{0.5f, -0.5f, 3, -2, 1};
    Limiter().Apply(samples);
    // The quiet samples stand before the loud ones and have to come through exactly; room for
    // rounding is given only at the ceiling.
    EXPECT_EQ(samples[1], -0.5f);
    EXPECT_THAT(samples, testing::Each(testing::FloatNear(0, Limiter::ceiling + 1e-5f)));
}

TEST(Desktop, TheLocaleIsALanguageTagAndTheRemindersOutliveTheProgram) {
    // The encoding and the modifier are cut off and the underscore becomes a hyphen, while C and
    // POSIX name no language and give an empty tag.
    const std::pair<std::string_view, std::string_view> locales[] = {
        {"pt_BR.UTF-8", "pt-BR"}, {"de_DE", "de-DE"}, {"sr_RS@latin", "sr-RS"}, {"C.UTF-8", ""}, {"POSIX", ""}};
    for (const auto& [posix, tag] : locales) {
        EXPECT_EQ(DesktopDevice::LanguageTag(posix), tag);
    }

    const TemporaryFolder home;
    const std::string identifier = "io.tavopell.numbers";
    setenv("XDG_CONFIG_HOME", home.path().c_str(), 1);
    // Every call builds a new device, as a new start of the program would, so what one schedules
    // can reach the next only through the folder in home.
    const auto device = [&] { return DesktopDevice(identifier, "Tavo Pell Numbers"); };
    device().ScheduleNotification({.text = "first", .fireTime = 100});
    device().ScheduleNotification({.text = "later", .fireTime = 200, .repeatSeconds = 604800});
    const auto kept = device().scheduledNotifications();
    ASSERT_EQ(kept.size(), 2U);
    EXPECT_EQ(kept[1].text, "later");
    EXPECT_EQ(kept[1].repeatSeconds, 604800);
    EXPECT_FALSE(kept[0].repeatSeconds);

    // The text has both a time of the wrong type and an array that never closes. A damaged file
    // has to read as no reminders instead of throwing.
    ASSERT_TRUE(Files::WriteAtomically(home.path() / identifier / "reminders.json", "[{\"fireTime\": \"soon\"}, 7"));
    EXPECT_THAT(device().scheduledNotifications(), IsEmpty());
    // Cancelling has to cope with the damaged file as well.
    device().CancelAllScheduledNotifications();
    EXPECT_THAT(device().scheduledNotifications(), IsEmpty());
}

}  // namespace
}  // namespace tavo
