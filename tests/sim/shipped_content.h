#pragma once

#include <memory>

#include "state/records/global_config.h"

namespace ruvi::test {

// The shipped content, loaded once per test executable; the test fails when it is not valid.
GlobalConfig& ShippedContent();

}  // namespace ruvi::test
