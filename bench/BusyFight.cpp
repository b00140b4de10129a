#include "bench/Benchmarks.h"
#include "bench/Drawing.h"
#include "bench/Measuring.h"
#include "engine/render/Texture.h"
#include "engine/scene/TouchDispatcher.h"
#include "game/battle/FightModel.h"
#include "game/framework/ui/TransLayer.h"
#include "tests/support/Screen.h"
#include "tests/support/TestPlayer.h"

namespace orvane::bench {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kTapsPerSecond = 20;
// A player who goes from screen to screen while the fight goes on: each second a toolbar button opens its screen
// and closes the one before. The list lies over the field, so a player has either it or the taps; the measure asks
// for both at once, and so lets taps through every screen.
constexpr std::array kVisits{"BTN_Store", "BTN_Decoration", "BTN_Role"};
constexpr int kFramesPerVisit = kFramesPerSecond;
// One visit to each screen, so that what it first loads does not count; and the driver compiles its shaders then.
constexpr int kWarmUpSeconds = kVisits.size() * kFramesPerVisit / kFramesPerSecond;
constexpr int kTeamSize = 12;
constexpr int kFullWave = 10;

// The last wave of a late stage is as large as waves get, and outlasts this team.
const test::PlayerSeed kSeed{.stage = 10603, .wave = 3, .crystalLevel = 180, .heroes = kTeamSize, .heroLevel = 100};
constexpr std::array kTapPoints{Vec2{160, 260}, Vec2{560, 460}, Vec2{360, 360}, Vec2{560, 260}, Vec2{160, 460}};

FightModel& fight() {
    return *FightModel::getInstance();
}

void stopListening(const Node& node) {
    for (TouchListener* listener : node.getTouchListeners())
        listener->setEnabled(false);
    for (const Node* child : node.getDrawOrder())
        stopListening(*child);
}

// The game in its busiest state, played one frame at a time.
class BusyFight {
public:
    BusyFight() {
        player_.enterGame(kSeed).waitUntil([] { return std::ssize(fight().getAllValidMonster()) == kFullWave; }, 10,
                                           "a full wave");
        player_.tap("BTN_Role").advance(1);
        visits_ = findVisits();
        letTapsThroughScreens();
        // As in a window, a frame does not wait for the heartbeat's answer.
        player_.setWaitsForReplies(false);
    }

    void step() {
        constexpr int kFramesPerTap = kFramesPerSecond / kTapsPerSecond;
        if (frames_ % kFramesPerTap == 0) tap(kTapPoints[frames_ / kFramesPerTap % kTapPoints.size()]);
        if (frames_ % kFramesPerVisit == kFramesPerVisit / 2) tap(visits_[frames_ / kFramesPerVisit % kVisits.size()]);
        player_.advance(test::GameLoop::kFrameSeconds);
        ++frames_;
    }

    // Off the clock, after every step.
    void letTapsThroughScreens() {
        const int screens = stopListeningInScreens(*Director::getInstance()->getRunningScene());
        insist(screens == 1, "one screen is open at a time");
    }

    void insistOnBeingBusy() const {
        for (int skin = 1; skin <= kTeamSize; ++skin)
            insist(player_.has("Hero_" + std::to_string(skin)), "twelve heroes fight");
        insist(fight().isFighting() && std::ssize(fight().getAllValidMonster()) == kFullWave, "a full wave stands");
        const int struck = fight().getTimes(enDATA_TIMES_TYPE::Taps);
        insist(struck == frames_ * kTapsPerSecond / kFramesPerSecond,
               "every tap strikes: " + std::to_string(struck) + " did in " + std::to_string(frames_) + " frames");
    }

private:
    // Returns how many screens it found.
    static int stopListeningInScreens(const Node& node) {
        if (dynamic_cast<const TransLayer*>(&node)) {
            stopListening(node);
            return 1;
        }
        int screens = 0;
        for (const Node* child : node.getDrawOrder())
            screens += stopListeningInScreens(*child);
        return screens;
    }

    // Where the toolbar's buttons are, found once.
    std::array<Vec2, kVisits.size()> findVisits() {
        std::array<Vec2, kVisits.size()> points;
        for (std::size_t visit = 0; visit < kVisits.size(); ++visit) {
            const auto point = test::Screen().pointOn(player_.node(kVisits[visit]));
            insist(point.has_value(), std::string(kVisits[visit]) + " can be tapped");
            points[visit] = *point;
        }
        return points;
    }

    static void tap(Vec2 point) {
        TouchDispatcher& touches = Director::getInstance()->getTouchDispatcher();
        touches.press(point);
        touches.lift(point);
    }

    test::TestServer server_;
    test::TestPlayer player_{server_};
    std::array<Vec2, kVisits.size()> visits_;
    int frames_ = 0;
};

} // namespace

BusyFightFigures measureBusyFight(int seconds) {
    BusyFight game;
    insist(isOnSoftwareDriver(), "OpenGL runs on Mesa's software driver");
    // The driver compiles its shaders, and pictures and glyphs reach it, when they are first used.
    for (int frame = 0; frame < kWarmUpSeconds * kFramesPerSecond; ++frame) {
        game.step();
        game.letTapsThroughScreens();
        drawAndFinish();
    }

    game.insistOnBeingBusy();
    std::vector<double> logic, whole, overBare;
    std::size_t textureBytes = 0;
    for (int frame = 0; frame < seconds * kFramesPerSecond; ++frame) {
        logic.push_back(millisecondsOf([&] { game.step(); }));
        game.letTapsThroughScreens();
        whole.push_back(logic.back() + millisecondsOf(drawAndFinish));
        // Replayed at once, the frame's draw calls meet the load that the frame met.
        overBare.push_back(whole.back() / millisecondsOf(replayAndFinish));
        textureBytes = std::max(textureBytes, Texture::getTotalBytes());
    }
    game.insistOnBeingBusy();

    return {.logicP99Ms = percentile(logic, 99),
            .frameP99Ms = percentile(whole, 99),
            .overBareSdl = median(overBare),
            .textureMb = textureBytes / kBytesPerMegabyte};
}

} // namespace orvane::bench
