/*
 * Draws one task as a table row and handles its two buttons. TaskLayer creates the rows and later
 * refills them with other tasks through updateFromParam(), so the drawing must replace whatever
 * the last task left behind. task_ is the task on show, and both buttons act on the one held at
 * the time of the tap. Receiving only sends a request: the row changes once the reply has passed
 * through TaskModel and TaskLayer rebuilds its list.
 */
#include "game/events/task/UITaskNode.h"

#include "game/events/task/TaskController.h"
#include "game/framework/Screen.h"
#include "game/player/items/UIToolItem.h"
#include "game/player/scene/MainInfoLayer.h"

namespace orvane {
namespace {

constexpr float kRewardIconScale = 0.25f;
constexpr float kIconGap = 5;
constexpr float kRewardGap = 20;

constexpr TextStyle kDescription{font::Body, 26, colors::kBlack};
constexpr TextStyle kRewardCaption{font::Body, 22, colors::kBlack};
constexpr TextStyle kRewardAmount{font::Number, 26, colors::kBlack};
constexpr TextStyle kFinished{font::Body, 24, {0, 200, 75}};
constexpr TextStyle kUnfinished{font::Body, 26, {248, 82, 82}};

// The values of TASK "interface".
enum class Destination { Fight = 1, Heroes, Cards, Equipment, Shop, Friends, SignIn, Arena };

// A value outside 1 to 8 matches no case and does nothing.
void goTo(Destination destination, MainInfoLayer& hud) {
    switch (destination) {
    case Destination::Fight: return hud.hideView(false);
    case Destination::Heroes: return hud.btClick(TOOLBAR_ITEM_TAG::Heroes);
    case Destination::Cards: return hud.btClick(TOOLBAR_ITEM_TAG::Cards);
    case Destination::Equipment: return hud.btClick(TOOLBAR_ITEM_TAG::Equipment);
    case Destination::Shop: return hud.btClick(TOOLBAR_ITEM_TAG::Shop);
    case Destination::Friends: return hud.btClick(TOOLBAR_ITEM_TAG::Social);
    case Destination::SignIn: return hud.openSignIn();
    case Destination::Arena: return hud.openArena();
    }
}

} // namespace

bool UITaskNode::init(TaskParam* task) {
    initUI();
    // The drawing uses these widgets without further checks, so a layout that lacks one makes
    // init() fail.
    if (!description_ || !progress_ || !rewards_ || !goButton_ || !receiveButton_) return false;
    updateFromParam(task);
    return true;
}

void UITaskNode::initUI() {
    addLayout(this, "Ui_Mission/Ui_Mission_node");
    logo_ = addCentered(find("Panel_Logo"), ImageView::create());
    description_ = styleText(this, "Label_Target", kDescription);
    progress_ = find<Text>("Label_Progress");
    styleText(this, "Label_Reward", kRewardCaption);
    rewards_ = find("Panel_Reward");
    goButton_ = onTap(this, "BTN_Go", [this] { onGotoClicked(); });
    receiveButton_ = onTap(this, "BTN_Get", [this] { onReceiveClicked(); });
}

void UITaskNode::updateFromParam(TaskParam* task) {
    // A null task keeps the one already shown.
    if (task) task_ = task;
    if (!task_) return;
    logo_->loadTexture(ResourceUtils::getIconToolsPath(task_->resId));
    description_->setString(task_->description);
    showProgress();
    addRewardInfo();
}

void UITaskNode::showProgress() {
    const bool isFinished = task_->isActivedTask();
    const bool withDecimals = task_->isUnitProgress();
    const std::string count = task_->progress.toString(withDecimals) + "/" + task_->target.toString(withDecimals);
    styleText(progress_, isFinished ? kFinished : kUnfinished, task_->isVipBonus() ? "" : count);

    // Exactly one of the two buttons is visible. An unfinished task that leads nowhere, with
    // interface 0, shows the receive button, but unusable.
    goButton_->setVisible(!isFinished && task_->canGoTo());
    receiveButton_->setVisible(!goButton_->isVisible());
    setUsable(receiveButton_, isFinished);
}

void UITaskNode::addRewardInfo() {
    // A reused row still holds the icons and amounts of its former task.
    rewards_->removeAllChildren();
    Vec2 place{kIconGap, rewards_->getContentSize().height / 2};
    const auto append = [&](Node* node, float gap) {
        node->setAnchorPoint(anchor::kLeft);
        node->setPosition(place);
        rewards_->addChild(node);
        // With an icon 25 wide and a text 40 wide, the icon sits at 5, the text at 5 + 25 + 5 = 35
        // and the next icon at 35 + 40 + 20 = 95. The bounding box takes in the scale, so an icon
        // must be scaled before it is appended.
        place.x += node->getBoundingBox().size.width + gap;
    };
    for (const auto& [templateId, amount] : task_->reward.amountTexts()) {
        UIToolItem* icon = UIToolItem::create(templateId);
        if (!icon) continue;
        icon->setScale(kRewardIconScale);
        append(icon, kIconGap);
        append(createText(amount, kRewardAmount), kRewardGap);
    }
}

void UITaskNode::onGotoClicked() {
    MainInfoLayer* hud = MainInfoLayer::running();
    if (!hud || !task_) return;
    // Another toolbar screen takes the place of this one, which must not happen inside its own touch handler.
    hud->scheduleOnce("UITaskNode::goTo",
                      [hud, destination = static_cast<Destination>(task_->interface)] { goTo(destination, *hud); });
}

void UITaskNode::onReceiveClicked() {
    if (task_) TaskController::getInstance()->sendTaskReceiveMsg(task_->id);
}

} // namespace orvane
