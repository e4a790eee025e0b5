#pragma once

namespace ruvi {

struct ScreenContext;

// The fishnet and its screen, the money box, the daily reward and the bonus screens.
void BuildRewardScreens(const ScreenContext& context);

}  // namespace ruvi
