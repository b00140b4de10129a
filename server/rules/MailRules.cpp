/*
 * Stores each player's mails, tells the game about them and pays out their attachments. sendMail
 * splits a letter into mails, makes room for them and pushes them if the game already has its
 * list; otherwise they wait for the next list request. Ids rise by one per mail and are not
 * reused, so a single number, untoldId, marks what the game has yet to hear. Entering clears
 * isListed, and list sets it again through tellFrom.
 */
#include "game/framework/net/MessageIds.h"
#include "server/rules/Features.h"
#include "server/rules/shared/Mailbox.h"
#include "server/world/Refusal.h"

#include <algorithm>

namespace orvane::server {
namespace {

constexpr int kAllMails = -1;
constexpr int kSystemMail = 1;
constexpr int kWelcomeLetter = 1; // a row of LETTERS
// Only mails whose attachments still wait are kept beyond it.
constexpr std::size_t kCapacity = 50;

struct Mail {
    // The order matters: markRead takes the larger of two values, so a mail can only move forward.
    enum Stat { New, Read, Collected };

    int id = 0;
    Stat stat = New;
    Seconds sentAt = 0;
    Letter letter;

    // Protects a mail from makeRoom and from being deleted on its own.
    bool holdsItems() const { return !letter.items.empty() && stat != Collected; }
    bool isMeantBy(int requestedId) const { return requestedId == kAllMails || requestedId == id; }

    void fields(auto& field) {
        field("id", id);
        field("stat", stat);
        field("sentAt", sentAt);
        field("sender", letter.sender);
        field("title", letter.title);
        field("content", letter.content);
        field("items", letter.items);
    }
};

struct Mailbox {
    static constexpr std::string_view kKey = "mailbox";

    std::vector<Mail> mails; // oldest first
    // The id of the next mail. It starts at 1, so no mail has the id kAllMails.
    int nextId = 1;
    // The game adds whatever it is sent to what it has, so it must hear of each mail once per login.
    bool isListed = false;
    // The first id not yet told to the game, used as the start of the next push.
    int untoldId = 0;
    Items lastCollected; // for a request that is sent again because its reply was lost

    void fields(auto& field) {
        field("mails", mails);
        field("nextId", nextId);
        field("isListed", isListed);
        field("untoldId", untoldId);
        field("lastCollected", lastCollected);
    }
};

JsonObject describe(const Mail& mail) {
    return {{"id", mail.id},
            {"type", kSystemMail},
            {"stat", mail.stat},
            {"sender", mail.letter.sender},
            {"title", mail.letter.title},
            {"date", Clock::dateAndTime(mail.sentAt)},
            {"content", mail.letter.content},
            {"itemList", itemList(mail.letter.items, "id")}};
}

// Lists the mails from firstId on and marks them as told. After ids up to 7 were told, nextId and
// untoldId are both 8, so the next push starts with mail 8.
JsonObject tellFrom(Mailbox& mailbox, int firstId) {
    std::vector<JsonObject> list;
    for (const Mail& mail : mailbox.mails)
        if (mail.id >= firstId) list.push_back(describe(mail));
    mailbox.isListed = true;
    mailbox.untoldId = mailbox.nextId;
    // The mailbox can outgrow kCapacity when its mails still hold items, so the count sent is
    // never below what is there.
    return {{"mailCountMax", std::max(kCapacity, mailbox.mails.size())}, {"mailList", list}};
}

// Removes mails from the oldest on until one more fits: 50 mails become 49. A mail without
// attachments may go even if unread. If all of them still hold items, nothing is removed and the
// list grows past the limit.
void makeRoom(std::vector<Mail>& mails) {
    while (mails.size() >= kCapacity) {
        const auto spent = std::ranges::find(mails, false, &Mail::holdsItems);
        if (spent == mails.end()) return;
        mails.erase(spent);
    }
}

JsonObject list(Player& player, Request) {
    return tellFrom(player.edit<Mailbox>(), 0);
}

JsonObject markRead(Player& player, Request request) {
    const int id = request["mailId"].integer();
    // The larger value wins, so reading a collected mail does not make it collectable again.
    for (Mail& mail : player.edit<Mailbox>().mails)
        if (mail.id == id) mail.stat = std::max(mail.stat, Mail::Read);
    return {{"mailId", id}};
}

// Collects one mail or, with kAllMails, all of them, and adds up equal items so that they are
// granted together.
JsonObject collect(Player& player, Request request) {
    const int id = request["mailId"].integer(kAllMails);
    Mailbox& mailbox = player.edit<Mailbox>();
    require(std::ranges::any_of(mailbox.mails, [id](const Mail& mail) { return mail.isMeantBy(id); }), "邮件不存在");

    Items attachments;
    for (Mail& mail : mailbox.mails) {
        // exchange marks the mail as collected and returns what it was before, so its items count
        // once even if the request comes twice.
        if (!mail.isMeantBy(id) || std::exchange(mail.stat, Mail::Collected) == Mail::Collected) continue;
        for (const auto& [templateId, amount] : mail.letter.items)
            attachments[templateId] += amount;
    }
    // With nothing new to grant, lastCollected stays as it was, and a repeated request gets the
    // same items shown without being paid again.
    if (!attachments.empty()) mailbox.lastCollected = grant(player, attachments);
    return {{"mailId", id}, {"showItem", itemList(mailbox.lastCollected, "id")}, {"changeInfo", changeInfo(player)}};
}

JsonObject discard(Player& player, Request request) {
    const int id = request["mailId"].integer(kAllMails);
    std::erase_if(player.edit<Mailbox>().mails, [id](const Mail& mail) {
        // No mail has the id kAllMails, so this can refuse only when a single mail is deleted.
        // Deleting all skips the uncollected ones instead.
        require(mail.id != id || !mail.holdsItems(), "请先领取附件");
        return id == kAllMails ? mail.stat == Mail::Collected : mail.id == id;
    });
    return {{"mailId", id}};
}

void welcome(Player& player) {
    const RowData& row = player.tables().row("LETTERS", kWelcomeLetter);
    sendMail(player,
             {row.getStringData("sender"), row.getStringData("title"), row.getStringData("content"), itemsOf(row)});
}

} // namespace

void sendMail(Player& player, const Letter& letter) {
    Mailbox& mailbox = player.edit<Mailbox>();
    Items rest = letter.items;
    // The body runs at least once, so a letter without items still becomes a mail. One with two
    // items more than kMaxAttachments becomes two mails, the second holding those two.
    do {
        Letter part{letter.sender, letter.title, letter.content};
        while (!rest.empty() && part.items.size() < Letter::kMaxAttachments)
            part.items.insert(rest.extract(rest.begin()));
        makeRoom(mailbox.mails);
        mailbox.mails.push_back({mailbox.nextId++, Mail::New, player.now(), std::move(part)});
    } while (!rest.empty());

    // One push covers all parts. Before the list was requested nothing is pushed, since that list
    // will contain these mails and the game would add them twice.
    if (mailbox.isListed && player.isOnline()) player.push(msg::MailArrived, tellFrom(mailbox, mailbox.untoldId));
}

void addMailRules(Rules& rules) {
    rules.on(msg::MailList, list);
    rules.on(msg::MailRead, markRead);
    rules.on(msg::MailCollect, collect);
    rules.on(msg::MailDelete, discard);
    rules.newPlayer += welcome;
    // A new login starts with an empty list in the game, so pushes wait until it asks again.
    rules.entering += [](Player& player) { player.edit<Mailbox>().isListed = false; };
}

} // namespace orvane::server
