/*
 * Builds the sky, dais and floor and keeps them in step with the time of day. Each layer adds its
 * pictures in init() and then calls joinScene(), which registers it for shaking, shows the current
 * period at once and starts observing BarrierModel. Progress events then reach updateSelf(), which
 * calls showPeriod() when the period has changed. The dais and floor are tinted, while the sky
 * fades from one picture to another.
 */
#include "game/player/scene/BackgroundLayers.h"

#include "game/framework/utils/ResourceUtils.h"
#include "game/framework/utils/StringFormat.h"
#include "game/player/BarrierModel.h"
#include "game/player/scene/BgManager.h"

#include <algorithm>

namespace orvane {
namespace {

constexpr float kStageBelowTop = 255;
constexpr Vec2 kCarpetAt{73.5, 0};
// The sky and the floor reach this far past the screen, so that a shake bares no edge.
constexpr float kBleed = 10;

constexpr float kChangeSeconds = 1.2f;
// What falls on the dais and the floor, from the morning to the boss's night.
constexpr std::array<Color, 4> kDaylight{{{255, 240, 245}, {255, 255, 255}, {255, 205, 195}, {185, 175, 225}}};

float screenTop() {
    return visibleOrigin().y + visibleSize().height;
}

// A negative period counts as 0. The result indexes arrays of four, so a period must not exceed 3.
std::size_t indexOf(DAY_PERIOD_TYPE period) {
    return std::max(static_cast<int>(period), 0);
}

} // namespace

Sprite* addScenery(Node* parent, const std::string& name, Vec2 anchorPoint, Vec2 position, int z) {
    Sprite* picture = Sprite::create(ResourceUtils::getBgPath(name));
    picture->setAnchorPoint(anchorPoint);
    picture->setPosition(position);
    parent->addChild(picture, z);
    return picture;
}

// Call this last in init(): showPeriod() works on the pictures already added, and one added later
// would miss the first lighting.
void SceneryLayer::joinScene(enBG_TYPE type) {
    BgManager::getInstance()->registerBgLayer(type, this);
    period_ = BarrierModel::getStagePeriod(BarrierModel::getInstance()->getCurStageId());
    showPeriod(period_, 0);
    observe<BarrierModel>();
}

void SceneryLayer::updateSelf(const ObserverEvent& event) {
    const auto* info = event.dataAs<_UI_Progress_Info>();
    // The exchange stores the new period and yields the old one, so an event that repeats the
    // period does not restart the change.
    if (info && std::exchange(period_, info->period) != info->period) showPeriod(period_, kChangeSeconds);
}

void SceneryLayer::showPeriod(DAY_PERIOD_TYPE period, float seconds) {
    const Color light = kDaylight[indexOf(period)];
    for (Node* picture : getChildren()) {
        // A tint still running from the previous change would otherwise go on altering the colour.
        picture->stopAllActions();
        if (seconds > 0)
            picture->runAction(act::tintTo(seconds, light));
        else
            picture->setColor(light);
    }
}

bool BackLayer::init() {
    for (std::size_t i = 0; i < skies_.size(); ++i) {
        // The pictures are numbered from 1, so period 0 shows "map_background01".
        skies_[i] = addScenery(this, StringFormat::format("map_background%02zu", i + 1), anchor::kTopLeft,
                               {-kBleed, screenTop() + kBleed});
        skies_[i]->setTag(static_cast<int>(i));
    }
    joinScene(enBG_TYPE::Back);
    return true;
}

// The new sky fades in over the others, which are not drawn once it covers them.
void BackLayer::showPeriod(DAY_PERIOD_TYPE period, float seconds) {
    Sprite* next = skies_[indexOf(period)];
    const auto hideOthers = [this, next] {
        for (Sprite* sky : skies_)
            sky->setVisible(sky == next);
    };
    // Without a duration the sky is simply switched, as when the layer joins the scene.
    if (seconds <= 0) return hideOthers();

    for (Sprite* sky : skies_) {
        // Stopping the old fade also cancels its closing call, which would hide the sky that is
        // now coming in. Skies hidden earlier stay hidden, as only the opacity is reset.
        sky->stopAllActions();
        sky->setOpacity(sky == next ? 0 : kOpaque);
    }
    // The depth grows with each change, so the incoming sky lies above all the others, whichever
    // came before.
    next->setLocalZOrder(++topZ_);
    next->setVisible(true);
    next->runAction(act::sequence(act::fadeIn(seconds), act::call(hideOthers)));
}

bool StageLayer::init() {
    addScenery(this, "map_table01", anchor::kTopLeft, {0, screenTop() - kStageBelowTop});
    joinScene(enBG_TYPE::Stage);
    return true;
}

bool FloorLayer::init() {
    addScenery(this, "map_floor01", anchor::kBottomLeft, {-kBleed, -kBleed});
    // The carpet is lowered by the bleed like the floor, to (73.5, -10), and lies one step above
    // it.
    addScenery(this, "map_carper01", anchor::kBottomLeft, kCarpetAt - Vec2{0, kBleed}, 1);
    joinScene(enBG_TYPE::Floor);
    return true;
}

} // namespace orvane
