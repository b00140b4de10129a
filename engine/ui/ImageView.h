#pragma once

#include "engine/ui/PictureWidget.h"

namespace engine {

// A picture, plain or in nine slices.
class ImageView : public PictureWidget {
public:
    static ImageView* create(std::string_view path = {}) { return make<ImageView>(path); }
    explicit ImageView(std::string_view path = {}) { loadTexture(path); }

    // An empty path shows nothing.
    void loadTexture(std::string_view path) { loadMainPicture(path); }

protected:
    Widget* createBlank() const override { return create(); }
};

} // namespace engine
