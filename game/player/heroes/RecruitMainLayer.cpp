/*
 * Lets the player pick a skin for one slot from a scrolling grid of cards. Opening the screen
 * builds the cards from RoleModel's recruit list; a tap ends in openRecruit, which hands over to
 * RecruitLayer with the same slot, while the back button returns to RoleLayer.
 */
#include "game/player/heroes/RecruitMainLayer.h"

#include "game/framework/Screen.h"
#include "game/framework/ui/ToolbarScreen.h"
#include "game/player/heroes/RecruitItem.h"
#include "game/player/heroes/RecruitLayer.h"
#include "game/player/heroes/RoleLayer.h"
#include "game/player/heroes/RoleModel.h"

namespace orvane {
namespace {

constexpr float kRowGap = 5;

} // namespace

bool RecruitMainLayer::init() {
    Widget* root = open("Ui_Role/Ui_Rolecod");
    onTap(root, "BTN_back", [this] { handOverTo(RoleLayer::create(getBaseType())); });
    styleText(root, "Label_Title", kScreenTitle, "选择一个星座吐槽师");
    addCards(root->find<ScrollView>("ScrollView_ChoiceConstellation"));
    return true;
}

// Two columns from the top down, the random entry first.
void RecruitMainLayer::addCards(ScrollView* view) {
    std::vector<ROLE_APPEND_TYPE> choices{kNoSkin};
    for (const RoleAppend* skin : RoleModel::getInstance()->getRecruitList())
        choices.push_back(skin->getType());
    const int count = static_cast<int>(choices.size());

    Widget* pattern = view->find<Widget>("BASE_ChoiceConstellation");
    const Size cardSize = pattern->getContentSize();
    const float rowHeight = cardSize.height + kRowGap;
    // Rounding up gives an odd last card a row of its own: 13 choices make (13 + 1) / 2 = 7 rows.
    view->setInnerContainerSize({view->getInnerContainerSize().width, rowHeight * ((count + 1) / 2)});
    const Size inner = view->getInnerContainerSize();

    for (int i = 0; i < count; ++i) {
        RecruitItem* card = RecruitItem::create(choices[i], view, [this](ROLE_APPEND_TYPE skin) { openRecruit(skin); });
        // Rows are counted down from inner.height: card 3 stands in the right column, and its y is
        // two row heights below that edge.
        card->setPosition({i % 2 == 0 ? 0 : inner.width - cardSize.width, inner.height - rowHeight * (i / 2 + 1)});
        view->addChild(card);
    }
    pattern->removeFromParent();
}

void RecruitMainLayer::openRecruit(ROLE_APPEND_TYPE skin) {
    if (skin == kNoSkin) skin = RoleModel::getInstance()->getRandRecruitType(kNoSkin);
    handOverTo(RecruitLayer::create(skin, getBaseType()));
}

} // namespace orvane
