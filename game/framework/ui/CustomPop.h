#pragma once

#include "game/framework/Engine.h"

#include <functional>
#include <string>

namespace orvane {

enum class CustomPopType { Ok, OkCancel, RechargeCancel };
enum class CustomRetType { Ok = 0, Cancel = 1, Recharge = 3 };

// The modal message box. Creating it puts it on the running scene; it leaves in the frame after a button is pressed.
class CustomPop : public ColorLayer {
public:
    using Callback = std::function<void(Ref* box, CustomRetType pressed)>;

    static void show(const std::string& text, Callback callback = {}, CustomPopType type = CustomPopType::Ok);
    static void showUtf8(const std::string& text, Callback callback = {}, CustomPopType type = CustomPopType::Ok);
    // Asks with OK and Cancel, and acts on OK.
    static void confirm(const std::string& text, std::function<void()> onOk);

    // Whether a box with this text waits for an answer.
    static bool isShowing(const std::string& text);

    static CustomPop* create(const std::string& text, Callback callback, CustomPopType type);
    CustomPop(std::string text, Callback callback, CustomPopType type);
    bool init() override;
    void onEnter() override;
    void onExit() override;

private:
    bool initUI();
    static void balanceLines(Text* text);
    void arrangeButtons(Widget* ok, Widget* cancel);
    void answerWith(Widget* button, CustomRetType result);
    void onBtnClicked(CustomRetType result);

    std::string text_;
    Callback callback_;
    CustomPopType type_;
};

} // namespace orvane
