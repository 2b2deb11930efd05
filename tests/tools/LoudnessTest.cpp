#include <fmt/format.h>

#include <set>

#include "bake/sound/Mastering.h"
#include "engine/resources/Resources.h"
#include "platform/files/Installation.h"
#include "support/Checks.h"

namespace tavo::bake {
namespace {

/// Effects sit between the melodies' level, under which they would be lost, and a little over the bake's own level;
/// speech, which the voice test measures, stands above them all.
constexpr double quietestEffect = -26.5;
constexpr double loudestEffect = -20.5;
constexpr double melodyLoudness = -26;
constexpr double highestPeak = -1;

/// Every clip under a folder by resource path, spoken lines aside. A folder may be in both archives, and each of its
/// files is listed with the archive that it comes from.
void CollectClips(const std::string& folder, const std::vector<std::filesystem::path>& archives,
                  std::set<std::string>& clips) {
    for (const std::filesystem::path& archive : archives) {
        for (const std::string& path : Resources::FilesIn(folder, archive)) {
            const std::string name = path.substr(path.rfind('/') + 1);
            if (name.ends_with(".opus")) {
                clips.insert(path);
            } else if (name.find('.') == std::string::npos && path != "/voice") {
                CollectClips(path, archives, clips);
            }
        }
    }
}

// Lays the clips of every scene side by side: one that is much louder or quieter than the rest, or that clips, fails.
TEST(Loudness, EveryBakedClipSitsWithTheOthersAndNoneClips) {
    const Resources resources(Installation::Package());
    const std::filesystem::path bundle = Installation::LocalBundle();
    ASSERT_TRUE(Resources::Mount(bundle));
    std::set<std::string> clips;
    CollectClips("", {Installation::Package(), bundle}, clips);
    ASSERT_GT(clips.size(), 300U);

    std::vector<std::string> outOfLine;
    for (const std::string& clip : clips) {
        const Levels levels = Measure(DecodeOpus(*Resources::Read(clip)));
        const bool melody = clip.ends_with("-melody.opus");
        const bool even = melody ? std::abs(levels.loudness - melodyLoudness) < 1
                                 : levels.loudness > quietestEffect && levels.loudness < loudestEffect;
        if (!even || levels.truePeak > highestPeak) {
            outOfLine.push_back(fmt::format("{}: {:.1f} LUFS, {:.1f} dBTP", clip, levels.loudness, levels.truePeak));
        }
    }
    EXPECT_THAT(outOfLine, testing::IsEmpty());
}

}  // namespace
}  // namespace tavo::bake
