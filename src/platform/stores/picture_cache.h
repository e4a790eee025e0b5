#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace ruvi {

// A picture by name and the width it is decoded at, and the size it is drawn at when it is wanted
// ready-made for that size (0 x 0: at its decode size).
struct PictureRequest {
    std::string name;
    int width = 0;
    int drawnWidth = 0;
    int drawnHeight = 0;
    friend bool operator==(const PictureRequest&, const PictureRequest&) = default;
};

// A list of first-frame pictures, one a line: "name width", or "name width drawnWidth
// drawnHeight" for one wanted at its drawn size. Lines of any other form are left out, as the list
// only saves time; a missing file is an empty list.
std::vector<PictureRequest> ReadFirstFrameList(const std::filesystem::path& file);

// Decoded pictures kept on disk between runs, so that a start does not rasterise the same art
// again: one file per picture name and decoded width, checked against a hash of the source's
// bytes, so a changed picture is decoded anew. Only a cache: a missing, stale or damaged file is
// a miss, a failed write is skipped (noted once in the log), nothing is flushed to the disk, and
// the least recently used files go once the folder outgrows its limit. Safe to use from several
// threads at once.
class PictureCache {
public:
    // Four bytes a pixel, rows packed, in the decoder's own pixel format (kept as given).
    struct Picture {
        int width = 0;
        int height = 0;
        std::uint32_t format = 0;
        std::vector<std::uint8_t> pixels;
    };

    static constexpr std::uintmax_t DEFAULT_LIMIT_BYTES = 64u << 20;

    explicit PictureCache(std::filesystem::path folder, std::uintmax_t limitBytes = DEFAULT_LIMIT_BYTES);
    // Waits for what KeepBehind was given to be written.
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // The picture `name` kept for the decode width `width` (the picture itself may be a pixel
    // wider, as decoders round) from a source with hash `sourceHash`, or nothing.
    std::optional<Picture> Find(const std::string& name, int width, std::uint64_t sourceHash) const;
    // Keeps `picture` for the next Find with the same name, width and source hash.
    void Keep(const std::string& name, int width, std::uint64_t sourceHash, const Picture& picture);
    // As Keep, but written on the cache's own thread, so the caller (a start waiting for its first
    // frame) does not wait for the disk. Find sees it at once; it is on disk when the cache goes.
    void KeepBehind(const std::string& name, int width, std::uint64_t sourceHash, Picture picture);

    // The pictures the last run showed in its first frame, so that the next start can read them
    // while its window opens; empty when unknown.
    std::vector<PictureRequest> FirstFrame() const;
    // The file of that list in the folder; the art ships one of the same name and form for a
    // start with nothing in the cache.
    static constexpr const char* FIRST_FRAME_FILE = "first-frame.txt";
    void KeepFirstFrame(const std::vector<PictureRequest>& pictures);

    // A hash of a source's bytes that stays the same from run to run (FNV-1a, 64 bits).
    static std::uint64_t HashOf(std::string_view bytes);

private:
    std::filesystem::path FileOf(const std::string& name, int width) const;
    // Writes the picture's file (Keep without the trim); false when nothing was written.
    bool Write(const std::string& name, int width, std::uint64_t sourceHash, const Picture& picture);
    // Writes `head` and `bytes` to `file` in the folder (made when missing) through a part file
    // renamed over it; false on failure (reported once).
    bool WriteWhole(const std::filesystem::path& file, std::string_view head, std::string_view bytes);
    // Removes the least recently used files until the folder fits its limit.
    void Trim();
    void ReportOnce(const std::string& what);
    // Writes what KeepBehind was given, oldest first, until the cache goes.
    void WriteBehind();

    std::filesystem::path folder_;
    std::uintmax_t limitBytes_;
    std::mutex mutex_;
    bool reported_ = false;

    struct Waiting {
        std::string name;
        int width;
        std::uint64_t sourceHash;
        Picture picture;
    };
    mutable std::mutex waitingMutex_;
    std::condition_variable waitingAdded_;
    // The writer reads the front one unlocked; a deque keeps it in place while others are added.
    std::deque<Waiting> waiting_;
    bool closing_ = false;
    std::thread writer_;  // started by the first KeepBehind
};

}  // namespace ruvi
