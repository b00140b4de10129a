/*
 * Drives the equipment screens as a player would: a journey enters the game with a seeded stock,
 * taps widgets by name, and compares the labels with the pack model, the heroes' damage and the
 * stones left. Seeding goes through enter() into the stored player, while most readings come from
 * the client's singletons, so server and client are checked against one another. Steps within a
 * test build on the state left by the previous ones, so moving one usually changes the numbers
 * expected later. Two tests bypass the screens and act on the controller or the model directly, to
 * see whether open screens keep up.
 */
#include "game/commerce/cards/CustomScrollBar.h"
#include "game/equipment/EquipController.h"
#include "game/equipment/EquipModel.h"
#include "game/framework/Screen.h"
#include "game/player/MainModel.h"
#include "game/player/heroes/OrvaneRoleBase.h"
#include "game/player/heroes/RoleModel.h"
#include "server/rules/shared/Inventory.h"
#include "tests/support/Journey.h"

namespace orvane::test {
namespace {

using testing::Contains;
using testing::ElementsAre;

constexpr int kStones = item::kShiningStone;
// A fragment has an id of its own: composing kBowPiece yields kBow, and the two ids are never
// interchangeable in the pack.
constexpr int kDagger = 40111, kBow = 40131, kScroll = 40211, kBowPiece = 41131, kStardust = 42001;
// Name of the glow node. The tests look for it under a cell that wants a tap, such as a fragment
// that can be composed or a bow just made.
constexpr const char* kLight = "Ani_Brevik_tongyongFG";

class Equipment : public Journey {
protected:
    // The map hands over its items in ascending id, and the tests count on pack ids following that
    // order from 1. With a dagger, a bow and a scroll, the dagger is 1, the bow 2 and the scroll
    // 3.
    void enter(std::map<int, std::int64_t> items, const TestPlayer::Seeder& more = {}) {
        player.enterGame({.stage = kQuietStage, .heroes = 2, .heroLevel = 20, .items = std::move(items)}, more);
    }
    TestPlayer& openPack() { return player.tap("BTN_Decoration").waitFor("EquipPackLayer"); }
    TestPlayer& dressFirstHero() { return player.tap("BTN_Role").tap("Slot_1/BTN_Dress").advance(0.6); }

    static EquipModel& pack() { return *EquipModel::getInstance(); }
    static std::int64_t stones() { return MainModel::getInstance()->getShiningStone(); }
    static double damageOf(int hero) {
        return RoleModel::getInstance()->getOrvaneBaseByType(ROLE_BASE_TYPE{hero})->getFinalDamage().toDouble();
    }
    // The returned seeder copies its arguments, so it may run after this call has ended. Here
    // itemId is the id of a pack entry, not a template, and at() throws if the seeded stock has no
    // such entry. A wearer of -1 leaves the piece in the pack.
    static TestPlayer::Seeder piece(int itemId, int level, int wearer = -1) {
        return [=](server::Player& stored) {
            server::PackItem& held = stored.edit<server::EquipmentPack>().items.at(itemId);
            held.level = level;
            held.wearer = wearer;
        };
    }
    // The reply to a smelting that the screens have lost sight of.
    void smeltBehindTheScreens(int itemId) {
        // Sending through the controller skips the smelting screen, so whatever screen is open has
        // to react to the reply alone.
        EquipController::getInstance()->sendDesMessage({itemId});
        player.advance(0.2);
    }
};

TEST_F(Equipment, FromFragmentsToSmeltingAndBackAfterALogin) {
    // The amounts are chosen for both outcomes: 17 bow pieces are enough to compose, 4 pieces of
    // 41221 fall short of 10, and 3 stardust are exactly what the later break uses up.
    enter({{kStones, 500},
           {kDagger, 3},
           {kScroll, 1},
           {40341, 1},
           {40451, 1},
           {kBowPiece, 17},
           {41221, 4},
           {kStardust, 3}});
    EXPECT_FALSE(player.has("BTN_Decoration/IMG_Dian"));
    openPack().screenshot("equipment-pack");
    EXPECT_TRUE(player.has("Item_41131/" + std::string(kLight)));
    player.tap("Item_41221").screenshot("equipment-fragment-short");
    EXPECT_EQ(player.text("Label_NeedNumber"), "(4/10)");
    EXPECT_FALSE(player.node<Widget>("BTN_Synthesis").isTouchEnabled());
    // The tap at the edge dismisses the fragment pop-up, which would otherwise lie over the next
    // cell.
    player.tapAt({20, 200}).tap("Item_41131").screenshot("equipment-fragment").tap("BTN_Synthesis");
    player.waitFor("Item_40131/" + std::string(kLight));
    EXPECT_TRUE(player.has("BTN_Decoration/IMG_Dian"));
    // Composing the bow takes 15 pieces: 17 - 15 = 2.
    EXPECT_EQ(pack().getEquipFragNum(kBowPiece), 2);
    // Looking at the new bow is what puts out the dot on the pack button.
    player.tap("Item_40131").tap("EquipInfoLayer/BTN_Close");
    EXPECT_FALSE(player.has("BTN_Decoration/IMG_Dian"));

    // Both heroes are measured while bare, because the bow later moves from the first to the
    // second.
    const double bare = damageOf(1), secondBare = damageOf(2);
    dressFirstHero().screenshot("equipment-bare");
    EXPECT_TRUE(player.has("IMG_EquipMian/IMG_Point"));
    player.tap("一键换装");
    EXPECT_GT(damageOf(1), 2 * bare);
    EXPECT_FALSE(player.has("EquipLayer/IMG_Point"));

    // Ten levels are requested, but the piece halts at +9 until it is broken through. That costs
    // 172 stones, and the break another 80 with all 3 stardust, leaving 500 - 172 - 80 = 248.
    player.tap("IMG_EquipMian").screenshot("equipment-detail").tap("BTN_Upgrade10");
    EXPECT_EQ(player.text("EquipInfoLayer/Label_UpgradeLv"), "+9");
    EXPECT_EQ(stones(), 500 - 172);
    player.screenshot("equipment-break").tap("BTN_Break");
    EXPECT_EQ(stones(), 500 - 172 - 80);
    EXPECT_EQ(pack().getEquipFragNum(kStardust), 0);
    player.tap("EquipInfoLayer/BTN_Close").tap("一键强化").screenshot("equipment-worn");
    EXPECT_EQ(player.text("IMG_EquipMian/Label_UpgradeLv"), "+10");
    // What the one-tap strengthening spends is not spelled out here, so the label is held against
    // the model instead of a number.
    EXPECT_EQ(player.text("Label_Number"), std::to_string(stones()));

    const double armed = damageOf(1);
    player.tap("IMG_Aries#1").tap("IMG_EquipMian").screenshot("equipment-chooser");
    // The bow is on the first hero, so giving it to the second asks for consent. Cancelling must
    // leave the damage exactly as it was, hence the plain equality.
    player.tap("逐月长弓/BTN_Replacement").waitForText("该操作会将此装备从白羊座身上无情脱下").tap("取消");
    EXPECT_EQ(damageOf(1), armed);
    player.tap("逐月长弓/BTN_Replacement").tap("确定").waitUntilGone("UniPackLayer");
    EXPECT_LT(damageOf(1), armed);
    EXPECT_GT(damageOf(2), secondBare);
    player.tap("IMG_Aries#0");
    EXPECT_FALSE(player.has("IMG_EquipMian/IMG_ItemBase"));
    // The first hero's main slot is empty again while daggers lie in the pack, so the dot returns.
    // Smelting them puts it out.
    EXPECT_TRUE(player.has("BTN_Role/IMG_Dian"));

    const std::int64_t held = stones();
    openPack().tap("熔炼装备").tap("BTN_Add").screenshot("equipment-smelt", 2.5f);
    EXPECT_EQ(player.text("Label_ItemNumber"), "42");
    player.tap("DestructLayer/BTN_Decomposition").screenshot("equipment-smelting", 0.5f);
    EXPECT_EQ(player.text("Label_Number"), std::to_string(held + 42));
    EXPECT_FALSE(player.has("IMG_ItemBase"));
    EXPECT_FALSE(player.has("BTN_Role/IMG_Dian")) << "nothing is left to put on";
    player.tap("BTN_back").tap("EquipPackLayer/BTN_Close");

    const double first = damageOf(1), second = damageOf(2);
    const TestAccount owner = player.account();
    // The second account logs in within the same process, so anything the pack model kept from the
    // first would show up in a pack that should be empty.
    player.logOut().logIn(server.createPlayer({.stage = kQuietStage}));
    openPack().screenshot("equipment-pack-empty");
    EXPECT_TRUE(pack().getToolMapList().empty());
    EXPECT_FALSE(player.has("pagingBar"));
    player.tap("EquipPackLayer/BTN_Close").logOut().logIn(owner);
    // Damage is worked out anew after the login, so the ratio may differ from 1 by a thousandth.
    EXPECT_NEAR(damageOf(1) / first, 1, 1e-3);
    EXPECT_NEAR(damageOf(2) / second, 1, 1e-3);
    EXPECT_EQ(stones(), held + 42);
    EXPECT_EQ(pack().getRoleEquipList(ROLE_BASE_TYPE{2}).at(0)->level, 10);
    EXPECT_FALSE(pack().hasActived());
}

TEST_F(Equipment, TheHeroScreenSaysWhyNothingHappens) {
    enter({{kDagger, 1}});
    dressFirstHero().tap("一键强化").waitForText("别点了,哥,身上光着呢!");
    player.tap("IMG_EquipSub").waitForText("没有可替换的装备!");
    player.tap("IMG_Aries#2").waitForText("角色未解锁!");
    player.tap("BTN_Backpack").waitForText("功能未开放,敬请期待");
    // The first tap puts on the only dagger, the second finds nothing better. The pause lets the
    // message pass before the next one is awaited.
    player.tap("一键换装").tap("一键换装").waitForText("没有更好的装备可替换!").advance(3);
    // No stones were seeded, so the upgrade fails for want of material, and the first cell of the
    // material panel then leads to the pop-up for lacking items.
    player.tap("IMG_EquipMian").tap("BTN_Upgrade10").waitForText("材料不足!").advance(3);
    player.tap(player.node("Material_Panel").getChildren().front()).waitFor("LayerLackTool");
    player.tap("LayerLackTool/BTN_Close").tap("EquipInfoLayer/BTN_Close").tap("BTN_Back").waitFor("Slot_1");
}

TEST_F(Equipment, TheChooserComparesWithWhatIsWornAndTakesItOff) {
    // Entry 1 is the first dagger, worn by hero 1 at the top level. With 9999 stones at hand, the
    // refusal to strengthen it can only come from the level limit.
    enter({{kStones, 9999}, {kDagger, 5}, {kBow, 1}}, piece(1, 25, 1));
    const double armed = damageOf(1);
    dressFirstHero().tap("IMG_EquipMian").screenshot("equipment-top-level").tap("强化").waitForText("强化等级上限!");
    player.advance(3).tap("更换").screenshot("equipment-compare");
    // The direction of an arrow is known only by its picture, so the texture path is compared.
    const auto arrowOf = [&](const std::string& row) { return player.node<ImageView>(row).getTexturePath(); };
    EXPECT_THAT(arrowOf("逐月长弓/IMG_Change1"), testing::HasSubstr("img_jiantou1"));
    EXPECT_THAT(arrowOf("逐月长弓/IMG_Change3"), testing::HasSubstr("img_jiantou2"))
        << "not gained yet, unlike the worn one's";
    player.tap("BTN_Unequip").waitUntilGone("UniPackLayer");
    EXPECT_LT(damageOf(1), armed);

    player.tap("IMG_EquipMian");
    EXPECT_EQ(player.text("逐月长弓/Label_Property3"), "") << "with nothing worn, it does not matter yet";
}

TEST_F(Equipment, AChooserWhoseListFitsKeepsItsThumbInPlace) {
    enter({{kDagger, 1}});
    dressFirstHero().tap("IMG_EquipMian");
    // The scroll bar is found by position, as the last child beside the page view, and its thumb
    // as its own last child. Should that layout change, the cast gives null and the assertion
    // stops the test before the bar is used.
    const auto* bar =
        dynamic_cast<CustomScrollBar*>(player.node("PageView_Item").getParent()->getChildren().back().get());
    ASSERT_TRUE(bar);
    const Node* thumb = bar->getChildren().back();
    const float resting = thumb->getPosition().y;
    // One dagger does not fill the list. The extra second lets any movement from the swipe die
    // down before the thumb is measured again.
    player.swipe("Panel_ItemInfo", {0, 200}).advance(1);
    EXPECT_FLOAT_EQ(thumb->getPosition().y, resting);
}

TEST_F(Equipment, ThePackSplitsStacksOverPagesAndComposesMaterials) {
    enter({{kDagger, 14}, {kStardust, 250}, {42002, 2}});
    openPack();
    // The reference is used again after the synthesis, so the page view itself has to survive the
    // refresh of its cells.
    auto& pages = player.node<PageView>("PageView_Item");
    ASSERT_EQ(pages.getPageCount(), 2);
    // Stacks hold 99, so 250 is shown as 99, 99 and 52, and index 2 is the remainder. The split
    // exists on screen only, which is why the count below is (1).
    EXPECT_THAT(player.texts("Item_42001#2"), Contains("52"));
    player.tap("Item_42001");
    EXPECT_EQ(player.text("IMG_BaseInfo/Label_ItemNumber"), "(1)") << "pack entries of the kind, not the amount";
    player.tap("BTN_Synthesis").swipe("PageView_Item", {-250, 0}).advance(0.5);
    EXPECT_EQ(pages.getCurrentPageIndex(), 1);
    EXPECT_THAT(player.texts("Item_42002"), Contains("3"));
    EXPECT_EQ(server.amountOf(player.id(), 42002), 3);
}

TEST_F(Equipment, SmeltingSlotsCloseUpAndFinePiecesAreAskedAbout) {
    enter({{kDagger, 1}, {kBow, 1}, {kScroll, 1}}, piece(1, 3));
    openPack().tap("熔炼装备").tap("DestructLayer/BTN_Decomposition").waitForText("没有添加中的装备!").advance(3);
    // The fifth slot is tapped each time, yet the pieces fill up from the first: scroll, dagger,
    // bow. Taking out the scroll moves the dagger with its +3 into slot 1 and the bow into slot 2,
    // leaving slot 3 empty.
    player.tap("BTN_AddItem5").screenshot("equipment-smelt-chooser").tap("Item_40211");
    player.tap("BTN_AddItem5").tap("Item_40111").tap("BTN_AddItem5").tap("Item_40131");
    player.tap("BTN_AddItem5").waitForText("已无可添加的装备!").tap("BTN_AddItem1");
    EXPECT_EQ(player.text("BTN_AddItem1/Label_UpgradeLv"), "+3");
    EXPECT_FALSE(player.has("BTN_AddItem3/IMG_ItemBase"));

    const std::string preview = player.text("Label_ItemNumber");
    player.tap("DestructLayer/BTN_Decomposition").waitForText("熔炼的装备中有高品质装备").tap("取消");
    EXPECT_EQ(stones(), 0);
    player.tap("DestructLayer/BTN_Decomposition").tap("确定");
    // The player began with no stones, so the new total equals the previewed yield.
    EXPECT_EQ(player.text("Label_Number"), preview);
    EXPECT_EQ(pack().getToolMapList().size(), 1u);
}

TEST_F(Equipment, ALateSmeltingReplyTakesItsItemsOffEveryScreen) {
    enter({{kDagger, 1}, {kBow, 1}, {kScroll, 1}, {40311, 1}});
    openPack().tap("Item_40311").waitFor("EquipInfoLayer");
    smeltBehindTheScreens(4);
    EXPECT_FALSE(player.has("EquipInfoLayer"));
    EXPECT_FALSE(player.has("Item_40311"));

    // Dagger and scroll now sit in smelting slots and the bow is listed in the open chooser. The
    // replies for entries 1 and 2 thus hit a filled slot and a listed cell, and the scroll is left
    // for the last smelting.
    player.tap("熔炼装备")
        .tap("BTN_AddItem1")
        .tap("Item_40111")
        .tap("BTN_AddItem2")
        .tap("Item_40211")
        .tap("BTN_AddItem3");
    smeltBehindTheScreens(1);
    smeltBehindTheScreens(2);
    EXPECT_FALSE(player.has("Item_40131"));
    player.tap("UniPackLayer/BTN_Close").tap("DestructLayer/BTN_Decomposition");
    EXPECT_TRUE(pack().getToolMapList().empty());
}

TEST_F(Equipment, AnItemThatTheTablesLackHasAnEmptyCell) {
    enter({});
    tagTOOL_INFO stranger{.id = 77, .templateId = 49999};
    // The item goes straight into the client's model, under an id that the empty pack does not
    // use; the server never hears of it.
    pack().addUpdateTool(stranger.id, stranger, true);
    openPack().tap("Item_49999");
    EXPECT_THAT(player.texts("Item_49999"), ElementsAre());
    EXPECT_FALSE(pack().hasActived());
}

} // namespace
} // namespace orvane::test
