#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Widget;
}

namespace orvane {

class EditBoxEx;

// The login scene's first layer: leads to the channel SDK's login or to the registration.
class LayerLogin : public engine::Layer {
public:
    static LayerLogin* create() { return engine::make<LayerLogin>(); }

    bool init() override;
    void onEnter() override;
    // The check for an update has run before the login screen shows: no tip of it is left, and the login is open.
    void onEnterTransitionDidFinish() override;

    // Ways into the hot update, none of which the game takes at present: through the update screen, or through the
    // host's own check. loginSdk() is for a check that goes straight on to the login.
    void checkUpdate();
    void lbCheckUpdate();
    void loginSdk();
    void showUpgradeTips(bool show);
    void onUpgradeDone();

private:
    void initUI();

    engine::Widget* root_ = nullptr;
    engine::Widget* loginButton_ = nullptr;
    EditBoxEx* account_ = nullptr;
    EditBoxEx* password_ = nullptr;
    engine::Node* upgradeTip_ = nullptr;
};

} // namespace orvane
