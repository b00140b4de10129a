#pragma once

namespace orvane {

// In rising rank: a fight can only be broken off in the name of one that ranks at least as high.
enum class FIGHT_TYPE {
    Normal = 0,
    Boss = 1,
    Arena = 2,
    Next = 3, // whatever the current stage calls for; a running fight is never of this kind
};

enum class FIGHT_BEGIN_RESULT { Started = 4105, NoWave = 4106 };

} // namespace orvane
