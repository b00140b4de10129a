#pragma once

#include "game/social/InputLine.h"
#include "game/social/chat/ChatController.h"

#include <array>

namespace orvane {

class CustomScrollBar;

// The main scene's chat panel. Collapsed, it is a button and a ticker of the newest lines; open, it is the channel's
// whole list with its tabs and the input bar. The main scene owns it.
class LayerChat final : public Layer, private IChatView {
public:
    static LayerChat* create() { return make<LayerChat>(); }
    LayerChat();
    ~LayerChat() override;

    bool init() override;
    void onEnter() override;

private:
    void initUI();
    void initList();
    void initInput();
    void onGatedTap(std::string_view button, std::function<void()> action);
    void collapseOnOutsideTap();

    void open();
    void collapse();
    void showFace(bool open);
    void switchState(CHAT_CHANNEL_TYPE channel);
    void showTabs();
    void send();
    void showBytesLeft(const std::string& text);

    void onRecvChatMessage() override;
    void updateChatContentUnOpen();
    void expireTicker();

    void updateChatContent();
    void showNewest();
    void onScrollViewEvent();
    void updateScrollBar();
    void updateCheckBtnState();
    void checkWorldUnReadMessage();
    void checkRegionalUnReadMessage();
    void showUnreadCount(int unread);
    void onBtnNotify();

    void onBtnChatClicked(const Node& line, int characterId, const std::string& nickName);
    void onBtnClickWithId(int characterId, const std::string& nickName);
    void hideTips();

    ListView* ticker_ = nullptr;
    Widget* openButton_ = nullptr;
    std::array<Widget*, 3> openFace_{}; // the bases of the list, the tabs and the input
    ListView* list_ = nullptr;
    CustomScrollBar* scrollBar_ = nullptr;
    Widget* badge_ = nullptr;
    Widget* strangerTips_ = nullptr;
    Widget* friendTips_ = nullptr;
    InputLine input_;

    CHAT_CHANNEL_TYPE channel_ = CHAT_CHANNEL_TYPE::World;
    bool isOpen_ = false;
    bool holdNewLines_ = false; // the player is reading further up
    bool touchMoved_ = false;
};

} // namespace orvane
