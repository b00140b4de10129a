#pragma once

#include "game/events/rank/RankRow.h"
#include "game/framework/Model.h"

namespace orvane {

// Who is ranked: 1 to 12 are the players of one constellation.
enum class RANK_FILTER_TYPE { None = -1, FirstSign = 1, LastSign = 12, All, Friends };

// The ranking that the server sent last.
class RankModel : public Model<RankModel> {
public:
    ~RankModel();

    void updateData(JsonView data);
    void clearData();
    void notify(const void* data = nullptr) { Observable::notify(0, data); }

    const Ranking& getRanking() const { return ranking_; }
    const std::vector<_rank_node_param>& getRankParamList() const { return ranking_.rows; }
    const _rank_node_param* getMyRankParam() const { return &ranking_.own; }
    const _rank_node_param* getRankParamFromList(int characterId) { return ranking_.find(characterId); }
    int getRankCount() const { return static_cast<int>(ranking_.rows.size()); }
    bool isSelfInList() const { return ranking_.containsOwn(); }
    float getMyRankPosPer() const { return ranking_.ownPosition(); }

    // Counts the rows as fresh for the next half minute.
    void onCallStartTimer();
    bool isNeedRefresh() const { return needRefresh_; }

private:
    void refreshTimingCall() { needRefresh_ = true; }

    Ranking ranking_;
    bool needRefresh_ = true;
};

} // namespace orvane
