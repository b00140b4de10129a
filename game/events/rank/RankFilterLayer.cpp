/*
 * Lets the player tick one group and passes it to the parent RankLayer on confirmation. The boxes
 * behave as a radio group: each box carries its filter as its tag, checkBoxClick unticks the
 * others, and btnConfirmClick reads the tag of the ticked one.
 */
#include "game/events/rank/RankFilterLayer.h"

#include "game/events/rank/RankLayer.h"
#include "game/framework/Screen.h"

#include <algorithm>

namespace orvane {
namespace {

// In the order of RANK_FILTER_TYPE.
constexpr const char* kGroups[] = {"Aries",   "Taurus",      "Gemini",    "Cancer",   "Leo",    "Virgo", "Libra",
                                   "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces", "All",   "Friends"};

} // namespace

bool RankFilterLayer::init() {
    addLayout(this, "UIRank/Ui_RankingFilter");
    Node* frame = find("IMG_FilterBase");
    // Counting starts at 1, so Aries gets tag 1, Pisces 12, All 13 and Friends 14.
    int filter = static_cast<int>(RANK_FILTER_TYPE::FirstSign);
    for (const std::string group : kGroups) {
        CheckBox* box = boxes_.emplace_back(frame->find<CheckBox>("CheckBox_" + group));
        box->setTag(filter++);
        box->setSelected(box->getTag() == static_cast<int>(filter_));
        box->setToggleHandler([this](CheckBox* sender, bool selected) { checkBoxClick(sender, selected); });
    }
    onTap(frame, "BTN_Confirm", [this] { btnConfirmClick(); });
    return Layer::init();
}

void RankFilterLayer::checkBoxClick(CheckBox* sender, bool selected) {
    // Unticking the chosen box is allowed and leaves none chosen; confirming then just closes the
    // pop-up.
    if (!selected) return;
    for (CheckBox* box : boxes_)
        box->setSelected(box == sender);
}

void RankFilterLayer::btnConfirmClick() {
    const auto chosen = std::ranges::find_if(boxes_, &CheckBox::isSelected);
    auto* rankings = dynamic_cast<RankLayer*>(getParent());
    if (rankings && chosen != boxes_.end())
        rankings->setRankAsType(RANK_AS_TYPE::None, static_cast<RANK_FILTER_TYPE>((*chosen)->getTag()));
    removeNextFrame(this);
}

} // namespace orvane
