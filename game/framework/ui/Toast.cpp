/*
 * Gives each toast the same look by passing its text on with a fixed background picture, font size
 * and colour.
 */
#include "game/framework/ui/Toast.h"

#include "game/framework/ui/CustomTips.h"

namespace orvane {

void toast(const std::string& text) {
    constexpr int kFontSize = 35;
    constexpr Color kInk{249, 238, 130};
    CustomTips::show(text, "Image/Icon/global/img_tishi_di.png", kFontSize, kInk);
}

} // namespace orvane
