/*
 * Makes skeletal animations from a resource id or a fixed effect name. Apart from the two creators
 * that take file names, all go through createFromStem, which expects the skeleton and the atlas
 * side by side under one name.
 */
#include "game/battle/views/SpineAnimation.h"

#include "game/framework/utils/ResourceUtils.h"

namespace orvane {
namespace {

SpineAnimation* createFromStem(const std::string& stem) {
    return SpineAnimation::createWithBinaryFile(stem + ".skel", stem + ".atlas");
}

} // namespace

SpineAnimation* SpineAnimation::createWithBinaryFile(const std::string& skeletonFile, const std::string& atlasFile,
                                                     float) {
    return make<SpineAnimation>(skeletonFile, atlasFile);
}

SpineAnimation* SpineAnimation::createWithFile(const std::string& skeletonFile, const std::string& atlasFile, float) {
    return make<SpineAnimation>(skeletonFile, atlasFile);
}

SpineAnimation* SpineAnimation::createFighterWithResId(ROLE_TYPE role, int resId) {
    switch (role) {
    // The id is used twice, to find the path and as the file name: 12 ends in 12.skel and
    // 12.atlas.
    case ROLE_TYPE::Hero: return createFromStem(ResourceUtils::getOrvaneSkeletonPath(resId) + std::to_string(resId));
    case ROLE_TYPE::Monster:
        return createFromStem(ResourceUtils::getMonsterSkeletonPath(resId) + std::to_string(resId));
    }
    // Reached only by a value cast from outside the enum.
    return nullptr;
}

SpineAnimation* SpineAnimation::createSkillWithResId(int resId) {
    return createFromStem(ResourceUtils::getSkillSkeletonPath(resId) + std::to_string(resId));
}

SpineAnimation* SpineAnimation::createEffect() {
    return createFromStem("Image/S_AllEffect/hit001/hit001");
}

SpineAnimation* SpineAnimation::createActiveEffect() {
    return createFromStem("Image/S_AllEffect/eff002/eff02");
}

void SpineAnimation::stopAnimation() {
    // The pause waits for the scheduler, so code right after this call still finds the animation
    // unpaused.
    scheduleOnce("SpineAnimation::stopAnimation", [this] { pause(); });
}

} // namespace orvane
