#pragma once

#include "engine/core/Ref.h"
#include "game/player/heroes/RoleTypes.h"

#include <string>

namespace orvane {

// A skin: one of the twelve constellation looks, read from ROLEAPPEND. RoleModel owns all twelve.
class RoleAppend : public engine::Ref {
public:
    static RoleAppend* create(int id) { return engine::make<RoleAppend>(id); }
    bool init(int id);

    ROLE_APPEND_TYPE getType() const { return type_; }
    // Names the portraits and the skeleton.
    int getResId() const { return resId_; }
    const std::string& getName() const { return name_; }
    const std::string& getShortDes() const { return shortDes_; }
    const std::string& getCharaDes() const { return charaDes_; }

    // Some hero wears it.
    bool getUsedState() const { return used_; }
    void setUsedState(bool used) { used_ = used; }
    // It is the one that the player began with.
    bool getIsPlayerBelong() const { return playerOwned_; }
    void setIsPlayerBelong(bool owned) { playerOwned_ = owned; }

private:
    bool used_ = false;
    bool playerOwned_ = false;
    ROLE_APPEND_TYPE type_ = kNoSkin;
    int resId_ = -1;
    std::string name_;
    std::string shortDes_;
    std::string charaDes_;
};

} // namespace orvane
