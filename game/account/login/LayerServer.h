#pragma once

#include "engine/scene/Layer.h"
#include "game/account/login/LoginModel.h"
#include "game/framework/utils/Observer.h"

namespace engine {
class ListView;
class Widget;
} // namespace engine

namespace orvane {

// The login scene's layer on which the player picks a game server and connects to it. It asks for the server list when
// it enters, and opens the bulletin when the list arrives.
class LayerServer : public engine::Layer, public Observer {
public:
    static LayerServer* create() { return engine::make<LayerServer>(); }

    bool init() override;
    void onEnter() override;
    void updateSelf(const ObserverEvent& event) override;

private:
    void initUI();
    void initSerListUI();

    void updateServerZoneIndex(int highestIndex);
    engine::Widget* createItem(const tagServerParam& server);
    void updateItemFunc(engine::Widget* item, const tagServerParam& server, bool chosen);
    void onZoneIndexSelected(int index);
    void updateDefaultServer(const tagServerParam* server = LoginModel::getInstance()->getDefaultServer());
    void selectServer(const tagServerParam& server);
    void selectNothing();
    void start();
    void loadBoardFunc();

    engine::Widget* serverButton_ = nullptr;
    engine::Widget* listPanel_ = nullptr;
    engine::ListView* recentList_ = nullptr;
    engine::ListView* allList_ = nullptr;
    engine::RefPtr<engine::Widget> itemTemplate_;
    std::vector<tagServerParam> servers_; // as listed, by ascending index
    tagServerParam chosen_;
};

} // namespace orvane
