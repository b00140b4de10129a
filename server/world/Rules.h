#pragma once

#include "game/framework/net/JsonObject.h"
#include "game/framework/utils/ValueUnit.h"
#include "server/world/Request.h"

#include <array>
#include <functional>
#include <map>
#include <vector>

namespace orvane::server {

class Player;
class World;

// Slot 0 is the crystal, 1 to 12 are the heroes.
constexpr int kCrystalSlot = 0;
constexpr int kHeroCount = 12;

// What a player's belongings add. Each feature adds its share; fractions are such that 0.1 is ten percent more.
struct Bonuses {
    std::array<double, kHeroCount + 1> heroDamage{}; // by slot
    std::array<double, kHeroCount + 1> heroSpeed{};
    double allHeroDamage = 0;
    double tapDamage = 0; // only what the game adds to a tap itself: the ruby and the cards
    double gold = 0;
    double paidGold = 0; // power packs, which the game is told about
    int autoTaps = 0;    // power packs, per second
};

// Something a player did that tasks and activities may count.
struct Deed {
    enum Kind {
        Tapped,
        TappedCritically,
        CastSkill,
        KilledMonsters,
        WonWave,
        KilledBoss, // subject: the stage
        EarnedGold,
        SpentDiamonds,
        GainedItem,   // subject: the template
        LevelledHero, // subject: the slot, the crystal's included
        OpenedSkill,  // subject: the skill
        RecruitedHero,
        WatchedAd,
        ComposedEquipment,
        StrengthenedEquipment,
        SmeltedEquipment,
        ComposedGem,
        BoughtGem,
        BoughtGold,
        DrewCard,
        LevelledCard,
        Recharged, // amount: yuan; subject: the product
        FoughtInArena,
        WonInArena,
        SignedIn,
        Chatted,
        MadeFriend, // the last, up to which TableGoals counts the kinds
    };

    Kind kind;
    double amount = 1;
    int subject = 0;
};

// A purchase for money: a RECHARGE row and, for an activity's gift pack, the entry that sells it.
struct Order {
    int productId = 0;
    int activityNum = 0;
};

// The functions that features have attached to one occasion, called in the order they were attached.
template <class... Arguments>
class Hook {
public:
    void operator+=(std::function<void(Arguments...)> listener) { listeners_.push_back(std::move(listener)); }
    void operator()(Arguments... arguments) const {
        for (const auto& listener : listeners_)
            listener(arguments...);
    }

private:
    std::vector<std::function<void(Arguments...)>> listeners_;
};

// The rule book: which function answers which request, and the hooks through which features meet.
// Each feature fills in its part at start-up (rules/Features.cpp); the World then keeps it unchanged.
struct Rules {
    // Both return the reply's "data", or refuse.
    using Handler = std::function<JsonObject(Player&, Request)>;
    using PostHandler = std::function<JsonObject(World&, Request)>;

    struct Route {
        Handler handler;
        bool needsHero = true;
    };

    // A request of a player who is in the game.
    void on(int messageId, Handler handler) { routes[messageId] = {std::move(handler)}; }
    // A request that may also come while the role is still being made.
    void onAnyTime(int messageId, Handler handler) { routes[messageId] = {std::move(handler), false}; }
    // A POST to the central server's /orvaneU8/game/<name>.
    void onPost(const std::string& name, PostHandler handler) { posts[name] = std::move(handler); }

    Hook<Player&> newPlayer;                 // the first hero was chosen
    Hook<Player&> entering;                  // a login, but not a reconnection; before the payload is made
    Hook<Player&, JsonObject&> loginPayload; // add the feature's keys
    Hook<World&> worldNewDay;                // once per day on which the server runs, before any player's
    Hook<Player&> newDay;                    // when first served after midnight; also after newPlayer
    Hook<Player&, Bonuses&> bonuses;
    Hook<Player&, const Deed&> deed;
    Hook<Player&, const Order&> ordering; // may refuse; runs when the order is made and again when it is paid
    Hook<Player&, const Order&> paid;

    std::map<int, Route> routes;
    std::map<std::string, PostHandler> posts;
};

} // namespace orvane::server
