#pragma once

#include "engine/scene/Scene.h"
#include "game/framework/utils/Observer.h"

namespace orvane {

struct RoleLoginResult;

enum class LOGIN_LAYER_TYPE { Login, Register, SelectNickname, SelectRole, Server };

// Shows one step of the login road at a time over its backdrop, and leaves for the loading scene once the role is
// ready.
class SceneLogin : public engine::Scene, public Observer {
public:
    static SceneLogin* create() { return engine::make<SceneLogin>(); }
    // For a layer to hand over to another; nothing happens unless a login scene holds it.
    static void switchFrom(const engine::Node* layer, LOGIN_LAYER_TYPE next);

    bool init() override;
    void updateSelf(const ObserverEvent& event) override;

    // Takes effect on the next frame; of several requests in one frame the first holds.
    void switchLayer(LOGIN_LAYER_TYPE type);

private:
    void addBackdrop();
    void onRoleLogin(const RoleLoginResult& result);

    engine::Layer* currentLayer_ = nullptr;
};

} // namespace orvane
