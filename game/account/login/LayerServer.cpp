/*
 * Shows the chosen server beside a start button, with a panel of two lists for choosing another.
 * Entering the layer requests the list; the reply passes through LoginController and LoginModel
 * and comes back as a ZoneList event, on which updateSelf() fills the lists, chooses the default
 * server and opens the bulletin. A choice, by default or by tap, ends in selectServer(), which
 * copies the server into chosen_, and start() works from that copy.
 */
#include "game/account/login/LayerServer.h"

#include "game/account/login/LayerBoard.h"
#include "game/account/login/LoginController.h"
#include "game/framework/Screen.h"
#include "game/framework/data/CLocalData.h"
#include "game/framework/ui/CustomPop.h"

#include <algorithm>
#include <array>
#include <ranges>

namespace orvane {
namespace {

constexpr const char* kBoardName = "LayerBoard";
constexpr int kBoardZ = 10;

// An item holds one button of each look, in the same place.
constexpr const char* kPlainLook = "BTN_RecentBase";
constexpr const char* kChosenLook = "BTN_Chose";

constexpr TextStyle kSmall{font::Body, 22};
constexpr TextStyle kLarge{font::Body, 24};
constexpr TextStyle kListTitle{font::Body, 22, colors::kBlack};
constexpr Color kItemInk{213, 69, 58};
constexpr Outline kItemOutline{{255, 254, 153}, 2};
constexpr TextStyle kItemNumber{font::Body, 22, kItemInk, kItemOutline};
constexpr TextStyle kItemName{font::Body, 24, kItemInk, kItemOutline};

struct StatusLook {
    const char* mark;
    const char* word;
    Color color;
};

// By ServerStatus.
constexpr std::array<StatusLook, 3> kStatusLooks{{{"Image_State_Stop", "维护", {157, 157, 157}},
                                                  {"Image_State_Hot", "爆满", {212, 74, 80}},
                                                  {"Image_State_New", "良好", {21, 175, 93}}}};

// The status is used directly as an array index, so the rows must keep the order of the enum.
// There is no range check; LoginController's readServer() has already turned unknown values into
// Maintenance.
const StatusLook& lookOf(ServerStatus status) {
    return kStatusLooks[static_cast<std::size_t>(status)];
}

void markChosen(Widget* item, bool chosen) {
    setShown(item, kPlainLook, !chosen);
    setShown(item, kChosenLook, chosen);
}

} // namespace

bool LayerServer::init() {
    observe<LoginModel>();
    initUI();
    initSerListUI();
    return true;
}

void LayerServer::initUI() {
    Widget* root = addLayout(this, "UI_Login/UI_Server");
    onTap(root, "Button_Start", [this] { start(); });
    // listPanel_ is still null at this point. The lambda reads the member when tapped, after
    // initSerListUI() has set it.
    serverButton_ = onTap(root, "BTN_Server", [this] { listPanel_->setVisible(true); });
    styleText(serverButton_, "Label_ServerNum", kSmall);
    for (const char* label : {"Label_State", "Label_ServerName", "Label_Tap"})
        styleText(serverButton_, label, kLarge);
}

void LayerServer::initSerListUI() {
    listPanel_ = addLayout(this, "UI_Login/UI_ServerList");
    listPanel_->setVisible(false);
    onTap(listPanel_, "BTN_Close", [this] { listPanel_->setVisible(false); });
    styleText(listPanel_, "Label_Recent", kListTitle);
    styleText(listPanel_, "Label_All", kListTitle);
    recentList_ = listPanel_->find<ListView>("ListView_RecentLogin");
    allList_ = listPanel_->find<ListView>("ListView_ServerList");
    // The template is never added to the scene, so no parent keeps it alive for createItem() to
    // clone. The RefPtr does.
    itemTemplate_ = loadLayout("UI_Login/UI_ServerInfo");
}

void LayerServer::onEnter() {
    Layer::onEnter();
    scheduleOnce("LayerServer::onEnter", [] {
        LoginController::getInstance()->getServerZoneList();
        LoginController::getInstance()->sendDeviceId();
    });
}

void LayerServer::updateSelf(const ObserverEvent& event) {
    if (!event.is(LoginModel::getInstance(), enOBS_PARAM_TYPE_LOGIN::ZoneList)) return;
    // The lists come first, because updateDefaultServer() marks the chosen server among the items
    // already in allList_.
    updateServerZoneIndex(*event.dataAs<int>());
    updateDefaultServer();
    loadBoardFunc();
}

// Fills both lists. Indexes may have gaps, so the highest says only whether there is a server at all.
void LayerServer::updateServerZoneIndex(int highestIndex) {
    if (highestIndex < 0) return;
    recentList_->removeAllItems();
    if (const tagServerParam* recent = LoginModel::getInstance()->getDefaultServer())
        recentList_->pushBackItem(createItem(*recent));

    // getZoneList() appends, so without this a second list would repeat the servers of the first.
    servers_.clear();
    LoginModel::getInstance()->getZoneList(servers_);
    allList_->removeAllItems();
    // servers_ ascends by index, so the reversed walk puts the highest zone at the top.
    for (const tagServerParam& server : servers_ | std::views::reverse)
        allList_->pushBackItem(createItem(server));
    if (servers_.empty()) selectNothing();
}

// No server is left to start: the choice goes, and the start button says so.
void LayerServer::selectNothing() {
    // Makes chosen_.empty() true, which is what start() tests.
    chosen_.clear();
    for (const char* label : {"Label_State", "Label_ServerNum", "Label_ServerName"})
        setText(serverButton_, label, "");
}

Widget* LayerServer::createItem(const tagServerParam& server) {
    Widget* item = itemTemplate_->clone();
    // The tag carries the zone index, by which updateDefaultServer() later finds the item to mark.
    item->setTag(server.index);
    updateItemFunc(item, server, false);
    return item;
}

void LayerServer::updateItemFunc(Widget* item, const tagServerParam& server, bool chosen) {
    for (const char* look : {kPlainLook, kChosenLook}) {
        // Both looks get the handler, so a tap works whichever is shown. The index is captured by
        // value because the server behind the reference may be replaced by the next list.
        Widget* button = onTap(item, look, [this, index = server.index] { onZoneIndexSelected(index); });
        // Each button holds all three marks. Comparing addresses finds the right one, since
        // lookOf() returns a reference into this same array.
        for (const StatusLook& status : kStatusLooks)
            setShown(button, status.mark, &status == &lookOf(server.status));
        styleText(button, "Label_ServerNum", kItemNumber, std::to_string(server.index) + "区");
        styleText(button, "Label_ServerName", kItemName, server.name);
    }
    markChosen(item, chosen);
}

void LayerServer::onZoneIndexSelected(int index) {
    const auto server = std::ranges::find(servers_, index, &tagServerParam::index);
    // An index that is not in the current list leaves the choice and the panel as they are.
    if (server == servers_.end()) return;
    updateDefaultServer(&*server);
    listPanel_->setVisible(false);
}

// The default argument is evaluated at each call, so a call without one takes the model's current
// default. Null means the model has no server, and whatever selectNothing() has left on the button
// stays.
void LayerServer::updateDefaultServer(const tagServerParam* server) {
    if (!server) return;
    for (Widget* item : allList_->getItems())
        markChosen(item, item->getTag() == server->index);
    selectServer(*server);
}

void LayerServer::selectServer(const tagServerParam& server) {
    // A copy, so start() keeps a complete server even after the lists are replaced.
    chosen_ = server;
    const StatusLook& status = lookOf(server.status);
    styleText(serverButton_, "Label_State", {.color = status.color}, status.word);
    setText(serverButton_, "Label_ServerNum", server.id + "区");
    setText(serverButton_, "Label_ServerName", server.name);
}

void LayerServer::start() {
    // A server under maintenance can be chosen like the others and is turned down only here.
    if (chosen_.empty() || chosen_.status == ServerStatus::Maintenance)
        return CustomPop::show("服务器尚未开启，请关注游戏公告");
    // The id is what getDefaultServer() looks for next time. Once the socket connects,
    // LoginController::onNetworkStateChanged() carries on with the role login.
    CLocalData::getInstance()->setStringForKeyValue(localkey::lastServer(), chosen_.id);
    LoginModel::getInstance()->setServerParam(chosen_);
    SocketCommunicator::getInstance()->startSocket();
}

void LayerServer::loadBoardFunc() {
    scheduleOnce("LayerServer::showBoard", [this] {
        // Removing by name first lets a later list replace the bulletin instead of stacking a
        // second one on it.
        removeChildByName(kBoardName);
        addChild(LayerBoard::create(), kBoardZ, kBoardName);
    });
}

} // namespace orvane
