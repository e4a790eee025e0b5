#pragma once

#include <functional>
#include <string>

namespace ruvi {

class GameSession;

// Opens every screen of a running game in turn, as the navigation service knows them: the main
// screen first ("Main"), then what each button of the event strip opens (as its tap does, so the
// screen shows its data), then every other popup of the game (the guide's panel aside) and every
// page of the quick-access bar (named after the page: "Wheel", "Boxes", …), and last the outside
// services' sheets ("StoreSheet", "SocialLoginSheet"). Each is shown the way the HUD's buttons
// show it, given time to grow in, handed to `visit` by name, and closed again. The gallery takes
// a picture at each stop; the layout check looks each over.
void TourScreens(GameSession& session, const std::function<void(const std::string& name)>& visit);

}  // namespace ruvi
