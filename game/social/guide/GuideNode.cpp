/*
 * Fills a tutorial step from its GUIDE row, and fails without touching the step when there is no
 * such row.
 */
#include "game/social/guide/GuideNode.h"

#include "game/framework/data/DataManager.h"
#include "game/framework/utils/StringFormat.h"

namespace orvane {

bool GuideNode::init(int rowId) {
    const RowData* row = DataManager::getInstance()->searchGuideById(rowId);
    if (!row) return false;

    id = rowId;
    actCond = GuideTrigger{row->getIntData("actCond")};
    chainGro = row->getIntData("chainGro");
    leadGro = row->getIntData("leadGro");
    // Inverted: a keyPoint of 0 makes the step report progress, another value does not.
    sendProcess = row->getIntData("keyPoint") == 0;
    actTpy = GUIDE_STRIKE_TYPE{row->getIntData("actTpy")};
    rearId = row->getIntData("rearId");
    lvlId = row->getIntData("lvlId");
    lvlRound = row->getIntData("lvlRound");
    interId = GuideScreen{row->getIntData("interId")};
    backInter = GuideScreen{row->getIntData("backInter")};
    isForced = row->getIntData("manTpy") == 1;
    canvName = row->getStringData("canvName");
    canvName1 = row->getStringData("canvName1");
    clearInter = row->getIntData("clearInter");

    const std::string& talks = row->getStringData("chatGro");
    // A Dialogue holds a list of lines, the other kinds a single id, so "7" becomes {7} and
    // talkId() serves both alike.
    chatList =
        actTpy == GUIDE_STRIKE_TYPE::Dialogue ? StringFormat::intList(talks) : std::vector{StringFormat::toInt(talks)};

    const GUIDE_ANI_TYPE marker{row->getIntData("tapAni")};
    // A value outside 1 to 3 leaves aniType at None, so showMarker() draws nothing.
    if (marker >= GUIDE_ANI_TYPE::Circle && marker <= GUIDE_ANI_TYPE::FingerSlide) aniType = marker;
    return true;
}

} // namespace orvane
