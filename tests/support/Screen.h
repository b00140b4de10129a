#pragma once

#include "engine/scene/Node.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::test {

// What is on screen at this moment: the visible nodes of the running scene and the overlay. Valid until the next frame.
//
// A target says which node is meant:
//     "BTN_Close"                 by name
//     "确定"                      by the whole of its text
//     "LayerMail/BTN_Close"       inside another target, at any depth
//     "ListView/BTN_Get#2"        the third match, from 0
//     "旅人7/BTN_Delete"          next to a text: in the same row or dialog
// Of several matches, the first that a finger could reach is meant.
class Screen {
public:
    Screen();

    std::vector<engine::Node*> findAll(std::string_view target) const;
    engine::Node* find(std::string_view target) const;

    // A point of the node that is inside the window and not clipped away, preferably one that nothing covers.
    std::optional<engine::Vec2> pointOn(const engine::Node& node) const;
    // Whether `other` is drawn over the node without being a part or a container of it.
    bool liesOver(const engine::Node& other, const engine::Node& node) const;

    // The texts that show, back to front and without outline copies; all of them, or those inside one node.
    std::vector<std::string> texts(const engine::Node* within = nullptr) const;

private:
    using Nodes = std::vector<engine::Node*>;

    void collect(engine::Node& node);
    Nodes matchPath(std::string_view path, const engine::Node* scope) const;
    Nodes matchStep(std::string_view step, const engine::Node* scope) const;
    bool seemsCovered(const engine::Node& node, engine::Vec2 point) const;

    Nodes backToFront_;
};

} // namespace orvane::test
