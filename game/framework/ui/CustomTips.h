#pragma once

#include "game/framework/Engine.h"

#include <string>

namespace orvane {

// A toast: pops up in the middle of the running scene, rises as it fades, and is gone after 2 s. Toasts do not queue.
// Creating one shows it; toast() in Toast.h does so in the game's standard look.
class CustomTips : public Layer {
public:
    // Shows the text up to its first zero byte.
    static void show(const std::string& text, const std::string& background, int fontSize, Color color);
    static void showUtf8(const std::string& text, const std::string& background, int fontSize, Color color);

    static CustomTips* create(const std::string& text, const std::string& background, int fontSize, Color color);
    CustomTips(const std::string& text, const std::string& background, int fontSize, Color color);
    bool init() override;
    void onEnter() override;

    // Leaves the scene 2 s from now, unless it is already about to.
    void dispose();

private:
    void initUI(const std::string& text, const std::string& background, int fontSize, Color color);
    void callBackDispose();

    Node* background_ = nullptr;
};

} // namespace orvane
