#pragma once

#include "engine/ui/Widget.h"
#include "game/events/rank/RankRow.h"
#include "game/framework/Engine.h"

namespace orvane {

// One row of a ranking, owned by its table cell. The player's own row under the list is one too; its button scrolls the
// list to the player and back.
class UIRankNode : public Widget {
public:
    static constexpr Size NODE_SIZE{610, 100};
    static constexpr int kLastMedalRank = 3;

    using Locate = std::function<void(bool toSelf)>;

    static UIRankNode* create(Locate onLocate) { return make<UIRankNode>(std::move(onLocate)); }
    bool init(Locate onLocate);

    // An unranked row hides itself.
    void updateParam(const _rank_node_param& row);

    // The picture of a place from 1 to 9.
    static std::string rankPicture(int rank);

protected:
    // Loads the layout and finds the widgets below.
    virtual void initUI();
    virtual void setRankTag(int rank);
    virtual void setVipTag(int /*vipLevel*/) {}
    virtual bool checkSelfInList() const;

    ImageView* background_ = nullptr;
    ImageView* constellation_ = nullptr;
    Text* rankLabel_ = nullptr;
    Text* nameLabel_ = nullptr;
    Text* informationLabel_ = nullptr;

private:
    void setNodeUI(UI_RANK_NODE_TYPE nodeType);
    void btnClick();
    void showButtonPicture();

    Button* houseButton_ = nullptr;
    UI_RANK_NODE_TYPE nodeType_ = UI_RANK_NODE_TYPE::Other;
    bool located_ = false;
    Locate onLocate_;
};

} // namespace orvane
