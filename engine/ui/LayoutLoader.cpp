/*
 * Builds a tree of widgets from a JSON layout. Loading parses a file once and keeps the result by
 * path, then makes a new tree from it: each widget is created by its kind, given the common state,
 * placed within its parent and filled with its children. A field absent from the JSON reads as
 * null, which converts to zero, false or an empty string. Errors in a layout travel as Json
 * exceptions up to load, which logs them and returns null.
 */
#include "engine/ui/LayoutLoader.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "engine/ui/Widgets.h"

#include <json/json.h>

namespace engine {
namespace {

using Spec = const Json::Value&;

std::unique_ptr<LayoutLoader> sharedLoader;

Vec2 pointOf(Spec pair) {
    return {pair[0].asFloat(), pair[1].asFloat()};
}

Color colorOf(Spec channels) {
    return {channels[0].asInt(), channels[1].asInt(), channels[2].asInt()};
}

Insets insetsOf(Spec sides) {
    return {sides[0].asFloat(), sides[1].asFloat(), sides[2].asFloat(), sides[3].asFloat()};
}

// Each of the two lengths is a share of the parent's extent and an offset.
Vec2 resolve(Spec lengths, Size parent) {
    // For a parent of 400 by 300, [[0.5, 10], [1, -20]] gives x = 200 + 10 = 210 and y = 300 - 20
    // = 280.
    const Vec2 x = pointOf(lengths[0]);
    const Vec2 y = pointOf(lengths[1]);
    return parent.at({x.x, y.x}) + Vec2{x.y, y.y};
}

template <class T>
T* withBackground(T* panel, Spec spec) {
    // The first three numbers are the colour; the fourth is passed on separately.
    if (Spec fill = spec["fill"]) panel->setBackgroundColor(colorOf(fill), fill[3].asInt());
    // Without a slice the insets read as four zeros.
    if (Spec picture = spec["pic"]) panel->setBackgroundImage(picture.asString(), insetsOf(spec["slice"]));
    // The presence of the field decides and not its value, as a Json value tests false only when
    // it is null. The same goes for "horizontal", "dim" and "hidden".
    if (spec["clip"]) panel->setClippingEnabled(true);
    return panel;
}

template <class T>
T* withDirection(T* view, Spec spec) {
    if (spec["horizontal"]) view->setDirection(Direction::Horizontal);
    return withBackground(view, spec);
}

template <class T>
T* withSlices(T* widget, Spec spec) {
    if (Spec slices = spec["slice"]) widget->setCapInsets(insetsOf(slices));
    return widget;
}

Widget* makeText(Spec spec) {
    Text* text = Text::create(spec["text"].asString(), spec["font"].asString(), spec["size"].asFloat());
    const std::string across = spec["align"].asString();
    const std::string down = spec["valign"].asString();
    // Any other word centres the text, and so does an absent field.
    text->setTextHorizontalAlignment(across == "left"    ? HAlign::Left
                                     : across == "right" ? HAlign::Right
                                                         : HAlign::Center);
    text->setTextVerticalAlignment(down == "top" ? VAlign::Top : down == "bottom" ? VAlign::Bottom : VAlign::Center);
    if (Spec outline = spec["outline"]) text->enableOutline(colorOf(outline["color"]), outline["width"].asFloat());
    return text;
}

Widget* makeButton(Spec spec) {
    Button* button = Button::create(spec["pic"].asString(), spec["pressed"].asString(), spec["disabled"].asString());
    button->setBright(!spec["dim"]);
    return withSlices(button, spec);
}

Widget* makeCheckBox(Spec spec) {
    CheckBox* box = CheckBox::create(spec["pic"].asString(), spec["mark"].asString());
    box->setSelected(spec["checked"].asBool());
    return box;
}

Widget* makeBar(Spec spec) {
    LoadingBar* bar = withSlices(LoadingBar::create(spec["pic"].asString()), spec);
    bar->setPercent(spec["percent"].asFloat());
    return bar;
}

Widget* makeField(Spec spec) {
    TextField* field = TextField::create();
    field->setFontName(spec["font"].asString());
    field->setFontSize(spec["size"].asFloat());
    field->setPlaceHolder(spec["text"].asString());
    field->setMaxLength(spec["max"].asInt());
    field->setPasswordEnabled(spec["password"].asBool());
    return field;
}

Widget* makeScrollView(Spec spec) {
    ScrollView* view = withDirection(ScrollView::create(), spec);
    const Vec2 inner = pointOf(spec["inner"]);
    // Children are later measured against this inner size, not against the visible box.
    view->setInnerContainerSize({inner.x, inner.y});
    return view;
}

Widget* makeList(Spec spec) {
    ListView* list = withDirection(ListView::create(), spec);
    list->setItemsMargin(spec["gap"].asFloat());
    return list;
}

Widget* makeBare(Spec spec) {
    const std::string kind = spec["kind"].asString();
    if (kind == "text") return makeText(spec);
    if (kind == "image") return withSlices(ImageView::create(spec["pic"].asString()), spec);
    if (kind == "panel") return withBackground(Panel::create(), spec);
    if (kind == "button") return makeButton(spec);
    if (kind == "check") return makeCheckBox(spec);
    if (kind == "bar") return makeBar(spec);
    if (kind == "field") return makeField(spec);
    if (kind == "scroll") return makeScrollView(spec);
    if (kind == "list") return makeList(spec);
    if (kind == "pages") return PageView::create();
    // One unknown kind, however deep in the tree, makes the whole load return null.
    throw Json::RuntimeError("unknown kind of widget \"" + kind + '"');
}

void applyState(Widget& widget, Spec spec) {
    widget.setName(spec["name"].asString());
    widget.setVisible(!spec["hidden"]);
    widget.setLocalZOrder(spec["z"].asInt());
    // A tag or opacity of 0 is not null, so it is applied; an absent field leaves the widget's own
    // default.
    if (Spec tag = spec["tag"]) widget.setTag(tag.asInt());
    // An explicit false has to get through too: it turns off the touch that a button or check box
    // turns on in its constructor.
    if (Spec touch = spec["touch"]; !touch.isNull()) widget.setTouchEnabled(touch.asBool());
    if (Spec color = spec["color"]) widget.setColor(colorOf(color));
    if (Spec opacity = spec["opacity"]) widget.setOpacity(opacity.asInt());
}

void place(Widget& widget, Spec spec, Size parent) {
    if (Spec box = spec["box"]) {
        // Without a box the widget keeps the size that its kind gave it, such as that of its
        // picture.
        const Vec2 extent = resolve(box, parent);
        widget.setContentSize({extent.x, extent.y});
        widget.ignoreContentAdaptWithSize(false);
    }
    // Scale and rotation have to be set before the anchor is moved below, because the transform
    // used there contains them.
    if (Spec scale = spec["scale"]) widget.setScale(scale[0].asFloat(), scale[1].asFloat());
    widget.setRotation(spec["rotate"].asFloat());

    // The source places the pivot; code sees the position of the anchor.
    widget.setAnchorPoint(pointOf(spec["pivot"]));
    widget.setPosition(resolve(spec["at"], parent));
    const Vec2 anchor = pointOf(spec["anchor"]);
    if (anchor == widget.getAnchorPoint()) return;
    // Finds where the anchor point lies in the parent, so that changing the anchor does not move
    // the widget. A plain 100 by 40 box with pivot (0, 0) at (50, 200) and anchor (0.5, 0.5) gets
    // the position (100, 220).
    widget.setPosition(widget.getNodeToParentTransform().apply(widget.getContentSize().at(anchor)));
    widget.setAnchorPoint(anchor);
}

Widget* build(Spec spec, Size parent) {
    Widget* widget = makeBare(spec);
    applyState(*widget, spec);
    // Has to come before the children, whose shares are taken of the size that is settled here.
    place(*widget, spec, parent);

    auto* view = dynamic_cast<ScrollView*>(widget);
    const Size room = view ? view->getInnerContainerSize() : widget->getContentSize();
    for (Spec child : spec["children"])
        widget->addContent(build(child, room));
    return widget;
}

} // namespace

LayoutLoader::LayoutLoader() = default;
LayoutLoader::~LayoutLoader() = default;

LayoutLoader* LayoutLoader::getInstance() {
    // Made on first use, and made anew if it is asked for after destroyInstance.
    if (!sharedLoader) sharedLoader = std::make_unique<LayoutLoader>();
    return sharedLoader.get();
}

void LayoutLoader::destroyInstance() {
    // Drops the parsed layouts too, so the next load reads its file again. Pointers from
    // getInstance are invalid from here on.
    sharedLoader.reset();
}

Widget* LayoutLoader::load(std::string_view path) {
    try {
        const Json::Value* layout = parsed(path);
        // The root is measured against the window size. A file that cannot be read gives null
        // without an exception.
        return layout ? build(*layout, Director::getInstance()->getWinSize()) : nullptr;
    } catch (const Json::Exception& error) {
        logError("LayoutLoader", std::string(path) + ": " + error.what());
        return nullptr;
    }
}

const Json::Value* LayoutLoader::parsed(std::string_view path) {
    // A layout already parsed is not read again, so a change to its file goes unnoticed while this
    // loader lives.
    if (const auto known = layouts_.find(path); known != layouts_.end()) return known->second.get();
    const std::optional<std::string> text = Files::read(path);
    if (!text) return nullptr;

    auto layout = std::make_unique<Json::Value>();
    // Throws before anything is stored, so a broken file is not remembered and the next load tries
    // it again.
    if (!Json::Reader().parse(*text, *layout)) throw Json::RuntimeError("not a layout");
    // The map owns the value through a pointer, so the address returned stays valid when further
    // layouts are added.
    return layouts_.emplace(path, std::move(layout)).first->second.get();
}

} // namespace engine
