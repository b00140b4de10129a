#pragma once

#include "game/events/activity/ActivityRecords.h"
#include "game/framework/Engine.h"

#include <functional>

// The rows and small parts of the activities screen's panels. Each is drawn from ActivityModel as it is now.
namespace orvane {

// Give a banner, and an icon of the strip, the activity picture of that number.
void imgAddPicFunc(ImageView* banner, int picture);
void iconAddPicFunc(Button* icon, int picture);

// What a row's button asks of the screen: a claim, a way to recharge or a purchase, for the entry of that number.
using EntryNotify = std::function<void(int entryNumber, ACTIVITY_BUTTON_EVENT event)>;

// The row of a goal, whose buttons claim or, for a recharge goal, lead to the recharge.
Widget* getActivityItem(const ACTIVITY_DATA_INFO& activity, const ACTIVITY_REWARD_DATA_INFO& entry,
                        const EntryNotify& notify);
// The row of a discounted good.
Widget* getActivitySale(const ACTIVITY_REWARD_DATA_INFO& entry, const EntryNotify& notify);
// Replaces the holder's children with the items' icons.
void addPropsItemFunc(Node* holder, const std::vector<ACTIVITY_REWARD_PROPS>& items);

void bindClaim(Widget* button, int entryNumber, bool usable, const EntryNotify& notify);
// Buys one of the discounted good when the diamonds are there.
void btnOffSaleJudgeFunc(const ACTIVITY_REWARD_DATA_INFO& entry);
// False, with a toast, when the player cannot pay that many.
bool checkDiamonds(int price);

} // namespace orvane
