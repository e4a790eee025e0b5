#pragma once

namespace ruvi {

class PlayerEventList;
struct ScreenContext;

// Template name of one event button.
inline constexpr const char* PLAYER_EVENT_TEMPLATE = "PlayerEventItem";

// The event strip at the left edge of the main screen, between the damage display and the map
// button (clear of the wave panel and the HUD buttons): buttons two to a row, first added at the
// top left, scrolling up and down when there are more rows than fit. Registers the button
// template.
PlayerEventList& BuildEventStrip(const ScreenContext& context);

}  // namespace ruvi
