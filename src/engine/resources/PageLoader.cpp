/*
 * Takes pictures from file bytes to textures in two stages. A job is queued for the workers, which
 * read and decode it off the engine's thread; then regular calls on the engine's thread turn
 * decoded jobs into textures within a time budget. When a frame cannot wait, the engine's thread
 * takes a job through whatever stages are left. The loader keeps only weak references, so a job
 * that its askers let go before it is begun is dropped. One mutex guards the queue, the job states
 * and the count of decoded bytes held.
 */
#include "engine/resources/PageLoader.h"

#include <algorithm>
#include <chrono>
#include <limits>

#include "engine/core/Log.h"

namespace tavo {

class PageLoader::Job {
public:
    Job(std::function<std::string()> read, bool halve, std::size_t bytes)
        : read(std::move(read)), halve(halve), bytes(bytes) {}

    enum class State { Queued, Decoding, Decoded };

    // Guarded by the loader's mutex until the state is Decoded.
    State state = State::Queued;
    std::function<std::string()> read;
    bool halve;
    std::size_t bytes;
    /// Whether a frame waits for it, so that it goes ahead of the others.
    bool hurried = false;
    std::optional<Bitmap> bitmap;

    // The engine's thread alone.
    std::unique_ptr<TextureUpload> upload;
    std::shared_ptr<Texture> texture;
};

namespace {

constexpr int mostWorkers = 4;

/// How much of pictures decoded ahead the workers may hold before the frame loop has made them textures, unless a
/// frame waits for them: past it, they wait for textures to be made, which frees the pictures.
constexpr std::size_t mostHeldAhead = std::size_t{4} << 20;

/// The upload of a decoded picture, begun on first need; a picture that does not decode becomes a clear pixel.
TextureUpload& UploadOf(PageLoader::Job& job, Display& display, std::optional<Bitmap>& bitmap) {
    if (!job.upload) {
        if (!bitmap) {
            Log::Fault("a picture does not decode");
            bitmap = Bitmap{1, 1, {0, 0, 0, 0}};
        }
        job.upload = display.StartUpload(std::move(*bitmap));
        // A moved-from optional still has a value, so it is emptied by hand.
        bitmap.reset();
    }
    return *job.upload;
}

}  // namespace

PageLoader::PageLoader(Display& display, int workers) : _display(display) {
    for (int i = 0; i < workers; ++i) {
        _workers.emplace_back([this](const std::stop_token& stop) { Work(stop); });
    }
}

PageLoader::~PageLoader() {
    // All are told to stop before any is joined, so that they end their current pictures side by
    // side.
    for (std::jthread& worker : _workers) {
        worker.request_stop();
    }
    _queued.notify_all();
    _workers.clear();
}

void PageLoader::CountHeld() {
    std::size_t held = 0;
    bool waiting = false;
    {
        const std::lock_guard lock(_mutex);
        for (const std::weak_ptr<Job>& weak : _unmade) {
            // A job still being decoded counts too, since its worker keeps it alive.
            if (const auto job = weak.lock(); job && job->state != Job::State::Queued && !job->texture) {
                held += job->bytes;
            }
        }
        // Waking the workers costs the frame's thread, so they are woken only when they may go on.
        waiting = held < _held && !_queue.empty();
        _held = held;
    }
    if (waiting) {
        _queued.notify_all();
    }
}

// One core, or an unknown count of 0, gives 1 worker; 4 cores give 3; 8 give 4.
int PageLoader::WorkersFor(unsigned cores) { return std::clamp(static_cast<int>(cores) - 1, 1, mostWorkers); }

std::shared_ptr<PageLoader::Job> PageLoader::Start(std::function<std::string()> read, bool halve, std::size_t bytes) {
    PageLoader& loader = Get();
    auto job = std::make_shared<Job>(std::move(read), halve, bytes);
    loader._unmade.push_back(job);
    // Without workers nothing would empty the queue, so the job stays out of it and is decoded in
    // `Finish`.
    if (!loader._workers.empty()) {
        const std::lock_guard lock(loader._mutex);
        loader._queue.push_back(job);
    }
    loader._queued.notify_one();
    return job;
}

void PageLoader::Work(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    while (!stop.stop_requested()) {
        std::shared_ptr<Job> job;
        // The condition itself takes the job off the queue, under the lock, so no two workers get
        // the same one. After a stop it may leave `job` null.
        _queued.wait(lock, stop, [&] { return (job = Next()) != nullptr; });
        if (job) {
            Decode(*job, lock);
        }
    }
}

std::shared_ptr<PageLoader::Job> PageLoader::Next() {
    // Jobs let go, or begun by `Finish`, are still in the queue and are dropped here.
    std::erase_if(_queue, [](const std::weak_ptr<Job>& job) {
        const auto kept = job.lock();
        return !kept || kept->state != Job::State::Queued;
    });
    const auto hurried = std::ranges::find_if(_queue, [](const std::weak_ptr<Job>& job) {
        const auto kept = job.lock();
        return kept && kept->hurried;
    });
    const auto next = hurried != _queue.end() ? hurried : _queue.begin();
    std::shared_ptr<Job> job = next != _queue.end() ? next->lock() : nullptr;
    // With 3 MiB held, a 2 MiB picture waits, and so do those behind it unless hurried. With
    // nothing held, even one larger than the limit goes, or it would never be decoded ahead.
    if (!job || (!job->hurried && _held > 0 && _held + job->bytes > mostHeldAhead)) {
        return nullptr;
    }
    _queue.erase(next);
    return job;
}

void PageLoader::Hurry(Job& job) {
    PageLoader& loader = Get();
    {
        const std::lock_guard lock(loader._mutex);
        job.hurried = true;
    }
    // Workers held back by the limit must look again, since a hurried job may pass it.
    loader._queued.notify_all();
}

void PageLoader::Decode(Job& job, std::unique_lock<std::mutex>& lock) {
    if (job.state != Job::State::Queued) {
        return;
    }
    // Set before the lock is let go, so that no other thread begins the same job.
    job.state = Job::State::Decoding;
    _held += job.bytes;
    const auto read = std::move(job.read);
    lock.unlock();
    std::optional<Bitmap> bitmap = _display.DecodeForTexture(read());
    if (bitmap && job.halve) {
        _display.Halve(*bitmap);
    }
    lock.lock();
    job.bitmap = std::move(bitmap);
    // Set even when decoding failed, so that a waiting `Finish` goes on; `UploadOf` then deals
    // with the missing bitmap.
    job.state = Job::State::Decoded;
    _decoded.notify_all();
}

std::shared_ptr<Texture> PageLoader::Finish(Job& job) {
    PageLoader& loader = Get();
    if (!job.texture) {
        {
            std::unique_lock lock(loader._mutex);
            job.hurried = true;
            // Returns at once if a worker has begun the job; the wait below then lasts until that
            // worker is done.
            loader.Decode(job, lock);
            loader._decoded.wait(lock, [&] { return job.state == Job::State::Decoded; });
        }
        // With no time limit, the upload is completed in this call, from wherever `Upload` had
        // left it.
        UploadOf(job, loader._display, job.bitmap).Continue(std::numeric_limits<double>::infinity());
        job.texture = job.upload->texture();
        job.upload.reset();
    }
    return job.texture;
}

std::shared_ptr<Texture> PageLoader::Made(const Job& job) { return job.texture; }

bool PageLoader::busy() {
    return std::ranges::any_of(Get()._unmade, [](const std::weak_ptr<Job>& job) {
        const auto kept = job.lock();
        return kept && !kept->texture;
    });
}

void PageLoader::Upload(double seconds) {
    PageLoader& loader = Get();
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
    std::erase_if(loader._unmade, [](const std::weak_ptr<Job>& job) {
        const auto kept = job.lock();
        return !kept || kept->texture;
    });
    // Comes before the uploads, so room freed by textures made in this call is counted at the next
    // one.
    loader.CountHeld();
    for (const std::weak_ptr<Job>& weak : loader._unmade) {
        const double left = std::chrono::duration<double>(deadline - Clock::now()).count();
        if (left <= 0) {
            return;
        }
        const std::shared_ptr<Job> job = weak.lock();
        {
            const std::lock_guard lock(loader._mutex);
            if (!job || job->state != Job::State::Decoded) {
                // A picture not yet decoded does not hold up decoded ones behind it. Once Decoded,
                // a job is no longer touched by workers, so the rest needs no lock.
                continue;
            }
        }
        TextureUpload& upload = UploadOf(*job, loader._display, job->bitmap);
        // The time left is measured anew, as beginning the upload may have used some. An
        // unfinished upload stays on the job and goes on at the next call.
        if (upload.Continue(std::chrono::duration<double>(deadline - Clock::now()).count())) {
            job->texture = job->upload->texture();
            job->upload.reset();
        }
    }
}

}  // namespace tavo
