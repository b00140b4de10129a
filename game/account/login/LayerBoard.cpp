/*
 * Builds the notice screen: a web view is centred in the layout's panel at the panel's size, given
 * its inks and sent to load the page. Confirming removes the whole layer, and the view with it.
 */
#include "game/account/login/LayerBoard.h"

#include "engine/ui/WebView.h"
#include "game/framework/Screen.h"
#include "game/framework/utils/SystemUtils.h"

namespace orvane {
namespace {

constexpr float kPageFontSize = 23;
constexpr Color kPageInk{74, 42, 18};
constexpr Color kHeadingInk{168, 52, 16};

} // namespace

bool LayerBoard::init() {
    Widget* root = addLayout(this, "Ui_Bulletin/Ui_Bulletin");
    onTap(root, "BTN_Confirm", [this] { runAction(act::removeSelf()); });

    Node* board = root->find("Panel_board");
    auto* page = addCentered(board, WebView::create());
    page->setAnchorPoint(anchor::kCenter);
    page->setContentSize(board->getContentSize());
    page->setPageStyle({font::Body, kPageFontSize, kPageInk, kHeadingInk});
    // The channel goes along as the query, so channel 7 asks for "?sid=7".
    page->loadURL(SystemUtils::getGAME_BOARD_URL() + "?sid=" + std::to_string(SystemUtils::getChannelId()));
    return true;
}

} // namespace orvane
