#pragma once

// What the source file of nearly every screen needs. Headers forward-declare instead.
#include "engine/ui/Widgets.h"
#include "game/framework/Engine.h"
#include "game/framework/ui/NodeHelpers.h"
#include "game/framework/ui/Toast.h"
#include "game/framework/ui/ZOrder.h"
#include "game/framework/utils/ResourceUtils.h"
#include "game/framework/utils/StringFormat.h"
#include "game/framework/utils/TextStyle.h"
