/*
 * Stores decoded pictures as files of a fixed header followed by raw pixels, and finds them again
 * by name, width and source hash. Keep writes on the caller's thread, while KeepBehind queues the
 * picture for a writer thread started on first use; both end in WriteWhole, which writes a part
 * file and renames it. Find looks in the queue before the disk. waitingMutex_ guards the queue and
 * closing_, while mutex_ guards the trim and the one-time warning; the code does not hold both at
 * once.
 */
#include "platform/stores/picture_cache.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <system_error>

namespace ruvi {

namespace fs = std::filesystem;

namespace {

// Opens each picture file, and Find refuses a file that starts otherwise. A change to the header
// or pixel layout needs a different value here, or files of the old layout would be read as the
// new one.
constexpr std::array<char, 8> MAGIC{'R', 'U', 'V', 'I', 'P', 'I', 'C', '1'};
// Magic at 0, source hash at 8, width at 16, height at 20, format at 24; the last four bytes stay
// zero. Write and Find must agree on these offsets.
constexpr std::size_t HEADER_BYTES = 32;
constexpr std::string_view EXTENSION = ".picture";
constexpr std::string_view PART_MARK = ".part-";
// More than any first frame shows; a longer list is damage.
constexpr std::size_t MAX_FIRST_FRAME = 256;
// Wider or taller than any texture a renderer takes: such a header is damage.
constexpr std::uint32_t MAX_SIDE = 16384;

// Names become part of a file name and a field of the first-frame list, so separators, spaces and
// a leading dot are refused: "../a" and "my art" both fail.
bool IsPlainName(const std::string& name) {
    if (name.empty() || name.size() > 128 || name.front() == '.') return false;
    return std::ranges::all_of(name, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
               c == '.';
    });
}

// Lowest byte first, whatever the machine's own order: 300 in 4 bytes is 2C 01 00 00, and GetLe
// adds 0x2C and 0x01 << 8 back to 300.
void PutLe(std::uint8_t* out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out[i] = static_cast<std::uint8_t>((value >> (8 * i)) & 0xFF);
}

std::uint64_t GetLe(const std::uint8_t* in, int bytes) {
    std::uint64_t value = 0;
    for (int i = 0; i < bytes; ++i) value |= static_cast<std::uint64_t>(in[i]) << (8 * i);
    return value;
}

// Part files count too, so those left by an interrupted run can be trimmed. The first-frame list
// matches neither test and stays.
bool IsCacheFile(const std::string& name) {
    return name.ends_with(EXTENSION) || name.find(PART_MARK) != std::string::npos;
}

}  // namespace

PictureCache::PictureCache(fs::path folder, std::uintmax_t limitBytes)
    : folder_(std::move(folder)), limitBytes_(limitBytes) {}

PictureCache::~PictureCache() {
    {
        // Set under the lock, so the writer cannot check its condition, miss this change and then
        // sleep through the notify.
        std::lock_guard lock(waitingMutex_);
        closing_ = true;
    }
    waitingAdded_.notify_one();
    // Not joinable when KeepBehind was never called.
    if (writer_.joinable()) writer_.join();
}

std::uint64_t PictureCache::HashOf(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    for (char c : bytes) {
        // Through uint8_t, so bytes above 127 hash alike whether char is signed or not.
        hash ^= static_cast<std::uint8_t>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

fs::path PictureCache::FileOf(const std::string& name, int width) const {
    return folder_ / fmt::format("{}@{}{}", name, width, EXTENSION);
}

std::optional<PictureCache::Picture> PictureCache::Find(const std::string& name, int width,
                                                        std::uint64_t sourceHash) const {
    if (!IsPlainName(name) || width <= 0) return std::nullopt;
    {
        // The queue comes before the disk because the writer removes an entry only after writing
        // it. Checked the other way round, a picture finished between the two looks would be
        // missed.
        std::lock_guard lock(waitingMutex_);
        const auto it = std::ranges::find_if(waiting_, [&](const Waiting& w) {
            return w.name == name && w.width == width && w.sourceHash == sourceHash;
        });
        if (it != waiting_.end()) return it->picture;
    }
    const fs::path file = FileOf(name, width);
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::array<std::uint8_t, HEADER_BYTES> header{};
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return std::nullopt;
    if (std::memcmp(header.data(), MAGIC.data(), MAGIC.size()) != 0 || GetLe(&header[8], 8) != sourceHash) {
        return std::nullopt;
    }
    Picture picture;
    const auto w = static_cast<std::uint32_t>(GetLe(&header[16], 4));
    const auto h = static_cast<std::uint32_t>(GetLe(&header[20], 4));
    // Bounding both sides first keeps the casts to int in range and the pixel bytes at 2^30 or
    // less. The file size is then compared before the resize, so a damaged header cannot cause a
    // large allocation: 2 x 3 pixels need exactly 32 + 24 = 56 bytes.
    if (w == 0 || w > MAX_SIDE || h == 0 || h > MAX_SIDE) return std::nullopt;
    picture.width = static_cast<int>(w);
    picture.height = static_cast<int>(h);
    picture.format = static_cast<std::uint32_t>(GetLe(&header[24], 4));
    const std::size_t bytes = std::size_t{w} * h * 4;
    std::error_code error;
    // A file cut short, or with more after the pixels, was not written by Keep.
    if (fs::file_size(file, error) != HEADER_BYTES + bytes || error) return std::nullopt;
    picture.pixels.resize(bytes);
    if (!in.read(reinterpret_cast<char*>(picture.pixels.data()), static_cast<std::streamsize>(bytes))) {
        return std::nullopt;
    }
    // Used now: the trim keeps it over pictures not drawn for longer.
    fs::last_write_time(file, fs::file_time_type::clock::now(), error);
    return picture;
}

void PictureCache::Keep(const std::string& name, int width, std::uint64_t sourceHash, const Picture& picture) {
    if (Write(name, width, sourceHash, picture)) Trim();
}

bool PictureCache::Write(const std::string& name, int width, std::uint64_t sourceHash, const Picture& picture) {
    // The pixel count must match the sides, since Find takes the expected file size from them.
    if (!IsPlainName(name) || width <= 0 || picture.width <= 0 || picture.height <= 0 ||
        picture.pixels.size() != std::size_t(picture.width) * std::size_t(picture.height) * 4) {
        return false;
    }
    std::array<std::uint8_t, HEADER_BYTES> header{};
    std::memcpy(header.data(), MAGIC.data(), MAGIC.size());
    PutLe(&header[8], sourceHash, 8);
    PutLe(&header[16], static_cast<std::uint32_t>(picture.width), 4);
    PutLe(&header[20], static_cast<std::uint32_t>(picture.height), 4);
    PutLe(&header[24], picture.format, 4);
    const auto* pixels = reinterpret_cast<const char*>(picture.pixels.data());
    return WriteWhole(FileOf(name, width), {reinterpret_cast<const char*>(header.data()), header.size()},
                      {pixels, picture.pixels.size()});
}

void PictureCache::KeepBehind(const std::string& name, int width, std::uint64_t sourceHash, Picture picture) {
    {
        std::lock_guard lock(waitingMutex_);
        waiting_.push_back({name, width, sourceHash, std::move(picture)});
        // Started under the lock, so two first callers cannot both start a thread.
        if (!writer_.joinable()) writer_ = std::thread([this] { WriteBehind(); });
    }
    waitingAdded_.notify_one();
}

void PictureCache::WriteBehind() {
    std::unique_lock lock(waitingMutex_);
    while (true) {
        // Closing also ends the wait, but the loop returns only once the queue is empty.
        waitingAdded_.wait(lock, [&] { return closing_ || !waiting_.empty(); });
        // Everything given is written before the cache goes.
        if (waiting_.empty()) return;
        // The entry stays in the queue during the unlocked write so that Find can still answer
        // from it. The reference holds because only this thread pops.
        const Waiting& next = waiting_.front();
        lock.unlock();
        const bool written = Write(next.name, next.width, next.sourceHash, next.picture);
        lock.lock();
        waiting_.pop_front();
        // A start keeps a few dozen at once: the folder is looked over once they are all written.
        if (written && waiting_.empty()) {
            // Trim walks the folder, so Find and KeepBehind must not wait on it. More pictures may
            // arrive meanwhile; the next wait sees them.
            lock.unlock();
            Trim();
            lock.lock();
        }
    }
}

bool PictureCache::WriteWhole(const fs::path& file, std::string_view head, std::string_view bytes) {
    std::error_code error;
    fs::create_directories(folder_, error);
    if (error) {
        ReportOnce(fmt::format("cannot create the picture cache folder '{}': {}", folder_.string(), error.message()));
        return false;
    }
    static std::atomic<unsigned> written{0};
    const fs::path part =
        folder_ / fmt::format(".{}{}{}-{}", file.filename().string(), PART_MARK, ::getpid(), written++);
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(head.data(), static_cast<std::streamsize>(head.size()));
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closed before the check because buffered bytes may fail only now, for example on a full
        // disk. A failed open or write also leaves the stream failed, so one check covers all
        // three.
        out.close();
        if (!out) {
            fs::remove(part, error);
            ReportOnce(fmt::format("cannot write the picture cache file '{}'", part.string()));
            return false;
        }
    }
    // Readers see the old file or the whole new one, never a part.
    fs::rename(part, file, error);
    if (error) {
        fs::remove(part, error);
        ReportOnce(fmt::format("cannot write the picture cache file '{}': {}", file.string(), error.message()));
        return false;
    }
    return true;
}

std::vector<PictureRequest> ReadFirstFrameList(const fs::path& file) {
    std::vector<PictureRequest> pictures;
    std::ifstream in(file);
    std::string line;
    // A side in whole pixels, nothing for anything else.
    const auto side = [](const std::string& text) -> std::optional<int> {
        int value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole field must be a number: "64px" stops early and is refused, as is a value too
        // big for int.
        if (error != std::errc{} || end != text.data() + text.size() || value <= 0 || value > int(MAX_SIDE)) {
            return std::nullopt;
        }
        return value;
    };
    while (std::getline(in, line) && pictures.size() < MAX_FIRST_FRAME) {
        std::istringstream split(line);
        std::vector<std::string> fields{std::istream_iterator<std::string>(split), {}};
        if ((fields.size() != 2 && fields.size() != 4) || !IsPlainName(fields[0])) continue;
        std::vector<int> sides;
        for (std::size_t i = 1; i < fields.size(); ++i) {
            if (const auto value = side(fields[i])) sides.push_back(*value);
        }
        // A refused side leaves the list short: "coin 64 0 32" gives two sides for four fields, so
        // the line is skipped.
        if (sides.size() + 1 != fields.size()) continue;
        pictures.push_back({fields[0], sides[0], sides.size() == 3 ? sides[1] : 0, sides.size() == 3 ? sides[2] : 0});
    }
    return pictures;
}

std::vector<PictureRequest> PictureCache::FirstFrame() const {
    return ReadFirstFrameList(folder_ / FIRST_FRAME_FILE);
}

void PictureCache::KeepFirstFrame(const std::vector<PictureRequest>& pictures) {
    std::string text;
    for (const PictureRequest& p : pictures) {
        if (!IsPlainName(p.name) || p.width <= 0) continue;
        // With only one drawn side set, the short form is written, as the reader would refuse a
        // zero.
        text += p.drawnWidth > 0 && p.drawnHeight > 0
                    ? fmt::format("{} {} {} {}\n", p.name, p.width, p.drawnWidth, p.drawnHeight)
                    : fmt::format("{} {}\n", p.name, p.width);
    }
    WriteWhole(folder_ / FIRST_FRAME_FILE, {}, text);
}

void PictureCache::Trim() {
    std::lock_guard lock(mutex_);
    struct Entry {
        fs::path path;
        std::uintmax_t bytes;
        fs::file_time_type used;
    };
    std::vector<Entry> entries;
    std::uintmax_t total = 0;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_, error)) {
        std::error_code entryError;
        if (!entry.is_regular_file(entryError) || !IsCacheFile(entry.path().filename().string())) continue;
        const std::uintmax_t bytes = entry.file_size(entryError);
        const fs::file_time_type used = entry.last_write_time(entryError);
        if (entryError) continue;
        entries.push_back({entry.path(), bytes, used});
        total += bytes;
    }
    if (total <= limitBytes_) return;
    // Oldest use first. With a limit of 64 and files of 30, 25 and 20, the total of 75 drops to 45
    // after one removal.
    std::ranges::sort(entries, {}, &Entry::used);
    for (const Entry& entry : entries) {
        if (total <= limitBytes_) break;
        // Only a file really removed lowers the total, so a failed removal moves on to the next
        // oldest.
        if (fs::remove(entry.path, error)) total -= entry.bytes;
    }
}

void PictureCache::ReportOnce(const std::string& what) {
    // The same non-recursive mutex as Trim, so calling this from inside Trim would deadlock.
    std::lock_guard lock(mutex_);
    if (reported_) return;
    reported_ = true;
    spdlog::warn("{}; pictures are decoded anew at each start", what);
}

}  // namespace ruvi
