#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>

#include "platform/stores/json_numbers.h"

namespace ruvi {

// Typed values by key inside named JSON files ("quests.json" …). Values travel as JSON; the
// typed Load/Save helpers below convert with nlohmann's to_json/from_json.
class ISaveStore {
public:
    virtual ~ISaveStore() = default;
    // The value under `key` in `file`, or nothing when the file or key is absent.
    virtual std::optional<nlohmann::json> Get(const std::string& file, const std::string& key) = 0;
    // Replaces every key of `values` (a JSON object) in `file` and puts the file on disk in one
    // write: keys saved together are never found half old and half new. The game's stores pace
    // such writes (on disk within a second); inside a commit they are on disk at its end.
    virtual void SetValues(const std::string& file, nlohmann::json values) = 0;
    // Writes made between BeginCommit and the matching EndCommit (pairs nest; only the outer one
    // counts) reach the disk as one step: after a crash or a failed write the save holds all of
    // them or none. Payments and what they buy go in commits. Stores without a disk have nothing
    // to group.
    virtual void BeginCommit() {}
    virtual void EndCommit() {}
    // The commit under way (outside one: every write so far) must be on disk when it returns,
    // however the store paces its writes: what the player paid for with pearls, and what
    // something outside the save relies on (the store's ledger of purchases).
    virtual void MustReachDisk() {}
    // True when every write of `file` so far is on disk (a write that failed is kept in memory
    // and tried again later). Stores without a disk have nothing waiting.
    virtual bool IsSaved(const std::string& /*file*/) { return true; }
    // One key, written as SetValues writes.
    void Set(const std::string& file, const std::string& key, nlohmann::json value) {
        nlohmann::json values = nlohmann::json::object();
        values[key] = std::move(value);
        SetValues(file, std::move(values));
    }

    // The value converted to T; `defaultValue` when absent or of the wrong type (the store logs
    // the mismatch, naming file and key; a list type with a `dropped` member reports each entry
    // it left out). Top-level numbers are exact: an int key holding 2.5,
    // true or 2^40 is a wrong type, not a truncated int. A from_json that rejects its input
    // must throw a nlohmann::json exception.
    template <typename T>
    T Load(const std::string& file, const std::string& key, T defaultValue) {
        auto value = Get(file, key);
        if (!value) return defaultValue;
        if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
            if (auto n = JsonIntegerAs<T>(*value)) return *n;
            return WrongType(file, key, "an integer in range", *value, defaultValue);
        } else if constexpr (std::is_same_v<T, float>) {
            if (auto n = JsonNumberAsFloat(*value, FloatSource::ANY_NUMBER)) return *n;
            return WrongType(file, key, "a number in float range", *value, defaultValue);
        } else if constexpr (std::is_floating_point_v<T>) {
            if (auto n = JsonNumberAsDouble(*value)) return static_cast<T>(*n);
            return WrongType(file, key, "a number", *value, defaultValue);
        } else {
            try {
                T read = value->template get<T>();
                // Lists that drop damaged entries say which; the rest of the list is used.
                if constexpr (requires { read.dropped; }) {
                    for (const std::string& entry : read.dropped) {
                        ReportWrongType(file, key, "a damaged entry is left out: " + entry);
                    }
                }
                return read;
            } catch (const nlohmann::json::exception& e) {
                ReportWrongType(file, key, e.what());
                return defaultValue;
            }
        }
    }

    template <typename T>
    void Save(const std::string& file, const std::string& key, const T& value) {
        Set(file, key, nlohmann::json(value));
    }

protected:
    virtual void ReportWrongType(const std::string& file, const std::string& key, const std::string& what) = 0;

private:
    template <typename T>
    T WrongType(const std::string& file, const std::string& key, const char* expected, const nlohmann::json& found,
                T defaultValue) {
        ReportWrongType(file, key, std::string("expected ") + expected + ", found " + DescribeJsonValue(found));
        return defaultValue;
    }
};

// Holds a commit of `store` open for its lifetime (see ISaveStore::BeginCommit).
class CommitScope {
public:
    explicit CommitScope(ISaveStore& store) : store_(store) { store_.BeginCommit(); }
    CommitScope(const CommitScope&) = delete;
    CommitScope& operator=(const CommitScope&) = delete;
    ~CommitScope() { store_.EndCommit(); }

private:
    ISaveStore& store_;
};

}  // namespace ruvi
