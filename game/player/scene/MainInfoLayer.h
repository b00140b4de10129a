#pragma once

#include "game/framework/Engine.h"
#include "game/framework/utils/FunctionManager.h"
#include "game/framework/utils/Observer.h"
#include "game/player/scene/StageProgressView.h"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace orvane {

// A toolbar entry goes by the feature whose gate it asks.
using TOOLBAR_ITEM_TAG = FUNCTION_TYPE;

struct tag_ToolBarBottomItem {
    Node* highlight = nullptr; // slides up while the entry's screen is open
    Node* dot = nullptr;
    std::function<void()> callback;
};

// The HUD: currencies, stage progress, red dots, and the ways to all other screens. The toolbar opens one screen at a
// time, beneath itself; the side buttons open overlays above everything. The main scene owns it.
class MainInfoLayer final : public Layer, public Observer {
public:
    static constexpr TOOLBAR_ITEM_TAG kNoItem{-1};

    static MainInfoLayer* create() { return make<MainInfoLayer>(); }
    // The HUD of the running scene; null outside the main scene.
    static MainInfoLayer* running();
    // What a toolbar screen's close button does.
    static void closeToolbarScreen();

    bool init() override;
    void onEnter() override;
    void updateSelf(const ObserverEvent& event) override;

    // What the buttons do, gates included; a task's go button leads the same ways.
    void btClick(TOOLBAR_ITEM_TAG tag);
    void openSignIn();
    void openArena();

    // Does not ask the gate.
    void showView(TOOLBAR_ITEM_TAG tag);
    void turnToShop() { showView(TOOLBAR_ITEM_TAG::Shop); }
    // Unless `now`, the screen stays until the next frame, so it may ask for this from one of its handlers.
    void hideView(bool now);
    // Replaces the open toolbar screen.
    void addView(Node* screen);
    TOOLBAR_ITEM_TAG getCurrentIndex() const { return currentTag_; }
    // Removes all overlays.
    void hideOthersView();

    Vec2 getCoinImgWPos() const;

private:
    // MainInfoLayer.cpp: the currencies, the toolbar and the overlays.
    void addToolbarItem(std::string_view buttonName, TOOLBAR_ITEM_TAG tag);
    void setItemCallback(TOOLBAR_ITEM_TAG tag, std::function<void()> callback);
    tag_ToolBarBottomItem* getItembyType(TOOLBAR_ITEM_TAG tag);
    void clearView(bool now);
    void addOverlay(Node* screen, const std::string& name);
    void updateUIMainInfo();

    // MainInfoLayerScreens.cpp: which button opens which screen.
    void bindToolbar();
    void bindSideButtons();

    // MainInfoLayerDots.cpp: what the other features' models show on the HUD.
    void observeFeatures();
    void sendStartUpRequests();
    void onFeatureEvent(const ObserverEvent& event);
    void onEquipEvent(const ObserverEvent& event);
    void onAdEvent(const ObserverEvent& event);
    void showDot(TOOLBAR_ITEM_TAG tag, bool shown);
    void showDot(std::string_view buttonName, bool shown);
    void setRoleFlag();
    void setCardFlag();
    void setEquipFlag();
    void setTaskFlag();
    void setFriFlag();
    void setMailFlag();
    void setSignFlag();
    void setActFlag();
    void setFirstChargeBtn();

    Widget* root_ = nullptr;
    Node* holder_ = nullptr;
    TOOLBAR_ITEM_TAG currentTag_ = kNoItem;
    std::map<TOOLBAR_ITEM_TAG, tag_ToolBarBottomItem> items_;
    std::set<std::string> overlayNames_;
    std::optional<StageProgressView> progress_;
    Button* avatar_ = nullptr;
    Text* charm_ = nullptr;
    Text* diamonds_ = nullptr;
    Text* gold_ = nullptr;
    Node* coinIcon_ = nullptr;
};

} // namespace orvane
