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

#include <filesystem>

namespace orvane::test {
namespace {

using namespace server;

constexpr unsigned kRandomSeed = 1;

// With every skill that the level has passed.
void raise(Player& player, int slot, int level) {
    Hero& hero = player.edit<Heroes>().slots[slot];
    hero.level = level;
    while (const RowData* next = nextSkillRow(player.tables(), hero)) {
        if (next->getIntData("factor") > level) break;
        hero.templateId = next->getIntData("id");
    }
}

void applySeed(Player& player, const PlayerSeed& seed) {
    chooseHero(player, seed.skin);
    for (int more = 1; more < seed.heroes; ++more)
        addHero(player, (seed.skin + more - 1) % kHeroCount + 1);
    for (int slot = 0; slot <= seed.heroes; ++slot)
        raise(player, slot, slot == kCrystalSlot ? seed.crystalLevel : seed.heroLevel);

    player.edit<Wallet>().gold += ValueUnit(seed.gold, "");
    player.edit<Wallet>().diamonds += seed.diamonds;
    grant(player, seed.items);
    if (seed.stage != 0) player.edit<StageProgress>().next = {seed.stage, seed.wave};
    player.edit<Vip>().exp = vipRow(player.tables(), seed.vipLevel)->getIntData("exp");
    if (!seed.tutorial) player.edit<GuideProgress>() = {.chain = 1, .group = 0};
    player.edit<Profile>().lastSeen -= seed.away;
}

} // namespace

Seconds TestServer::startTime() {
    std::tm noon{.tm_hour = 12, .tm_mday = 10, .tm_mon = 2, .tm_year = 2026 - 1900, .tm_isdst = -1};
    return std::mktime(&noon);
}

const Settings& TestServer::settings() {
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
    options_.clock->set(startTime());
    start();
}

TestServer::~TestServer() = default;

void TestServer::stop() {
    server_.reset();
}

void TestServer::start() {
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
    return !server_ || server_->isIdle();
}

void TestServer::setTime(Seconds time) {
    options_.clock->set(time);
    if (server_) server_->tick();
}

void TestServer::advanceTime(double seconds) {
    const int day = options_.clock->today();
    options_.clock->advance(seconds);
    if (server_ && options_.clock->today() != day) server_->tick();
}

TestAccount TestServer::createPlayer(const PlayerSeed& seed) {
    const std::string number = std::to_string(++seeded_);
    TestAccount account{.name = seed.account.empty() ? "player_" + number : seed.account,
                        .password = "secret" + number,
                        .nickname = seed.nickname.empty() ? "旅人" + number : seed.nickname};
    const std::string hash =
        hashPassword(MD5Checksum::GetMD5OfString(account.name + account.password), options_.passwordCost);
    withWorld([&](World& world) {
        account.id = createAccount(world, account.name, hash).id;
        Player player(world, account.id);
        setNickname(player, account.nickname);
        applySeed(player, seed);
    });
    return account;
}

int TestServer::playerId(const std::string& account) {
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
    if (!server_) throw std::logic_error("the test server is stopped");
    server_->transact(work);
}

double TestServer::amountOf(int id, int templateId) {
    double amount = 0;
    withPlayer(id, [&](Player& player) {
        amount = templateId == item::kGold ? player.get<Wallet>().gold.toDouble()
                                           : static_cast<double>(server::amountOf(player, templateId));
    });
    return amount;
}

} // namespace orvane::test
