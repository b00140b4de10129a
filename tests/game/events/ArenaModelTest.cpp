/*
 * These tests feed server replies to the arena and ranking models and check the state they derive,
 * and they open the exchange dialog to check its total. Several replies in a row go to the same
 * model, because much of what is tested is what a later, partial reply must leave alone. An arena
 * fight takes its steps in order: own data, chosen enemy, then settlement.
 */
#include "game/events/arena/AreaModel.h"
#include "game/events/arena/LayerExchange.h"
#include "game/events/rank/RankModel.h"
#include "game/framework/data/DataManager.h"
#include "game/framework/utils/JsonText.h"
#include "game/framework/utils/UnitBase.h"
#include "tests/game/framework/ModuleStage.h"

namespace orvane::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Pair;

class ArenaModel : public ModuleStage {
protected:
    // The tests use amounts with units such as K, M and B, so the unit table is loaded before each
    // of them.
    ArenaModel() { UnitBase::getInstance()->initData(*DataManager::getInstance()->getDTUnit()); }

    static AreaModel& arena() { return *AreaModel::getInstance(); }
    static Json::Value json(std::string_view text) { return parseJson(text).value(); }
};

TEST_F(ArenaModel, OnlyTheSettlementsOwnRiseSwapsTheRanks) {
    arena().parseAreaInfo(json(R"({"myInfolist": {"ranking": 9, "lessCount": 4}})"));
    arena().setEnterPvpData({.ranking = 6, .dps = ValueUnit(1.5, "K")});
    // Equal strength wins: 1.5K is the same as 1500.
    EXPECT_TRUE(arena().isWonWith(ValueUnit(1500, "")));
    // A rise of 3 takes the player from 9 to 6, and the enemy gets the 9 in exchange.
    arena().parsePvpSettleData(json(R"({"uprank": 3})"));
    EXPECT_EQ(arena().getCurSelectEnemy().ranking, 9);

    // This settlement carries no uprank, so the player stays at 6 although the chosen enemy is
    // ranked 2. The attempts left are untouched too.
    arena().setEnterPvpData({.ranking = 2});
    arena().parsePvpSettleData(
        json(R"({"dropout": [{"templateId": 10001, "amount": 3e6}, {"templateId": 10004, "amount": 3e6}]})"));
    EXPECT_EQ(arena().getMyAreaInfo().ranking, 6);
    EXPECT_EQ(arena().getMyAreaInfo().lessCount, 4);
    // The same 3e6 is shortened for item 10001 but written out for 10004.
    EXPECT_THAT(arena().getDropList(), ElementsAre(Pair(10001, "3M"), Pair(10004, "3000000")));

    // arena() fetches the instance anew at each call, so the next line reads a fresh model and not
    // a destroyed one.
    destroyPlayerSingletons();
    EXPECT_EQ(arena().getMyAreaInfo().ranking, 0) << "The next account starts afresh.";
}

TEST_F(ArenaModel, BandsAreOneRankOrTwoBounds) {
    arena().parseRankRewardData(
        json(R"({"rewardList": [{"ranking": "5"}, {"ranking": "11|20"}, {"ranking": "1|2|3"}, {"ranking": ""}]})"));
    std::vector<std::pair<int, int>> bands;
    for (INodeParam* row : arena().getRankRewards())
        bands.emplace_back(static_cast<RewardNodeParam*>(row)->minRank, static_cast<RewardNodeParam*>(row)->maxRank);
    // One number is both bounds. Three numbers are no valid pair, so just the first counts, and an
    // empty text gives 0 to 0.
    EXPECT_THAT(bands, ElementsAre(Pair(5, 5), Pair(11, 20), Pair(1, 1), Pair(0, 0)));
}

TEST_F(ArenaModel, AnExchangeTotalMayExceed32Bits) {
    // 2 x 1500000000 is 3000000000, above the 32-bit limit of 2147483647.
    scene->addChild(LayerExchange::create({.id = 1, .item = 10004, .value = 1'500'000'000, .cangetnum = 2}));
    frame();
    // The button for ten more stops at the two that can be had.
    tap("Button_jia10");
    tap("Button_queding");
    EXPECT_THAT(texts(), Contains("3000000000"));
    EXPECT_THAT(texts(), Contains("积分不足"));
}

TEST_F(ArenaModel, ARankingFindsTheOwnRowOnce) {
    RankModel& model = *RankModel::getInstance();
    // Rows 2 and 3 both carry the player's character id, but just the first of them may be marked
    // as the own row. Row 1 splits its damage over two fields: the value 2.5 comes from totalAtk,
    // the unit K from autoatk.
    model.updateData(json(R"({"myinfo": {"no": 2, "characterId": 7, "type": 2}, "ranklist": [
        {"no": 1, "characterId": 3, "totalAtk": {"value": 2.5, "unit": "B"}, "autoatk": {"unit": "K"}},
        {"no": 2, "characterId": 7}, {"no": 3, "characterId": 7}]})"));
    EXPECT_EQ(model.getRankParamFromList(3)->damage.toString(), "2.50K");
    EXPECT_EQ(model.getRankParamList()[1].nodeType, UI_RANK_NODE_TYPE::OwnInList);
    EXPECT_EQ(model.getRankParamList()[2].nodeType, UI_RANK_NODE_TYPE::Other);
    // The second of three rows lies halfway down the list.
    EXPECT_FLOAT_EQ(model.getMyRankPosPer(), 0.5f);

    // Without myinfo the model still knows character 7 from the reply before. A list of one row
    // has no relative position.
    model.updateData(json(R"({"ranklist": [{"no": 1, "characterId": 7}]})"));
    EXPECT_TRUE(model.isSelfInList());
    EXPECT_EQ(model.getMyRankPosPer(), Ranking::kNoPosition);

    // An own row that the server tells only in part keeps the rest of what it had.
    model.updateData(json(R"({"myinfo": {"nickname": "织女", "skinType": 3, "type": 3}})"));
    // This reply adds the charm alone. Rank 2 and character 7 still come from the first reply,
    // name and skin from the previous one, and the list's number 4 does not replace the rank.
    model.updateData(json(R"({"myinfo": {"charm": {"value": 5}}, "ranklist": [{"no": 4, "characterId": 7}]})"));
    const _rank_node_param& own = *model.getMyRankParam();
    EXPECT_EQ(std::tie(own.rank, own.characterId, own.nickname, own.skinType, own.charm),
              std::make_tuple(2, 7, "织女", 3, 5));
    EXPECT_EQ(own.rankAsType, RANK_AS_TYPE::Charm);
    EXPECT_EQ(model.getRankParamList()[0].nodeType, UI_RANK_NODE_TYPE::OwnInList);
}

} // namespace
} // namespace orvane::test
