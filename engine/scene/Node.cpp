/*
 * Keeps the scene graph: who holds whom, where each node lies, and in which order and tint it is
 * drawn. Adding and removing meet in adopt and detach, which also pass on the enter and exit calls
 * when the parent is running. Transforms and the draw order are cached behind stale flags that the
 * setters raise and the getters clear. Each frame's drawing goes down through visit and
 * drawContents, which combine the inherited state with the node's own. Timers and actions are
 * handed to the scheduler and action runner of the Director.
 */
#include "engine/scene/Node.h"

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ActionRunner.h"
#include "engine/scene/Director.h"

#include <tuple>

namespace engine {
namespace {

constexpr std::string_view kUpdateKey = "Node::update";

// One counter serves all nodes, so a later number means a later arrival under whichever parent. It
// settles ties in getDrawOrder.
std::uint64_t nextArrival() {
    static std::uint64_t arrivals = 0;
    return ++arrivals;
}

Scheduler& scheduler() {
    return Director::getInstance()->getScheduler();
}

ActionRunner& actionRunner() {
    return Director::getInstance()->getActionRunner();
}

} // namespace

Node::Node() = default;

// Children and listeners can outlive the node if someone else holds a reference, so their bare
// pointers back to it are cleared.
Node::~Node() {
    stopAllActions();
    unscheduleAll();
    removeAllTouchListeners();
    for (const Children* family : {&children_, &protectedChildren_})
        for (Node* child : *family)
            child->parent_ = nullptr;
}

std::string Node::describe() const {
    std::string path;
    // Climbs to the root and puts each name in front. Unnamed nodes leave no gap: "menu", an
    // unnamed node and "ok" give "menu/ok".
    for (const Node* node = this; node; node = node->parent_)
        if (!node->name_.empty()) path = path.empty() ? node->name_ : node->name_ + '/' + path;
    return path.empty() ? "an unnamed node" : path;
}

void Node::copyProperties(const Node& source) {
    name_ = source.name_;
    tag_ = source.tag_;
    setPosition(source.position_);
    setAnchorPoint(source.anchor_);
    setPlacedByCorner(source.placedByCorner_);
    setScale(source.scale_.x, source.scale_.y);
    setRotationSkew(source.rotation_);
    // Virtual, so a derived class can react to the new size as to any other change.
    setContentSize(source.size_);
    setLocalZOrder(source.localZ_);
    setVisible(source.visible_);
    globalZ_ = source.globalZ_;
    tint_ = source.tint_;
    cascadesColor_ = source.cascadesColor_;
    cascadesOpacity_ = source.cascadesOpacity_;
    clips_ = source.clips_;
}

// --- Placement ---

void Node::setPosition(Vec2 position) {
    position_ = position;
    transformStale_ = true;
}

void Node::setAnchorPoint(Vec2 fraction) {
    anchor_ = fraction;
    transformStale_ = true;
}

void Node::setPlacedByCorner(bool byCorner) {
    placedByCorner_ = byCorner;
    transformStale_ = true;
}

void Node::setContentSize(Size size) {
    // An equal size also skips onContentSizeChanged, so a hook that sets the same size again does
    // not recurse.
    if (size == size_) return;
    size_ = size;
    transformStale_ = true;
    onContentSizeChanged();
}

void Node::setScale(float x, float y) {
    scale_ = {x, y};
    transformStale_ = true;
}

void Node::setRotationSkew(Vec2 degrees) {
    rotation_ = degrees;
    transformStale_ = true;
}

const Affine& Node::getNodeToParentTransform() const {
    if (!std::exchange(transformStale_, false)) return transform_;

    transform_ = {.a = scale_.x, .d = scale_.y};
    // The x axis (a, b) is turned by skew Y and the y axis (c, d) by skew X. When both are equal,
    // this is a plain rotation.
    if (!rotation_.isZero()) {
        const Affine horizontal = Affine::from({}, rotation_.y, scale_);
        const Affine vertical = Affine::from({}, rotation_.x, scale_);
        transform_ = {horizontal.a, horizontal.b, vertical.c, vertical.d};
    }
    const Vec2 pivot = size_.at(anchor_);
    // The translation is still zero here, so apply only scales and turns the pivot. With size 100
    // x 50, a centred anchor, scale 2 and position (200, 100), the pivot is (50, 25) and the
    // origin (200, 100) - (100, 50) = (100, 50). Placed by corner, it is (250, 125) - (100, 50) =
    // (150, 75).
    const Vec2 origin = (placedByCorner_ ? position_ + pivot : position_) - transform_.apply(pivot);
    transform_.tx = origin.x;
    transform_.ty = origin.y;
    return transform_;
}

Affine Node::getNodeToWorldTransform() const {
    Affine transform = getNodeToParentTransform();
    for (const Node* node = parent_; node; node = node->parent_)
        transform = node->getNodeToParentTransform() * transform;
    return transform;
}

bool Node::containsWorldPoint(Vec2 world) const {
    for (const Node* node = this; node; node = node->parent_) {
        // An ancestor that does not clip has no say, since children may lie outside its box.
        const bool decides = node == this || node->clips_;
        if (decides && !Rect{{}, node->size_}.contains(node->convertToNodeSpace(world))) return false;
    }
    return true;
}

// --- Appearance ---

bool Node::isVisibleInTree() const {
    return visible_ && (!parent_ || parent_->isVisibleInTree());
}

Tint Node::getDisplayedTint() const {
    return parent_ ? parent_->tintForChildren(parent_->getDisplayedTint()) * tint_ : tint_;
}

// White and full opacity stand in for whatever does not cascade, as they leave the children's tint
// unchanged.
Tint Node::tintForChildren(Tint displayed) const {
    return {cascadesColor_ ? displayed.color : colors::kWhite, cascadesOpacity_ ? displayed.opacity : kOpaque};
}

void Node::setLocalZOrder(int z) {
    if (z == localZ_) return;
    localZ_ = z;
    // A changed z counts as a new arrival: a node moved from 0 to 1 and back is then drawn after
    // its siblings at 0.
    arrival_ = nextArrival();
    if (parent_) parent_->drawOrderStale_ = true;
}

// --- Family ---

bool Node::isDescendantOf(const Node* ancestor) const {
    return this == ancestor || (parent_ && parent_->isDescendantOf(ancestor));
}

void Node::addChild(Node* child) {
    if (child) host().adopt(child, false);
}

void Node::addChild(Node* child, int z) {
    if (child) child->setLocalZOrder(z);
    addChild(child);
}

void Node::addChild(Node* child, int z, int tag) {
    if (child) child->setTag(tag);
    addChild(child, z);
}

void Node::addChild(Node* child, int z, std::string_view name) {
    if (child) child->setName(name);
    addChild(child, z);
}

void Node::addProtectedChild(Node* child, int z) {
    if (!child) return;
    child->setLocalZOrder(z);
    // Adopted by this node itself and not by host(), since the container is a protected child too.
    adopt(child, true);
}

void Node::adopt(Node* child, bool asProtected) {
    // Without clean-up, so timers and actions survive the move. A running child exits its old
    // parent here and enters again below. The autorelease in detach keeps it alive until the new
    // family holds it.
    child->removeFromParent(false);
    (asProtected ? protectedChildren_ : children_).emplace_back(child);
    child->parent_ = this;
    child->isProtected_ = asProtected;
    child->arrival_ = nextArrival();
    drawOrderStale_ = true;

    if (!asProtected) tellOfChild(&Node::onChildAdded, child);
    // The hook above may have removed the child or moved it on, hence the renewed look at its
    // parent and state.
    if (running_ && child->parent_ == this && !child->running_) child->onEnter();
    // A child that joins after the transition gets this call at once, as the one for the whole
    // scene has passed.
    if (transitionFinished_ && child->running_ && !child->transitionFinished_) child->onEnterTransitionDidFinish();
}

void Node::removeChild(Node* child, bool cleanUp) {
    if (child && (child->parent_ == this || child->parent_ == &host())) child->removeFromParent(cleanUp);
}

void Node::removeAllChildren(bool cleanUp) {
    // The copy is needed because each removal changes the list.
    for (Node* child : Children(getChildren()))
        removeChild(child, cleanUp);
}

void Node::removeFromParent(bool cleanUp) {
    if (parent_) parent_->detach(this, cleanUp);
}

void Node::detach(Node* child, bool cleanUp) {
    Children& family = child->isProtected_ ? protectedChildren_ : children_;
    const auto place = std::ranges::find(family, child, &RefPtr<Node>::get);
    // Not found: the child is removing itself again from inside its own exit.
    if (place == family.end()) return;

    // The child may be in the middle of one of its own callbacks.
    child->retain();
    child->autorelease();
    family.erase(place);
    drawOrderStale_ = true;

    // The child has left the list but still has its parent_, so its exit and clean-up code can
    // reach the parent.
    if (child->running_) child->onExit();
    if (cleanUp) child->cleanup();
    // If the child was added elsewhere during its exit, parent_ already names the new parent and
    // must stay.
    if (child->parent_ == this) child->parent_ = nullptr;
    if (!child->isProtected_) tellOfChild(&Node::onChildRemoved, child);
}

void Node::tellOfChild(void (Node::*hook)(Node*), Node* child) {
    (this->*hook)(child);
    // When this node is another's container, that owner hears of the child as well, after the
    // container.
    if (parent_ && parent_->childContainer_ == this) (parent_->*hook)(child);
}

// The span views drawOrder_, so it holds only until a later call rebuilds the list.
std::span<Node* const> Node::getDrawOrder() const {
    if (!std::exchange(drawOrderStale_, false)) return drawOrder_;

    drawOrder_.assign(children_.begin(), children_.end());
    drawOrder_.insert(drawOrder_.end(), protectedChildren_.begin(), protectedChildren_.end());
    // The first key is a band: ordinary children get -2 or 2, protected ones -1 or 1, and 3 at
    // kFrontZ. A protected child at z 5 (band 1) thus lies behind an ordinary one at z 0 (band 2).
    // Within a band z decides, then arrival. Negative z always comes first, which drawContents
    // relies on.
    std::ranges::sort(drawOrder_, {}, [](const Node* child) {
        const int side = child->localZ_ < 0 ? -1 : 1;
        const int protectedBand = child->localZ_ == kFrontZ ? 3 : side;
        return std::tuple(child->isProtected_ ? protectedBand : 2 * side, child->localZ_, child->arrival_);
    });
    return drawOrder_;
}

Node* Node::childNamed(std::string_view name) const {
    const auto found = std::ranges::find(getChildren(), name, &Node::name_);
    return found == getChildren().end() ? nullptr : found->get();
}

Node* Node::childTagged(int tag) const {
    const auto found = std::ranges::find(getChildren(), tag, &Node::tag_);
    return found == getChildren().end() ? nullptr : found->get();
}

Node* Node::search(std::string_view name, Filter accepts) {
    // A node with the right name but the wrong type does not end the search; it goes on among its
    // children.
    if (name_ == name && accepts(this)) return this;
    for (Node* child : getChildren())
        if (Node* found = child->search(name, accepts)) return found;
    return nullptr;
}

void Node::reportMissingDescendant(std::string_view name) const {
    reportMissing("widget", std::string(name) + " in " + describe());
}

// --- Life cycle ---

// Goes over a copy, because the visitor may add and remove children.
template <class Visitor>
void Node::forEachChild(Visitor visitor) {
    Children family = protectedChildren_;
    family.insert(family.end(), children_.begin(), children_.end());
    for (Node* child : family)
        if (child->parent_ == this) visitor(*child);
}

void Node::onEnter() {
    // Set before the children are visited, so that adopt lets a child added meanwhile enter by
    // itself. The check of child.running_ keeps it from entering twice.
    running_ = true;
    forEachChild([this](Node& child) {
        // A child's onEnter may take this node out of the scene; the remaining children must then
        // not enter.
        if (running_ && !child.running_) child.onEnter();
    });
}

void Node::onEnterTransitionDidFinish() {
    transitionFinished_ = true;
    forEachChild([](Node& child) {
        if (child.running_ && !child.transitionFinished_) child.onEnterTransitionDidFinish();
    });
}

void Node::onExit() {
    // Cleared first, so a child added during the exit is not entered.
    running_ = false;
    transitionFinished_ = false;
    forEachChild([](Node& child) {
        if (child.running_) child.onExit();
    });
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    forEachChild([](Node& child) { child.cleanup(); });
}

// --- Timers ---

void Node::schedule(std::string_view key, TimerCallback callback, float interval, int repeat, float delay) {
    scheduler().schedule(this, key, std::move(callback), interval, repeat, delay);
}

void Node::scheduleOnce(std::string_view key, TimerCallback callback, float delay) {
    scheduler().scheduleOnce(this, key, std::move(callback), delay);
}

void Node::unschedule(std::string_view key) {
    scheduler().unschedule(this, key);
}

void Node::unscheduleAll() {
    if (timerCount_ > 0) scheduler().unscheduleAll(this);
}

bool Node::isScheduled(std::string_view key) {
    return scheduler().isScheduled(this, key);
}

void Node::scheduleUpdate() {
    // The callback holds a bare pointer to the node, so the timer must not outlast it; the
    // destructor calls unscheduleAll.
    schedule(kUpdateKey, [this](float seconds) { update(seconds); });
}

// --- Actions ---

Action* Node::runAction(Action* action, int tag) {
    if (action) actionRunner().add(*this, *action, tag);
    return action;
}

void Node::stopAction(Action* action) {
    if (action) actionRunner().stop(*this, action);
}

void Node::stopActionByTag(int tag) {
    stopAction(getActionByTag(tag));
}

void Node::stopAllActions() {
    if (actionCount_ > 0) actionRunner().stopAll(*this);
}

Action* Node::getActionByTag(int tag) const {
    return actionCount_ > 0 ? actionRunner().find(*this, tag) : nullptr;
}

// --- Touch ---

TouchListener* Node::addTouchListener(TouchHandlers handlers) {
    return listeners_.emplace_back(make<TouchListener>(this, std::move(handlers)));
}

void Node::removeAllTouchListeners() {
    // The list is emptied first, while the temporary keeps the listeners alive until the loop is
    // done.
    for (TouchListener* listener : std::exchange(listeners_, {}))
        listener->node_ = nullptr;
}

// --- Drawing ---

void Node::visit(Renderer& renderer, const DrawState& inherited) {
    if (!visible_) return;
    const DrawState state{inherited.transform * getNodeToParentTransform(), inherited.tint * tint_};
    // Without cascading opacity the children may still show, so only a cascading zero ends the
    // visit.
    if (cascadesOpacity_ && state.tint.opacity == 0) return;
    if (!clips_ && globalZ_ == 0) return drawContents(renderer, state);

    // Global z and clipping apply to the whole subtree, so the renderer's scope is saved here and
    // restored afterwards, even when clipTo returns false and nothing is drawn.
    const Renderer::Scope outer = renderer.getScope();
    if (globalZ_ != 0) renderer.setGlobalZ(globalZ_);
    if (!clips_ || renderer.clipTo(state.transform.apply(Rect{{}, size_}))) drawContents(renderer, state);
    renderer.restoreScope(outer);
}

void Node::drawContents(Renderer& renderer, const DrawState& state) {
    // The node itself is drawn with its full tint; the children get only the part that cascades.
    const DrawState handedDown{state.transform, tintForChildren(state.tint)};
    const auto order = getDrawOrder();
    auto child = order.begin();
    // Stops at the first child with z 0 or more. The second loop goes on from there, after the
    // node's own drawing.
    for (; child != order.end() && (*child)->localZ_ < 0; ++child)
        (*child)->visit(renderer, handedDown);
    draw(renderer, state);
    for (; child != order.end(); ++child)
        (*child)->visit(renderer, handedDown);
}

} // namespace engine
