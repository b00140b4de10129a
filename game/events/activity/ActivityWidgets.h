#pragma once

#include "game/events/activity/ActivityRecords.h"
#include "game/framework/Engine.h"

#include <functional>

// The rows and small parts of the activities screen's panels. Each is drawn from ActivityModel as it is now.
namespace orvane {

// Give a banner, and an icon of the strip, the activity picture of that number.
void imgAddPicFunc(ImageView* banner, int picture);
void iconAddPicFunc(Button* icon, int picture);

// The row of a goal. `onGo` is what the go button of a recharge goal does.
Widget* getActivityItem(const ACTIVITY_DATA_INFO& activity, const ACTIVITY_REWARD_DATA_INFO& entry,
                        std::function<void()> onGo);
// The row of a discounted good.
Widget* getActivitySale(const ACTIVITY_REWARD_DATA_INFO& entry);
// Replaces the holder's children with the items' icons.
void addPropsItemFunc(Node* holder, const std::vector<ACTIVITY_REWARD_PROPS>& items);

void bindClaim(Widget* button, int entryNumber, int activityId, bool usable);
// False, with a toast, when the player cannot pay that many.
bool checkDiamonds(int price);

} // namespace orvane
