#include "server/world/Player.h"

#include "server/world/Envelope.h"

namespace orvane::server {

void Player::push(int messageId, const JsonObject& data) {
    if (isOnline()) world_->send(id_, messageId, success(data.value()));
}

void Player::did(Deed::Kind kind, double amount, int subject) {
    if (amount <= 0) return;
    startDay(); // another player's deed for this one must count towards today, not a yesterday about to be reset
    world_->rules().deed(*this, {kind, amount, subject});
}

Bonuses Player::bonuses() {
    Bonuses bonuses;
    world_->rules().bonuses(*this, bonuses);
    return bonuses;
}

void Player::startDay() {
    const int today = world_->clock().today();
    if (!hasHero() || get<Profile>().lastDay >= today) return;
    edit<Profile>().lastDay = today;
    world_->rules().newDay(*this);
}

} // namespace orvane::server
