#pragma once

#include "game/framework/Engine.h"
#include "game/framework/ui/LayerGetElement.h"
#include "game/framework/utils/Observer.h"
#include "game/framework/utils/TextStyle.h"

#include <cstdint>

// What the card, shop and recharge screens have in common.
namespace orvane {

class UIToolItem;

constexpr Outline kWhiteOutline{colors::kWhite, 3};
constexpr TextStyle kBodyFont{.font = font::Body};
constexpr TextStyle kNumberFont{.font = font::Number};
// A price or a count, which turns red when the player is short of it.
constexpr TextStyle kCost{font::Number, 24, colors::kBlack, kWhiteOutline};

void markShortage(Text* cost, bool isShort);

// An item's icon with its amount; null for an unknown item.
UIToolItem* createAmountIcon(int templateId, int amount, float scale = 1);
// Fills a panel, from its left, with the icons of items by template id. Returns the icons.
std::vector<UIToolItem*> fillIconRow(Node* panel, const std::map<int, int>& items, float scale, float gap);
// Opens the reward pop-up over a screen.
void showRewards(Node* screen, const tagElementInfo& rewards);

// Sizes a scroll view for cells of one size and stacks them in it from the top, in place of what it held.
void stackCells(ScrollView* view, const std::vector<Widget*>& cells);

// Keeps the "Label_Diamonds" of a page's header at the player's diamonds. A member of the screen.
class DiamondPurse final : public Observer {
public:
    void attach(Node* page);
    void updateSelf(const ObserverEvent&) override { refresh(); }

private:
    void refresh();

    Text* label_ = nullptr;
};

} // namespace orvane
