/*
 * Drives the upgrade screen and the member and item screens it opens, through taps in a running
 * game. Each test starts a game from a chosen state, opens the screen, picks a tab where needed,
 * taps, and then checks both the player's state and what the widgets show. Row, MemberRow and Cell
 * fetch widgets from tabs 0, 1 and 2. Purchases can rebuild the rows, so the tests fetch a row
 * again after Settle instead of reading an old reference.
 */
#include "screens/progress/upgrade_menu.h"

#include <gtest/gtest.h>

#include "hud/game_menu.h"
#include "localization/localization.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "screens/progress/item_item_menu.h"
#include "screens/progress/member_upgrade_menu.h"
#include "screens/progress/progress_fixture.h"
#include "screens/progress/upgrade_rows.h"
#include "state/player_state.h"
#include "ui_kit/hud_widgets.h"
#include "ui_kit/popup_frame.h"
#include "ui_kit/shadow_text.h"
#include "ui_kit/tab_strip.h"

namespace ruvi::test {
namespace {

class UpgradeScreen : public ProgressFixture {
protected:
    // Finds an upgrade line by its name key, not its position, and passes over rows that carry no
    // UpgradeMenuItem. It throws when nothing matches, which fails the test at once instead of
    // returning a bad reference.
    UpgradeMenuItem& Row(const std::string& nameKey) {
        for (GameObject* row : Upgrades().Rows(0)) {
            auto* item = row->GetComponent<UpgradeMenuItem>();
            if (item != nullptr && item->upgrade->upgradeName == nameKey) return *item;
        }
        throw std::runtime_error("no row for " + nameKey);
    }
    // The index is the member's place in the config, and at() throws when the list has no such
    // row.
    TeamMenuItem& MemberRow(int index) {
        return *Upgrades().Rows(1).at(static_cast<size_t>(index))->GetComponent<TeamMenuItem>();
    }
    UnequipedItem& Cell(int index) {
        return *Upgrades().Rows(2).at(static_cast<size_t>(index))->GetComponent<UnequipedItem>();
    }
    void ShowTab(int tab) {
        Tap(*Upgrades().tabs->Tab(tab));
        Settle(0.2);
    }
    // Owns item `index` at `level` with `copies` spare, through the state's own operations.
    void Own(int index, int level, int copies) {
        const ItemConfig& item = Session().Config().items[static_cast<size_t>(index)];
        // Lends 2^30 pearls so that no level fails for lack of them, and takes the same amount
        // back at the end. The levels' own price still comes off the balance; at level 0 nothing
        // is spent, so a balance set by the test stays exact.
        State().pearlResource += 1 << 30;
        for (int l = 0; l < level; ++l) {
            // Adds the copies the next level asks for, since levelling up takes copies as well as
            // pearls.
            for (int c = 0; c < State().GetItemNextLevelCount(item); ++c) State().AddItem(item);
            ASSERT_TRUE(State().LevelUpItem(item));
        }
        for (int c = 0; c < copies; ++c) State().AddItem(item);
        State().pearlResource -= 1 << 30;
    }
    const ItemConfig& Item(int index) { return Session().Config().items[static_cast<size_t>(index)]; }
    std::string DamageShown() { return Session().GetHud().menu->damageValue->GetText(); }
};

TEST_F(UpgradeScreen, ABuyTapSpendsTheMoneyRaisesTheDamageOnTheHudAndRebuildsTheRow) {
    StartFrom({.money = 100});
    OpenUpgrades();
    ASSERT_TRUE(Shown(UpgradeMenu::NAME));
    Shot("upgrades-tab0");
    UpgradeMenuItem& gun = Row("upgradeBubbleGun");
    // Price and HUD text are read before the tap, because the purchase changes both.
    const double price = State().GetUpgradePrice(*gun.upgrade);
    const std::string damageBefore = DamageShown();
    Tap(*gun.purchaseButton);
    EXPECT_DOUBLE_EQ(State().mainResource, 100 - price);
    EXPECT_EQ(State().GetUpgradeLevel(*gun.upgrade), 1);
    EXPECT_NE(DamageShown(), damageBefore);
    // Lets the rebuilt row appear before it is looked up again. The label counts from 1, so level
    // 1 in the state reads as 2.
    Settle();
    EXPECT_EQ(Row("upgradeBubbleGun").itemName->GetText(), Localization::GetString("upgradeBubbleGun") + Localization::GetString(" lvl. ") + "2")
        << "a level, not a multiplier";
}

TEST_F(UpgradeScreen, AnUnaffordableRowIsRedAndATapOnItDoesNothing) {
    StartFrom({.money = 1});
    OpenUpgrades();
    UpgradeMenuItem& gun = Row("upgradeBubbleGun");
    EXPECT_FALSE(Clickable(*gun.purchaseButton));
    EXPECT_EQ(gun.price->color, HudColors::CORAL_RED);
    Tap(*gun.purchaseButton);
    EXPECT_DOUBLE_EQ(State().mainResource, 1);
    EXPECT_EQ(State().GetUpgradeLevel(*gun.upgrade), 0);
    // Money that arrives while the screen is open turns the row on at once.
    State().RewardMainResource(1000);
    EXPECT_TRUE(Clickable(*gun.purchaseButton));
    EXPECT_EQ(gun.price->color, Color::White());
}

TEST_F(UpgradeScreen, TheTeamAndItemTabsShowFromTheirClaimedQuests) {
    struct Case {
        int claimed;
        bool team;
        bool items;
    };
    // The first two cases pin the team tab to exactly 4 claimed quests. The item tab is still
    // hidden at 4 and shown at 6.
    for (const Case c : {Case{3, false, false}, Case{4, true, false}, Case{6, true, true}}) {
        SCOPED_TRACE(c.claimed);
        // Each case needs a game of its own, as the quest counts are given at the start.
        Stop();
        StartFrom({.questsSolved = c.claimed, .questsClaimed = c.claimed});
        OpenUpgrades();
        EXPECT_EQ(Upgrades().tabs->Tab(1)->GetGameObject().ActiveInHierarchy(), c.team);
        EXPECT_EQ(Upgrades().tabs->Tab(2)->GetGameObject().ActiveInHierarchy(), c.items);
    }
}

TEST_F(UpgradeScreen, AHireOnTheTeamTabSpendsPearlsAndRaisesTheMember) {
    // A best level of 20 puts member 1 past his level requirement, and 1000 pearls cover the hire.
    StartFrom({.pearls = 1000, .bestLevel = 20});
    OpenUpgrades();
    ShowTab(1);
    Shot("upgrades-tab1");
    TeamMenuItem& row = MemberRow(1);
    // Refers to the config entry and not to the row, so it can still be used after the hire has
    // rebuilt the list.
    const TeamMemberConfig& member = *row.member;
    const int price = State().GetMemberPrice(member);
    const int level = State().GetMemberLevel(member);
    const double rewardBefore = State().reward;
    Tap(*row.priceButton);
    EXPECT_EQ(State().pearlResource, 1000 - price);
    EXPECT_EQ(State().GetMemberLevel(member), level + 1);
    EXPECT_GT(State().reward, rewardBefore) << "member 1 raises the fish value";
    Settle();
    EXPECT_NE(MemberRow(1).title->GetText().find(Localization::GetString(" lvl. ")), std::string::npos);
}

TEST_F(UpgradeScreen, ALockedMemberShowsItsLevelAndOpensNothingWhileAnOpenMemberOpensItsScreen) {
    StartFrom({.pearls = 1000, .bestLevel = 0});
    OpenUpgrades();
    ShowTab(1);
    const auto& members = Session().Config().members;
    // Searches the config for the first member with a level requirement, so the test doesn't
    // depend on the order of the shipped members. With a best level of 0, any requirement above 0
    // locks.
    int locked = -1;
    for (size_t i = 0; i < members.size() && locked < 0; ++i) {
        if (members[i].minLevel > 0) locked = static_cast<int>(i);
    }
    ASSERT_GE(locked, 0);
    TeamMenuItem& row = MemberRow(locked);
    EXPECT_FALSE(row.priceButton->GetGameObject().ActiveSelf());
    // Levels are stored from 0 and shown from 1: a minLevel of 5 reads as 6.
    EXPECT_EQ(row.desc->GetText(), Localization::GetString("Reqire location level") + " " +
                                       std::to_string(members[static_cast<size_t>(locked)].minLevel + 1))
        << "the level the player counts, from 1";
    Tap(row);
    EXPECT_FALSE(Shown(MemberUpgradeMenu::NAME));
    // The member screen opened from elsewhere keeps the lock too.
    MemberUpgradeMenu::instance->Show(members[static_cast<size_t>(locked)]);
    Settle();
    EXPECT_FALSE(MemberUpgradeMenu::instance->button->GetGameObject().ActiveSelf());
    Tap(*MemberUpgradeMenu::instance->frame->panel->Find("Close"));
    Settle();

    // Member 0 needs no level; until he is hired he is offered for hire, at no level.
    Tap(*MemberRow(0).icon);
    Settle();
    ASSERT_TRUE(Shown(MemberUpgradeMenu::NAME));
    Shot("member");
    EXPECT_EQ(MemberUpgradeMenu::instance->upgradeText->GetText(), Localization::GetString("HIRE!"));
    EXPECT_EQ(MemberRow(0).title->GetText(), Localization::GetString(members[0].memberName));
    Tap(*MemberUpgradeMenu::instance->button);
    Settle();
    // A member not yet hired already counts as level 1, so the first hire takes him to 2, although
    // the row showed his bare name before.
    EXPECT_EQ(State().GetMemberLevel(members[0]), 2);
    EXPECT_FALSE(Shown(MemberUpgradeMenu::NAME)) << "a hire closes the member screen";
}

TEST_F(UpgradeScreen, EquipUnequipAndASwapWithEverySlotFull) {
    StartFrom({});
    // Five items for four slots, each at level 1, the lowest level that can be equipped.
    for (int i = 0; i < 5; ++i) Own(i, 1, 0);
    OpenUpgrades();
    ShowTab(2);
    Shot("upgrades-tab2");
    // Four items fill the four slots through the item screen.
    for (int i = 0; i < 4; ++i) {
        Tap(Cell(i));
        Settle();
        ASSERT_TRUE(Shown(ItemItemMenu::NAME));
        if (i == 0) Shot("item");
        Tap(*ItemItemMenu::instance->equipedButton);
        Settle();
        // Slots hold pointers to the config's items, so this compares identity. Equipping fills
        // the slots in order: item 0 goes to slot 0, item 3 to slot 3.
        EXPECT_EQ(State().itemSlots[static_cast<size_t>(i)], &Item(i));
    }
    EXPECT_FALSE(Shown(ItemItemMenu::NAME));
    // The fifth hands over to the slot choice; a tap on slot 2 swaps.
    Tap(Cell(4));
    Settle();
    Tap(*ItemItemMenu::instance->equipedButton);
    Settle();
    EXPECT_TRUE(Upgrades().IsEquipMode());
    EXPECT_TRUE(Upgrades().equipPanel->ActiveInHierarchy());
    Shot("upgrades-equip");
    Tap(*Upgrades().slots[2]);
    // The swap puts item 4 in the tapped slot, leaves item 2 without a slot and ends the choice,
    // so the next slot tap has its usual meaning again.
    EXPECT_EQ(State().itemSlots[2], &Item(4));
    EXPECT_FALSE(State().IsEquipedItem(Item(2)));
    EXPECT_FALSE(Upgrades().IsEquipMode());
    // A filled slot outside the choice opens its item, whose UNEQUIP empties that slot only.
    Tap(*Upgrades().slots[3]);
    Settle();
    ASSERT_TRUE(Shown(ItemItemMenu::NAME));
    EXPECT_EQ(ItemItemMenu::instance->equipedText->GetText(), Localization::GetString("UNEQUIP"));
    Tap(*ItemItemMenu::instance->equipedButton);
    Settle();
    EXPECT_EQ(State().itemSlots[3], nullptr);
    EXPECT_EQ(State().itemSlots[0], &Item(0));
    EXPECT_FALSE(Upgrades().slots[3]->image->GetGameObject().ActiveSelf());
}

TEST_F(UpgradeScreen, TheSlotChoiceEndsWhenTheScreenCloses) {
    StartFrom({});
    for (int i = 0; i < 5; ++i) Own(i, 1, 0);
    // Fills the slots through the state, since only the slot choice is under test here. With all
    // four taken, equipping item 4 has to ask for a slot.
    for (int i = 0; i < 4; ++i) State().EquipItem(&Item(i), i);
    OpenUpgrades();
    ShowTab(2);
    Tap(Cell(4));
    Settle();
    Tap(*ItemItemMenu::instance->equipedButton);
    Settle();
    ASSERT_TRUE(Upgrades().IsEquipMode());
    Tap(*Upgrades().frame->panel->Find("Close"));
    Settle();
    EXPECT_FALSE(Shown(UpgradeMenu::NAME));
    EXPECT_FALSE(Upgrades().IsEquipMode());
    OpenUpgrades();
    // Had the choice outlived the closing, this tap would put item 4 in slot 1.
    Tap(*Upgrades().slots[1]);
    Settle();
    EXPECT_EQ(State().itemSlots[1], &Item(1)) << "a slot tap after closing opens the item, it does not swap";
}

TEST_F(UpgradeScreen, AnItemLevelUpSpendsOnceForADoubleTapAndOnlyWhatItCosts) {
    StartFrom({.pearls = 1000});
    Own(0, 0, 1);  // found: level 0, one copy, one needed
    OpenUpgrades();
    ShowTab(2);
    Tap(Cell(0));
    Settle();
    ItemItemMenu& screen = *ItemItemMenu::instance;
    EXPECT_FALSE(Clickable(*screen.equipedButton)) << "an item is equipped only from level 1";
    ASSERT_TRUE(Clickable(*screen.levelButton));
    EXPECT_TRUE(screen.levelUp->ActiveSelf());
    // Read before the first tap, as the price belongs to the level the item has now.
    const int price = State().GetItemPrice(Item(0));
    Tap(*screen.levelButton);
    // The first tap uses up the only copy, so the second finds nothing to level with. The item
    // ends at level 1 with 0 copies, and the price is taken once.
    Tap(*screen.levelButton);
    EXPECT_EQ(State().pearlResource, 1000 - price);
    EXPECT_EQ(State().GetItemState(Item(0)), (ItemState{1, 0}));
    EXPECT_FALSE(Clickable(*screen.levelButton));
    EXPECT_TRUE(Clickable(*screen.equipedButton));
    // Item levels are shown as stored, unlike those of the upgrade lines, which read one higher.
    EXPECT_EQ(screen.levelText->GetText(), Localization::GetString("Lv") + " 1");
    EXPECT_EQ(Cell(0).levelText->GetText(), Localization::GetString("Lv") + " 1");
}

TEST_F(UpgradeScreen, AnItemNeverFoundIsFaintAndCannotBeLevelled) {
    // The same 1000 pearls pay for this item's first level in the test above, so here only the
    // missing copy, shown as 0/1, holds it back.
    StartFrom({.pearls = 1000});
    OpenUpgrades();
    ShowTab(2);
    EXPECT_FLOAT_EQ(Cell(0).image->color.a, 0.3f);
    EXPECT_EQ(Cell(0).countText->GetText(), "0/1");
    Tap(Cell(0));
    Settle();
    EXPECT_FALSE(Clickable(*ItemItemMenu::instance->levelButton));
    EXPECT_FALSE(Clickable(*ItemItemMenu::instance->equipedButton));
    Tap(*ItemItemMenu::instance->levelButton);
    EXPECT_EQ(State().pearlResource, 1000);
}

TEST_F(UpgradeScreen, EffectTextsShowTwoDecimalsOnlyForAddedDamage) {
    StartFrom({});
    // Added damage is scaled by the damage multiplier: 3 times 1.5 gives 4.5, shown as 4.50. The
    // other texts take a whole number, cut off and not rounded, so 7.9 reads as 7. SkillTime with
    // an added value has no text at all.
    State().damageMult = 1.5;
    EXPECT_EQ(UpgradeMenu::GetUpgradeText(UpgradeType::Damage,
                                          State().GetUpgradeValue(UpgradeType::Damage, 3, UpgradeAffectType::Add),
                                          UpgradeAffectType::Add),
              Localization::GetStringWithString("upgradeBubbleGunAddDesc", "4.50"));
    EXPECT_EQ(UpgradeMenu::GetUpgradeText(UpgradeType::Damage, 2, UpgradeAffectType::Multiply),
              Localization::GetStringWithInt("upgradeBubbleGunDesc", 2));
    EXPECT_EQ(UpgradeMenu::GetUpgradeText(UpgradeType::CritChance, 7.9, UpgradeAffectType::Add),
              Localization::GetStringWithInt("upgradeCritChanceDesc", 7));
    EXPECT_EQ(UpgradeMenu::GetUpgradeText(UpgradeType::SkillTime, 5, UpgradeAffectType::Add), "");
}

}  // namespace
}  // namespace ruvi::test
