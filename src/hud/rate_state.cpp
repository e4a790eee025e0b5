/*
 * Copies the three rating flags to and from the preferences, each under its own key; a key that
 * was never stored reads as 0, so its flag loads as false.
 */
#include "hud/rate_state.h"

#include "platform/stores/preference_store.h"

namespace ruvi {

void RateState::Save(IPreferenceStore& preferences) const {
    preferences.SetInt(FIRST_KEY, first ? 1 : 0);
    preferences.SetInt(SECOND_KEY, second ? 1 : 0);
    preferences.SetInt(DONE_KEY, done ? 1 : 0);
}

void RateState::Load(const IPreferenceStore& preferences) {
    first = preferences.GetInt(FIRST_KEY, 0) == 1;
    second = preferences.GetInt(SECOND_KEY, 0) == 1;
    done = preferences.GetInt(DONE_KEY, 0) == 1;
}

}  // namespace ruvi
