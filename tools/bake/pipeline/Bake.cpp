/*
 * Runs the whole bake, from the source files to the published output. Baker::Run loads what all
 * sources share, plans jobs from the files, runs those that the cache cannot answer, and then
 * bakes data, templates and scenes, which build on the outputs so far. Planning and jobs are
 * spread over threads. Attempt turns exceptions into a list of errors and Keep gathers the
 * outputs, both under one mutex, and an error in one step stops the steps after it.
 */
#include "bake/pipeline/Bake.h"

#include <atomic>
#include <mutex>
#include <set>
#include <thread>

#include "bake/fonts/Fonts.h"
#include "bake/pictures/Drawing.h"
#include "bake/pictures/Rig.h"
#include "bake/pictures/Sheet.h"
#include "bake/pipeline/Cache.h"
#include "bake/pipeline/Publishing.h"
#include "bake/scenes/SceneBaker.h"
#include "bake/sound/Sounds.h"
#include "bake/speech/Speech.h"
#include "engine/core/Files.h"

namespace tavo::bake {
namespace {

namespace fs = std::filesystem;

struct SourceKind {
    std::string_view ending;
    // Called on several threads at once, for one file each.
    std::vector<Job> (*plan)(const fs::path&, const Content&);
    std::vector<std::string_view> stages;  ///< the folders of the code that bakes it
};

// A file is planned by every kind whose ending fits, so no ending may be the end of another.
const SourceKind sourceKinds[] = {
    {".sounds.yaml", PlanSounds, {"sound"}},          // effects and melodies
    {".fonts.yaml", PlanFonts, {"fonts"}},            // the glyphs that the texts need
    {".sheet.svg", PlanSheet, {"pictures"}},          // props and interface
    {".rig.yaml", PlanRig, {"pictures"}},             // characters
    {".voice.yaml", PlanVoice, {"speech", "sound"}},  // spoken lines
};

/// What comes from these folders is downloaded; the rest is installed.
constexpr std::string_view bundledFolders[] = {"games/path/", "games/final/"};

std::vector<fs::path> FilesEndingIn(const fs::path& folder, std::string_view ending) {
    // The order in which a directory is listed is not fixed. The set sorts the files, which
    // VersionOf needs to get the same hash from the same code.
    std::set<fs::path> files;
    std::error_code noFolder;
    // With an error code, a missing folder gives an empty list instead of an exception.
    for (const auto& entry : fs::recursive_directory_iterator(folder, noFolder)) {
        if (entry.is_regular_file() && entry.path().string().ends_with(ending)) {
            files.insert(entry.path());
        }
    }
    return {files.begin(), files.end()};
}

class Baker {
public:
    explicit Baker(const BakeOptions& options) : _options(options), _content(options.content), _cache(options.cache) {}

    BakeResult Run() {
        // Must be finished before planning, when drawings and rigs read the shared definitions and
        // motions.
        Attempt({_content.root}, [&] {
            Drawing::LoadSharedDefinitions(Sources(".defs.svg"), _content);
            LoadMotionLibrary(Sources(".motions.yaml"));
        });
        // Within a step every file or job is tried, so one run reports all the errors of that
        // step. The next step starts only if there are none.
        for (const auto step : {&Baker::PlanJobs, &Baker::RunJobs, &Baker::BakeScenes}) {
            if (_errors.empty()) {
                (this->*step)();
            }
        }
        if (_errors.empty()) {
            Attempt({_options.output},
                    [&] { Publish(std::move(_package), _bundle, _content.settings, _options.output); });
        }
        // The errors come from a set, so they are sorted and without repeats, whichever thread met
        // them first.
        return {{_errors.begin(), _errors.end()}, static_cast<int>(_jobs.size()), _jobsRun};
    }

private:
    std::vector<fs::path> Sources(std::string_view ending) const { return FilesEndingIn(_content.root, ending); }

    void Attempt(const Location& where, const std::function<void()>& work) {
        try {
            work();
        } catch (const std::exception& error) {
            // A SourceError already names its place; any other exception is given `where`.
            const bool located = dynamic_cast<const SourceError*>(&error) != nullptr;
            // Locked only now, when the work has been unwound. If Keep threw, its own lock on this
            // mutex is gone by then; holding the lock around the work would block for ever.
            const std::scoped_lock lock(_mutex);
            _errors.insert(located ? error.what() : SourceError(where, error.what()).what());
        }
    }

    // Returns when all the work is done, because the threads join as `workers` is destroyed,
    // before `next`. An exception that left `work` would end the program, so callers wrap theirs
    // in Attempt.
    static void InParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
        std::atomic<std::size_t> next = 0;
        // The number of processors may be reported as 0 when it is unknown.
        std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
        for (std::jthread& worker : workers) {
            worker = std::jthread([&] {
                // Each index goes to exactly one worker, and a slow item holds up only the worker
                // that took it.
                for (std::size_t index = next++; index < count; index = next++) {
                    work(index);
                }
            });
        }
    }

    // A hash of the code that bakes this kind. It goes into the key of each job, so an edit to
    // that code makes the cached outputs of the kind unused, while other kinds keep theirs unless
    // they share the folder.
    std::string VersionOf(const SourceKind& kind) const {
        std::vector<std::string_view> folders = kind.stages;
        folders.emplace_back("source");
        std::string code;
        for (const std::string_view folder : folders) {
            for (const fs::path& file : FilesEndingIn(_options.toolSources / folder, "")) {
                code += Files::Read(file).value_or("");
            }
        }
        return Sha256(code);
    }

    void PlanJobs() {
        for (const SourceKind& kind : sourceKinds) {
            const std::string version = VersionOf(kind);
            const std::vector<fs::path> files = Sources(kind.ending);
            InParallel(files.size(), [&](std::size_t index) {
                Attempt({files[index]}, [&] {
                    for (Job& job : kind.plan(files[index], _content)) {
                        // From here on the inputs are a short key for the cache instead of the
                        // full text.
                        job.inputs = Sha256(version + job.inputs);
                        // Planning is over by now, so the lock covers only the push. The order of
                        // jobs varies from run to run, but outputs are kept by path.
                        const std::scoped_lock lock(_mutex);
                        _jobs.push_back(std::move(job));
                    }
                });
            });
        }
    }

    void RunJobs() {
        InParallel(_jobs.size(), [&](std::size_t index) {
            // The list no longer grows, so the workers can read it without a lock.
            const Job& job = _jobs[index];
            Attempt(job.where, [&] {
                std::optional<Outputs> outputs = _cache.Find(job.inputs);
                if (!outputs) {
                    outputs = job.run();
                    // Stored before Keep, which takes the bytes away.
                    _cache.Store(job.inputs, *outputs);
                    ++_jobsRun;
                }
                Keep(std::move(*outputs), job.where);
            });
        });
    }

    void BakeScenes() {
        const auto forEach = [&](std::string_view ending, const std::function<Outputs(const fs::path&)>& bake) {
            for (const fs::path& file : Sources(ending)) {
                Attempt({file}, [&] { Keep(bake(file), {file}); });
            }
        };
        forEach(".data.yaml", [&](const fs::path& file) { return BakeData(file, _content); });
        // Made after the jobs and the data files are done, so that it can be told of every output
        // so far.
        SceneBaker scenes(_content);
        for (const Outputs* files : {&_package, &_bundle}) {
            for (const auto& [path, bytes] : *files) {
                scenes.AddResource(path, bytes);
            }
        }
        // All templates are added before the first is baked, so the order of the files does not
        // matter when one refers to another.
        for (const fs::path& file : Sources(".template.yaml")) {
            Attempt({file}, [&] { scenes.AddTemplate(file); });
        }
        forEach(".template.yaml", [&](const fs::path& file) { return scenes.BakeTemplate(file); });
        forEach(".scene.yaml", [&](const fs::path& file) { return scenes.BakeScene(file); });
    }

    void Keep(Outputs outputs, const Location& origin) {
        const std::string source = _content.DefaultPath(origin.file);
        // Where the source lies decides, not the path of the output: all that a source under
        // "games/path/" makes goes into the bundle.
        const bool bundled =
            std::ranges::any_of(bundledFolders, [&](auto folder) { return source.starts_with(folder); });
        const std::scoped_lock lock(_mutex);
        for (auto& [path, bytes] : outputs) {
            // Both maps are searched, so a path is unique over the whole bake, installed or
            // downloaded.
            if (_package.contains(path) || _bundle.contains(path)) {
                throw SourceError(origin, fmt::format("another source makes \"{}\" too", path));
            }
            (bundled ? _bundle : _package)[path] = std::move(bytes);
        }
    }

    const BakeOptions& _options;
    const Content& _content;
    Cache _cache;
    std::mutex _mutex;
    std::set<std::string> _errors;
    std::vector<Job> _jobs;
    // Counts the jobs that the cache could not answer; atomic because the workers raise it without
    // the lock.
    std::atomic<int> _jobsRun = 0;
    Outputs _package;
    Outputs _bundle;
};

}  // namespace

// A baker serves for one run, since Run moves the package out and its errors and jobs are not
// cleared.
BakeResult Bake(const BakeOptions& options) { return Baker(options).Run(); }

}  // namespace tavo::bake
