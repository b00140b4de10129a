/*
 * Builds the HUD from its layout, keeps the currency texts current and runs the two ways to other
 * screens. A toolbar tap passes the feature gate in btClick, then showView closes the old screen,
 * raises the new highlight and runs the entry's callback, which hands its screen to addView and so
 * to holder_. currentTag_ ties these steps together and is kNoItem while no entry is open.
 * Overlays bypass holder_ and are found again by name. Model events arrive in updateSelf, which
 * relies on init having filled progress_ and the text pointers first.
 */
#include "game/player/scene/MainInfoLayer.h"

#include "game/framework/Screen.h"
#include "game/player/BarrierModel.h"
#include "game/player/MainModel.h"
#include "game/player/scene/MainScene.h"

namespace orvane {
namespace {

// Screens hang at 3 and toolbar buttons at 4, so the buttons stay on top of an open screen.
enum Depth { kHolderZ = 3, kToolbarZ };

constexpr TextStyle kCurrency{.font = font::Number, .color = colors::kBlack, .outline = Outline{colors::kWhite, 3}};
constexpr const char* kClearKey = "clearCall";
constexpr float kHighlightRaisedY = 79;
constexpr float kSlideSeconds = 4.f / 30;

// The negative height puts the highlight below its parent's bottom edge: one that is 90 high goes
// to y -90, with x unchanged.
Vec2 loweredPlace(const Node* highlight) {
    return {highlight->getPositionX(), -highlight->getContentSize().height};
}

// Old actions go first, because a lowering still under way would end in hide and take the raised
// highlight away again. The run takes 4/30 s to rise and grow to 1.2, 2/30 s to shrink to 0.9 and
// 4/30 s to settle at 1, a third of a second in all.
void raise(Node* highlight) {
    const Vec2 raised{highlight->getPositionX(), kHighlightRaisedY};
    highlight->stopAllActions();
    highlight->setVisible(true);
    highlight->setPosition(loweredPlace(highlight));
    highlight->runAction(act::sequence(
        act::ease(Ease::SineOut, act::spawn(act::moveTo(kSlideSeconds, raised), act::scaleTo(kSlideSeconds, 1.2f))),
        act::scaleTo(kSlideSeconds / 2, 0.9f), act::ease(Ease::SineOut, act::scaleTo(kSlideSeconds, 1))));
}

void lower(Node* highlight) {
    highlight->stopAllActions();
    highlight->runAction(act::sequence(act::moveTo(kSlideSeconds, loweredPlace(highlight)), act::hide()));
}

} // namespace

MainInfoLayer* MainInfoLayer::running() {
    const MainScene* scene = MainScene::running();
    return scene ? scene->getMainInfoLayer() : nullptr;
}

void MainInfoLayer::closeToolbarScreen() {
    if (MainInfoLayer* hud = running()) hud->hideView(false);
}

bool MainInfoLayer::init() {
    root_ = addLayout(this, "UI_main/UI_main");
    root_->setContentSize(visibleSize());
    root_->setPosition(visibleOrigin());
    root_->setTouchEnabled(false);
    holder_ = Node::create();
    root_->addChild(holder_, kHolderZ);

    avatar_ = root_->find<Button>("BTN_Camera");
    if (!avatar_) return false;
    coinIcon_ = root_->find("IMG_Coin");
    charm_ = styleText(root_, "Label_Charm", kCurrency);
    diamonds_ = styleText(root_, "Label_Gem", kCurrency);
    gold_ = styleText(root_, "Label_Coin", kCurrency);
    // Must come before observe, since an event from BarrierModel dereferences progress_ without a
    // check.
    progress_.emplace(root_);

    bindToolbar();
    bindSideButtons();
    observe<MainModel, BarrierModel>();
    observeFeatures();
    return true;
}

void MainInfoLayer::onEnter() {
    Layer::onEnter();
    updateUIMainInfo();
    // Otherwise the first stage would be named only once its monsters are there.
    BarrierModel::getInstance()->updateBarrierProgressShow({});
    setRoleFlag();
    // These two were asked for at login, and may have answered before the HUD was there to hear.
    setActFlag();
    setFriFlag();
    scheduleOnce("sendCall", [this] { sendStartUpRequests(); });
}

void MainInfoLayer::updateSelf(const ObserverEvent& event) {
    if (event.sender == BarrierModel::getInstance())
        progress_->updateUIProgress(event.dataAs<_UI_Progress_Info>());
    else if (event.sender == MainModel::getInstance())
        updateUIMainInfo();
    else
        onFeatureEvent(event);
}

void MainInfoLayer::updateUIMainInfo() {
    const MainModel* player = MainModel::getInstance();
    diamonds_->setString(std::to_string(player->getDiamond()));
    charm_->setString(std::to_string(player->getCharm()));
    gold_->setString(player->getCoin().toString());
    avatar_->loadTextureNormal(ResourceUtils::getMainIconPath(std::to_string(player->getPlayerOrvaneType())));
}

Vec2 MainInfoLayer::getCoinImgWPos() const {
    return coinIcon_ ? coinIcon_->getWorldBox().center() : Vec2{};
}

// A button that the layout lacks gets no entry, and from then on showView, setItemCallback and
// showDot quietly ignore its tag.
void MainInfoLayer::addToolbarItem(std::string_view buttonName, TOOLBAR_ITEM_TAG tag) {
    Widget* button = onTap(root_, buttonName, [this, tag] { btClick(tag); });
    if (!button) return;
    button->setLocalZOrder(kToolbarZ);
    items_[tag] = {button->find("Image"), button->find("IMG_Dian"), {}};
}

void MainInfoLayer::setItemCallback(TOOLBAR_ITEM_TAG tag, std::function<void()> callback) {
    if (tag_ToolBarBottomItem* item = getItembyType(tag)) item->callback = std::move(callback);
}

tag_ToolBarBottomItem* MainInfoLayer::getItembyType(TOOLBAR_ITEM_TAG tag) {
    const auto item = items_.find(tag);
    return item == items_.end() ? nullptr : &item->second;
}

void MainInfoLayer::btClick(TOOLBAR_ITEM_TAG tag) {
    if (FunctionManager::getInstance()->isFunctionOpen(tag)) showView(tag);
}

// currentTag_ still holds the old tag while hideView runs, which needs it to find the highlight to
// lower. The new tag is set before the callback, so that the callback already finds its own entry
// current. A tap on the open entry changes nothing.
void MainInfoLayer::showView(TOOLBAR_ITEM_TAG tag) {
    const tag_ToolBarBottomItem* item = getItembyType(tag);
    if (!item || tag == currentTag_) return;
    hideView(true);
    currentTag_ = tag;
    raise(item->highlight);
    if (item->callback) item->callback();
}

// kNoItem has no entry in items_, so the call ends early when nothing is open. The tag is reset at
// once in both modes, which lets the same entry be reopened while its old screen still waits to be
// cleared.
void MainInfoLayer::hideView(bool now) {
    const tag_ToolBarBottomItem* item = getItembyType(currentTag_);
    if (!item) return;
    clearView(now);
    currentTag_ = kNoItem;
    lower(item->highlight);
}

void MainInfoLayer::clearView(bool now) {
    if (!now) return scheduleOnce(kClearKey, [this] { clearView(true); });
    // A clearing that is still due was meant for the screen that goes now, not for the next one.
    unschedule(kClearKey);
    holder_->removeAllChildren();
}

// A null screen leaves the holder as it is. Otherwise the holder is emptied at once, so it has one
// screen at most.
void MainInfoLayer::addView(Node* screen) {
    if (!screen) return;
    clearView(true);
    holder_->addChild(screen);
}

void MainInfoLayer::addOverlay(Node* screen, const std::string& name) {
    addChild(screen, 0, name);
    overlayNames_.insert(name);
}

// The set keeps a name once even if several overlays were added under it, so the inner loop goes
// on until no child of that name is left. Names stay in the set afterwards, and one without an
// overlay ends its loop at the first lookup.
void MainInfoLayer::hideOthersView() {
    for (const std::string& name : overlayNames_)
        while (Node* overlay = getChildByName(name))
            removeChild(overlay);
}

} // namespace orvane
