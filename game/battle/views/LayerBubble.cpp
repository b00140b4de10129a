/*
 * Builds a bubble from the talk layout, with a rich text laid over the label, which is emptied so
 * that its own string does not show.
 */
#include "game/battle/views/LayerBubble.h"

#include "game/framework/Screen.h"
#include "game/framework/ui/SimpleRichText.h"

namespace orvane {
namespace {

constexpr int kFontSize = 22;

} // namespace

LayerBubble::LayerBubble(const std::string& text) : layout_(addLayout(this, "Ui_Talk/Ui_Talk")) {
    layout_->setName("layer");
    if (Text* label = layout_->find<Text>("Label_Talk")) {
        label->setString("");
        SimpleRichText::createOver(label)->setString(text, kFontSize, colors::kBlack);
    }
}

float LayerBubble::getWidth() const {
    return layout_->getContentSize().width;
}

void LayerBubble::setTailX(float x) {
    // A layout without this picture is left as it is.
    if (Node* tail = layout_->find("Image_4")) tail->setPositionX(x);
}

} // namespace orvane
