/*
 * Plays a draw's items onto the strip one after another. The constructor filters the items and
 * starts the first; its action sequence ends in judgeNewCardFunc, which opens a reveal for a card
 * and starts a repeating poll. The poll places the next item once the last one is judged and no
 * reveal is open. nextIndex_ and waiting_ carry the state between these callbacks, and finished_
 * decides whether a tap closes the layer.
 */
#include "game/commerce/shop/LayerGetCard.h"

#include "game/commerce/CommerceWidgets.h"
#include "game/commerce/shop/LayerGetNewCard.h"
#include "game/framework/Screen.h"
#include "game/framework/data/DataManager.h"
#include "game/framework/data/ItemIds.h"
#include "game/framework/ui/Armatures.h"
#include "game/player/items/UIToolItem.h"

namespace orvane {
namespace {

constexpr const char* kMovement = "Animation1_Copy2";
constexpr TextStyle kHint{font::Body, 24, colors::kWhite, Outline{}};
constexpr float kHintFromTop = 300;

constexpr int kItemsPerRow = 5;
constexpr float kRowSpread = 15; // room for the names
constexpr int kGlowingQuality = 3;

constexpr float kAppearDelay = 0.25f;
constexpr float kJudgeDelay = 0.1f;
constexpr float kStepAfterJudging = 0.25f;
constexpr const char* kPollKey = "LayerGetCard::update";
constexpr float kPollInterval = 0.15f;

int toolCell(int templateId, const char* column) {
    const RowData* tool = DataManager::getInstance()->searchToolById(templateId);
    return tool ? tool->getIntData(column) : -1;
}

bool isCardOrPieces(const Get_Card_Info& drawn) {
    const int type = toolCell(drawn.templateId, "itemTyp");
    return type == item::Card || type == item::Debris;
}

} // namespace

LayerGetCard::LayerGetCard(std::vector<Get_Card_Info> items) : DrawStage(kMovement), items_(std::move(items)) {
    initUI();
}

void LayerGetCard::initUI() {
    enableTouch();
    Text* hint = createText("已经拥有的卡片将自动转化为碎片", kHint);
    hint->setPosition({visibleSize().width / 2, visibleSize().height - kHintFromTop});
    addChild(hint);
    showItemFunc();
}

void LayerGetCard::enableTouch() {
    swallowTouches(this, [this] {
        if (finished_) removeNextFrame(this);
    });
}

void LayerGetCard::showItemFunc() {
    std::erase_if(items_, std::not_fn(isCardOrPieces));
    // With nothing left after filtering, no sequence will run to set finished_, so it is set here;
    // otherwise no tap could close the layer.
    finished_ = items_.empty();
    if (!finished_) items_.size() == 1 ? showOneItem() : showTenItem();
}

void LayerGetCard::showOneItem() {
    playingOneItemAnimation(items_[nextIndex_++], strip()->getContentSize().center());
}

void LayerGetCard::showTenItem() {
    // Cleared before placing, so that the poll's next ticks cannot place another item until this
    // one has been judged.
    waiting_ = false;
    playingOneItemAnimation(items_[nextIndex_], placeOf(nextIndex_));
    ++nextIndex_;
}

Vec2 LayerGetCard::placeOf(int index) const {
    const Size area = strip()->getContentSize();
    const float pitch = area.width / kItemsPerRow;
    const float lowerRow = (area.height - UIToolItem::kSize.height) / 2;
    // Index 7 on a strip 1000 wide has a pitch of 200 and column 2, so x is 500, in the lower row.
    // On the 280-high strip the rows lie 140 + 15 + 15 = 170 apart.
    return {pitch * (index % kItemsPerRow) + pitch / 2,
            index < kItemsPerRow ? lowerRow + area.height / 2 + kRowSpread : lowerRow - kRowSpread};
}

void LayerGetCard::playingOneItemAnimation(const Get_Card_Info& item, Vec2 position) {
    UIToolItem* icon = createAmountIcon(item.templateId, item.amount);
    icon->showOriName(true, colors::kWhite, true);
    icon->setPosition(position);
    icon->setVisible(false);
    strip()->addChild(icon);

    const auto appear = [this, icon] {
        burst(kMovement, icon->getPosition());
        if (toolCell(icon->getTemplateId(), "itemQua") >= kGlowingQuality)
            addCentered(icon, createArmature("Ani_BreVik_beijingguang"), -1)->playWithIndex(0, Armature::Loop);
    };
    // The icon appears after 0.25 s and is judged 0.1 s later, once its burst has started.
    icon->runAction(act::sequence(act::delay(kAppearDelay), act::show(), act::call(appear), act::delay(kJudgeDelay),
                                  act::call([this, icon] { judgeNewCardFunc(icon->getTemplateId()); })));
}

void LayerGetCard::judgeNewCardFunc(int templateId) {
    waiting_ = true;
    if (toolCell(templateId, "itemTyp") == item::Card)
        addChild(LayerGetNewCard::create(templateId), zorder::kTopmost, LayerGetNewCard::kName);

    runAction(act::sequence(act::delay(kStepAfterJudging), act::call([this] { pollForNextItem(); }),
                            act::delay(kStepAfterJudging), act::call([this] { finished_ = isAllPlaced(); })));
}

void LayerGetCard::pollForNextItem() {
    const auto poll = [this] {
        // The reveal is found by the name that judgeNewCardFunc gave it; once it is removed, the
        // next tick goes on.
        if (waiting_ && !isAllPlaced() && !getChildByName(LayerGetNewCard::kName)) showTenItem();
    };
    // This is reached after each judged item, so the key check keeps a single poll running.
    if (!isScheduled(kPollKey)) schedule(kPollKey, poll, kPollInterval);
}

} // namespace orvane
