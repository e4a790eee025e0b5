#pragma once

#include <string>

namespace ruvi {

// One fish kind: its lives, reward base and discovery art.
struct FishConfig {
    int id = 0;  // assigned from array order by PlayerState::Init
    int reputation = 0;
    std::string fishName;  // text key, also the pool name
    std::string fishDesc;
    double lives = 1;
    std::string waveIcon;
    std::string healthIcon;
    std::string reputationIcon;
    std::string reputationGrayIcon;
    bool isBoss = false;
    bool isRare = false;
};

}  // namespace ruvi
