// The benchmark's measuring program: a developer's tool, never a part of the app. `bench/run` drives it and prints
// the table.
//
//   bench-measure play [--laps N] [--details FILE]   plays every number N times over, by the hint hand, and measures it
//   bench-measure launch [--seconds S] -- PROGRAM...  runs a program and tells its time, processor time and peak memory
#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "engine/scene/Scenes.h"
#include "games/core/level/LevelManager.h"
#include "playtest/Player.h"

namespace {

using Wall = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr int numbers = 20;
constexpr double frameSeconds = 1.0 / 60;
/// What the real frame loop gives to making textures after each frame.
constexpr double uploadSeconds = 0.25 * frameSeconds;

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// A line of /proc/self/status in KiB, such as VmHWM (the peak of resident memory) or VmRSS.
long StatusKib(const std::string& key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(key + ":", 0) == 0) {
            return std::stol(line.substr(key.size() + 1));
        }
    }
    return -1;
}

/// Starts the peak of resident memory afresh from what is resident now.
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

/// What the frames of one scene cost. A frame in which a scene loads is a scene change, and counts apart.
struct SceneCosts {
    std::vector<double> frames;  ///< processor seconds of a step and of building its draw list
    double slowestChange = 0;
    std::size_t mostDrawCalls = 0;
};

class PlayMeasure {
public:
    void AfterFrame(tavo::Simulation& sim) {
        if (!_subscribed) {
            tavo::Scenes::Get().loaded.Subscribe(_listener, [this](const std::string&) { ++_loads; });
            _subscribed = true;
        }
        const double step = sim.engine().lastStepSeconds();
        const double start = ThreadSeconds();
        const auto begun = Wall::now();
        const tavo::DrawList& frame = sim.engine().Draw();
        const double seconds = step + ThreadSeconds() - start;
        // A frame that waits for pictures decoded on other threads takes longer than its own thread's time.
        const auto drawn = Wall::now();
        const double waited = step + Seconds(drawn - begun).count();
        sim.engine().LoadPictures(uploadSeconds);
        _mostUpload = std::max(_mostUpload, Seconds(Wall::now() - drawn).count());
        // The play runs faster than time, except while pictures load out of the way: then each frame takes as long
        // as on the real display, so that they get the time that they would get there.
        if (sim.engine().loadingPictures()) {
            std::this_thread::sleep_until(begun + std::chrono::duration_cast<Wall::duration>(Seconds(frameSeconds)));
        }

        const std::vector<tavo::Object*> roots = tavo::Scenes::roots();
        SceneCosts& costs = _scenes[roots.empty() ? std::string() : roots.back()->name];
        costs.mostDrawCalls = std::max(costs.mostDrawCalls, frame.batches.size());
        if (std::exchange(_loads, 0) > 0) {
            costs.slowestChange = std::max(costs.slowestChange, waited);
        } else {
            costs.frames.push_back(seconds);
        }

        const int number = tavo::LevelManager::currentGame.number;
        if (_lastNumber == numbers && number == 1) {
            EndLap();
        }
        _lastNumber = number;
    }

    void EndLap() {
        _lapPeaks.push_back(StatusKib("VmHWM"));
        _lapEnds.push_back(StatusKib("VmRSS"));
        ResetPeak();
    }

    void Report(std::ostream& out, std::ostream* details) const {
        std::string busiest;
        std::string mostDrawn;
        std::string slowestChange;
        double busiestP99 = -1;
        const SceneCosts* most = nullptr;
        const SceneCosts* slowest = nullptr;
        for (const auto& [name, costs] : _scenes) {
            const double p99 = Percentile(costs.frames, 0.99);
            if (p99 > busiestP99) {
                busiestP99 = p99;
                busiest = name;
            }
            if (!most || costs.mostDrawCalls > most->mostDrawCalls) {
                most = &costs;
                mostDrawn = name;
            }
            if (!slowest || costs.slowestChange > slowest->slowestChange) {
                slowest = &costs;
                slowestChange = name;
            }
            if (details) {
                *details << fmt::format(
                    "{:32} frames {:6}  p50 {:6.3f} ms  p99 {:6.3f} ms  max {:7.3f} ms  change "
                    "{:7.2f} ms  draw calls {:3}\n",
                    name, costs.frames.size(), Percentile(costs.frames, 0.5) * 1e3, p99 * 1e3,
                    Percentile(costs.frames, 1) * 1e3, costs.slowestChange * 1e3, costs.mostDrawCalls);
            }
        }
        out << fmt::format("update_p99_ms {:.3f} {}\n", busiestP99 * 1e3, busiest);
        out << fmt::format("draw_calls {} {}\n", most ? most->mostDrawCalls : 0, mostDrawn);
        out << fmt::format("scene_change_ms {:.2f} {}\n", slowest ? slowest->slowestChange * 1e3 : 0, slowestChange);
        out << fmt::format("upload_ms {:.2f}\n", _mostUpload * 1e3);
        for (std::size_t lap = 0; lap < _lapPeaks.size(); ++lap) {
            out << fmt::format("lap{}_peak_kib {}\nlap{}_end_kib {}\n", lap + 1, _lapPeaks[lap], lap + 1,
                               _lapEnds[lap]);
        }
    }

private:
    tavo::Tracked _listener;
    bool _subscribed = false;
    /// The first frame is the one that loads the first scene, before anything could subscribe to hear of it.
    int _loads = 1;
    int _lastNumber = 0;
    std::map<std::string, SceneCosts> _scenes;
    std::vector<long> _lapPeaks;
    std::vector<long> _lapEnds;
    double _mostUpload = 0;
};

int Play(int laps, const std::string& detailsFile) {
    PlayMeasure measure;
    tavo::PlaytestOptions options;
    for (int lap = 0; lap < laps; ++lap) {
        for (int number = 1; number <= numbers; ++number) {
            options.numbers.push_back(number);
        }
    }
    options.continuous = true;
    options.realPictures = true;
    options.afterFrame = [&](tavo::Simulation& sim) { measure.AfterFrame(sim); };
    int result = EXIT_FAILURE;
    {
        tavo::Player player(std::move(options));
        result = player.Run();
        measure.EndLap();
    }
    std::ofstream details;
    if (!detailsFile.empty()) {
        details.open(detailsFile);
    }
    measure.Report(std::cout, details.is_open() ? &details : nullptr);
    std::cout << "played " << (result == EXIT_SUCCESS ? "yes" : "no") << "\n";
    return result;
}

/// Runs the program with TAVO_BENCH_LAUNCHED set to the monotonic clock's nanoseconds at its launch, for the
/// first-frame probe; ends it after `seconds` when that is above 0.
int Launch(double seconds, char** program) {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        setenv("TAVO_BENCH_LAUNCHED", std::to_string(now.tv_sec * 1'000'000'000LL + now.tv_nsec).c_str(), 1);
        execvp(program[0], program);
        std::perror(program[0]);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    const auto deadline = start + std::chrono::duration<double>(seconds);
    while (true) {
        const pid_t done = wait4(child, &status, seconds > 0 ? WNOHANG : 0, &usage);
        if (done == child) {
            break;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            kill(child, SIGTERM);
            wait4(child, &status, 0, &usage);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const auto processor = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec * 1e-6; };
    std::cout << fmt::format("wall_s {:.3f}\ncpu_s {:.3f}\npeak_kib {}\nexit {}\n", wall,
                             processor(usage.ru_utime) + processor(usage.ru_stime), usage.ru_maxrss,
                             WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
    return EXIT_SUCCESS;
}

}  // namespace

int main(int count, char** arguments) {
    const std::vector<std::string> words(arguments + 1, arguments + count);
    if (!words.empty() && words[0] == "play") {
        int laps = 2;
        std::string details;
        for (std::size_t i = 1; i + 1 < words.size(); i += 2) {
            if (words[i] == "--laps") {
                laps = std::stoi(words[i + 1]);
            } else if (words[i] == "--details") {
                details = words[i + 1];
            }
        }
        return Play(laps, details);
    }
    if (!words.empty() && words[0] == "launch") {
        double seconds = 0;
        for (int i = 2; i < count; ++i) {
            if (std::string_view(arguments[i]) == "--seconds" && i + 1 < count) {
                seconds = std::stod(arguments[++i]);
            } else if (std::string_view(arguments[i]) == "--" && i + 1 < count) {
                return Launch(seconds, arguments + i + 1);
            }
        }
    }
    std::cerr << "usage: bench-measure play [--laps N] [--details FILE]\n"
                 "       bench-measure launch [--seconds S] -- PROGRAM [ARGUMENTS]\n";
    return 2;
}
