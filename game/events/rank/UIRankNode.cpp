/*
 * Shows one ranking row and runs its button. init lets initUI find the widgets before it styles
 * them, and updateParam then fills them for whichever row is to be shown. The node type decides
 * the colours and what the button does: in the own row under the list it toggles between the
 * player's place and the top through onLocate_, elsewhere it shows a notice.
 */
#include "game/events/rank/UIRankNode.h"

#include "game/events/rank/RankModel.h"
#include "game/framework/Screen.h"

namespace orvane {
namespace {

constexpr TextStyle kRank{font::Number, 38, colors::kBlack};
constexpr TextStyle kName{font::Body, 24};
constexpr TextStyle kInformation{font::Body, 24, colors::kBlack};
constexpr Color kOtherName{240, 72, 115};

std::string informationOf(const _rank_node_param& row) {
    switch (row.rankAsType) {
    case RANK_AS_TYPE::Stage: return "小屋经营:" + std::to_string(row.stageDays) + "关";
    case RANK_AS_TYPE::Damage: return "星座秒伤:" + row.damage.toString(true);
    case RANK_AS_TYPE::Charm: return "小屋魅力值:" + std::to_string(row.charm);
    // A row without a known kind shows no information text.
    default: return {};
    }
}

bool isConstellation(int skinType) {
    // -1, 0 and 13 fall outside 1 to 12, so a row with such a value shows no constellation.
    return skinType >= static_cast<int>(RANK_FILTER_TYPE::FirstSign) &&
           skinType <= static_cast<int>(RANK_FILTER_TYPE::LastSign);
}

} // namespace

bool UIRankNode::init(Locate onLocate) {
    onLocate_ = std::move(onLocate);
    // An override may load another layout, but it must set the label pointers that are styled
    // next, and its layout needs a BTN_House button.
    initUI();
    styleText(rankLabel_, kRank);
    styleText(nameLabel_, kName);
    styleText(informationLabel_, kInformation);
    houseButton_ = find<Button>("BTN_House");
    onTap(houseButton_, [this] { btnClick(); });
    return true;
}

void UIRankNode::initUI() {
    addLayout(this, "UIRank/Ui_RankingUnit");
    background_ = find<ImageView>("IMG_RankBase");
    constellation_ = find<ImageView>("IMG_Tag");
    rankLabel_ = find<Text>("Label_Rank");
    nameLabel_ = find<Text>("Label_Name");
    informationLabel_ = find<Text>("Label_Information");
}

void UIRankNode::updateParam(const _rank_node_param& row) {
    setVisible(row.rank != 0);
    // Returning here leaves the old contents in the hidden row; the next ranked update replaces
    // them.
    if (row.rank == 0) return;
    setRankTag(row.rank);
    setVipTag(row.vipLevel);
    constellation_->setVisible(isConstellation(row.skinType));
    if (constellation_->isVisible()) constellation_->loadTexture(ResourceUtils::getConstellationImgPath(row.skinType));
    nameLabel_->setString(row.nickname);
    informationLabel_->setString(informationOf(row));
    // Reset before setNodeUI, which picks the button's picture by it.
    located_ = false;
    setNodeUI(row.nodeType);
}

std::string UIRankNode::rankPicture(int rank) {
    return ResourceUtils::getRankImgPath("img_" + std::to_string(rank));
}

void UIRankNode::setRankTag(int rank) {
    auto* medal = find<ImageView>("IMG_Rank1to3");
    const bool hasMedal = rank <= kLastMedalRank;
    medal->setVisible(hasMedal);
    rankLabel_->setVisible(!hasMedal);
    if (hasMedal)
        medal->loadTexture(rankPicture(rank));
    else
        rankLabel_->setString(std::to_string(rank));
}

bool UIRankNode::checkSelfInList() const {
    return RankModel::getInstance()->isSelfInList();
}

void UIRankNode::setNodeUI(UI_RANK_NODE_TYPE nodeType) {
    nodeType_ = nodeType;
    const bool isOwn = nodeType != UI_RANK_NODE_TYPE::Other;
    background_->loadTexture(ResourceUtils::getRankImgPath(isOwn ? "img_di_kuang11" : "img_di_kuang6"));
    colorText(nameLabel_, isOwn ? colors::kWhite : kOtherName);
    // The own row's button has nowhere to scroll to when the player is unlisted.
    houseButton_->setVisible(nodeType != UI_RANK_NODE_TYPE::OwnApart || checkSelfInList());
    showButtonPicture();
}

void UIRankNode::btnClick() {
    if (nodeType_ != UI_RANK_NODE_TYPE::OwnApart || !onLocate_) return toast("功能未开放,敬请期待");
    // The first tap passes true and scrolls to the player, the second passes false and returns to
    // the top.
    located_ = !located_;
    onLocate_(located_);
    showButtonPicture();
}

void UIRankNode::showButtonPicture() {
    const char* locator = located_ ? "btn_fanhuidingbu" : "btn_chakanziji";
    const bool locates = nodeType_ == UI_RANK_NODE_TYPE::OwnApart;
    houseButton_->loadTextures(ResourceUtils::getRankImgPath(locates ? locator : "btn_fangweixiaowu"));
}

} // namespace orvane
