#pragma once

#include "engine/scene/Label.h"
#include "engine/ui/Widget.h"

namespace engine {

// A label as a widget. It is as large as its text, also outside a scene, until it stops ignoring its custom size;
// then the text wraps and is aligned in that box. It is drawn in its own colour times its label's.
class Text : public Widget {
public:
    static Text* create(std::string_view text = {}, std::string_view fontName = {},
                        float fontSize = Label::kDefaultFontSize);
    Text();

    const std::string& getString() const { return label_->getString(); }
    void setString(std::string_view text);
    const std::string& getFontName() const { return label_->getFontName(); }
    void setFontName(std::string_view path);
    float getFontSize() const { return label_->getFontSize(); }
    void setFontSize(float size);

    // Wraps the text in a box; with a height of 0 the box is as high as the lines need.
    void setTextAreaSize(Size box);
    void setTextHorizontalAlignment(HAlign alignment) { label_->setHorizontalAlignment(alignment); }
    void setTextVerticalAlignment(VAlign alignment) { label_->setVerticalAlignment(alignment); }
    // Width 0 removes it.
    void enableOutline(Color color, float width) { label_->setOutline(color, width); }

    Label* getVirtualRenderer() const { return label_; }
    Size getVirtualRendererSize() const override { return label_->getContentSize(); }
    void copyProperties(const Node& source) override;

protected:
    Widget* createBlank() const override { return make<Text>(); }
    void refreshSize() override;

private:
    Label* label_;
};

} // namespace engine
