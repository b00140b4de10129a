#pragma once

#include "engine/ui/Widget.h"
#include "game/framework/ui/myRichElement.h"

#include <vector>

namespace orvane {

// The chat's rich text: outlined texts and pictures in rows. By default it is one line as large as its content; once it
// stops ignoring its custom size, the rows wrap at its width and hang from its top, unclipped. Any number of changes
// cost one layout, before the next frame.
class mySuperRichText : public Widget {
public:
    static mySuperRichText* create() { return make<mySuperRichText>(); }
    mySuperRichText() { initRenderer(); }

    std::string getDescription() const { return "RichText"; }

    void pushBackElement(myRichElement* element) { insertElement(element, static_cast<int>(elements_.size())); }
    void insertElement(myRichElement* element, int index);
    void removeElement(int index);
    void removeElement(myRichElement* element);

    // Extra room above each row's content.
    void setVerticalSpace(float space);
    // Lays the rows out at once, for reading their size.
    void formatText() { layOutIfNeeded(); }
    // The height that the rows take, as of the last layout.
    float getRowsHeight() const { return rowsSize_.height; }

    void ignoreContentAdaptWithSize(bool ignore) override;
    void setContentSize(Size size) override;
    Size getVirtualRendererSize() const override { return rowsSize_; }

protected:
    void layOut() override;
    void drawContents(Renderer& renderer, const DrawState& state) override;

private:
    using Row = std::vector<Node*>;

    void initRenderer();
    bool wraps() const { return !isIgnoreContentAdaptWithSize(); }
    void handleTextRenderer(const myRichElementText& element);
    void handleImageRenderer(const myRichElementImage& element);
    void handleCustomRenderer(Node* node);
    void addNewLine();
    void pushToContainer(Node* node);
    void formarRenderers();

    std::vector<RefPtr<myRichElement>> elements_;
    Node* container_ = nullptr; // holds what is drawn
    Size rowsSize_;
    float verticalSpace_ = 0;

    // Only during a layout.
    std::vector<Row> rows_;
    float spaceLeft_ = 0;
};

} // namespace orvane
