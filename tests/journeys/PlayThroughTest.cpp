// The game's pace, as a new player who pays nothing meets it.
#include "game/commerce/cards/CardModel.h"
#include "game/equipment/EquipModel.h"
#include "game/equipment/gems/GemModel.h"
#include "game/framework/data/DataManager.h"
#include "game/framework/data/ItemIds.h"
#include "game/player/MainModel.h"
#include "game/player/heroes/RoleModel.h"
#include "server/rules/GuideRules.h"
#include "server/world/Player.h"
#include "tests/journeys/BattleJourney.h"
#include "tests/journeys/Bot.h"

#include <set>

namespace orvane::test {
namespace {

constexpr int kFirstBoss = 10004;
constexpr int kLastLesson = 6;
constexpr int kArenaMonstersRow = 10001; // the one row of SYSTEM that is no gate

#ifdef __SANITIZE_ADDRESS__
// With the address sanitizer the test stops after the checks at ten minutes of game time instead
// of going on to the eighth hour.
constexpr bool kPlaysAllDay = false;
#else
constexpr bool kPlaysAllDay = true;
#endif

class PlayThrough : public BattleJourney {
protected:
    // Game time by the server's clock, not the time the test takes.
    double minutes() const { return static_cast<double>(server.now() - TestServer::startTime()) / 60; }
    static int stage() { return place().first; }
    static int heroes() { return static_cast<int>(RoleModel::getInstance()->getOpenOrvaneBaseList().size()); }

    // The clock is looked at between rounds only, so the end may be overshot by a round. Limits in
    // the test leave room for that.
    void playUntil(double minute) {
        while (minutes() < minute) {
            // Noted before the round, because the round may call the boss and move on. The set
            // counts a stage once however many rounds it repeats.
            if (BarrierModel::getInstance()->isStageLoop()) heldBackAt.insert(stage());
            bot.playARound();
        }
    }
    // Looks in for two minutes of every ten, and leaves the heroes to it in between.
    void lookInUntil(double minute) {
        // Each turn adds about ten minutes and is always finished. Asked for 45 at minute 30, it
        // stops near 40, goes on and ends near 50, which is why the test allows 60 there.
        while (minutes() < minute) {
            player.advance(8 * 60);
            playUntil(minutes() + 2);
        }
        bot.doChores();
        report();
    }
    void report() {
        std::printf("minute %3.0f: day %d, %d heroes, crystal level %d, %s damage\n", minutes(),
                    BarrierModel::getStageDays(stage()), heroes(),
                    RoleModel::getInstance()->getCrystalBaseRole()->getLevel(),
                    RoleModel::getInstance()->getTotalOrvaneDamage().toString().c_str());
    }

    // The highest stage that any row of SYSTEM asks for. Past it, nothing is locked behind
    // progress any more.
    static int lastGate() {
        int last = 0;
        for (const auto& [id, row] : *DataManager::getInstance()->getDTSystem()->getTableData())
            if (id != kArenaMonstersRow) last = std::max(last, row.getIntData("value"));
        return last;
    }
    static bool ownsEquipment() {
        return std::ranges::count(EquipModel::getInstance()->getCurToolListInOrder(), item::Equipment,
                                  &tagTOOL_INFO::itemTyp) > 0;
    }

    Bot bot{player};
    std::set<int> heldBackAt; // the evenings that repeated because their boss won
};

TEST_F(PlayThrough, ANewPlayerWhoPaysNothingGetsGoingAndStillAdvancesInTheEighthHour) {
    bot.signUp("newcomer");
    playUntil(4.4);
    report();
    EXPECT_LE(minutes(), 5);
    EXPECT_GE(heroes(), 2);
    EXPECT_GT(stage(), kFirstBoss);

    // Plays to minutes 8, 13, 18, 23 and 28, which leaves two minutes before each mark for the
    // chores.
    for (int minute = 10; minute <= (kPlaysAllDay ? 30 : 10); minute += 5) {
        playUntil(minute - 2);
        bot.doChores();
    }
    // Read from the server's own record, so progress in the lessons that the client merely shows
    // would not pass.
    server.withPlayer(server.playerId("newcomer"),
                      [](server::Player& p) { EXPECT_EQ(p.get<server::GuideProgress>().group, kLastLesson); });
    if (!kPlaysAllDay) return;
    report();
    player.screenshot("play_half_hour");
    EXPECT_LE(minutes(), 30);
    EXPECT_GT(stage(), lastGate());

    lookInUntil(45);
    EXPECT_LE(minutes(), 60);
    EXPECT_TRUE(ownsEquipment());
    EXPECT_FALSE(GemModel::getInstance()->getGemPackList().empty());
    EXPECT_FALSE(CardModel::getInstance()->getCardDataInfo().empty());

    for (int hour = 2; hour <= 7; ++hour)
        lookInUntil(hour * 60);
    const int afterSevenHours = stage();
    // Twelve minutes short of eight hours, since the last turn may run about ten minutes over:
    // from just under 468 to about 478.
    lookInUntil(8 * 60 - 12);
    player.advance(3).screenshot("play_eighth_hour");
    EXPECT_GT(stage(), afterSevenHours);
    // A lost boss sends the player back to the stage before it. With 10003 noted, the boss is
    // 10004, so only a stage of 10005 or more proves that it was beaten.
    EXPECT_GE(std::ranges::count_if(heldBackAt, [](int evening) { return evening + 1 < stage(); }), 5)
        << "bosses that won at first and were beaten later";
    EXPECT_EQ(MainModel::getInstance()->getVipLv(), 0);
}

} // namespace
} // namespace orvane::test
