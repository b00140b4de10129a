// What goes wrong around the game: its server, its replies and its saves.
#include "engine/scene/TouchDispatcher.h"
#include "game/framework/data/ItemIds.h"
#include "game/framework/net/HttpCommunicator.h"
#include "game/player/MainModel.h"
#include "game/player/heroes/RoleModel.h"
#include "tests/journeys/BattleJourney.h"
#include "tests/journeys/Readings.h"
#include "tests/support/Eventually.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <future>

namespace orvane::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Listens on a loopback port and takes no connection: a few connects fill its queue, after which a connect waits for
// an answer that never comes.
class DeafListener {
public:
    // The caller must have stopped the server first, since both want the same port.
    explicit DeafListener(int port) : listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        // Even with a backlog of 0 the kernel queues a connection, so there are more fillers than
        // the queue can take.
        constexpr int kFillers = 3;
        constexpr int kQueueFillsMs = 5000;
        const int on = 1;
        // Lets the port be bound although connections of the server just stopped may still linger
        // on it.
        setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const auto* place = reinterpret_cast<const sockaddr*>(&address);
        if (bind(listener_, place, sizeof address) != 0 || ::listen(listener_, 0) != 0)
            throw std::runtime_error("cannot listen on the game's port");
        for (int i = 0; i < kFillers; ++i) {
            // Non-blocking, because a connect to a full queue would otherwise hold up the test
            // itself. The connects are left pending and their results do not matter.
            fillers_.push_back(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
            connect(fillers_.back(), place, sizeof address);
        }
        // On a busy machine a filler's handshake may come about after the game's: only a full queue turns the game
        // away.
        pollfd queued{.fd = listener_, .events = POLLIN};
        // A listening socket becomes readable once a finished connection waits to be accepted;
        // with a backlog of 0, that one fills the queue.
        if (poll(&queued, 1, kQueueFillsMs) != 1) throw std::runtime_error("the game's port does not fill up");
    }
    ~DeafListener() {
        for (const int filler : fillers_)
            close(filler);
        close(listener_);
    }
    // A copy would close the same descriptors a second time.
    DeafListener(const DeafListener&) = delete;
    DeafListener& operator=(const DeafListener&) = delete;

private:
    int listener_;
    std::vector<int> fillers_;
};

// Writes down the connection states that the communicators report.
struct StateRecorder final : ICommListener {
    // Registers on construction and leaves on destruction, so the communicator must outlive the
    // recorder. The tests pass singletons.
    explicit StateRecorder(AbstractCommunicator& communicator) : communicator(communicator) {
        communicator.addListener(this);
    }
    ~StateRecorder() { communicator.removeListener(this); }
    void onRecvMessage(int, const char*) override {}
    // Kept as plain numbers, in the order heard, to compare with the codes the tests expect.
    void onNetworkStateChanged(enLocalState state, const char*) override { heard.push_back(static_cast<int>(state)); }

    AbstractCommunicator& communicator;
    std::vector<int> heard;
};

// Adds to the battle journey the means to lose a reply, to reconnect, and to prove that the fight
// still advances.
class Faults : public BattleJourney {
protected:
    // Reads the server's side, which is the measure of what was really paid or charged.
    double stored(int templateId) { return server.amountOf(player.id(), templateId); }

    // The server carries out what the tap asks and dies before its reply gets through.
    void tapAndLoseTheReply(std::string_view target, int changedItem) {
        // The amount is read before the touch, since its change is the sign that the server has
        // acted. The item named must therefore be one that the request alters.
        const double before = stored(changedItem);
        const Vec2 place = player.press(target).node(target).getWorldBox().center();
        Director::getInstance()->getTouchDispatcher().lift(place);
        ASSERT_TRUE(eventually([&] { return stored(changedItem) != before; }));
        // The socket is cut only after the change has been seen; cut earlier, the request itself
        // might be lost instead of the reply. The game is not advanced in between.
        SocketCommunicator::getInstance()->stopSocket();
        server.restart();
    }

    // Any request brings a dropped connection back, and with it the requests that went unanswered.
    void reconnect() {
        // The content does not matter here, only that something is sent.
        SocketCommunicator::getInstance()->sendMessage(msg::DamageRefresh, "");
        player.advance(1).waitUntilGone("LayerWaiting");
    }

    void expectTheFightToGoOn() {
        const auto before = place();
        const auto hasMovedOn = [&] {
            // The monsters are weakened only once the whole wave is on the field, and the check is
            // repeated for later waves until the place changes.
            if (fight().getAllValidMonster().size() == fight().getAllMonster().size()) weakenMonsters();
            return place() != before;
        };
        player.waitUntil(hasMovedOn, 30, "the next wave");
    }
};

TEST_F(Faults, AServerRestartInMidFightCostsNoWaveAndPaysItOnce) {
    // Runs the same first wave with and without a restart, so the undisturbed gold serves as the
    // measure for the disturbed one.
    const auto goldOfTheFirstWave = [this](bool restart) {
        player.enterGame();
        waitForMonsters();
        if (restart) server.restart();
        expectTheFightToGoOn();
        EXPECT_EQ(place(), std::pair(10001, 2));
        // The client's gold must agree with the server's; a wave paid twice on one side would part
        // them.
        EXPECT_NEAR(gold(), stored(item::kGold), 1e-6);
        return stored(item::kGold);
    };
    const double undisturbed = goldOfTheFirstWave(false);
    // Without this, two waves that paid nothing would pass as equal.
    EXPECT_GT(undisturbed, 0);
    EXPECT_EQ(goldOfTheFirstWave(true), undisturbed);
}

TEST_F(Faults, AWaveWonWhileTheServerIsDownIsPaidWhenItIsBack) {
    player.enterGame();
    waitForMonsters();
    server.stop();
    weakenMonsters();
    player.advance(30);
    // The settlement cannot get through for 30 s, yet it must not block the screen as a tapped
    // request does.
    EXPECT_FALSE(player.has("LayerWaiting"));

    server.start();
    // Opening the activities sends a request, which brings the connection back and the unpaid wave
    // with it.
    player.tap("Btn_Activity").advance(1).tap("Btn_Close");
    EXPECT_GT(stored(item::kGold), 0);
    player.waitUntil([] { return place().second == 2; });
    expectTheFightToGoOn();
}

TEST_F(Faults, ARewardWhoseReplyIsLostIsPaidOnce) {
    player.enterGame({.stage = kToughStage}).tap("Button_Sign");
    tapAndLoseTheReply("icon0", item::kDiamond);
    // The server has already paid at this point, so this amount must stay the same after the claim
    // is sent again.
    const double reward = stored(item::kDiamond);
    reconnect();
    EXPECT_FALSE(player.sees("已经领过奖励")) << "the resent claim is answered as the first was";
    EXPECT_EQ(stored(item::kDiamond), reward);
    EXPECT_EQ(MainModel::getInstance()->getDiamond(), reward);
    // A restart makes the client take its figure from the server afresh.
    player.restartGame();
    EXPECT_EQ(MainModel::getInstance()->getDiamond(), reward);
}

// The purchase is made again and again, so only its serial tells the resent request from a new one.
TEST_F(Faults, APurchaseWhoseReplyIsLostIsChargedAndDeliveredOnce) {
    constexpr int kPurse = 300, kPrice = 30, kStones = 30;
    const std::string sale = "ListView/每日特惠/Btn_Icon";
    player.enterGame({.diamonds = kPurse, .stage = kToughStage}).tap("Btn_Activity").tap(sale);
    tapAndLoseTheReply("剩余数量:5/Btn_Get", item::kDiamond);
    reconnect();

    // One purchase leaves 300 - 30 = 270 diamonds and 30 stones. A second one would show as 240
    // and 60, and as a stock of 3 instead of 4.
    EXPECT_EQ(stored(item::kDiamond), kPurse - kPrice);
    EXPECT_EQ(stored(item::kShiningStone), kStones);
    EXPECT_EQ(MainModel::getInstance()->getDiamond(), kPurse - kPrice);
    EXPECT_EQ(MainModel::getInstance()->getShiningStone(), kStones);
    player.waitForText("剩余数量:4");
}

TEST_F(Faults, ASilentServerGivesTheScreenBackAndIsHeardAgainLater) {
    // The player normally waits for replies, which would hang on a server that stays silent.
    player.enterGame({.gold = 1e4, .stage = kToughStage}).tap("BTN_Role").setWaitsForReplies(false);
    {
        std::promise<void> stalled, wake;
        const auto stall = std::async(std::launch::async, [&] {
            // The other thread holds the server's world until it is woken, so requests are
            // received by nobody. Waiting for the first promise makes sure of that before the tap.
            server.withWorld([&](server::World&) {
                stalled.set_value();
                wake.get_future().wait();
            });
        });
        stalled.get_future().wait();
        // A failing step must not leave this block by exception: the future's destructor waits for
        // the stalled thread, which ends only after wake is set. The waiting layer is still up
        // after 17 s and gone after 19.
        EXPECT_NO_THROW({
            EXPECT_TRUE(player.tap("Slot_0/BTN_LevelUp").advance(17).has("LayerWaiting"));
            EXPECT_FALSE(player.advance(2).has("LayerWaiting"));
            EXPECT_EQ(crystalLevel(), 1);
        });
        wake.set_value();
    }
    player.setWaitsForReplies(true).advance(1);
    // The server may carry out the late request now, so the level is read only after the
    // connection has been used again.
    reconnect();
    const int level = crystalLevel();
    EXPECT_GT(level, 1);
    player.restartGame();
    EXPECT_EQ(crystalLevel(), level) << "as the server has it";
}

// A dropped connection gets three new tries of six seconds each, and the request waits with them, since its own
// time-out begins only once it has gone out.
TEST_F(Faults, AServerThatTakesNoConnectionIsGivenUpOnceAndHeardAgainWhenItIsBack) {
    player.enterGame({.gold = 1e4, .stage = kToughStage}).tap("BTN_Role");
    // Listens from before the server stops, so that the list shows whatever is reported on the
    // way.
    const StateRecorder states(*SocketCommunicator::getInstance());
    server.stop();
    // The game's clock runs far ahead of real time here: the receive thread must have seen the drop before the tap.
    player.advance(1).waitUntil([] { return !SocketCommunicator::getInstance()->isConnected(); }, 1, "the drop");
    {
        // Lives only for this block, since the real server needs the port again afterwards.
        const DeafListener deaf(server.gamePort());
        player.setWaitsForReplies(false).tap("Slot_0/BTN_LevelUp");
        // Three tries of 6 s end at 18 s. The checks fall at 0, 5.8, 11.8 and 17.8 s, where the
        // request still waits, and at 18.2 s, where it has been given up. Another 30 s show that
        // no further state is reported.
        EXPECT_NO_THROW({
            for (const double seconds : {5.8, 6.0, 6.0}) {
                EXPECT_TRUE(player.has("LayerWaiting"));
                player.advance(seconds);
            }
            EXPECT_TRUE(player.has("LayerWaiting")) << "after 17.8 s, in the third try";
            EXPECT_THAT(states.heard, IsEmpty());
            player.advance(0.4);
            EXPECT_THAT(states.heard, ElementsAre(4099));
            EXPECT_FALSE(player.has("LayerWaiting"));
            player.advance(30);
            EXPECT_THAT(states.heard, ElementsAre(4099)) << "and no more tries";
        });
    }
    server.start();
    player.setWaitsForReplies(true).tap("Slot_0/BTN_LevelUp").waitUntil([] { return crystalLevel() > 1; });
    // The recorder has heard 4099 when the tries ran out and 4098 once the connection was back,
    // with nothing repeated.
    EXPECT_THAT(states.heard, ElementsAre(4099, 4098));
    player.tap("BTN_Close");
    expectTheFightToGoOn();
}

// The central server answers the channel's login, but not the list of game servers.
TEST_F(Faults, ALoginWithoutTheCentralServerTriesThriceSaysSoOnceAndWorksWhenItIsBack) {
    const TestAccount account = server.createPlayer();
    player.launch().waitFor("Btn_Login");
    server.stop();
    // Atomic, because the handler counts on a thread of the HTTP server while the test reads.
    std::atomic<int> listAsked = 0;
    {
        httplib::Server central;
        central.Post("/orvaneU8/game/login", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(R"({"result":1,"data":{"userID":1,"sdkUserID":"1","username":"a","u8token":"t"}})",
                                 "application/json");
        });
        central.Post("/orvaneU8/game/getSvrList",
                     [&](const httplib::Request&, httplib::Response& response) { ++listAsked, response.status = 503; });
        // Handlers are tried in the order they were added, so this catch-all has to come last.
        central.Post(".*", [](const httplib::Request&, httplib::Response& response) { response.status = 503; });
        ASSERT_TRUE(central.bind_to_port("127.0.0.1", server.httpPort()));
        // The thread is joined at the end of the block, so central must be stopped before that or
        // the join would never return.
        const std::jthread serving([&] { central.listen_after_bind(); });
        while (!central.is_running())
            std::this_thread::yield();
        const StateRecorder states(*HttpCommunicator::getInstance());

        // The account form may already be open after the launch; the login button is tapped only
        // if it is not.
        if (!player.has("Sdk_Account")) player.tap("Btn_Login");
        player.type("Sdk_Account", account.name).type("Sdk_Password", account.password).tap("Sdk_Login");
        player.waitForText("网络链接错误").screenshot("central-down");
        // One login asks for the list three times but shows a single message, so the repeats stay
        // hidden from the player.
        EXPECT_EQ(listAsked, 3);
        EXPECT_EQ(player.count("网络链接错误"), 1);
        EXPECT_FALSE(player.has("LayerWaiting"));
        player.tap("确定").waitUntilGone("网络链接错误");
        // A request reports its failure once, after its last try, not once per try.
        EXPECT_EQ(std::ranges::count(states.heard, 4097), 2) << "for the list and for the device's report";
        central.stop();
    }
    server.start();
    // A new launch starts the login from the beginning, now against the real central server.
    player.quit().launch().logIn(account);
    EXPECT_TRUE(player.has("MainScene"));
}

TEST_F(Faults, RepliesThatAreCutOrNoJsonOrOfTheWrongTypesAreDropped) {
    // Upper end of the id range that is tried with each broken body, starting from the login
    // reply.
    constexpr int kLargestId = 99003;
    constexpr const char* kBodies[] = {
        R"({"result": 1, "data": {"changeInfo": {"diamond": {"val)",
        "<html>502 Bad Gateway</html>",
        R"({"result": 1, "data": [[], 7, "x"]})",
        R"({"result": 1, "data": {"changeInfo": "x", "pedestalType": {}, "mailList": 3, "ret_info": [1], "U": "u"}})",
    };
    // The 77 diamonds are there to be damaged: a handler that took a broken reply for a new
    // balance would change them.
    player.enterGame({.gold = 1e4, .diamonds = 77});
    waitForMonsters();
    for (const char* body : kBodies)
        for (int id = msg::RoleLogin; id <= kLargestId; ++id)
            SocketCommunicator::getInstance()->recvMessage(id, body);
    player.advance(5);

    EXPECT_EQ(MainModel::getInstance()->getDiamond(), 77);
    player.tap("BTN_Role").tap("Slot_0/BTN_LevelUp").tap("BTN_Close");
    // Level 1 becomes 2 through one ordinary request, which shows that the connection still serves
    // after the broken replies.
    EXPECT_EQ(crystalLevel(), 2);
    expectTheFightToGoOn();
}

TEST_F(Faults, DamagedSavesCostOnlyWhatTheDeviceRemembered) {
    using Damage = std::function<void(std::string&)>;
    player.enterGame({.diamonds = 77, .crystalLevel = 30, .heroes = 3});
    // The saves are cut in half, then reversed, then emptied. A round damages the files that the
    // game has left after recovering from the previous one.
    for (const Damage& damage : {Damage([](std::string& bytes) { bytes.resize(bytes.size() / 2); }),
                                 Damage([](std::string& bytes) { std::ranges::reverse(bytes); }),
                                 Damage([](std::string& bytes) { bytes.clear(); })}) {
        // The game has to be closed first, or it could write its files again over the damage.
        player.quit();
        int damaged = 0;
        for (const auto& file : std::filesystem::recursive_directory_iterator(player.dataDirectory())) {
            if (!file.is_regular_file()) continue;
            std::ifstream in(file.path(), std::ios::binary);
            // The whole file is read before the output stream below opens the same path and
            // truncates it.
            std::string bytes{std::istreambuf_iterator<char>(in), {}};
            damage(bytes);
            std::ofstream(file.path(), std::ios::binary) << bytes;
            ++damaged;
        }
        // With no file found, the rounds would pass without having tested anything.
        ASSERT_GT(damaged, 0);

        // Heroes and diamonds live on the server, so the third hero and the 77 diamonds must be
        // there whatever became of the local files.
        player.launch().logIn(player.account()).waitFor("Hero_3");
        EXPECT_EQ(MainModel::getInstance()->getDiamond(), 77);
        expectTheFightToGoOn();
    }
}

} // namespace
} // namespace orvane::test
