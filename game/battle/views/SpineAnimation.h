#pragma once

#include "engine/animation/Skeleton.h"
#include "game/framework/Engine.h"

namespace orvane {

enum class ROLE_TYPE { Hero = 0, Monster = 1 };

// A skeletal animation whose files are found from a resource id. Nothing plays on a new one, and every skeleton is
// loaded at scale 1 whatever the caller asks for.
class SpineAnimation : public Skeleton {
public:
    using Skeleton::Skeleton;

    static SpineAnimation* createWithBinaryFile(const std::string& skeletonFile, const std::string& atlasFile,
                                                float scale = 1);
    static SpineAnimation* createWithFile(const std::string& skeletonFile, const std::string& atlasFile,
                                          float scale = 1);
    // Null for an unknown role.
    static SpineAnimation* createFighterWithResId(ROLE_TYPE role, int resId);
    static SpineAnimation* createSkillWithResId(int resId);
    static SpineAnimation* createEffect();
    static SpineAnimation* createActiveEffect();

    // Freezes the pose from the next frame on.
    void stopAnimation();
    void resumeAnimation() { resume(); }
};

} // namespace orvane
