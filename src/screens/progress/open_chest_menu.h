#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/routine.h"
#include "platform/core/vec.h"

namespace ruvi {

class GameObject;
class Image;
class PlayerState;
class SoundService;
struct PlayerChest;
struct ScreenContext;

// The chest-opening screen ("Open Chest " + N): the chest opens and the items it held fly out
// one by one and line up in a column down the middle, each with its name, what it does and a
// "New" mark when it is the player's first. The items were handed over before the
// screen opened; a tap once every item is out closes it.
class OpenChestMenu : public Component {
public:
    static constexpr float CHEST_Y = 20;
    static constexpr float ROW_Y = 150;
    static constexpr float ICON_SIZE = 120;

    PlayerState* playerState = nullptr;
    SoundService* sound = nullptr;
    int elementName = 1;
    // The chest's looks: closed, opening, open.
    std::array<Handle<GameObject>, 3> frames;
    std::array<Handle<Image>, 3> framePictures;
    Handle<GameObject> top;
    Handle<GameObject> ItemsNode;
    Handle<GameObject> column;  // the rows of the opened items, under ItemsNode
    Handle<GameObject> tapHint;
    bool complete = false;
    std::shared_ptr<PlayerChest> chest;
    std::vector<Handle<GameObject>> itemList;

    // Where the picture at `place` of the column rests, under ItemsNode.
    static Vec2 PlaceOf(int place);

    void Open();
    // Closes the screen once every item is out; a tap before that does nothing.
    void TapToClose();
    // Tells the chest observers once per opened chest, however the screen went.
    void Hide();

protected:
    void OnEnable() override;

private:
    Routine Sequence();
    void ShowFrame(int index);

    bool told_ = true;
};

OpenChestMenu& BuildOpenChestMenu(const ScreenContext& context, int number);

}  // namespace ruvi
