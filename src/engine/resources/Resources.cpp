#include "engine/resources/Resources.h"

#include <nlohmann/json.hpp>
#include <physfs.h>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <future>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"

namespace tavo {
namespace {

/// No resource of ours comes near this; an archive that claims more is damaged.
constexpr PHYSFS_sint64 largestFile = 64 << 20;

/// An archive's file through a buffered stream. Reading an archive's directory takes a few small reads for each of its
/// thousands of entries, which are as many system calls when unbuffered.
struct BufferedFile {
    static constexpr std::size_t directoryBuffer = 256 << 10;

    std::string path;
    std::FILE* file;
    std::vector<char> buffer;

    static PHYSFS_Io* Open(const std::string& path, std::size_t bufferBytes = directoryBuffer) {
        std::FILE* file = std::fopen(path.c_str(), "rb");
        if (!file) {
            return nullptr;
        }
        auto* opened = new BufferedFile{path, file, std::vector<char>(bufferBytes)};
        if (bufferBytes > 0) {
            std::setvbuf(file, opened->buffer.data(), _IOFBF, opened->buffer.size());
        }
        return new PHYSFS_Io{0,        opened,  &ReadFrom,  &WriteTo, &SeekIn,
                             &PlaceIn, &SizeOf, &Duplicate, &FlushOf, &Destroy};
    }

    static std::FILE* Of(PHYSFS_Io* io) { return static_cast<BufferedFile*>(io->opaque)->file; }

    static PHYSFS_sint64 ReadFrom(PHYSFS_Io* io, void* bytes, PHYSFS_uint64 length) {
        const std::size_t read = std::fread(bytes, 1, static_cast<std::size_t>(length), Of(io));
        return read < length && std::ferror(Of(io)) ? -1 : static_cast<PHYSFS_sint64>(read);
    }
    static PHYSFS_sint64 WriteTo(PHYSFS_Io* /*io*/, const void* /*bytes*/, PHYSFS_uint64 /*length*/) { return -1; }
    static int SeekIn(PHYSFS_Io* io, PHYSFS_uint64 offset) {
        return std::fseek(Of(io), static_cast<long>(offset), SEEK_SET) == 0 ? 1 : 0;
    }
    static PHYSFS_sint64 PlaceIn(PHYSFS_Io* io) { return std::ftell(Of(io)); }
    static PHYSFS_sint64 SizeOf(PHYSFS_Io* io) {
        std::error_code error;
        const auto size = std::filesystem::file_size(static_cast<BufferedFile*>(io->opaque)->path, error);
        return error ? -1 : static_cast<PHYSFS_sint64>(size);
    }
    static PHYSFS_Io* Duplicate(PHYSFS_Io* io) {
        PHYSFS_Io* copy = Open(static_cast<BufferedFile*>(io->opaque)->path, 0);
        if (copy && !SeekIn(copy, static_cast<PHYSFS_uint64>(PlaceIn(io)))) {
            Destroy(copy);
            return nullptr;
        }
        return copy;
    }
    static int FlushOf(PHYSFS_Io* /*io*/) { return 1; }
    static void Destroy(PHYSFS_Io* io) {
        auto* opened = static_cast<BufferedFile*>(io->opaque);
        std::fclose(opened->file);
        delete opened;
        delete io;
    }
};

/// Pictures are read on worker threads. An archive with a file open cannot be unmounted, so a change to what is
/// mounted waits for the reads under way.
std::shared_mutex mounting;

using Document = std::shared_ptr<const nlohmann::json>;

/// The document of a file, which may be discarded for not parsing; nothing when the file is missing.
Document Parse(const std::string& file) {
    const auto text = Resources::Read(file);
    return text ? std::make_shared<const nlohmann::json>(nlohmann::json::parse(*text, nullptr, false)) : nullptr;
}

/// One file parsed ahead.
struct Parsing {
    std::packaged_task<Document()> task;  ///< until begun, guarded by the mutex of `Resources::Ahead`
    std::shared_future<Document> document;
    Resources::Named then;
    /// The files that it names, read ahead after it and kept with it; guarded by the mutex.
    std::vector<std::shared_ptr<Parsing>> named;
};

}  // namespace

/// JSON files parsed ahead on a thread of their own, in the order asked for.
struct Resources::Ahead {
    std::mutex mutex;
    std::condition_variable_any queued;
    std::deque<std::weak_ptr<Parsing>> queue;
    std::map<std::string, std::weak_ptr<Parsing>> files;
    bool running = false;
    /// Last, so that it stops before the rest goes.
    std::jthread worker{[this](const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        while (queued.wait(lock, stop, [this] { return !queue.empty(); })) {
            const std::shared_ptr<Parsing> parsing = queue.front().lock();
            queue.pop_front();
            if (parsing && parsing->task.valid()) {
                running = true;
                Run(*parsing, lock);
                running = false;
            }
        }
    }};

    /// Parses the file, with the caller's `lock` let go meanwhile, and queues those that it names.
    void Run(Parsing& parsing, std::unique_lock<std::mutex>& lock) {
        auto task = std::move(parsing.task);
        lock.unlock();
        task();
        std::vector<std::string> named;
        if (const Document& document = parsing.document.get(); parsing.then && document && !document->is_discarded()) {
            // A file of an unexpected shape names nothing; its reader finds fault with it later.
            try {
                named = parsing.then(*document);
            } catch (const nlohmann::json::exception&) {
            }
        }
        lock.lock();
        for (const std::string& file : named) {
            parsing.named.push_back(Queue(file, parsing.then));
        }
    }

    /// Asked for again, a file is read again, in case it changed. The caller holds the mutex.
    std::shared_ptr<Parsing> Queue(const std::string& file, Resources::Named then) {
        auto parsing = std::make_shared<Parsing>();
        parsing->task = std::packaged_task<Document()>([file] { return Parse(file); });
        parsing->document = parsing->task.get_future().share();
        parsing->then = std::move(then);
        files[file] = parsing;
        queue.push_back(parsing);
        queued.notify_one();
        return parsing;
    }

    /// The file's document, parsed ahead; nothing if it was not asked for.
    std::optional<Document> Take(const std::string& file) {
        std::unique_lock lock(mutex);
        const auto found = files.find(file);
        const std::shared_ptr<Parsing> parsing = found == files.end() ? nullptr : found->second.lock();
        if (!parsing) {
            return std::nullopt;
        }
        // Not begun, it is parsed here rather than after whatever is queued before it.
        if (parsing->task.valid()) {
            Run(*parsing, lock);
        }
        lock.unlock();
        return parsing->document.get();
    }
};

void Resources::ForgetParsedAhead() {
    // What was parsed may be of a file that the archives now hide or show.
    if (Ahead* ahead = _current ? Get()._ahead.get() : nullptr) {
        const std::lock_guard lock(ahead->mutex);
        ahead->files.clear();
    }
}

Resources::Resources(const std::filesystem::path& package) {
    if (PHYSFS_init(nullptr) == 0 || !Mount(package)) {
        PHYSFS_deinit();
        throw std::runtime_error(fmt::format("cannot open the package {}", package.string()));
    }
}

Resources::~Resources() {
    _ahead.reset();
    PHYSFS_deinit();
}

bool Resources::Mount(const std::filesystem::path& archive) {
    ForgetParsedAhead();
    const std::unique_lock lock(mounting);
    // A folder mounts as it is; an archive file through a buffered stream, under its own path, so that it unmounts and
    // is found as a source under that path.
    if (std::filesystem::is_directory(archive)) {
        return PHYSFS_mount(archive.c_str(), nullptr, 1) != 0;
    }
    PHYSFS_Io* io = BufferedFile::Open(archive.string());
    if (!io) {
        return false;
    }
    if (PHYSFS_mountIo(io, archive.c_str(), nullptr, 1) == 0) {
        BufferedFile::Destroy(io);
        return false;
    }
    return true;
}

void Resources::Unmount(const std::filesystem::path& archive) {
    ForgetParsedAhead();
    {
        const std::unique_lock lock(mounting);
        PHYSFS_unmount(archive.c_str());
    }
    ReleaseUnused();
}

bool Resources::Exists(const std::string& file) { return PHYSFS_exists(file.c_str()) != 0; }

std::vector<std::string> Resources::FilesIn(const std::string& folder, const std::filesystem::path& archive) {
    std::vector<std::string> files;
    char** names = PHYSFS_enumerateFiles(folder.c_str());
    for (char** name = names; name && *name; ++name) {
        const std::string path = folder + "/" + *name;
        const char* source = PHYSFS_getRealDir(path.c_str());
        if (source && std::filesystem::path(source) == archive) {
            files.push_back(path);
        }
    }
    PHYSFS_freeList(names);
    std::ranges::sort(files);
    return files;
}

std::optional<std::string> Resources::Read(const std::string& file) {
    const std::shared_lock lock(mounting);
    const std::unique_ptr<PHYSFS_File, decltype(&PHYSFS_close)> handle(PHYSFS_openRead(file.c_str()), &PHYSFS_close);
    const PHYSFS_sint64 size = handle ? PHYSFS_fileLength(handle.get()) : -1;
    if (size < 0 || size > largestFile) {
        return std::nullopt;
    }
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (PHYSFS_readBytes(handle.get(), bytes.data(), bytes.size()) != size) {
        return std::nullopt;
    }
    return bytes;
}

std::shared_ptr<const nlohmann::json> Resources::ReadJson(const std::string& file) {
    Ahead* ahead = Get()._ahead.get();
    std::optional<Document> parsed = ahead ? ahead->Take(file) : std::nullopt;
    Document document = parsed ? *parsed : Parse(file);
    if (!document) {
        return nullptr;
    }
    if (document->is_discarded()) {
        Log::Fault("the resource \"{}\" is damaged", file);
        return nullptr;
    }
    return document;
}

std::shared_ptr<const void> Resources::ReadJsonAhead(const std::string& file, Named then) {
    std::unique_ptr<Ahead>& ahead = Get()._ahead;
    if (!ahead) {
        ahead = std::make_unique<Ahead>();
    }
    const std::lock_guard lock(ahead->mutex);
    std::erase_if(ahead->files, [](const auto& entry) { return entry.second.expired(); });
    return ahead->Queue(file, std::move(then));
}

bool Resources::readingAhead() {
    Ahead* ahead = Get()._ahead.get();
    if (!ahead) {
        return false;
    }
    const std::lock_guard lock(ahead->mutex);
    return ahead->running || std::ranges::any_of(ahead->queue, [](const std::weak_ptr<Parsing>& queued) {
               const auto parsing = queued.lock();
               return parsing && parsing->task.valid();
           });
}

void Resources::ReleaseUnused() {
    // One asset may hold the last reference to another, as a rig does to its sheet.
    while (std::erase_if(Get()._cache, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) {
    }
}

}  // namespace tavo
