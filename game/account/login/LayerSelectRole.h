#pragma once

#include "engine/scene/Layer.h"
#include "game/player/heroes/RoleTypes.h"

#include <string>

namespace engine {
class ImageView;
class Widget;
} // namespace engine

namespace orvane {

// The login scene's layer on which a new player pages through the twelve heroes and confirms one.
class LayerSelectRole : public engine::Layer {
public:
    static LayerSelectRole* create() { return engine::make<LayerSelectRole>(); }
    bool init() override;

    static std::string getRoleImgByType(ROLE_APPEND_TYPE type);
    static std::string getRoleIconByType(ROLE_APPEND_TYPE type);
    static std::string getRoleNameByType(ROLE_APPEND_TYPE type);

private:
    void buildGallery();
    void buildConfirmation();
    void turnPage(int step);
    void showHero();
    void showConfirmation(bool shown);

    engine::Widget* gallery_ = nullptr;
    engine::Widget* confirmation_ = nullptr;
    engine::ImageView* picture_ = nullptr;
    ROLE_APPEND_TYPE type_ = kFirstSkin;
};

} // namespace orvane
