#pragma once

#include <string>
#include <vector>

#include "state/records/global_config.h"

namespace ruvi {

// A text key the game will look up for a record: the key, and the content file and JSON path of
// the record that brings it (numbered keys such as "taskDesc3" name the record they are built from).
struct ContentTextKey {
    std::string key;
    std::string file;
    std::string place;
};

// Every text key that the records of `config` bring into the game, in content order.
std::vector<ContentTextKey> ContentTextKeys(const GlobalConfig& config);

}  // namespace ruvi
