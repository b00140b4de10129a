/*
 * Draws chat lines out of FriendModel and decides when waiting ones may appear. Each push reaches
 * onRecvChatMessage: collapsed, the unread lines go to the ticker and are then moved to the shown
 * ones; open, one line moves and the list glides down, unless the player has scrolled up. In that
 * case the lines stay unread and are counted on the badge, until it is tapped or the list is
 * scrolled back to the bottom. `isOpen_`, `channel_` and `holdNewLines_` steer all of this.
 */
#include "game/social/chat/LayerChat.h"

#include "game/account/login/LoginModel.h"
#include "game/commerce/cards/CustomScrollBar.h"
#include "game/framework/Screen.h"
#include "game/framework/ui/mySuperRichText.h"
#include "game/framework/utils/FunctionManager.h"
#include "game/framework/utils/LocalTimer.h"
#include "game/social/friend/FriendModel.h"
#include "game/social/friend/LayerApplyFriend.h"

namespace orvane {
namespace {

// Thirty characters, as the hint promises, at three UTF-8 bytes each.
constexpr std::size_t kMaxLineBytes = 90;
constexpr std::size_t kCounterAboveBytes = 60;
constexpr InputLine::Look kInput{kChatFontSize, "点击输入聊天内容，最多30个字!", colors::kWhite, 30};
constexpr int kNoFriend = 0;

constexpr int kTickerSeconds = 10;
constexpr float kTickerOutline = 2;
constexpr float kRowSpacing = 2;
constexpr Color kOthersWords{255, 255, 0};

constexpr float kGlideSeconds = 0.5f;
constexpr const char* kGlideKey = "LayerChat::glide";
// A little slack, so that a list resting a fraction off the bottom still counts as being there.
constexpr float kAtBottom = 2;
constexpr int kMaxBadgeCount = 99;
constexpr Vec2 kTipsPlace{150, 70}; // from the list's left edge and the line's top

constexpr TextStyle kBadge{font::Number, 26, colors::kBlack, Outline{colors::kWhite, 3}};
constexpr TextStyle kCounter{font::Number, 20};
constexpr TextStyle kNotOpen{font::Body, 30, colors::kWhite};

FriendModel& store() {
    return *FriendModel::getInstance();
}

bool isOwn(int characterId) {
    return characterId == LoginModel::getInstance()->userInfo.userID;
}

// The row does not work out its own height: it takes the `disHeight` that ChatStore measured
// earlier, which is 0 for a line never measured. Badge, name with colon and content come in the
// order, font and size that the measurement assumes, so a change here must be made there too.
Widget* drawLine(const CHAT_CONTENT& line, CHAT_MESSAGE_CONTENT place) {
    const float outline = place == CHAT_MESSAGE_CONTENT::Ticker ? kTickerOutline : 0;
    const auto words = [outline](int tag, Color color, const std::string& text) {
        return myRichElementText::create(tag, color, kOpaque, text, font::Body, kChatFontSize, colors::kBlack, outline);
    };
    mySuperRichText* row = mySuperRichText::create();
    row->setVerticalSpace(kRowSpacing);
    row->ignoreContentAdaptWithSize(false);
    row->setContentSize({chatLineWidth(place), line.disHeight});
    row->pushBackElement(
        myRichElementImage::create(0, colors::kWhite, kOpaque, FriendModel::getChatVipIcon(line.vipLevel)));
    row->pushBackElement(words(line.fromId, store().getChatFriendIdColor(line.fromId), line.nickName + ":"));
    row->pushBackElement(words(0, isOwn(line.fromId) ? colors::kWhite : kOthersWords, line.content));
    return row;
}

} // namespace

LayerChat::LayerChat() {
    ChatController::getInstance()->onSetView(this);
}

LayerChat::~LayerChat() {
    // The controller lives until logout and may be gone before the panel. While it exists the
    // pointer must be withdrawn, or the next push would call a dead view.
    if (ChatController::hasInstance()) ChatController::getInstance()->onRemoveView();
}

bool LayerChat::init() {
    setName("LayerChat");
    initUI();
    collapseOnOutsideTap();
    // Looks once a second, so the ticker may outlast its time by about that much.
    schedule(
        "LayerChat::update", [this] { expireTicker(); }, 1);
    return Layer::init();
}

void LayerChat::onEnter() {
    Layer::onEnter();
    scheduleOnce("LayerChat::onEnter", [] { FriendModel::initData(); });
}

// --- Building ---

void LayerChat::initUI() {
    // Two list views are named ListView_Chat. The ticker is taken as a child of the layout, the
    // open list from inside IMG_BaseChat.
    ticker_ = addLayout(this, "UI_main/UI_Chat")->getChildByName<ListView>("ListView_Chat");
    openButton_ = find<Widget>("BTN_OpenChat");
    openFace_ = {find<Widget>("IMG_BaseChat"), find<Widget>("IMG_BaseChannel"), find<Widget>("IMG_BaseInput")};
    initList();
    initInput();

    onGatedTap("BTN_OpenChat", [this] { open(); });
    onGatedTap("BTN_Close", [this] { collapse(); });
    onGatedTap("BTN_WorldChannel", [this] { switchState(CHAT_CHANNEL_TYPE::World); });
    onGatedTap("BTN_AreaChannel", [this] { switchState(CHAT_CHANNEL_TYPE::Area); });
    onGatedTap("BTN_Send", [this] { send(); });
    // These two come last, since collapse() uses the badge, the tips and the ticker found above.
    showTabs();
    collapse();
}

void LayerChat::initList() {
    list_ = find("IMG_BaseChat")->find<ListView>("ListView_Chat");
    list_->setScrollHandler([this](ScrollView*) { onScrollViewEvent(); });
    onTap(list_, [this] { hideTips(); });
    strangerTips_ = find<Widget>("IMG_BaseTipsStranger");
    friendTips_ = find<Widget>("Image_BaseTipsFriend");

    scrollBar_ = addCentered(find("Panel_ScrollBar"), CustomScrollBar::create());
    scrollBar_->setAnchorPoint(anchor::kCenter);
    scrollBar_->initScrollBar(list_->getContentSize().height);
    scrollBar_->setVisible(false);

    styleText(this, "Label_num", kBadge);
    badge_ = onTap(this, "IMG_BaseTips", [this] { onBtnNotify(); });
}

void LayerChat::initInput() {
    styleText(this, "Label_TextLimited", kCounter);
    input_.replace(find<TextField>("TextField_Input"), kInput);
    input_.setTypingHandler([this](const std::string& text) { showBytesLeft(text); });
}

void LayerChat::onGatedTap(std::string_view button, std::function<void()> action) {
    onTap(this, button, [action = std::move(action)] {
        // Asked at each tap and not while building, so the buttons start to work as soon as the
        // function opens.
        if (FunctionManager::getInstance()->isFunctionOpen(FUNCTION_TYPE::Chat)) action();
    });
}

// The same tap goes on to the fight below.
void LayerChat::collapseOnOutsideTap() {
    // Follows a touch only if the panel is open and the touch misses the list, the tabs and the
    // input. The moved flag is reset here, as it still holds the result of the previous touch.
    const auto beginsOutside = [this](const Touch& touch) {
        touchMoved_ = false;
        const auto isHit = [&](const Widget* base) { return base->hitTest(touch.location); };
        return isOpen_ && std::ranges::none_of(openFace_, isHit);
    };
    addTouchListener({.began = beginsOutside,
                      .moved = [this](const Touch&) { touchMoved_ = true; },
                      .ended =
                          [this](const Touch&) {
                              // A drag that began outside leaves the panel open.
                              if (!touchMoved_) collapse();
                          }});
}

// --- Buttons ---

void LayerChat::open() {
    // The waiting lines of this channel were already moved to the shown ones by collapse() or by
    // pushes that came while it was closed, so drawing the shown ones is enough.
    showFace(true);
    showNewest();
}

void LayerChat::collapse() {
    showFace(false);
    badge_->setVisible(false);
    hideTips();
    // Has the last word on the ticker, which showFace has just made visible: without unread lines
    // it is hidden again.
    updateChatContentUnOpen();
}

void LayerChat::showFace(bool open) {
    isOpen_ = open;
    ticker_->setVisible(!open);
    openButton_->setVisible(!open);
    for (Widget* base : openFace_)
        base->setVisible(open);
}

void LayerChat::switchState(CHAT_CHANNEL_TYPE channel) {
    channel_ = channel;
    showTabs();
    input_.clear();
    hideTips();
    // World lines that came while the other tab was open are still unread. Switching back does not
    // let them in; it only counts them on the badge.
    updateCheckBtnState();
    if (channel == CHAT_CHANNEL_TYPE::World) return showNewest();

    // The list owns the label, and drops it with the next line of this channel.
    list_->removeAllItems();
    addCentered(list_, createText("Not Open Now!", kNotOpen));
    updateScrollBar();
}

void LayerChat::showTabs() {
    const bool isWorld = channel_ == CHAT_CHANNEL_TYPE::World;
    setUsable(find<Widget>("BTN_WorldChannel"), !isWorld);
    setUsable(find<Widget>("BTN_AreaChannel"), isWorld);
    setShown(this, "IMG_Select1", isWorld);
    setShown(this, "IMG_Select2", !isWorld);
}

void LayerChat::send() {
    const auto text = input_.checkedText(kMaxLineBytes);
    // Returns before the input is cleared, and nothing is sent.
    if (!text) return;
    input_.clear();
    ChatController::getInstance()->onSendMessage(*text, FriendModel::getArea(), channel_, kNoFriend);
}

void LayerChat::showBytesLeft(const std::string& text) {
    // Counts bytes, not characters: at 75 bytes it shows 15, room for five Chinese characters. It
    // is hidden up to 60 and from 90 on, and the upper bound also keeps the unsigned subtraction
    // below from wrapping.
    const bool isNearLimit = text.size() > kCounterAboveBytes && text.size() < kMaxLineBytes;
    setShown(this, "IMG_BaseLimited", isNearLimit);
    if (isNearLimit) setText(this, "Label_TextLimited", std::to_string(kMaxLineBytes - text.size()));
}

// --- New lines ---

void LayerChat::onRecvChatMessage() {
    if (!isOpen_) return updateChatContentUnOpen();
    if (!holdNewLines_) {
        // Lets in the oldest waiting line, which is not the new one if others were queued before
        // it. The badge is refreshed afterwards so that it counts what is left.
        store().upDateChatMessages(channel_);
        showNewest();
    }
    updateCheckBtnState();
}

// The ticker shows the lines that came since it was last drawn.
void LayerChat::updateChatContentUnOpen() {
    ticker_->removeAllItems();
    for (const CHAT_CONTENT& line : store().getChatMessageUnReadByType(channel_))
        ticker_->pushBackItem(drawLine(line, CHAT_MESSAGE_CONTENT::Ticker));
    ticker_->setVisible(ticker_->getItemCount() > 0);
    ticker_->scrollToBottom(kGlideSeconds);
    // Must follow the drawing: it empties the unread lines the loop reads, and measures World
    // lines anew for the wider panel.
    store().upDateChatAllMessages(channel_);
}

void LayerChat::expireTicker() {
    const auto quiet = LocalTimer::getInstance()->getCurServerTime() - ChatController::getInstance()->getLastChatTime();
    // With the last push at 1000 the ticker still shows at 1009 and goes at 1010. Only its rows
    // are removed; the lines stay in the store for the open list.
    if (!ticker_->isVisible() || quiet < kTickerSeconds) return;
    ticker_->removeAllItems();
    ticker_->setVisible(false);
}

// --- The open list ---

void LayerChat::updateChatContent() {
    list_->removeAllItems();
    for (const CHAT_CONTENT& line : store().getChatMessageByType(channel_)) {
        Widget* row = drawLine(line, CHAT_MESSAGE_CONTENT::Panel);
        // The id and name are captured by value, because the store's vector shifts or reallocates
        // its lines as new ones come in.
        onTap(row, [this, row, id = line.fromId, name = line.nickName] { onBtnChatClicked(*row, id, name); });
        list_->pushBackItem(row);
    }
    updateScrollBar();
}

void LayerChat::showNewest() {
    updateChatContent();
    // A timer with nothing to do: as long as it is scheduled, onScrollViewEvent knows that the
    // panel itself is moving the list. It starts before the scroll so that the first scroll event
    // already finds it.
    scheduleOnce(
        kGlideKey, [] {}, kGlideSeconds);
    list_->scrollToBottom(kGlideSeconds);
}

// A player who has scrolled up keeps their place. Back at the bottom, each movement lets one waiting line in.
void LayerChat::onScrollViewEvent() {
    updateScrollBar();
    if (channel_ != CHAT_CHANNEL_TYPE::World) return;

    // The inner container sits at y = 0 when scrolled to the bottom and below 0 further up. With
    // no line waiting, y = -80 is more than a row of 35 away and holds new lines back; y = -20
    // does not.
    const float aboveBottom = -list_->getInnerContainerPosition().y;
    if (store().getWorldChatMessageNotReadCount() == 0) {
        // The panel's own glide to the bottom is not the player scrolling up.
        holdNewLines_ = aboveBottom > kChatRowHeight && !isScheduled(kGlideKey);
    } else if (aboveBottom <= kAtBottom) {
        // Stays on while lines wait, so that a push adds to the badge and does not pull the list
        // down. It is released by a later movement near the bottom, once none are left.
        holdNewLines_ = true;
        store().upDateWorldChatMessages();
        // Rebuilding removes every row of the list whose scroll handler is running now, so it is
        // left to the scheduler.
        scheduleOnce("LayerChat::letLineIn", [this] {
            updateChatContent();
            checkWorldUnReadMessage();
        });
    }
}

void LayerChat::updateScrollBar() {
    // A view of 300 over content of 1200 gives 0.25, a bar a quarter of the full length. When
    // everything fits the share is 1 and the bar is hidden.
    const float shareInView = list_->getContentSize().height / list_->getInnerContainerSize().height;
    scrollBar_->setVisible(shareInView < 1);
    scrollBar_->setScrollBarLengthPercent(shareInView);
    scrollBar_->setScrollBarPercentY(list_->getScrolledPercent());
}

// Brings the open panel's badge up to date. Unlike a channel switch, a line that arrives leaves the input as it is:
// the player may be typing.
void LayerChat::updateCheckBtnState() {
    if (!isOpen_) return;
    if (channel_ == CHAT_CHANNEL_TYPE::World)
        checkWorldUnReadMessage();
    else
        checkRegionalUnReadMessage();
}

void LayerChat::checkWorldUnReadMessage() {
    showUnreadCount(store().getWorldChatMessageNotReadCount());
}

void LayerChat::checkRegionalUnReadMessage() {
    showUnreadCount(store().getRegionalChatMessageNotReadCount());
}

// The badge lets every waiting line in.
void LayerChat::onBtnNotify() {
    // Otherwise the next push would only be counted, even though the list is back at the bottom.
    holdNewLines_ = false;
    store().upDateChatAllMessages(channel_);
    showNewest();
    badge_->setVisible(false);
}

void LayerChat::showUnreadCount(int unread) {
    badge_->setVisible(isOpen_ && unread > 0);
    // 99 is shown as it is, 100 and above as "99+".
    setText(badge_, "Label_num", unread > kMaxBadgeCount ? "99+" : std::to_string(unread));
}

// --- The sender of a line ---

void LayerChat::onBtnChatClicked(const Node& line, int characterId, const std::string& nickName) {
    // Comes first, so that the stranger's and the friend's tips are never up together and a tap on
    // one's own line just closes them.
    hideTips();
    if (isOwn(characterId)) return;

    Widget* tips = store().isFriend(characterId) ? friendTips_ : strangerTips_;
    // The row sits in the scrolling list and the tips elsewhere, so its top goes through world
    // space into the space of the tips' parent. Only the height is used; x is fixed.
    const Vec2 top = line.convertToWorldSpace(line.getContentSize().at(anchor::kTopLeft));
    tips->setPosition(kTipsPlace.x, tips->getParent()->convertToNodeSpace(top).y + kTipsPlace.y);
    tips->setVisible(true);
    // Bound again at each tap, because the button must act for the sender tapped last.
    onTap(strangerTips_, "BTN_MakeFriend", [this, characterId, nickName] { onBtnClickWithId(characterId, nickName); });
}

void LayerChat::onBtnClickWithId(int characterId, const std::string& nickName) {
    hideTips();
    // The form belongs to the running scene and not to this panel, so collapsing the panel does
    // not hide it.
    runningScene()->addChild(LayerApplyFriend::create(characterId, nickName), LayerApplyFriend::kZOrder);
}

void LayerChat::hideTips() {
    strangerTips_->setVisible(false);
    friendTips_->setVisible(false);
}

} // namespace orvane
