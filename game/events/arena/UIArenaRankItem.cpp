/*
 * Gives a row of the arena's ladder its layout and its arena-specific parts. initUI() binds the
 * widgets by name, so it has to run before anything is written to them.
 */
#include "game/events/arena/UIArenaRankItem.h"

#include "game/events/arena/AreaModel.h"
#include "game/events/arena/ArenaWidgets.h"
#include "game/framework/Screen.h"

namespace orvane {

void UIArenaRankItem::initUI() {
    addLayout(this, "UI_rank/UI_rank_rankUnit");
    background_ = find<ImageView>("IMG_BaseRank");
    constellation_ = find<ImageView>("IMG_Constellation");
    rankLabel_ = find<Text>("Label_Rank10");
    nameLabel_ = find<Text>("Label_PlayerName");
    informationLabel_ = find<Text>("Label_Damage");
}

// One rank is passed as both ends of the band, so 12 reads "12" and not "12-12".
void UIArenaRankItem::setRankTag(int rank) {
    arena::showRankBadge(this, rank, rank);
}

void UIArenaRankItem::setVipTag(int vipLevel) {
    find<ImageView>("IMG_VIP")->loadTexture(ResourceUtils::getVipImgPath(vipLevel));
}

bool UIArenaRankItem::checkSelfInList() const {
    return AreaModel::getInstance()->checkSelfInRankList();
}

} // namespace orvane
