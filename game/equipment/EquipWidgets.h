#pragma once

#include "game/framework/Engine.h"
#include "game/framework/utils/TextStyle.h"

#include <cstdint>
#include <vector>

// What the equipment and gem screens show alike.
namespace orvane {

class ModalLayer;
struct tagTOOL_INFO;

constexpr int kEquipPopupZ = 7;
constexpr int kAttributeRows = 3;

constexpr Color kGainColor{0, 200, 75};
constexpr Color kHeadingColor{244, 124, 44};
constexpr TextStyle kStoneCountStyle{font::Number, 24, colors::kBlack, Outline{colors::kWhite}};
constexpr TextStyle kEquipLevelStyle{font::Number, 26, {255, 232, 37}, Outline{}};
constexpr TextStyle kEquipNameStyle{font::Body, 20, colors::kWhite, Outline{}};
constexpr TextStyle kInkStyle{font::Body, 26, colors::kBlack};
constexpr TextStyle kSmallInkStyle{font::Body, 22, colors::kBlack};

// Gives a pop-up its shade and its layout, and has "BTN_Close" and any tap beside it close it.
void openPopup(ModalLayer& popup, std::string_view layout, int shadeOpacity);

// Fills the "IMG_ItemBase" below `root` with an item's picture, frame and level; null hides it.
void showEquipIcon(Node* root, const tagTOOL_INFO* tool);
// The sign of the hero who wears the item; empty when there is none.
std::string wearerSignPath(const tagTOOL_INFO* tool);
void showShiningStones(Node* root);
// Writes "(held/needed)" into "Label_NeedNumber", and lets "BTN_Synthesis" be pressed only when there is enough.
void showComposeState(Node* root, std::int64_t held, std::int64_t needed);

// The light that runs round the frame of something new or ready.
void addHighlight(Node* parent, Vec2 position, int z);
void removeHighlight(Node* parent);

// The amounts in the cells that `amount` pieces fill. Without a proper stack size they share one cell, and the last of
// kMostCellsOfAStack cells takes what is left: no play gathers that much, and a pack must not lay out millions of
// cells.
constexpr int kMostCellsOfAStack = 100;
std::vector<int> splitIntoStacks(int amount, int stackSize);

} // namespace orvane
