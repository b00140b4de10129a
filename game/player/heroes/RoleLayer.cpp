/*
 * Shows the crystal and the heroes as a list of cards under a header with the player's name and
 * the total damage. As the table's delegate it creates a RoleItem for a slot or binds a reused
 * one, with the cell index serving as the ROLE_BASE_TYPE. It observes three models: RoleModel's
 * events redraw header and cards, the others only the dots. The slot given to the screen decides
 * where the list opens and which card plays the recruit reveal.
 */
#include "game/player/heroes/RoleLayer.h"

#include "game/equipment/EquipModel.h"
#include "game/equipment/gems/GemModel.h"
#include "game/framework/Screen.h"
#include "game/player/MainModel.h"
#include "game/player/heroes/CustomTableView.h"
#include "game/player/heroes/RoleItem.h"
#include "game/player/heroes/RoleModel.h"
#include "game/player/scene/MainInfoLayer.h"
#include "game/social/guide/GuideManager.h"

namespace orvane {
namespace {

constexpr TextStyle kOwner{font::Title, 32, colors::kWhite};
constexpr TextStyle kPlayerName{font::Title, 24, {240, 72, 115}};
constexpr TextStyle kDamage{font::Title, 24, colors::kWhite};
constexpr Size kCellSize{650, 290};

} // namespace

bool RoleLayer::init() {
    Widget* root = open("Ui_Role/Ui_Role");
    onTap(root, "BTN_Close", MainInfoLayer::closeToolbarScreen);
    root->find<ImageView>("IMG_VIPLevel")
        ->loadTexture(ResourceUtils::getVipImgPath(MainModel::getInstance()->getVipLv()));
    styleText(root, "Label_Owner", kOwner);
    styleText(root, "Label_AllDPS", kDamage);
    playerName_ = styleText(root, "Label_PlayerName", kPlayerName);
    totalDamage_ = styleText(root, "Label_DPSNumber", kDamage);
    updateHeader();
    initList(root);
    observe<RoleModel, EquipModel, GemModel>();
    return true;
}

void RoleLayer::initList(Widget* root) {
    // The node from the layout only marks a place: the table takes over its size and position, so
    // it may be removed only after both were read.
    Node* place = root->find("ScrollView_Role");
    list_ = CustomTableView::create(this, place->getContentSize());
    list_->setName("TableView_Role");
    list_->setDelegate(this);
    list_->setPosition(place->getPosition());
    root->addChild(list_);
    place->removeFromParent();
}

void RoleLayer::onEnter() {
    HeroScreen::onEnter();
    GuideManager::getInstance()->startGuide(GuideScreen::Heroes);
    scrollToSlot();
}

void RoleLayer::onExit() {
    GuideManager::getInstance()->startGuide(GuideScreen::Fight);
    HeroScreen::onExit();
}

void RoleLayer::scrollToSlot() {
    const float range = list_->getInnerContainerSize().height - list_->getContentSize().height;
    // Spreads the slots evenly over the scroll range. With kHeroCount at 12, slot 0 gives -range,
    // slot 6 gives -range / 2 and slot 12 gives 0. Without the cast, integer division would turn
    // slots 1 to 11 into 0.
    list_->setContentOffset({0, range * (static_cast<float>(getBaseType()) / kHeroCount - 1)});
}

void RoleLayer::updateSelf(const ObserverEvent& event) {
    const RoleModel* heroes = RoleModel::getInstance();
    // EquipModel and GemModel do not touch names, levels or prices here, so their events skip the
    // full redraw.
    if (event.sender != heroes) return updateRoleFlag();
    updateRoleList();
    if (event.is(heroes, ROLE_OBSERVE_NOTIFY_TYPE::HeroRecruited)) showRecruitAni();
    if (event.is(heroes, ROLE_OBSERVE_NOTIFY_TYPE::CrystalSkillOpened))
        GuideManager::getInstance()->startCrystalStrigger(GuideScreen::Heroes, 0);
}

void RoleLayer::updateHeader() {
    playerName_->setString(MainModel::getInstance()->getNickName());
    totalDamage_->setString(RoleModel::getInstance()->getTotalOrvaneDamage().toString() + "/秒伤");
}

void RoleLayer::updateRoleList() {
    updateHeader();
    // Cards out of view need no update: tableCellAtIndex binds or creates them when they are
    // needed, and both ways draw the current state.
    for (RoleItem* card : cardsInView())
        card->updateDisplay();
}

void RoleLayer::updateRoleFlag() {
    for (RoleItem* card : cardsInView())
        card->updateFlag();
}

void RoleLayer::showRecruitAni() {
    for (RoleItem* card : cardsInView())
        if (card->getBindRoleType() == getBaseType()) card->playRecruitAni();
}

std::vector<RoleItem*> RoleLayer::cardsInView() const {
    std::vector<RoleItem*> cards;
    // The lookup relies on tableCellAtIndex having added the card under the same cardName.
    for (const auto& [slot, cell] : list_->getLiveCells())
        cards.push_back(cell->getChildByName<RoleItem>(CustomTableView::cardName(slot)));
    return cards;
}

int RoleLayer::numberOfCellsInTableView(TableView*) {
    // The crystal at index 0, then the heroes.
    return 1 + kHeroCount;
}

Size RoleLayer::cellSizeForTable(TableView*) {
    return kCellSize;
}

TableViewCell* RoleLayer::tableCellAtIndex(TableView*, int index) {
    const char* name = CustomTableView::cardName(index);
    TableViewCell* cell = list_->getCell(index);
    if (cell) {
        // A reused card keeps its parent screen and its name, so only the slot changes; the name
        // has to fit the new index as well, or the lookup finds nothing.
        cell->getChildByName<RoleItem>(name)->setBindRoleType(ROLE_BASE_TYPE{index});
    } else {
        cell = TableViewCell::create();
        RoleItem* card = RoleItem::create(ROLE_BASE_TYPE{index});
        card->setLayerParent(this);
        cell->addChild(card, 0, name);
    }
    cell->setName("Slot_" + std::to_string(index));
    return cell;
}

} // namespace orvane
