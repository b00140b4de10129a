#pragma once

#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace orvane {

// The screens that report themselves to the tutorial.
enum class GuideScreen { None = -1, Fight = 10001, Heroes, Gems, GemTip };

// What a step waits for.
enum class GuideTrigger { None = -1, CrystalLevel = 1, Star, BeforeRound, RoundEnd, BossEnd, AtOnce };

// How a step is shown.
enum class GUIDE_STRIKE_TYPE { Pointer = 1, Dialogue, Talk };

enum class GUIDE_ANI_TYPE { None = -1, Circle = 1, Finger, FingerSlide };

// One step of the tutorial: a GUIDE row. Its chain holds it.
class GuideNode : public engine::Ref {
public:
    // Null when there is no such row.
    static GuideNode* create(int id) { return engine::make<GuideNode>(id); }
    bool init(int rowId);

    // The TALK row of the line being shown, or -1.
    int talkId() const { return chatIndex < std::ssize(chatList) ? chatList[chatIndex] : -1; }
    bool hasMoreLines() const { return actTpy == GUIDE_STRIKE_TYPE::Dialogue && chatIndex + 1 < std::ssize(chatList); }
    bool isPresentable() const { return actTpy >= GUIDE_STRIKE_TYPE::Pointer && actTpy <= GUIDE_STRIKE_TYPE::Talk; }

    int id = -1;
    GuideTrigger actCond = GuideTrigger::None;
    int chainGro = -1;
    int leadGro = -1;         // the group, which is the unit of stored progress
    bool sendProcess = false; // leaving this step completes its group
    GUIDE_STRIKE_TYPE actTpy{-1};
    int rearId = -1;
    GuideNode* nextNode = nullptr;
    int lvlId = -1;    // the stage, for the triggers of a round
    int lvlRound = -1; // the wave, or the crystal's level
    GuideScreen interId = GuideScreen::None;
    GuideScreen backInter = GuideScreen::None; // the screen that leaving this step leads to
    bool isForced = false;
    std::vector<int> chatList;
    std::string canvName; // the layout
    std::string canvName1;
    int chatIndex = 0;
    int clearInter = 0; // 0: the step closes the HUD's open screens
    GUIDE_ANI_TYPE aniType = GUIDE_ANI_TYPE::None;
};

} // namespace orvane
