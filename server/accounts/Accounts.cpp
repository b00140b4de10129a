/*
 * Keeps the accounts table and the login ticket stored with each player. A token leaves issueToken
 * in clear once, while the ticket holds its digest; authenticate digests what a request brings and
 * compares the two. Account ids double as player ids, which is how a ticket is found from a
 * userId.
 */
#include "server/accounts/Accounts.h"

#include "game/framework/utils/MD5Checksum.h"
#include "server/accounts/Secrets.h"
#include "server/world/Refusal.h"

namespace orvane::server {
namespace {

constexpr int kFirstAccountId = 100001;
constexpr std::size_t kMaxSecretBytes = 64;

} // namespace

Account createAccount(World& world, const std::string& name, const std::string& passwordHash) {
    require(!findAccount(world, name), "该帐号已被注册");
    // On an empty table max(id) is null, yet the aggregate still yields one row, so the first
    // account gets 100001 and the next 100002.
    world.database().run("INSERT INTO accounts SELECT coalesce(max(id) + 1, ?), ?, ? FROM accounts",
                         {kFirstAccountId, name, passwordHash});
    return findAccount(world, name).value();
}

std::optional<Account> findAccount(World& world, const std::string& name) {
    const auto rows = world.database().run("SELECT id, name, password_hash FROM accounts WHERE name = ?", {name});
    if (rows.empty()) return std::nullopt;
    return Account{std::stoi(rows[0][0]), rows[0][1], rows[0][2]};
}

bool accountExists(World& world, int id) {
    return !world.database().run("SELECT 1 FROM accounts WHERE id = ?", {id}).empty();
}

std::string issueToken(World& world, int accountId) {
    std::string token = randomToken();
    // Assigning a whole new Ticket also clears hasConnected and hasEntered, so the next role login
    // counts as the first for this token.
    Player(world, accountId).edit<Ticket>() = {tokenDigest(token)};
    return token;
}

Player authenticate(World& world, Request request) {
    const Player player(world, request["userId"].integer());
    const std::string digest = tokenDigest(request["token"].text(kMaxSecretBytes));
    require(accountExists(world, player.id()) && isSameSecret(digest, player.get<Ticket>().tokenDigest),
            "登录已失效，请重新登录");
    return player;
}

void requireSignature(const Settings& settings, Request request, const std::string& signedText) {
    const std::string expected = MD5Checksum::GetMD5OfString(signedText + settings.signingText);
    require(isSameSecret(request["sign"].text(kMaxSecretBytes), expected), "签名验证失败");
}

} // namespace orvane::server
