/*
 * Takes a snapshot of the visible nodes and answers from it which node a target means, where it
 * can be touched and what texts show. The constructor walks the running scene and then the overlay
 * into backToFront_, whose order is the drawing order; liesOver() and the '#' index both depend on
 * that. findAll() resolves a path through matchPath() and matchStep(), and find() then picks among
 * the matches with pointOn() and seemsCovered(). The list holds plain pointers, so a snapshot must
 * not be used once its nodes may have gone.
 */
#include "tests/support/Screen.h"

#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

#include <charconv>

namespace orvane::test {
namespace {

using namespace engine;

bool isOutlineCopy(const Node& node) {
    return node.getName().starts_with("CHILD_") && dynamic_cast<const Text*>(&node);
}

// A rich text speaks for its pieces, and a text widget for its label.
std::string textOf(const Node& node) {
    if (const auto* rich = dynamic_cast<const RichText*>(&node)) return rich->getString();
    if (const auto* text = dynamic_cast<const Text*>(&node)) return text->getString();
    const auto* label = dynamic_cast<const Label*>(&node);
    const auto* owner = dynamic_cast<const Text*>(node.getParent());
    // A label that merely draws its parent text widget gives nothing, or the same words would be
    // found twice.
    return label && !(owner && owner->getVirtualRenderer() == label) ? label->getString() : "";
}

// The part of the node's box that neither the window nor a clipping ancestor cuts off.
std::optional<Rect> boxInView(const Node& node) {
    // Starts from the visible part of the window and shrinks with each clipping ancestor, so
    // nested lists cut one another.
    Rect room = Director::getInstance()->getVisibleRect();
    for (const Node* ancestor = node.getParent(); ancestor; ancestor = ancestor->getParent())
        if (ancestor->isClippingEnabled()) room = room.intersection(ancestor->getWorldBox());
    const Rect box = node.getWorldBox();
    if (room.size.isEmpty()) return std::nullopt;
    // A node without a size stands for its position.
    if (node.getContentSize().isEmpty()) return room.contains(box.center()) ? std::optional(box) : std::nullopt;
    const Rect shown = box.intersection(room);
    // At least one unit must show in both directions: a strip 300 wide and 0.5 high counts as out
    // of view.
    return std::min(shown.size.width, shown.size.height) >= 1 ? std::optional(shown) : std::nullopt;
}

} // namespace

Screen::Screen() {
    if (Scene* scene = Director::getInstance()->getRunningScene()) collect(*scene);
    collect(*Director::getInstance()->getOverlay());
}

void Screen::collect(Node& node) {
    if (!node.isVisible() || isOutlineCopy(node)) return;
    // The pieces of a rich text stay out of the list, since textOf() gives its whole string
    // already.
    const auto children = dynamic_cast<RichText*>(&node) ? std::span<Node* const>() : node.getDrawOrder();
    auto child = children.begin();
    // Children with a negative order are drawn behind their parent, so they come before it. With
    // orders -1, 0 and 2 the list gets -1, the parent, 0, 2.
    for (; child != children.end() && (*child)->getLocalZOrder() < 0; ++child)
        collect(**child);
    backToFront_.push_back(&node);
    for (; child != children.end(); ++child)
        collect(**child);
}

std::vector<Node*> Screen::findAll(std::string_view target) const {
    return matchPath(target, nullptr);
}

Node* Screen::find(std::string_view target) const {
    const Nodes matches = findAll(target);
    // The first pass wants a match that nothing seems to cover, the second takes any match in
    // view. Failing both, the first match is returned though it is out of view, so a caller that
    // wants to touch it must still ask pointOn().
    for (const bool mayBeCovered : {false, true})
        for (Node* node : matches)
            if (const auto point = pointOn(*node); point && (mayBeCovered || !seemsCovered(*node, *point))) return node;
    return matches.empty() ? nullptr : matches.front();
}

// Names and texts may hold a '/' themselves, so the whole path is tried first and then each way to cut it.
Screen::Nodes Screen::matchPath(std::string_view path, const Node* scope) const {
    // For "a/b/c" this tries the whole, then "a" with "b/c" inside it, then "a/b" with "c" inside
    // it, and stops at the first cut that finds something.
    Nodes found = matchStep(path, scope);
    for (auto cut = path.find('/'); found.empty() && cut != path.npos; cut = path.find('/', cut + 1)) {
        for (const Node* outer : matchStep(path.substr(0, cut), scope)) {
            Nodes inner = matchPath(path.substr(cut + 1), outer);
            // A match by text usually has nothing inside it, so the search widens from parent to
            // parent until the rest of the path is found, but not beyond the scope. The nearest
            // container wins, which for "旅人7/BTN_Delete" is the row and not the whole list.
            const bool isText = !textOf(*outer).empty();
            while (isText && inner.empty() && outer != scope && (outer = outer->getParent()))
                inner = matchPath(path.substr(cut + 1), outer);
            for (Node* node : inner)
                if (std::ranges::count(found, node) == 0) found.push_back(node);
        }
    }
    return found;
}

Screen::Nodes Screen::matchStep(std::string_view step, const Node* scope) const {
    Nodes found;
    for (Node* node : backToFront_) {
        // An empty step must match nothing, or it would match every unnamed node.
        const bool matches = !step.empty() && (node->getName() == step || textOf(*node) == step);
        if (matches && (!scope || node->isDescendantOf(scope))) found.push_back(node);
    }
    // The '#' is read as an index only when no node has the full step as its name or text.
    const std::size_t mark = step.rfind('#');
    if (!found.empty() || mark == step.npos) return found;

    std::size_t index = 0;
    if (std::from_chars(step.data() + mark + 1, step.data() + step.size(), index).ec != std::errc()) return {};
    found = matchStep(step.substr(0, mark), scope);
    return index < found.size() ? Nodes{found[index]} : Nodes{};
}

std::optional<Vec2> Screen::pointOn(const Node& node) const {
    const auto box = boxInView(node);
    if (!box) return std::nullopt;
    // The centre comes first, then points a quarter in from the sides. For a box 80 wide that
    // starts at x = 100, these lie at 140, 120 and 160, so a small thing over the middle does not
    // rule the node out.
    for (const Vec2 fraction : {anchor::kCenter, Vec2{0.25, 0.5}, Vec2{0.75, 0.5}, Vec2{0.5, 0.25}, Vec2{0.5, 0.75}})
        if (const Vec2 point = box->origin + box->size.at(fraction); !seemsCovered(node, point)) return point;
    return box->center();
}

bool Screen::liesOver(const Node& other, const Node& node) const {
    return !other.isDescendantOf(&node) && !node.isDescendantOf(&other) &&
           std::ranges::find(backToFront_, &other) > std::ranges::find(backToFront_, &node);
}

// Only a guess, since a listener decides anew for each touch whether it takes it.
bool Screen::seemsCovered(const Node& node, Vec2 point) const {
    return std::ranges::any_of(backToFront_, [&](const Node* other) {
        const auto swallows = [](const TouchListener* ear) { return ear->isEnabled() && ear->isSwallowingTouches(); };
        return std::ranges::any_of(other->getTouchListeners(), swallows) && other->containsWorldPoint(point) &&
               liesOver(*other, node);
    });
}

std::vector<std::string> Screen::texts(const Node* within) const {
    std::vector<std::string> found;
    for (const Node* node : backToFront_) {
        std::string text = textOf(*node);
        if (!text.empty() && (!within || node->isDescendantOf(within)) && boxInView(*node))
            found.push_back(std::move(text));
    }
    return found;
}

} // namespace orvane::test
