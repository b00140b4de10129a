#pragma once

#include "engine/core/Ref.h"

#include <string>

// The records that cross between the game and the channel SDK. Each is made by create() or lives on the stack.
namespace orvane {

struct U8LoginResult : engine::Ref {
    static U8LoginResult* create() { return engine::make<U8LoginResult>(); }

    bool isSuc = false;
    bool isSwitchAccount = false;
    std::string userID;
    std::string sdkUserID;
    std::string username;
    std::string sdkUsername;
    std::string token;
};

// An order that the player is asked to pay.
struct U8PayParams : engine::Ref {
    static U8PayParams* create() { return engine::make<U8PayParams>(); }

    std::string productId;
    std::string productName;
    std::string productDesc;
    int price = 0;
    int buyNum = 0;
    int coinNum = 0;
    std::string serverId;
    std::string serverName;
    std::string roleId;
    std::string roleName;
    int roleLevel = 0;
    std::string vip;
    std::string orderID;
    std::string extension;
};

// What the channel is told about the player's role.
struct U8ExtraGameData : engine::Ref {
    static U8ExtraGameData* create() { return engine::make<U8ExtraGameData>(); }

    int dataType = 0;
    std::string roleID;
    std::string roleName;
    int roleLevel = 0;
    int serverID = 0;
    std::string serverName;
    int moneyNum = 0;
    int roleVip = 0;
    std::string roleGroup;
};

} // namespace orvane
