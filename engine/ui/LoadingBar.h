#pragma once

#include "engine/ui/PictureWidget.h"

namespace engine {

// A picture that fills its box from the left: a sliced one shrinks, a plain one is cut off.
class LoadingBar : public PictureWidget {
public:
    static constexpr float kFull = 100;

    static LoadingBar* create(std::string_view path = {}) { return make<LoadingBar>(path); }
    explicit LoadingBar(std::string_view path) { loadTexture(path); }

    void loadTexture(std::string_view path) { loadMainPicture(path); }
    // Kept within 0 to 100.
    void setPercent(float percent);
    float getPercent() const { return percent_; }

    Size getVirtualRendererSize() const override;
    void copyProperties(const Node& source) override;

protected:
    Widget* createBlank() const override { return create(); }
    void fitPictures() override;

private:
    float percent_ = kFull;
};

} // namespace engine
