/*
 * Runs the game's server for a test, either in this process or in a child process behind two
 * pipes. Without process_, the methods work on server_ directly. With it, they send a JSON request
 * a line, which serveOverPipes() reads in the child and answer() turns into the same call on a
 * TestServer there. options_ keeps the clock, the ports and the data folder on the caller's side
 * in both cases, and is brought up to date after each start. The child speaks first, with its
 * whereabouts; after that, replies come in the order of the requests.
 */
#include "tests/support/TestServer.h"

#include "game/framework/data/HeroFormulas.h"
#include "game/framework/utils/Installation.h"
#include "game/framework/utils/MD5Checksum.h"
#include "server/accounts/Accounts.h"
#include "server/accounts/RoleLogin.h"
#include "server/rules/GuideRules.h"
#include "server/rules/NicknameRules.h"
#include "server/rules/shared/Inventory.h"
#include "server/rules/shared/Stages.h"
#include "server/rules/shared/Team.h"
#include "server/rules/shared/Vip.h"
#include "server/rules/shared/Wallet.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <json/json.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <system_error>

namespace orvane::test {
namespace {

using namespace server;

constexpr unsigned kRandomSeed = 1;

// With every skill that the level has passed.
void raise(Player& player, int slot, int level) {
    Hero& hero = player.edit<Heroes>().slots[slot];
    hero.level = level;
    // Each row is looked up from the templateId that the last round stored, so the skills are
    // taken one by one. With factors of 10, 25 and 50, a hero of level 30 takes the first two; a
    // factor equal to the level counts as passed.
    while (const RowData* next = nextSkillRow(player.tables(), hero)) {
        if (next->getIntData("factor") > level) break;
        hero.templateId = next->getIntData("id");
    }
}

void applySeed(Player& player, const PlayerSeed& seed) {
    chooseHero(player, seed.skin);
    // The first hero is there already, so this adds one fewer than asked for. The numbers go on
    // from the skin and wrap from kHeroCount to 1: after skin 3 comes 4, after the last comes 1.
    // Up to kHeroCount heroes, none comes twice.
    for (int more = 1; more < seed.heroes; ++more)
        addHero(player, (seed.skin + more - 1) % kHeroCount + 1);
    // The end is included, because the crystal takes a slot beside the heroes: 3 heroes mean slots
    // 0 to 3.
    for (int slot = 0; slot <= seed.heroes; ++slot)
        raise(player, slot, slot == kCrystalSlot ? seed.crystalLevel : seed.heroLevel);

    player.edit<Wallet>().gold += ValueUnit(seed.gold, "");
    player.edit<Wallet>().diamonds += seed.diamonds;
    grant(player, seed.items);
    // Stage 0 leaves the progress of a new account as it is, and the wave is then ignored.
    if (seed.stage != 0) player.edit<StageProgress>().next = {seed.stage, seed.wave};
    player.edit<Vip>().exp = vipRow(player.tables(), seed.vipLevel)->getIntData("exp");
    if (!seed.tutorial) player.edit<GuideProgress>() = {.chain = 1, .group = 0};
    player.edit<Profile>().lastSeen -= seed.away;
}

// The child reads requests from the one and writes replies to the other, one JSON object a line.
constexpr int kRequestsFd = 3;
// Both sides must agree on these two numbers: the parent puts the pipes there and serveOverPipes()
// opens them. The standard streams stay free, so whatever the child prints cannot mix with its
// replies.
constexpr int kRepliesFd = 4;
// Above the descriptors that the child's are moved to.
constexpr int kFirstFreeFd = 10;

std::string lineOf(const Json::Value& message) {
    Json::StreamWriterBuilder style;
    // Without indentation the writer puts the whole message on one line, and a line break inside a
    // string is escaped, so the '\n' at the end is a reliable border.
    style["indentation"] = "";
    return Json::writeString(style, message) + '\n';
}

// Nothing when the other side has gone.
std::optional<Json::Value> readLine(std::FILE* from) {
    // getline() allocates the buffer, and the owner below frees it on every way out, also when
    // parsing throws.
    char* text = nullptr;
    std::size_t capacity = 0;
    const ssize_t length = ::getline(&text, &capacity, from);
    const std::unique_ptr<char, decltype(&std::free)> owned(text, &std::free);
    if (length <= 0) return std::nullopt;
    Json::Value message;
    std::string errors;
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    if (!reader->parse(text, text + length, &message, &errors)) throw std::runtime_error("a garbled line: " + errors);
    return message;
}

// Has to match seedOf() field by field: one that is written here but not read there would be lost
// without an error.
Json::Value toJson(const PlayerSeed& seed) {
    Json::Value items(Json::objectValue);
    // JSON keys are strings, so the item ids are written as text and turned back with stoi().
    for (const auto& [id, amount] : seed.items)
        items[std::to_string(id)] = Json::Int64(amount);
    Json::Value json;
    json["account"] = seed.account;
    json["nickname"] = seed.nickname;
    json["skin"] = seed.skin;
    json["gold"] = seed.gold;
    json["diamonds"] = Json::Int64(seed.diamonds);
    json["stage"] = seed.stage;
    json["wave"] = seed.wave;
    json["crystalLevel"] = seed.crystalLevel;
    json["heroes"] = seed.heroes;
    json["heroLevel"] = seed.heroLevel;
    json["vipLevel"] = seed.vipLevel;
    json["items"] = items;
    json["tutorial"] = seed.tutorial;
    json["away"] = Json::Int64(seed.away);
    return json;
}

PlayerSeed seedOf(const Json::Value& json) {
    // A key that is absent reads as zero, false or an empty string and not as the default of
    // PlayerSeed, so the sender has to write every field.
    PlayerSeed seed{.account = json["account"].asString(),
                    .nickname = json["nickname"].asString(),
                    .skin = json["skin"].asInt(),
                    .gold = json["gold"].asDouble(),
                    .diamonds = json["diamonds"].asInt64(),
                    .stage = json["stage"].asInt(),
                    .wave = json["wave"].asInt(),
                    .crystalLevel = json["crystalLevel"].asInt(),
                    .heroes = json["heroes"].asInt(),
                    .heroLevel = json["heroLevel"].asInt(),
                    .vipLevel = json["vipLevel"].asInt(),
                    .tutorial = json["tutorial"].asBool(),
                    .away = json["away"].asInt64()};
    for (const std::string& id : json["items"].getMemberNames())
        seed.items[std::stoi(id)] = json["items"][id].asInt64();
    return seed;
}

Json::Value toJson(const TestAccount& account) {
    Json::Value json;
    json["id"] = account.id;
    json["name"] = account.name;
    json["password"] = account.password;
    json["nickname"] = account.nickname;
    return json;
}

TestAccount accountOf(const Json::Value& json) {
    return {.id = json["id"].asInt(),
            .name = json["name"].asString(),
            .password = json["password"].asString(),
            .nickname = json["nickname"].asString()};
}

// The name of the request goes under "do", with its fields beside it in the same object, so no
// field may be called "do".
Json::Value request(const std::string& what, std::initializer_list<std::pair<const char*, Json::Value>> fields = {}) {
    Json::Value json;
    json["do"] = what;
    for (const auto& [name, value] : fields)
        json[name] = value;
    return json;
}

// Where the server listens and keeps its files.
Json::Value whereaboutsOf(const TestServer& server) {
    Json::Value json;
    json["httpPort"] = server.httpPort();
    json["gamePort"] = server.gamePort();
    json["dataDirectory"] = server.dataDirectory();
    return json;
}

Json::Value answer(TestServer& server, const Json::Value& asked) {
    const std::string what = asked["do"].asString();
    // Starts as an empty object, so that requests with nothing to tell, such as "stop", still have
    // a reply for ask() to read.
    Json::Value reply(Json::objectValue);
    if (what == "time") {
        // The message holds the time itself and not a step, so rounding cannot add up between the
        // two clocks. At 990, a request for 1000 moves this one by 10.
        server.advanceTime(static_cast<double>(asked["now"].asInt64() - server.now()));
    } else if (what == "stop") {
        server.stop();
    } else if (what == "start") {
        server.start();
        reply = whereaboutsOf(server);
    } else if (what == "isIdle") {
        reply["idle"] = server.isIdle();
    } else if (what == "createPlayer") {
        reply = toJson(server.createPlayer(seedOf(asked["seed"])));
    } else if (what == "playerId") {
        reply["id"] = server.playerId(asked["account"].asString());
    } else if (what == "amountOf") {
        reply["amount"] = server.amountOf(asked["id"].asInt(), asked["templateId"].asInt());
    } else {
        // serveOverPipes() catches this and sends it back as an error, which await() throws on the
        // parent's side.
        throw std::invalid_argument("no such request: " + what);
    }
    return reply;
}

} // namespace

// The parent's side of the pipes to a child that runs TestServer::serveOverPipes().
class ServerProcess {
public:
    ServerProcess(const std::string& program, const std::vector<std::string>& arguments) {
        // In each pair the first end reads and the second writes. The child gets requests[0] and
        // replies[1], the parent keeps the other two.
        int requests[2], replies[2];
        // The child must not inherit the parent's ends, or its requests would never end.
        if (::pipe2(requests, O_CLOEXEC) != 0 || ::pipe2(replies, O_CLOEXEC) != 0)
            throw std::system_error(errno, std::generic_category());
        // Out of the way of the places that they are moved to in the child.
        const int requestsIn = movedAside(requests[0]), repliesOut = movedAside(replies[1]);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // A copy made by dup2 is not closed on exec, so these two reach the program while the
        // other pipe ends are closed. Had repliesOut itself been 3, this first copy would have
        // overwritten it before the second could use it.
        posix_spawn_file_actions_adddup2(&actions, requestsIn, kRequestsFd);
        posix_spawn_file_actions_adddup2(&actions, repliesOut, kRepliesFd);
        // By convention the program's own path comes first and a null pointer ends the list. The
        // casts only suit the old signature; the strings are not written to.
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        // posix_spawn() returns its error instead of setting errno. It is kept until the
        // descriptors are dealt with and thrown at the end.
        const int failed = ::posix_spawn(&child_, program.c_str(), &actions, nullptr, argv.data(), environ);
        // With the parent's copies of the child's ends closed, the child's exit shows here as the
        // end of the replies, instead of leaving await() blocked for good.
        posix_spawn_file_actions_destroy(&actions);
        ::close(requestsIn);
        ::close(repliesOut);
        to_ = ::fdopen(movedAside(requests[1]), "w");
        from_ = ::fdopen(movedAside(replies[0]), "r");
        if (failed != 0) throw std::system_error(failed, std::generic_category(), "cannot start " + program);
    }

    ~ServerProcess() {
        // The child ends when its requests do.
        std::fclose(to_);
        std::fclose(from_);
        // Blocks until the child has ended and collects its status, so that it does not stay
        // behind as a zombie.
        int status = 0;
        ::waitpid(child_, &status, 0);
    }

    Json::Value ask(const Json::Value& asked) {
        // One request, then one reply, with no number to match them by. Two threads must therefore
        // not ask at the same time.
        tell(asked);
        return await();
    }

    // For what has no reply. A request after it finds it done, but the game's own connections may not.
    void tell(const Json::Value& told) {
        const std::string line = lineOf(told);
        // The stream is buffered: without the flush the request could stay here while await()
        // blocks for its reply.
        if (std::fputs(line.c_str(), to_) < 0 || std::fflush(to_) != 0)
            throw std::runtime_error("the server's process has gone");
    }

    Json::Value await() {
        const std::optional<Json::Value> reply = readLine(from_);
        if (!reply) throw std::runtime_error("the server's process has gone");
        // The error may stem from an earlier clock message, since those are sent without waiting
        // for a reply.
        if (reply->isMember("error")) throw std::runtime_error("the server's process: " + (*reply)["error"].asString());
        return *reply;
    }

    // Copies what the child reports into the parent's options, from which centralAddress() and the
    // game's connections get their port. Needed after each start.
    void takeWhereabouts(TestServer& server, const Json::Value& whereabouts) {
        server.options_.httpPort = whereabouts["httpPort"].asInt();
        server.options_.gamePort = whereabouts["gamePort"].asInt();
        server.options_.dataDirectory = whereabouts["dataDirectory"].asString();
    }

private:
    static int movedAside(int descriptor) {
        // Takes the lowest free descriptor from kFirstFreeFd up. The old one is closed in any
        // case, so the caller may use only the result.
        const int moved = ::fcntl(descriptor, F_DUPFD_CLOEXEC, kFirstFreeFd);
        ::close(descriptor);
        if (moved < 0) throw std::system_error(errno, std::generic_category());
        return moved;
    }

    pid_t child_ = 0;
    std::FILE* to_ = nullptr;
    std::FILE* from_ = nullptr;
};

Seconds TestServer::startTime() {
    // tm_mon counts from 0 and tm_year from 1900, and -1 leaves summer time to mktime(). Noon is
    // local time, so a test can move the clock by some hours without crossing into another day.
    std::tm noon{.tm_hour = 12, .tm_mday = 10, .tm_mon = 2, .tm_year = 2026 - 1900, .tm_isdst = -1};
    return std::mktime(&noon);
}

const Settings& TestServer::settings() {
    // Loaded at the first call and then shared by all test servers in the process.
    static const Settings built = Settings::load(installation::settingsFile());
    return built;
}

TestServer::TestServer(const server::IntakeLimits& limits, bool keepsBackups)
    : options_{.settings = settings(),
               .assetsDirectory = installation::assetsDirectory(),
               .dataDirectory = folder_.path("data"),
               .intake = limits,
               .keepsBackups = keepsBackups,
               .passwordCost = PasswordCost::Minimal,
               .randomSeed = kRandomSeed} {
    // The clock has to be set before start(), or the server would come up at some other time.
    options_.clock->set(startTime());
    start();
}

TestServer::TestServer(const std::string& program, const std::vector<std::string>& arguments)
    : options_{.settings = settings(), .assetsDirectory = installation::assetsDirectory()},
      process_(std::make_unique<ServerProcess>(program, arguments)) {
    // The child's own TestServer sets the same start time, so the two clocks agree before the
    // first message.
    options_.clock->set(startTime());
    // Reads the line that the child sends unasked once its server is up, so the ports are known
    // when the constructor returns.
    process_->takeWhereabouts(*this, process_->await());
}

void TestServer::serveOverPipes() {
    std::FILE* from = ::fdopen(kRequestsFd, "r");
    std::FILE* to = ::fdopen(kRepliesFd, "w");
    if (!from || !to) throw std::runtime_error("not started by a TestServer");
    TestServer server;
    std::fputs(lineOf(whereaboutsOf(server)).c_str(), to);
    std::fflush(to);
    // Ends when the parent closes its side of the pipe; the server is then taken down on the way
    // out.
    while (const std::optional<Json::Value> asked = readLine(from)) {
        Json::Value reply;
        try {
            reply = answer(server, *asked);
        } catch (const std::exception& error) {
            reply["error"] = error.what();
        }
        // Unless it went wrong, moving the clock is not answered; an error then answers the next request.
        if ((*asked)["do"] == "time" && !reply.isMember("error")) continue;
        std::fputs(lineOf(reply).c_str(), to);
        std::fflush(to);
    }
}

TestServer::~TestServer() = default;

void TestServer::stop() {
    // The child process itself goes on running and waits for a later start(); server_ is empty in
    // this case.
    if (process_) process_->ask(request("stop"));
    server_.reset();
}

void TestServer::start() {
    if (process_) return process_->takeWhereabouts(*this, process_->ask(request("start")));
    // The ports that the server got are written back to options_, so a later start() asks for the
    // same ones and the game can connect again at the address that it knows. The data folder stays
    // the same too.
    server_ = std::make_unique<Server>(options_);
    options_.httpPort = server_->httpPort();
    options_.gamePort = server_->gamePort();
}

void TestServer::restart() {
    stop();
    start();
}

std::string TestServer::centralAddress() const {
    return options_.bindAddress + ":" + std::to_string(httpPort());
}

bool TestServer::isIdle() {
    if (process_) return process_->ask(request("isIdle"))["idle"].asBool();
    // A stopped server counts as idle: it owes no reply, so GameLoop::settle() can give up waiting
    // for one.
    return !server_ || server_->isIdle();
}

void TestServer::setTime(Seconds time) {
    options_.clock->set(time);
    // A jump may go anywhere, so the server ticks at once, whether or not the day changes.
    if (server_) server_->tick();
    if (process_) process_->tell(request("time", {{"now", Json::Int64(time)}}));
}

void TestServer::advanceTime(double seconds) {
    const Seconds before = now();
    // This runs for every frame, so the work is kept to changes: a tick for a new day, a message
    // for a new second. At 60 frames a second, about one call in 60 sends something.
    const int day = options_.clock->today();
    options_.clock->advance(seconds);
    if (server_ && options_.clock->today() != day) server_->tick();
    // The server reads only whole seconds. It may take a new one a little after the game, as another machine would.
    if (process_ && now() != before) process_->tell(request("time", {{"now", Json::Int64(now())}}));
}

TestAccount TestServer::createPlayer(const PlayerSeed& seed) {
    if (process_) return accountOf(process_->ask(request("createPlayer", {{"seed", toJson(seed)}})));
    // The counter makes defaults unique within this server: the first seeded player is "player_1"
    // with the nickname "旅人1". It also moves on when the seed brings its own names.
    const std::string number = std::to_string(++seeded_);
    TestAccount account{.name = seed.account.empty() ? "player_" + number : seed.account,
                        .password = "secret" + number,
                        .nickname = seed.nickname.empty() ? "旅人" + number : seed.nickname};
    // The stored hash covers the MD5 of name and password joined, so the same password gives
    // another digest for another account.
    const std::string hash =
        hashPassword(MD5Checksum::GetMD5OfString(account.name + account.password), options_.passwordCost);
    // Account, nickname and seed go through one transact() call. The id must be set first, since
    // the Player below is opened by it.
    withWorld([&](World& world) {
        account.id = createAccount(world, account.name, hash).id;
        Player player(world, account.id);
        setNickname(player, account.nickname);
        applySeed(player, seed);
    });
    return account;
}

int TestServer::playerId(const std::string& account) {
    if (process_) return process_->ask(request("playerId", {{"account", account}}))["id"].asInt();
    int id = 0;
    withWorld([&](World& world) { id = findAccount(world, account).value().id; });
    return id;
}

void TestServer::withPlayer(int id, const std::function<void(Player&)>& work) {
    withWorld([&](World& world) {
        Player player(world, id);
        work(player);
    });
}

void TestServer::withWorld(const std::function<void(World&)>& work) {
    // A function cannot travel through a pipe, so withPlayer() and withWorld() work only with a
    // server in this process. createPlayer(), playerId() and amountOf() send their request before
    // they would get here.
    if (process_) throw std::logic_error("code cannot be handed to the server's process");
    if (!server_) throw std::logic_error("the test server is stopped");
    server_->transact(work);
}

double TestServer::amountOf(int id, int templateId) {
    if (process_)
        return process_->ask(request("amountOf", {{"id", id}, {"templateId", templateId}}))["amount"].asDouble();
    double amount = 0;
    withPlayer(id, [&](Player& player) {
        // Gold is kept in the wallet as a ValueUnit, so it is read there; other ids go to the
        // rules' own count. The server:: is needed because this method hides the function of the
        // same name.
        amount = templateId == item::kGold ? player.get<Wallet>().gold.toDouble()
                                           : static_cast<double>(server::amountOf(player, templateId));
    });
    return amount;
}

} // namespace orvane::test
