#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Touch.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Action;
class Renderer;

// Where and in which tint a node is drawn, with all that its ancestors contribute.
struct DrawState {
    Affine transform;
    Tint tint;
};

// An element of the scene graph, owned by its parent. Its own space has the origin at the bottom left of its content
// box; its position is where its anchor lies in the parent's space. A node may remove itself inside any of its own
// callbacks: it stays alive until the frame ends.
class Node : public Ref {
public:
    static constexpr int kNoTag = -1;
    static constexpr int kFrontZ = INT32_MAX;
    using Children = std::vector<RefPtr<Node>>;

    static Node* create() { return make<Node>(); }
    Node();
    ~Node() override;
    virtual bool init() { return true; }

    // --- Identity ---

    const std::string& getName() const { return name_; }
    void setName(std::string_view name) { name_ = name; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    // The names from the scene down to this node, for messages.
    std::string describe() const;

    // --- Placement ---

    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition({x, y}); }
    void setPositionX(float x) { setPosition({x, position_.y}); }
    void setPositionY(float y) { setPosition({position_.x, y}); }

    Vec2 getAnchorPoint() const { return anchor_; }
    void setAnchorPoint(Vec2 fraction);
    // When set, as for layers, the position is that of the bottom left corner; the anchor is only the pivot.
    void setPlacedByCorner(bool byCorner);

    Size getContentSize() const { return size_; }
    virtual void setContentSize(Size size);

    float getScale() const { return scale_.x; }
    float getScaleX() const { return scale_.x; }
    float getScaleY() const { return scale_.y; }
    void setScale(float x, float y);
    void setScale(float scale) { setScale(scale, scale); }
    void setScaleY(float y) { setScale(scale_.x, y); }

    // Degrees, clockwise. Skew X turns the vertical axis alone and skew Y the horizontal one: skew Y 180 mirrors.
    float getRotation() const { return rotation_.x; }
    float getRotationSkewX() const { return rotation_.x; }
    float getRotationSkewY() const { return rotation_.y; }
    void setRotation(float degrees) { setRotationSkew({degrees, degrees}); }
    void setRotationSkewX(float degrees) { setRotationSkew({degrees, rotation_.y}); }
    void setRotationSkewY(float degrees) { setRotationSkew({rotation_.x, degrees}); }

    const Affine& getNodeToParentTransform() const;
    Affine getNodeToWorldTransform() const;
    Vec2 convertToWorldSpace(Vec2 local) const { return getNodeToWorldTransform().apply(local); }
    Vec2 convertToNodeSpace(Vec2 world) const { return getNodeToWorldTransform().inverse().apply(world); }
    // The content box in the parent's space, and in the world's.
    Rect getBoundingBox() const { return getNodeToParentTransform().apply(Rect{{}, size_}); }
    Rect getWorldBox() const { return getNodeToWorldTransform().apply(Rect{{}, size_}); }
    // Whether the point lies in the content box and no ancestor clips it away.
    bool containsWorldPoint(Vec2 world) const;

    // --- Appearance ---

    bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    // Visible, and so is every ancestor.
    bool isVisibleInTree() const;

    Color getColor() const { return tint_.color; }
    void setColor(Color color) { tint_.color = color; }
    int getOpacity() const { return tint_.opacity; }
    void setOpacity(int opacity) { tint_.opacity = static_cast<std::uint8_t>(std::clamp<int>(opacity, 0, kOpaque)); }
    // Whether the children are multiplied by this node's colour, and by its opacity. Off in a plain node.
    void setCascadeColorEnabled(bool cascade) { cascadesColor_ = cascade; }
    void setCascadeOpacityEnabled(bool cascade) { cascadesOpacity_ = cascade; }
    // The colour and opacity with what cascades from the ancestors.
    Tint getDisplayedTint() const;

    // Cuts the drawing and the hit tests of all descendants to the content box.
    void setClippingEnabled(bool clip) { clips_ = clip; }
    bool isClippingEnabled() const { return clips_; }

    // Orders siblings; ties go by arrival, and a negative z is drawn behind the parent.
    int getLocalZOrder() const { return localZ_; }
    void setLocalZOrder(int z);
    // Other than 0, it lifts this subtree over (or sinks it under) everything of a lower global z in the whole scene.
    float getGlobalZOrder() const { return globalZ_; }
    void setGlobalZOrder(float z) { globalZ_ = z; }

    // --- Family ---

    Node* getParent() const { return parent_; }
    // True for the node itself too.
    bool isDescendantOf(const Node* ancestor) const;
    // In the order of arrival. Copy the list before adding or removing children in a loop over it.
    const Children& getChildren() const { return host().children_; }
    int getChildrenCount() const { return static_cast<int>(getChildren().size()); }

    // A null child is ignored; one that has a parent is moved here with its timers and actions.
    void addChild(Node* child);
    void addChild(Node* child, int z);
    void addChild(Node* child, int z, int tag);
    void addChild(Node* child, int z, std::string_view name);
    // Clean-up stops the actions and timers of the whole subtree.
    void removeChild(Node* child, bool cleanUp = true);
    void removeChildByName(std::string_view name) { removeChild(getChildByName(name)); }
    void removeAllChildren(bool cleanUp = true);
    void removeFromParent(bool cleanUp = true);

    // Protected children are a node's own parts: drawn and run like children, but not listed, found or removed with
    // them. They are drawn next to the node itself, between its negative and its other children; one at
    // kFrontZ lies in front of them all.
    void addProtectedChild(Node* child, int z = 0);
    const Children& getProtectedChildren() const { return protectedChildren_; }
    // Both kinds of children, hindmost first.
    std::span<Node* const> getDrawOrder() const;

    // The first direct child of that name or tag; null when there is none or it is not a T.
    template <class T = Node>
    T* getChildByName(std::string_view name) const {
        return dynamic_cast<T*>(childNamed(name));
    }
    template <class T = Node>
    T* getChildByTag(int tag) const {
        return dynamic_cast<T*>(childTagged(tag));
    }
    // The first T of that name in this subtree, depth first and beginning with this node. `find` reports a miss,
    // `tryFind` is for a node that may well be absent.
    template <class T = Node>
    T* tryFind(std::string_view name) {
        return static_cast<T*>(search(name, [](const Node* node) { return dynamic_cast<const T*>(node) != nullptr; }));
    }
    template <class T = Node>
    T* find(std::string_view name) {
        T* found = tryFind<T>(name);
        if (!found) reportMissingDescendant(name);
        return found;
    }

    // --- Life cycle; an override calls the base ---

    virtual void onEnter();
    // After `onEnter`, once the scene has faded in.
    virtual void onEnterTransitionDidFinish();
    virtual void onExit();
    virtual void cleanup();
    // Part of the running scene.
    bool isRunning() const { return running_; }
    // Holds this node's own timers, actions and touch listeners.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isActive() const { return running_ && !paused_; }

    // --- Timers; see Scheduler ---

    void schedule(std::string_view key, TimerCallback callback, float interval = 0, int repeat = Scheduler::kForever,
                  float delay = 0);
    void scheduleOnce(std::string_view key, TimerCallback callback, float delay = 0);
    void unschedule(std::string_view key);
    void unscheduleAll();
    bool isScheduled(std::string_view key);
    // Has `update` called every frame.
    void scheduleUpdate();
    virtual void update(float /*seconds*/) {}

    // --- Actions; see Actions.h ---

    // The action starts in the next frame that finds this node active.
    Action* runAction(Action* action, int tag = kNoTag);
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    int getNumberOfRunningActions() const { return actionCount_; }

    // --- Touch ---

    // `addTouchListener({.swallow = true, .began = [](const Touch&) { return true; }})`
    TouchListener* addTouchListener(TouchHandlers handlers);
    void removeAllTouchListeners();
    const std::vector<RefPtr<TouchListener>>& getTouchListeners() const { return listeners_; }

    // --- Cloning and drawing ---

    // Takes over identity, placement and appearance, but not children, timers, actions or listeners.
    // A class that can be cloned overrides it to add its own properties.
    virtual void copyProperties(const Node& source);

    // Draws this subtree; `inherited` is what the parent hands down.
    void visit(Renderer& renderer, const DrawState& inherited);

protected:
    // Draws this node alone, in its own space.
    virtual void draw(Renderer& /*renderer*/, const DrawState& /*state*/) {}
    // Draws the node and its children in order; override to wrap them in an effect.
    virtual void drawContents(Renderer& renderer, const DrawState& state);

    // Makes a protected child hold this node's children, as the moving content of a scroll view does: adding, listing,
    // finding and removing children then all act on `container`.
    void setChildContainer(Node* container) { childContainer_ = container; }
    // Called for ordinary children, on the node that holds them and on the node whose container that is.
    virtual void onChildAdded(Node* /*child*/) {}
    virtual void onChildRemoved(Node* /*child*/) {}
    virtual void onContentSizeChanged() {}

private:
    friend class ActionRunner;
    friend class Scheduler;

    using Filter = bool (*)(const Node*);

    const Node& host() const { return childContainer_ ? *childContainer_ : *this; }
    Node& host() { return childContainer_ ? *childContainer_ : *this; }
    Node* childNamed(std::string_view name) const;
    Node* childTagged(int tag) const;
    Node* search(std::string_view name, Filter accepts);
    void reportMissingDescendant(std::string_view name) const;
    void adopt(Node* child, bool asProtected);
    void detach(Node* child, bool cleanUp);
    void tellOfChild(void (Node::*hook)(Node*), Node* child);
    template <class Visitor>
    void forEachChild(Visitor visitor);
    void setRotationSkew(Vec2 degrees);
    Tint tintForChildren(Tint displayed) const;

    std::string name_;
    int tag_ = kNoTag;

    Vec2 position_;
    Vec2 anchor_;
    Vec2 scale_{1, 1};
    Vec2 rotation_;
    Size size_;
    mutable Affine transform_;
    Tint tint_;
    int localZ_ = 0;
    float globalZ_ = 0;
    std::uint64_t arrival_ = 0;

    Node* parent_ = nullptr;
    Node* childContainer_ = nullptr;
    Children children_;
    Children protectedChildren_;
    mutable std::vector<Node*> drawOrder_;
    std::vector<RefPtr<TouchListener>> listeners_;
    int actionCount_ = 0;
    int timerCount_ = 0;

    mutable bool transformStale_ = false;
    mutable bool drawOrderStale_ = false;
    bool placedByCorner_ = false;
    bool visible_ = true;
    bool cascadesColor_ = false;
    bool cascadesOpacity_ = false;
    bool clips_ = false;
    bool isProtected_ = false;
    bool running_ = false;
    bool transitionFinished_ = false;
    bool paused_ = false;
};

} // namespace engine
