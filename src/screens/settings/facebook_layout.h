#pragma once

namespace ruvi {

class FacebookMenu;
class GameObject;
struct ScreenContext;

// The friends page of the quick-access bar, built into `page`: the list of the player and the
// invited friends, and the connect / invite button.
FacebookMenu& BuildFacebookPage(const ScreenContext& context, GameObject& page);

}  // namespace ruvi
