#pragma once

#include "game/events/rank/UIRankNode.h"

namespace orvane {

// A row of the arena's ranking: it adds a VIP badge, and shields for the ranks just below the medals.
class UIArenaRankItem : public UIRankNode {
public:
    static UIArenaRankItem* create(Locate onLocate) { return make<UIArenaRankItem>(std::move(onLocate)); }

private:
    void initUI() override;
    void setRankTag(int rank) override;
    void setVipTag(int vipLevel) override;
    bool checkSelfInList() const override;
};

} // namespace orvane
