#pragma once

#include "game/framework/Engine.h"
#include "game/framework/utils/TextStyle.h"

// What several of the arena's screens draw alike.
namespace orvane::arena {

constexpr Outline kOwnRankOutline{{51, 133, 226}, 3};
constexpr Outline kRivalRankOutline{{220, 68, 52}, 3};
// Prices, scores and ranks.
constexpr TextStyle kFigure{.font = font::Number, .color = colors::kBlack, .outline = Outline{colors::kWhite, 3}};
constexpr int kAmountFontSize = 22;

// Dresses the title of a screen that opens over the arena, and lets its back button close it.
void initSideScreen(Node* screen, std::string_view titleLabel);

// Each replaces what the panel holds. An unknown skin or item leaves it as it is.
void showPortrait(Node* panel, int skinId);
void showItem(Node* panel, int templateId, int amount, float scale = 1);

// A medal, a numbered shield or plain figures, by the rank; a band of several ranks is always figures.
void showRankBadge(Node* row, int minRank, int maxRank);

std::string exchangesLeftText(int count);

} // namespace orvane::arena
