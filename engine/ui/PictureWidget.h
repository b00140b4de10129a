#pragma once

#include "engine/ui/Widget.h"

namespace engine {

class Sprite;

// Base of the widgets that show a picture. One is as large as its picture until it is given a size; from then on
// every picture it loads is stretched to that size.
class PictureWidget : public Widget {
public:
    void setContentSize(Size size) override;
    Size getVirtualRendererSize() const override;
    Sprite* getVirtualRenderer() const { return picture_; }
    // The path of the main picture; empty when there is none.
    const std::string& getTexturePath() const { return path_; }

    // Stretches only the middle third of the picture, or what lies inside the cap insets when there are any.
    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return sliced_; }
    // Also switches the slicing on.
    void setCapInsets(const Insets& pixels);

    void copyProperties(const Node& source) override;

protected:
    PictureWidget();

    Sprite* addSprite();
    void loadMainPicture(std::string_view path);
    // Stretches one of this widget's sprites over the content box.
    void fit(Sprite& sprite) const;
    virtual void fitPictures() { fit(*picture_); }
    void onContentSizeChanged() override { fitPictures(); }

private:
    Sprite* picture_;
    std::string path_;
    Insets capInsets_;
    bool sliced_ = false;
};

} // namespace engine
