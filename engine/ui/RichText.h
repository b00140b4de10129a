#pragma once

#include "engine/ui/Widget.h"

#include <vector>

namespace engine {

// A stretch of text in one look; "\n" in it breaks the line.
struct TextRun {
    std::string text;
    std::string fontName;
    float fontSize = 0;
    Color color = colors::kWhite;
    std::uint8_t opacity = kOpaque;
};

// Runs of text that flow from the top left. While it ignores its custom size it is as large as its lines; otherwise
// they wrap at its width.
class RichText : public Widget {
public:
    static RichText* create() { return make<RichText>(); }
    RichText();

    void pushBack(TextRun run);
    // In the look of the run before it.
    void pushBackLineBreak();
    void removeAllRuns();
    // All runs as one plain text.
    std::string getString() const;

    // Extra room between lines.
    void setVerticalSpace(float space);
    // Lays the lines out at once, for reading their size; otherwise that happens before the next frame.
    void formatText() { layOutIfNeeded(); }

    Size getVirtualRendererSize() const override { return lines_->getContentSize(); }
    void copyProperties(const Node& source) override;

protected:
    Widget* createBlank() const override { return create(); }
    void refreshSize() override;
    void layOut() override;

private:
    Node* lines_;
    std::vector<TextRun> runs_;
    float verticalSpace_ = 0;
};

} // namespace engine
