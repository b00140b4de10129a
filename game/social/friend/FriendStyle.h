#pragma once

#include "game/social/InputLine.h"

// What the friend screens have in common.
namespace orvane::friend_style {

constexpr Color kNameColor{240, 72, 115};

// A name to search for, or a note.
constexpr std::size_t kMaxInputBytes = 30;

constexpr InputLine::Look input(const char* placeholder) {
    return {.fontSize = 30, .placeholder = placeholder, .placeholderColor = {92, 75, 56}, .maxCharacters = 10};
}

// Twelve wide letters are more than a row has room for.
inline void fitName(Node* name) {
    constexpr float kRoom = 176;
    name->setScale(kRoom / std::max(kRoom, name->getContentSize().width));
}

} // namespace orvane::friend_style
