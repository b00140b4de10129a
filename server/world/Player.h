#pragma once

#include "server/world/World.h"

namespace orvane::server {

// Who a player is.
struct Profile {
    static constexpr std::string_view kKey = "profile";

    std::string nickname;
    int skin = 0; // the own constellation, 1 to 12; 0 until it is chosen
    Seconds createdAt = 0;
    Seconds lastSeen = 0; // to within a few seconds
    int lastDay = 0;      // the last day that was started for this player

    void fields(auto& field) {
        field("nickname", nickname);
        field("skin", skin);
        field("createdAt", createdAt);
        field("lastSeen", lastSeen);
        field("lastDay", lastDay);
    }
};

// A handle on one player of the World, online or not; cheap to copy. Its id is the account's.
class Player {
public:
    Player(World& world, int id) : world_(&world), id_(id) {}

    int id() const { return id_; }
    World& world() const { return *world_; }
    Tables& tables() const { return world_->tables(); }
    Seconds now() const { return world_->clock().now(); }

    // This player's record of a type; see RecordStore.
    template <class T>
    const T& get() const {
        return world_->records().get<T>(id_);
    }
    template <class T>
    T& edit() {
        return world_->records().edit<T>(id_);
    }

    const std::string& nickname() const { return get<Profile>().nickname; }
    int skin() const { return get<Profile>().skin; }
    bool hasHero() const { return skin() != 0; }
    bool isOnline() const { return world_->isOnline(id_); }

    // Sent, in the usual envelope, after the transaction's reply; dropped if the player is offline.
    void push(int messageId, const JsonObject& data = {});
    // Tells the features that count deeds.
    void did(Deed::Kind kind, double amount = 1, int subject = 0);
    Bonuses bonuses();
    // Runs the daily reset unless this player has had today's.
    void startDay();

private:
    World* world_;
    int id_;
};

} // namespace orvane::server
