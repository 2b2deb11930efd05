// Preloaded into a program, this tells how long it took to show its first frame: at its first present it writes the
// milliseconds since TAVO_BENCH_LAUNCHED (the monotonic clock's nanoseconds at its launch), and the processor time
// that all its threads spent until then, to the file that TAVO_BENCH_FIRST_FRAME names, and ends the program.
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

struct SDL_Renderer;

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    using Present = void (*)(SDL_Renderer*);
    static auto* const real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    real(renderer);
    const char* launched = std::getenv("TAVO_BENCH_LAUNCHED");
    const char* report = std::getenv("TAVO_BENCH_FIRST_FRAME");
    if (!launched || !report) {
        return;
    }
    const auto milliseconds = [](clockid_t clock) {
        timespec now{};
        clock_gettime(clock, &now);
        return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
    };
    const double elapsed = milliseconds(CLOCK_MONOTONIC) - static_cast<double>(std::atoll(launched)) / 1e6;
    if (FILE* file = std::fopen(report, "w")) {
        std::fprintf(file, "%.1f %.1f\n", elapsed, milliseconds(CLOCK_PROCESS_CPUTIME_ID));
        std::fclose(file);
    }
    _exit(EXIT_SUCCESS);
}
