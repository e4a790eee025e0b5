#pragma once

#include <functional>
#include <string>

namespace ruvi {

class GameSession;
class ScriptedPointer;

// Opens every screen of a running game in turn, with a strip full of what waits (a chest of each
// kind, a solved quest, gold time and the wheel's bonuses, a hired team and found items): the
// main screen first ("Main"), then what each button of the event strip opens (as its tap does,
// so the screen shows its data, and an items chest opened at once), then every other popup of
// the game (the guide's panel aside); the pages of the quick-access bar and of the upgrade
// screen, and the member and item screens, are reached by taps on their tabs and rows through
// `pointer` ("Wheel", "Boxes", "Team", "Team Upgrade Menu", …; the friends page after a login);
// last the outside services' sheets ("StoreSheet", "SocialLoginSheet"). Each is given time to
// grow in, handed to `visit` by name, and closed again. The gallery takes a picture at each stop;
// the layout check looks each over.
void TourScreens(GameSession& session, ScriptedPointer& pointer,
                 const std::function<void(const std::string& name)>& visit);

}  // namespace ruvi
