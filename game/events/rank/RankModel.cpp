/*
 * Keeps the last ranking received. updateData merges the player's own row, rebuilds the list in
 * the order of the reply, marks the player in it and then notifies the observers, who can read the
 * result through getRanking().
 */
#include "game/events/rank/RankModel.h"

#include "engine/core/Scheduler.h"
#include "engine/scene/Director.h"
#include "game/player/BarrierModel.h"

namespace orvane {

namespace {

constexpr float kFreshSeconds = 30;

// What the server leaves out keeps its value.
void readRow(_rank_node_param& row, JsonView json) {
    row.rank = json["no"].asInt(row.rank);
    row.characterId = json["characterId"].asInt64(row.characterId);
    row.nickname = json["nickname"].asString(row.nickname);
    row.skinType = json["skinType"].asInt(row.skinType);
    row.charm = json["charm"]["value"].asInt64(row.charm);
    if (!json["guankaId"].isNull()) row.stageDays = BarrierModel::getStageDays(json["guankaId"].asInt());
    if (!json["totalAtk"].isNull())
        row.damage = ValueUnit(json["totalAtk"]["value"].asDouble(), json["autoatk"]["unit"].asString());
}

} // namespace

RankModel::~RankModel() {
    // The scheduled callback holds this model's address, so it must not outlive the model.
    engine::Director::getInstance()->getScheduler().unscheduleAll(this);
}

void RankModel::updateData(JsonView data) {
    if (data.isNull()) return;

    // The rows take their kind from the player's own row; Damage serves a reply without one.
    RANK_AS_TYPE kind = RANK_AS_TYPE::Damage;
    if (const JsonView own = data["myinfo"]; !own.isNull()) {
        readRow(ranking_.own, own);
        if (!own["type"].isNull()) ranking_.own.rankAsType = own["type"].asEnum<RANK_AS_TYPE>();
        kind = ranking_.own.rankAsType;
        ranking_.own.nodeType = UI_RANK_NODE_TYPE::OwnApart;
    }

    ranking_.rows.clear();
    for (JsonView row : data["ranklist"])
        readRow(ranking_.rows.emplace_back(_rank_node_param{.rankAsType = kind}), row);
    // Needs both the own character id and the finished rows, and must precede the notification.
    ranking_.markOwnRow();
    notify();
}

void RankModel::clearData() {
    // The rank falls back to 0, so the own row hides at its next update.
    ranking_ = {.own = {.skinType = 0, .characterId = 0, .rankAsType = {}}};
}

void RankModel::onCallStartTimer() {
    needRefresh_ = false;
    engine::Director::getInstance()->getScheduler().scheduleOnce(
        this, "refreshTiming", [this] { refreshTimingCall(); }, kFreshSeconds);
}

} // namespace orvane
