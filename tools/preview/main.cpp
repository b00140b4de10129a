// Draws one layout to a picture, without the game and without a display.

#include "engine/io/Files.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Widget.h"
#include "game/framework/utils/Installation.h"

#include <iostream>

using namespace engine;

namespace {

constexpr Color kBackdrop{27, 20, 82};

// The name is a path below Image without its extension: "shop/Main" loads
// Image/shop/Main.ExportJson. False means that the view or layout could not be made, or the
// picture not saved.
bool drawLayout(const std::string& name, const std::string& output) {
    Director& director = *Director::getInstance();
    View* view = View::create(ViewOptions{.size = View::kDefaultSize, .offscreen = true});
    director.setView(view);
    Widget* root = LayoutLoader::getInstance()->load("Image/" + name + ".ExportJson");
    if (!view || !root) return false;

    // A list cell or another small layout is shown in the middle.
    root->setAnchorPoint(anchor::kCenter);
    root->setPosition(View::kDefaultSize.center());
    Scene* scene = Scene::create();
    // Added first, so that it lies beneath the layout.
    scene->addChild(ColorLayer::create(kBackdrop, kOpaque));
    scene->addChild(root);
    director.replaceScene(scene);
    director.draw();
    return view->capture().savePng(output);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "Usage: orvane-preview FOLDER/LAYOUT OUTPUT.png\n";
        return 2;
    }
    // Must come before drawLayout(), whose layout path is relative to the assets folder.
    Files::setSearchPaths({orvane::installation::assetsDirectory()});
    const bool drawn = drawLayout(argv[1], argv[2]);
    // Runs whether or not the drawing worked, and only after the picture is saved. The exit code
    // is 0 when drawn, 1 on failure and 2 for wrong arguments.
    Director::getInstance()->shutDown();
    if (!drawn) std::cerr << "Could not draw " << argv[1] << " to " << argv[2] << ".\n";
    return drawn ? 0 : 1;
}
