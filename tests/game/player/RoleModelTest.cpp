/*
 * Follows the hero records from login through replies, damage refreshes, passives, skin draws and
 * the full upgrade chains. The fixture writes server records as JSON, logs in with them and then
 * starts listening, so the collected events come from later changes alone. Expected numbers rest
 * on the real game tables, and the last test walks these tables from end to end.
 */
#include "game/player/heroes/RoleModel.h"
#include "game/framework/data/CLocalData.h"
#include "game/player/MainModel.h"
#include "tests/game/player/PlayerStage.h"

namespace orvane::test {
namespace {

using testing::ElementsAre;

class HeroRecords : public PlayerStage {
protected:
    // The level is taken from the last four digits of the template id: 10110135 gives level 135.
    static std::string record(int slot, int templateId, int skin, double damage = 10) {
        return StringFormat::format(
            R"({"pedestalType": %d, "pedestalTemplateId": %d, "level": %d, "skinType": %d, "autoatk": {"value": %f}})",
            slot, templateId, templateId % 10000, skin, damage);
    }

    // The crystal, then the given heroes.
    void logInWith(const std::vector<std::string>& heroes) {
        // Slot 0 is put first in each login, so tests name just the heroes they need.
        std::string list = "[" + record(0, 10000001, 0);
        for (const std::string& hero : heroes)
            list += "," + hero;
        model.initData(json(list + "]"));
        observe<RoleModel>();
    }

    // Dereferences without a check, so the slot must already have a record.
    OrvaneRoleBase& hero(int slot) { return *model.getOrvaneBaseByType(slot); }

    RoleModel& model = *RoleModel::getInstance();
};

TEST_F(HeroRecords, RepliesAreAnnouncedByWhatChanged) {
    logInWith({record(1, 10110100, 4)});
    // Six replies bring five events, so one of them passes in silence. 103 stands for the reply
    // about slot 2, which was absent at login.
    for (const std::string& reply : {record(0, 10000001, 0), record(0, 10000010, 0), record(1, 10110135, 4),
                                     record(2, 10210001, 9), record(1, 10110175, 4), record(13, 10110001, 1)})
        model.updateData(json(reply));
    EXPECT_THAT(heard, ElementsAre(102, 100, 101, 103, 104));
}

TEST_F(HeroRecords, UnknownSkinsLeaveTheHeroClosedButTakeTheReply) {
    logInWith({record(1, 10110001, 99)});
    // An unknown skin falls back to a placeholder name and to resource 10001 instead of failing.
    EXPECT_EQ(hero(1).getName(), "未知星座");
    EXPECT_EQ(MainModel::getInstance()->getPlayerOrvaneResId(), 10001);

    // The level 10 from the template id is taken over and the change is announced, but the hero
    // stays closed and the stored formation row still holds no skin.
    model.updateData(json(record(2, 10210010, 99)));
    EXPECT_FALSE(hero(2).getOpenState());
    EXPECT_EQ(hero(2).getLevel(), 10);
    EXPECT_EQ(CLocalData::getInstance()->getStringForKeyValue(localkey::formationRow(0)), std::to_string(kNoSkin));
    EXPECT_THAT(heard, ElementsAre(103));
}

TEST_F(HeroRecords, RefreshSkipsZeroAndUnknownSlots) {
    logInWith({record(1, 10110001, 1)});
    model.refreshDamageData(json("[]"));
    model.refreshDamageData(
        json("[" + record(0, 0, 0, 7) + "," + record(1, 0, 0, 0) + "," + record(40, 0, 0, 5) + "]"));
    // The first slot drops from 10 to 7, the zero for slot 1 is skipped so that its 10 stays, and
    // slot 40 does not exist: 7 + 10 = 17. Both calls together raise one event.
    EXPECT_EQ(model.getTotalAllDamage().toDouble(), 17);
    EXPECT_THAT(heard, ElementsAre(105));
}

TEST_F(HeroRecords, OnlyOpenedPassivesCount) {
    // Hero 1 has all but its rebirth; hero 2 has its first two, of which one is gold from all monsters.
    logInWith({record(1, 10110135, 1), record(2, 10210025, 2)});
    EXPECT_NEAR(hero(2).getAddDamageToSelf(), 0.4 + 0.05, 0.002);
    EXPECT_NEAR(model.getTotalAddCoinToNC(), 0.08 + 0.06, 0.002);
    // The 0.06 that hero 2 earns from all monsters enters both coin totals, and nothing is left
    // under CoinAll.
    EXPECT_NEAR(model.getTotalAddCoinToEC(), 0.06, 0.002);
    EXPECT_NEAR(model.getTotalTransDmgToCrystal(), 0.01, 0.002);
    EXPECT_EQ(model.getSkillEffectValue(RoleModel::Value::CoinAll), 0);
}

TEST_F(HeroRecords, RandomSkinIsFreeAndNewWhileThereIsAChoice) {
    logInWith({});
    // Marks all skins as used except 4 and 9, which leaves exactly one alternative to the skin 4
    // passed to the draws below.
    for (RoleAppend* skin : model.getRecruitList())
        skin->setUsedState(skin->getType() != 4 && skin->getType() != 9);
    EXPECT_EQ(model.getRecruitList()[1]->getType(), 9);
    // The draw is random, so a single one could hit 9 by luck; twenty make that unlikely.
    for (int draw = 0; draw < 20; ++draw)
        EXPECT_EQ(model.getRandRecruitType(4), 9);
    model.getRoleAppendByType(9)->setUsedState(true);
    // With 9 taken, the given skin itself is the answer as long as it is free; after that there is
    // none.
    EXPECT_EQ(model.getRandRecruitType(4), 4);
    model.getRoleAppendByType(4)->setUsedState(true);
    EXPECT_EQ(model.getRandRecruitType(4), kNoSkin);
}

// Whatever the curves are tuned to, a step must never weaken a hero, not even the rebirth that takes its passives.
TEST_F(HeroRecords, EveryChainClimbsToItsEnd) {
    logInWith({});
    DataManager* tables = DataManager::getInstance();
    for (int slot = kCrystalRole; slot <= kLastHero; ++slot) {
        RoleBase& role = *model.getRoleByType(slot);
        role.updateSkillList();
        // For a hero, damage is multiplied by its own bonus, since a step may raise either of
        // them. The crystal has no such bonus and counts with its damage alone.
        const auto strength = [&] {
            return role.getDamage() * (slot == kCrystalRole ? 1 : 1 + hero(slot).getAddDamageToSelf());
        };
        // Follows the table's next column from the role's current template, which doOpenSkill()
        // moves on, until no next step is given.
        for (int next; (next = tables->searchRoleBaseById(role.getTemId())->getIntData("next")) > 0;) {
            // The level is raised before the strength is measured, so the gain checked below comes
            // from the step itself and not from the level.
            role.setLevel(role.getNextSkillLv());
            const ValueUnit before = strength();
            const int skill = tables->searchRoleBaseById(next)->getIntData("skill");
            // A step without a skill in the table must answer kNoSkill.
            ASSERT_EQ(role.doOpenSkill(next), skill > 0 ? skill : kNoSkill) << next;
            ASSERT_GT(strength(), before) << next;
            ASSERT_EQ(role.getSkills().size(), 7u) << next;
        }
        EXPECT_TRUE(role.areAllSkillsOpen());
        EXPECT_LT(role.getUpGradeCost(kMaxHeroLevel).toDouble(), 1e33);
    }
}

} // namespace
} // namespace orvane::test
