/*
 * Builds an effect's armature from a path in which its name serves as both folder and file, so "X"
 * loads "Image/X/X.ExportJson", and names the node after it.
 */
#include "game/framework/ui/Armatures.h"

namespace orvane {

Armature* createArmature(std::string_view name) {
    const std::string stem(name);
    Armature* armature = Armature::create("Image/" + stem + "/" + stem + ".ExportJson");
    armature->setName(name);
    return armature;
}

Armature* addArmature(Node* parent, std::string_view name, Vec2 position, int z) {
    Armature* armature = createArmature(name);
    armature->setPosition(position);
    parent->addChild(armature, z);
    return armature;
}

} // namespace orvane
