#pragma once

#include "game/framework/Engine.h"

namespace orvane {

class FormationPanel;
class RowData;
class UIOrvane;

// Lets the heroes speak in turn, for as long as the formation panel, its owner, stands: a bubble, a silence, a bubble.
class BubbleCycle : public Node {
public:
    static BubbleCycle* create(const FormationPanel* panel) { return make<BubbleCycle>(panel); }
    explicit BubbleCycle(const FormationPanel* panel);

    // Keeps the hero's bubble, if it has one, clear of the screen's right edge.
    static void buddleJudgeFunc(UIOrvane* hero);

private:
    void showBubbleFunc();
    void showNextBubbleFunc(float interval);
    static void say(UIOrvane* hero, const RowData& habits);

    const FormationPanel* panel_;
};

} // namespace orvane
