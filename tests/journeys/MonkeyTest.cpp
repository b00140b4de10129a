// Random play, to find what no script thought of. ORVANE_MONKEY_SEED=N plays the seeds from N on.
#include "engine/scene/TextInput.h"
#include "game/framework/data/ItemIds.h"
#include "tests/journeys/BattleJourney.h"
#include "tests/support/Screen.h"

#include <json/json.h>

#include <cstdlib>
#include <random>

namespace orvane::test {
namespace {

// Each visit starts behind another door, so that no screen depends on luck to be reached. An empty one is the
// beginner's.
const std::vector<std::vector<const char*>> kDoors{{"BTN_Role", "Slot_0/BTN_Dress"},
                                                   {"BTN_Role", "Slot_1/BTN_Dress"},
                                                   {},
                                                   {"BTN_Decoration"},
                                                   {"BTN_Card"},
                                                   {"BTN_Store"},
                                                   {"BTN_Social"},
                                                   {"BTN_Achievements"},
                                                   {},
                                                   {"Button_Sign"},
                                                   {"Button_Mail"},
                                                   {"Button_Rank"},
                                                   {"Button_PVP"},
                                                   {"Btn_Activity"},
                                                   {"聊天"}};
constexpr int kMovesPerVisit = 200;
// What is drawn last is what the newest dialog offers.
constexpr std::size_t kTopmostTargets = 14;

// The one source of chance in a run. The same seed repeats the same play only while the draws come
// in the same order, so an extra draw anywhere shifts every one after it.
class Dice {
public:
    explicit Dice(unsigned seed) : engine_(seed) {}

    // Gives 0 to limit - 1. The limit must not be 0, so callers rule out empty lists first.
    std::size_t below(std::size_t limit) { return engine_() % limit; }
    bool oneIn(std::size_t times) { return below(times) == 0; }
    // Braces fix the order of evaluation, so x is drawn before y: x in 0 to 719, y in 0 to 1279.
    Vec2 point() { return {below(720), below(1280)}; }

private:
    std::mt19937 engine_;
};

// Keeps the server's latest messages, and plays them to the game again with one value spoilt.
class Garbler final : public ICommListener {
public:
    Garbler() { SocketCommunicator::getInstance()->addListener(this); }

    void onRecvMessage(int id, const char* json) override {
        // Login and the ids below it are not kept, so they are never replayed. While a replay runs
        // nothing is stored, or the spoilt copy would take the place of the genuine message.
        if (id > msg::RoleLogin && !replaying_) latest_[id] = Reply(json).root().value();
    }

    void replayOne(Dice& dice) {
        if (latest_.empty()) return;
        // The binding is a copy of the map's entry, so the spoiling below leaves the stored
        // message whole for the next replay.
        auto [id, message] = *std::next(latest_.begin(), dice.below(latest_.size()));
        Json::Value* victim = &message;
        // Goes down one random child at a time and stops at a plain value, at an empty container
        // or, one time in five, at the container it has reached. In {"a":{"b":1}} the whole
        // message is hit with a chance of 0.2, a with 0.16 and b with 0.64. The test for empty
        // comes first because below(0) would divide by zero.
        while (!victim->empty() && (victim->isArray() || victim->isObject()) && !dice.oneIn(5))
            victim = &*std::next(victim->begin(), dice.below(victim->size()));
        // Null, text, a negative, zero, the largest 32-bit integer, a number no integer type
        // holds, a boolean and two empty containers. Whatever the type of the victim, most of
        // these do not fit it.
        const Json::Value wrong[] = {{}, "x", -1, 0, 2147483647, 1e300, true, Json::arrayValue, Json::objectValue};
        *victim = wrong[dice.below(std::size(wrong))];

        replaying_ = true;
        // Enters through the communicator that brings the genuine replies, so the game handles it
        // with its usual listeners. The temporary string lives until the call returns.
        SocketCommunicator::getInstance()->recvMessage(id, message.toStyledString().c_str());
        replaying_ = false;
    }

private:
    // Ordered by id, which lets a drawn index mean the same message when a seed is played again.
    std::map<int, Json::Value> latest_;
    bool replaying_ = false;
};

class Monkey : public BattleJourney, public testing::WithParamInterface<unsigned> {
protected:
    static unsigned seed() {
        const char* first = std::getenv("ORVANE_MONKEY_SEED");
        // Without the variable the two parameters give seeds 1 and 2; with ORVANE_MONKEY_SEED=50
        // they give 50 and 51. Text that is no number counts as 0.
        return (first ? std::strtoul(first, nullptr, 10) : 1) + GetParam();
    }

    // Two players take turns: one who owns something of everything, and one who has just begun.
    void play(bool garbles) {
        // Printed and flushed before anything is played, so the seed can be read even if the
        // process dies on the way.
        std::printf("monkey seed %u\n", seed());
        std::fflush(stdout);
        // The order matters: play() picks index 0 for a door with buttons and index 1, the
        // beginner, for an empty one.
        const TestAccount accounts[] = {server.createPlayer({.gold = 1e15,
                                                             .diamonds = 50'000,
                                                             .stage = 10041,
                                                             .crystalLevel = kMasterLevel,
                                                             .heroes = 5,
                                                             .heroLevel = 40,
                                                             .vipLevel = 3,
                                                             .items = {{item::kShiningStone, 5000},
                                                                       {item::kArenaScore, 5000},
                                                                       {20001, 1},
                                                                       {23001, 40},
                                                                       {30101, 7},
                                                                       {30201, 4},
                                                                       {30302, 3},
                                                                       {40111, 3},
                                                                       {40131, 1},
                                                                       {40221, 2},
                                                                       {41131, 40},
                                                                       {42001, 20}}}),
                                        server.createPlayer({.tutorial = true})};

        player.launch();
        for (const std::vector<const char*>& door : kDoors) {
            player.logIn(accounts[door.empty()]);
            for (const char* button : door)
                tapIfThere(button);
            {
                // Made after the login and the door's taps, and gone before leave(), so it replays
                // only what came during this visit. In a run that does not garble it merely
                // listens.
                Garbler garbler;
                // A move may log out or otherwise leave the main scene, which ends the visit
                // early. With 15 doors a run makes at most 3000 moves.
                for (int move = 0; move < kMovesPerVisit && player.has("MainScene"); ++move) {
                    // The flag is tested before the dice, so a plain run spends no draw here and
                    // plays differently from a garbled run of the same seed.
                    if (garbles && dice.oneIn(3)) garbler.replayOne(dice);
                    makeAMove();
                }
            }
            leave();
        }
        // After all the visits the game must still be playable: the rich account logs in and a
        // blow has to land in time.
        player.logIn(accounts[0]).waitUntil([] { return fight().getTotalDamage().isValid(); }, 20, "a blow");
    }

    void makeAMove() {
        // A hasty hand moves on before the server has answered.
        player.setWaitsForReplies(!dice.oneIn(6));
        // Kinds 0 to 3 have a chance of 1 in 20 each: a drag to a random point, a long press, a
        // tap anywhere and typed text. The other 16 in 20 are plain taps on a target.
        const std::size_t kind = dice.below(20);
        if (kind == 0) {
            player.pressAt(target()).moveTo(dice.point()).lift();
        } else if (kind == 1) {
            player.pressAt(target()).advance(0.7).lift();
        } else if (kind == 2) {
            player.tapAt(dice.point());
        } else if (kind == 3) {
            // A short number, ordinary text, a number beyond 32 bits, separators with a printf
            // conversion, and a long run of characters.
            constexpr const char* kTexts[] = {"7", "旅人", "999999999999", "a|0xff::b/n%s",
                                              "星星星星星星星星星星星星星星"};
            Director::getInstance()->getTextInput().type(kTexts[dice.below(std::size(kTexts))]);
        } else {
            player.tapAt(target());
        }
        // Three moves in four follow at once. Otherwise 0.3 seconds pass, or 3 seconds for about
        // one move in 40, which gives timers and animations a chance to end.
        if (dice.oneIn(4)) player.advance(dice.oneIn(10) ? 3 : 0.3);
        if (dice.oneIn(40)) Director::getInstance()->draw();
    }

    Vec2 target() {
        std::vector<Vec2> points;
        // The scene comes before the overlay, so that whatever the overlay offers stands at the
        // end of the list and counts as topmost.
        collectTargets(*Director::getInstance()->getRunningScene(), points);
        collectTargets(*Director::getInstance()->getOverlay(), points);
        if (points.empty()) return dice.point();
        // Two times in three only the last 14 points are in reach. Of 50 points these are the
        // indexes 36 to 49; the remaining third of the time all 50 can be drawn. The minimum keeps
        // short lists in range.
        const std::size_t reach = dice.oneIn(3) ? points.size() : std::min(points.size(), kTopmostTargets);
        return points[points.size() - 1 - dice.below(reach)];
    }

    static void collectTargets(Node& node, std::vector<Vec2>& points) {
        // A hidden node hides its children, so the whole branch is left out.
        if (!node.isVisible()) return;
        const Vec2 centre = node.getWorldBox().center();
        // A tap goes to the centre, so a node counts only when its centre is on the screen. Its
        // children are visited even when the node itself does not count.
        if (!node.getTouchListeners().empty() && Rect(0, 0, 720, 1280).contains(centre)) points.push_back(centre);
        for (Node* child : node.getDrawOrder())
            collectTargets(*child, points);
    }

    // Whatever lies over it takes the tap.
    void tapIfThere(const char* button) {
        if (player.has(button)) player.tapAt(player.node(button).getWorldBox().center()).advance(1);
    }

    // Logs out when nothing is in the way, and otherwise closes the game as it stands.
    void leave() {
        // The last move may have switched the waiting off, and logging out needs the replies
        // again.
        player.setWaitsForReplies(true);
        tapIfThere("BTN_Camera");
        tapIfThere("BTN_Logout");
        // The next visit begins with a login, so the game must stand at the login button. If the
        // taps did not get there, a fresh start does.
        if (player.has("MainScene") || !player.has("Btn_Login")) player.quit().launch();
    }

    // Seeded when the fixture is built, so each test and parameter starts from the first draw of
    // its own seed.
    Dice dice{seed()};
};

TEST_P(Monkey, BreaksNothing) {
    play(false);
}

TEST_P(Monkey, BreaksNothingWhileRepliesAreGarbled) {
    play(true);
    // The game is quit first, so that it can add no more reports once they have been taken.
    player.quit();
    engine::takeMissingReports(); // a spoilt id names a picture that there cannot be
}

// The end of the range is left out: offsets 0 and 1, so two runs of each test.
INSTANTIATE_TEST_SUITE_P(Seeded, Monkey, testing::Range(0u, 2u));

} // namespace
} // namespace orvane::test
