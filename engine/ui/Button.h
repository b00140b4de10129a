#pragma once

#include "engine/ui/PictureWidget.h"

namespace engine {

// A touchable picture with a pressed and a disabled look. Without a pressed picture it swells (or, when sliced,
// darkens) under the finger; without a disabled one it turns grey. Its words are child widgets; while it is disabled,
// the edges of their letters turn grey too, as their colour was chosen to go with the lit picture.
class Button : public PictureWidget {
public:
    static Button* create(std::string_view normal = {}, std::string_view pressed = {}, std::string_view disabled = {});
    Button();

    void loadTextures(std::string_view normal, std::string_view pressed = {}, std::string_view disabled = {});
    void loadTextureNormal(std::string_view path) { loadMainPicture(path); }
    void loadTexturePressed(std::string_view path) { loadLook(*pressed_, path); }
    void loadTextureDisabled(std::string_view path) { loadLook(*disabled_, path); }

    // At rest each has scale 1: they are stretched by their content size.
    Sprite* getNormalRenderer() const { return getVirtualRenderer(); }
    Sprite* getPressedRenderer() const { return pressed_; }
    Sprite* getDisabledRenderer() const { return disabled_; }
    bool hasPressedTexture() const;

    void copyProperties(const Node& source) override;

protected:
    Widget* createBlank() const override { return create(); }
    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;
    void onPressStateChangedToDisabled() override;
    void fitPictures() override;
    // Shows one of the three pictures, untinted and unzoomed, and hides the others.
    void showOnly(Sprite* picture);

private:
    void loadLook(Sprite& sprite, std::string_view path);
    void greyCaptions(bool greyed);

    Sprite* pressed_;
    Sprite* disabled_;
};

} // namespace engine
