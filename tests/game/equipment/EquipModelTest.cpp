/*
 * These tests feed the equipment pack, the gem model and the stack splitter with small inputs and
 * compare what comes back. Items enter the pack as JSON through one helper, as they would in a
 * server reply, and the tests then read lists, proposals and upgrade plans from the same pack
 * singleton. Steps within a test build on each other, so their order matters. Upgrade plans also
 * depend on the hero model and on the player's stones, which have to be set before a plan is asked
 * for.
 */
#include "game/equipment/EquipModel.h"

#include "game/equipment/EquipWidgets.h"
#include "game/equipment/gems/GemModel.h"
#include "game/framework/net/JsonObject.h"
#include "game/player/MainModel.h"
#include "game/player/heroes/RoleModel.h"
#include "tests/game/framework/ModuleStage.h"

#include <numeric>

namespace orvane::test {
namespace {

using testing::ElementsAre;

// The dagger and the axe both fill the Main part, so they compete in findBetterEquip. The dagger,
// scroll, medal and feather stand for parts 1 to 4 in the strengthening test.
constexpr int kDagger = 40111, kAxe = 40121, kScroll = 40211, kMedal = 40311, kFeather = 40411, kDaggerPiece = 41111;

class EquipPack : public ModuleStage {
protected:
    static EquipModel& pack() { return *EquipModel::getInstance(); }

    // Returns what addUpdateTool reports. With overwrite set, the amount replaces the stored one;
    // without it, the amount is added.
    static bool receive(int id, int templateId, int level = 0, int amount = 1, bool overwrite = true, int wearer = -1) {
        const JsonObject item{
            {"id", id}, {"templateId", templateId}, {"level", level}, {"amount", amount}, {"warePetId", wearer}};
        return pack().addUpdateTool(JsonView(item.value()), overwrite);
    }
};

TEST_F(EquipPack, AddsOverwritesAndRemoves) {
    EXPECT_FALSE(receive(0, kDagger));
    // The warePetId 103 sent here is read back as wearer 3.
    EXPECT_TRUE(receive(1, kDagger, 0, 1, false, 103));
    EXPECT_EQ(pack().getToolInfoById(1)->wearer, 3);
    EXPECT_FALSE(receive(1, kDagger, 0, 1, false)) << "equipment does not stack";
    receive(2, kDaggerPiece, 0, 3, false);
    // Pieces do stack: 3 + 4 gives the 7 expected below.
    receive(2, kDaggerPiece, 0, 4, false);
    EXPECT_EQ(pack().getEquipFragNum(kDaggerPiece), 7);

    // Clears the marks of new items first, so that hasActived can show that overwriting a known id
    // does not set one again.
    pack().setAllUnNew();
    receive(1, kScroll, 4);
    EXPECT_EQ(pack().getToolInfoById(1)->part, EQUIP_PART_TYPE::Main) << "the tables are not read again";
    EXPECT_FALSE(pack().hasActived());
    // An overwriting amount of 0 takes the entry out, which is why id 2 is absent from the last
    // list.
    receive(2, kDaggerPiece, 0, 0);
    // An empty view leaves the pack as it is and id 1 survives. An empty JSON array, by contrast,
    // clears it, as the strengthening test relies on.
    pack().initData({});
    EXPECT_THAT(EquipModel::idsOf(pack().getPackToolList()), ElementsAre(1));
}

TEST_F(EquipPack, EachListHasItsOrderAndFollowsThePackAtOnce) {
    receive(1, kDaggerPiece, 0, 5);
    receive(2, kScroll);
    receive(3, kDagger, 6);
    receive(4, kAxe, 0, 1, true, 2);
    receive(5, 41121, 0, 5);
    receive(6, kDagger);
    // The worn axe 4 leads, and the level 6 dagger 3 stands before the level 0 dagger 6. Stacks 1
    // and 5 both hold five pieces, yet they land far apart.
    EXPECT_THAT(EquipModel::idsOf(pack().getPackToolList()), ElementsAre(4, 1, 3, 6, 2, 5));
    // Here the order turns round: the level 0 items 6 and 2 come before the level 6 dagger 3. The
    // worn axe and the stacks of pieces are left out.
    EXPECT_THAT(EquipModel::idsOf(pack().getDestructList()), ElementsAre(6, 2, 3));
    EXPECT_EQ(pack().findBetterEquip(EQUIP_PART_TYPE::Main, kNoEquip), 3) << "another hero's axe is not proposed";

    // Each change to the pack must show in the very next query: without 3 the answer falls to
    // dagger 6, and a fresh axe then beats that dagger.
    pack().removeTool(3);
    EXPECT_EQ(pack().findBetterEquip(EQUIP_PART_TYPE::Main, kNoEquip), 6);
    receive(7, kAxe);
    EXPECT_EQ(pack().findBetterEquip(EQUIP_PART_TYPE::Main, kNoEquip), 7);
    EXPECT_EQ(pack().findBetterEquip(EQUIP_PART_TYPE::Main, 4), 4) << "an equal piece is not better";
}

TEST_F(EquipPack, ALateAttributeShowsTheValueItWillStartWith) {
    receive(1, kDagger, 3);
    receive(2, kDagger, kMaxEquipLevel);
    const auto early = EquipModel::getEquipParam(pack().getToolInfoById(1)).attributes;
    ASSERT_EQ(early.size(), 3u);
    EXPECT_GT(early[0].nextValue, early[0].curValue);
    EXPECT_TRUE(early[2].hidden);
    EXPECT_EQ(early[2].unlockLevel, 10);
    // At level 3 this line is still locked, so curValue holds the amount it will have on unlocking
    // at level 10 and not zero.
    EXPECT_FLOAT_EQ(early[2].curValue, 0.0054f);
    for (const tagEquip_Attri_info& line : EquipModel::getEquipParam(pack().getToolInfoById(2)).attributes)
        EXPECT_TRUE(!line.hidden && line.nextValue == line.curValue) << line.label;
}

TEST_F(EquipPack, OneKeyStrengtheningRaisesTheLowestFirst) {
    using enum EQUIP_STRG_FAILED_TYPE;
    // One round: levels[i] is the level of the piece worn on part i + 1, and targets maps a part
    // to its planned level, naming just the parts that rise.
    struct Case {
        std::vector<int> levels; // by part
        int stones;
        std::map<int, int> targets;
        EQUIP_STRG_FAILED_TYPE failure = None;
    };
    // The steps to levels 4 to 7 cost 7, 9, 11 and 13; level 10 is a break-through.
    const Case cases[] = {
        {{}, 999, {}, NothingWorn},      {{5, 5, 5, 5}, 4 * 11 + 2 * 13, {{1, 7}, {2, 7}, {3, 6}, {4, 6}}},
        {{8, 3}, 7 + 9, {{2, 5}}},       {{3, 12}, 999, {{1, 9}}},
        {{9, 12}, 999, {}, NeedsBreak},  {{9, 8}, 0, {}, LacksMaterials},
        {{25, 25}, 999, {}, LevelLimit},
    };
    RoleModel::getInstance()->initData(JsonView(JsonObject{}.value()));
    for (const Case& each : cases) {
        // Empties the pack, or pieces from a longer earlier case would still be worn in this one.
        pack().initData(JsonView(Json::Value(Json::arrayValue)));
        for (int part = 1; const int level : each.levels) {
            // The part number doubles as the item id. The array has four entries, so a case may
            // list at most four levels.
            receive(part, std::array{kDagger, kScroll, kMedal, kFeather}[part - 1], level);
            pack().setEquipBind(kFirstHero, part++);
        }
        MainModel::getInstance()->setShiningStone(each.stones);
        const tagRole_Strength_Param plan = pack().oneKeyStrength(kFirstHero);
        EXPECT_EQ(plan.targetLevels, each.targets) << testing::PrintToString(each.levels);
        EXPECT_EQ(plan.failure, each.failure) << testing::PrintToString(each.levels);
    }
}

TEST_F(EquipPack, TheGemSuitNeedsAllSlotsAndGoesByTheWeakest) {
    GemModel& gems = *GemModel::getInstance();
    EXPECT_FALSE(gems.addUpdateGemStone(kDagger, 1, true));
    for (SLOT_INDEX slot = 0; const int gem : {30104, 30207, 30309, 30409, 30506, 30608}) {
        // Checked before each gem goes in, so the suit must count as 0 with anything from none to
        // five slots filled.
        EXPECT_EQ(gems.checkoutSuitAttri(), 0);
        gems.addUpdateGemStone(gem, 1, true);
        gems.slotInlayGem(slot++, gems.getGemById(gem));
    }
    EXPECT_EQ(gems.checkoutSuitAttri(), 2);
    EXPECT_FLOAT_EQ(gems.getSuitAttriValue(0), 0.1f);
    EXPECT_EQ(gems.getSuitAttriValue(3), 0);
    // Reports an amount of zero for the gem that sits in the first slot.
    gems.addUpdateGemStone(30104, 0, false);
    EXPECT_EQ(gems.getAddDmgToCrystal(), 0);
}

TEST(Stacks, SplitByTheirSizeAndNeverWithoutEnd) {
    EXPECT_THAT(splitIntoStacks(250, 99), ElementsAre(99, 99, 52));
    EXPECT_THAT(splitIntoStacks(99, 99), ElementsAre(99));
    EXPECT_THAT(splitIntoStacks(0, 99), ElementsAre());
    // A stack size that is not positive puts everything into one stack.
    EXPECT_THAT(splitIntoStacks(7, -1), ElementsAre(7));

    const std::vector<int> huge = splitIntoStacks(2147483647, 99);
    // Stacks of 99 would need over 21 million entries, so the list ends at 100: 99 full stacks,
    // then one with the remaining 2147473846.
    ASSERT_EQ(huge.size(), 100u);
    EXPECT_EQ(huge[98], 99);
    // The 0LL makes the sum 64 bits wide, so a total that is too large would show up and not
    // overflow.
    EXPECT_EQ(std::accumulate(huge.begin(), huge.end(), 0LL), 2147483647);
}

} // namespace
} // namespace orvane::test
