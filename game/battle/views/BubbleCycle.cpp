/*
 * Keeps a loop of two timers going: showBubbleFunc picks a random hero, has say hang a bubble over
 * it and waits for the row's time, then showNextBubbleFunc clears the bubbles and waits for the
 * row's interval before the next turn. FormationPanel also calls buddleJudgeFunc while a hero is
 * dragged.
 */
#include "game/battle/views/BubbleCycle.h"

#include "game/battle/views/FormationPanel.h"
#include "game/battle/views/LayerBubble.h"
#include "game/battle/views/UIOrvane.h"
#include "game/framework/data/DataManager.h"
#include "game/framework/ui/ZOrder.h"
#include "game/framework/utils/StringFormat.h"
#include "game/framework/utils/TimeFormat.h"

#include <cstdlib>

namespace orvane {
namespace {

constexpr const char* kBubbleName = "LayerBubble";
constexpr float kAboveHero = 50;
constexpr float kRightMargin = 150;
// In the panel. A bubble of the back row would otherwise lie behind the HUD's top bar.
constexpr float kHighestBubble = 366;

// The clock seeds every choice, on the generator that the critical rolls share. An empty list gives T's zero.
template <class T>
T numJudgeFunc(const std::vector<T>& choices) {
    srand48(deviceTime());
    return choices.empty() ? T{} : choices[lrand48() % choices.size()];
}

} // namespace

BubbleCycle::BubbleCycle(const FormationPanel* panel) : panel_(panel) {
    showBubbleFunc();
}

void BubbleCycle::showBubbleFunc() {
    UIOrvane* hero = numJudgeFunc(panel_->getHeroes());
    const RowData* habits = hero ? DataManager::getInstance()->searchBubbleById(hero->getType()) : nullptr;
    if (habits) say(hero, *habits);
    // With no hero, or no row for it, both waits are 0 and the cycle simply tries again.
    const float time = habits ? habits->getFloatData("time") : 0;
    const float interval = habits ? habits->getFloatData("interval") : 0;
    scheduleOnce(
        "LayerFighter::showBubbleFunc", [this, interval] { showNextBubbleFunc(interval); }, time);
}

void BubbleCycle::showNextBubbleFunc(float interval) {
    // The cycle does not remember who spoke, so it looks on each hero.
    for (UIOrvane* hero : panel_->getHeroes())
        hero->removeChildByName(kBubbleName);
    scheduleOnce(
        "LayerFighter::showNextBubbleFunc", [this] { showBubbleFunc(); }, interval);
}

void BubbleCycle::say(UIOrvane* hero, const RowData& habits) {
    const int talkId = numJudgeFunc(StringFormat::intList(habits.getStringData("informantion")));
    const RowData* talk = DataManager::getInstance()->searchBubbleTalkById(talkId);
    if (!talk) return;
    LayerBubble* bubble = LayerBubble::create(talk->getStringData("information"));
    // The limit is in the panel's space and the bubble in the hero's, hence the subtraction: a
    // hero 120 tall at y 250 gets min(170, 116) = 116.
    bubble->setPositionY(std::min(hero->getContentSize().height + kAboveHero, kHighestBubble - hero->getPositionY()));
    hero->addChild(bubble, zorder::kTopmost, kBubbleName);
    buddleJudgeFunc(hero);
}

void BubbleCycle::buddleJudgeFunc(UIOrvane* hero) {
    auto* bubble = hero->getChildByName<LayerBubble>(kBubbleName);
    if (!bubble) return;
    const float heroWidth = hero->getContentSize().width;
    const float right = hero->getBoundingBox().minX() + bubble->getWidth();
    // Past the margin, the bubble's right edge is aligned with the hero's: a hero 100 wide and a
    // bubble 260 wide give x = -160, and the tail at 50 + 160 = 210 still points at the hero's
    // middle.
    const float x = right > winSize().width - kRightMargin ? std::trunc(heroWidth - bubble->getWidth()) : 0;
    bubble->setPositionX(x);
    bubble->setTailX(heroWidth / 2 - x);
}

} // namespace orvane
