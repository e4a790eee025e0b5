#pragma once

namespace ruvi {

class IPreferenceStore;

// How far the rating prompt has come; kept in the preferences as ints (1 true, anything else
// false): shown once, shown twice, answered.
struct RateState {
    static constexpr const char* FIRST_KEY = "rate_first";
    static constexpr const char* SECOND_KEY = "rate_second";
    static constexpr const char* DONE_KEY = "rate_done";

    bool first = false;
    bool second = false;
    bool done = false;

    void Save(IPreferenceStore& preferences) const;
    void Load(const IPreferenceStore& preferences);
};

}  // namespace ruvi
