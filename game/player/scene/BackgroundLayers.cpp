#include "game/player/scene/BackgroundLayers.h"

#include "game/framework/utils/ResourceUtils.h"
#include "game/player/scene/BgManager.h"

namespace orvane {
namespace {

constexpr float kStageBelowTop = 255;
constexpr Vec2 kCarpetAt{73.5, 0};

float screenTop() {
    return visibleOrigin().y + visibleSize().height;
}

} // namespace

void addScenery(Node* parent, const std::string& name, Vec2 anchorPoint, Vec2 position, int z) {
    Sprite* picture = Sprite::create(ResourceUtils::getBgPath(name));
    picture->setAnchorPoint(anchorPoint);
    picture->setPosition(position);
    parent->addChild(picture, z);
}

bool BackLayer::init() {
    addScenery(this, "map_background01", anchor::kTopLeft, {0, screenTop()});
    BgManager::getInstance()->registerBgLayer(enBG_TYPE::Back, this);
    return true;
}

bool StageLayer::init() {
    addScenery(this, "map_table01", anchor::kTopLeft, {0, screenTop() - kStageBelowTop});
    BgManager::getInstance()->registerBgLayer(enBG_TYPE::Stage, this);
    return true;
}

bool FloorLayer::init() {
    addScenery(this, "map_floor01", anchor::kBottomLeft, {});
    addScenery(this, "map_carper01", anchor::kBottomLeft, kCarpetAt, 1);
    BgManager::getInstance()->registerBgLayer(enBG_TYPE::Floor, this);
    return true;
}

} // namespace orvane
