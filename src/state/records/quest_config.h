#pragma once

#include "state/records/game_enums.h"

namespace ruvi {

// One quest of the chain.
struct QuestConfig {
    int number = 0;
    QuestType questType = QuestType::FISH;
    double value = 1;
    int reward = 0;
    bool canSkip = false;
};

}  // namespace ruvi
