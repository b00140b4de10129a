#pragma once

#include "game/framework/Model.h"

#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace orvane {

struct t_sdk_account {
    std::string sdkUserID;
    std::string sdkUserName;
    std::string userIdText; // userID in decimal
    std::string username;
    std::string u8token; // what the game server is shown

    void clear() { *this = {}; }
};

// The user who logged in last.
struct tag_user_info : t_sdk_account {
    static constexpr int kNobody = -1;

    int userID = kNobody;
    std::string token;

    void clear() { *this = {}; }
};

enum class ServerStatus { Maintenance, Full, Good };

// One game server.
struct tagServerParam {
    int index = 1; // the zone number in the lists
    std::string id;
    std::string name;
    std::string ip;
    std::string port;
    ServerStatus status = ServerStatus::Maintenance;

    void clear() { *this = {}; }
    bool empty() const { return ip.empty() && port.empty(); }
};

// How far the player's role has been made: the role login's "createStatus".
enum class CreateStatus { NeedsNickname, NeedsHero, Ready };

struct RoleLoginResult {
    std::string replyText;
    bool succeeded = false;
    CreateStatus createStatus = CreateStatus::NeedsNickname;
};

enum class enOBS_PARAM_TYPE_LOGIN {
    Account = 0,   // int: 1 success, 0 failure
    Nickname = 2,  // int: 1 accepted
    RoleLogin = 3, // RoleLoginResult
    ZoneList = 4,  // int: the highest server index, -1 for an empty list
};

// The state of the login road: the user, the game servers, the chosen one, and nicknames to suggest. All of it
// outlives a logout.
class LoginModel : public Model<LoginModel, Lifetime::Process> {
public:
    tag_user_info userInfo;

    void setServerParam(const tagServerParam& server) { serverParam_ = server; }
    const tagServerParam* getServerParam() const { return &serverParam_; }

    void updateZoneList(const std::vector<tagServerParam>* list);
    // Appends the servers, by ascending index.
    void getZoneList(std::vector<tagServerParam>& out) const;
    // The server this user played on last, else getValidServer(). Both are valid until the next updateZoneList().
    const tagServerParam* getDefaultServer() const;
    // The newest of the servers in the best state; null when there are none.
    const tagServerParam* getValidServer() const;

    void updateUI(enOBS_PARAM_TYPE_LOGIN type, const void* data) { notify(type, data); }

    void updateNickName(std::vector<std::string> names);
    // The next suggestion, empty when the server gave none. Asks for more when half of them are used.
    std::string getValidNickName();

    void loadLocalAccount(std::string& account, std::string& password) const;
    void saveLocalAccount(const std::string& account, const std::string& password) const;

private:
    std::vector<tagServerParam> zoneList_;
    tagServerParam serverParam_;

    std::mutex nickNameMutex_;
    std::deque<std::string> nickNamePool_;   // not yet offered
    std::vector<std::string> nickNameBatch_; // the last batch, repeated at random once the pool is dry
    std::size_t nickNameRefillSize_ = 0;
    bool nickNameRefillAllowed_ = false;
};

} // namespace orvane
