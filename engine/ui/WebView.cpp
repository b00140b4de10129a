/*
 * Shows simple HTML as a column of RichText blocks inside a scroll view. loadURL fetches a page
 * and passes it, or a failure page, to loadHTMLString, which keeps the source and requests a
 * layout. layOut then has PageReader parse it into blocks, builds one text for each, and stacks
 * them from the top. The source is parsed again at each layout, so a new style or width needs
 * nothing more than a layout request.
 */
#include "engine/ui/WebView.h"

#include "engine/io/HttpClient.h"
#include "engine/ui/RichText.h"

#include <gumbo.h>

#include <cctype>

namespace engine {
namespace {

constexpr std::string_view kFailurePage = "<p>页面暂时无法打开，请稍后再试。</p>";
constexpr std::size_t kLongestPage = 64 * 1024;
// Bounds the recursion of visit; elements at this depth or deeper are dropped with their contents.
constexpr int kDeepestElement = 64;
constexpr float kPadding = 14;
constexpr float kBlockSpace = 14;
constexpr float kLineSpace = 7;

struct Block {
    std::vector<TextRun> runs;
    bool centred = false;
};

// How much larger than the body an element's text is; 0 for one that is not a heading.
float headingScale(GumboTag tag) {
    switch (tag) {
    case GUMBO_TAG_H1: return 1.4f;
    case GUMBO_TAG_H2: return 1.2f;
    case GUMBO_TAG_H3: return 1.1f;
    // The same size as the body, yet not 0, so these still get a block of their own and the
    // heading colour.
    case GUMBO_TAG_H4:
    case GUMBO_TAG_H5:
    case GUMBO_TAG_H6: return 1;
    default: return 0;
    }
}

bool isOneOf(GumboTag tag, std::initializer_list<GumboTag> tags) {
    return std::ranges::find(tags, tag) != tags.end();
}

// Flattens a document into blocks of runs.
class PageReader {
public:
    explicit PageReader(const PageStyle& style) : style_(style) {}

    std::vector<Block> read(std::string_view html) {
        const auto destroy = [](GumboOutput* output) { gumbo_destroy_output(&kGumboDefaultOptions, output); };
        const std::unique_ptr<GumboOutput, decltype(destroy)> document(
            gumbo_parse_with_options(&kGumboDefaultOptions, html.data(), html.size()));
        visit(*document->root, {{}, style_.fontName, style_.fontSize, style_.text}, 0);
        // Opening a block both before and after each block element leaves empty ones behind.
        std::erase_if(blocks_, [](const Block& block) { return block.runs.empty(); });
        // Moves the result out, so a reader serves for one page.
        return std::move(blocks_);
    }

private:
    void visit(const GumboNode& node, const TextRun& look, int depth) {
        if (node.type == GUMBO_NODE_TEXT || node.type == GUMBO_NODE_WHITESPACE) return addWords(node.v.text.text, look);
        if (node.type == GUMBO_NODE_ELEMENT && depth < kDeepestElement) visitElement(node.v.element, look, depth);
    }

    // The look is a copy: changes reach the children but not the siblings that follow.
    void visitElement(const GumboElement& element, TextRun look, int depth) {
        const GumboTag tag = element.tag;
        if (isOneOf(tag, {GUMBO_TAG_HEAD, GUMBO_TAG_SCRIPT, GUMBO_TAG_STYLE})) return;
        // The break counts as white space, so addWords drops blanks right after it.
        if (tag == GUMBO_TAG_BR) return add("\n", look);

        const float scale = headingScale(tag);
        // Taken from the body size rather than the inherited one, so nested headings do not
        // multiply. A body of 18 gives an H1 of 25.
        if (scale > 0) look.fontSize = std::round(style_.fontSize * scale);
        if (scale > 0 || isOneOf(tag, {GUMBO_TAG_B, GUMBO_TAG_STRONG})) look.color = style_.heading;

        const bool isBlock = scale > 0 || isOneOf(tag, {GUMBO_TAG_P, GUMBO_TAG_DIV, GUMBO_TAG_LI, GUMBO_TAG_TR});
        if (isBlock) blocks_.push_back({{}, tag == GUMBO_TAG_H1});
        if (tag == GUMBO_TAG_LI) add("• ", look);
        for (const void* child : std::span(element.children.data, element.children.length)) {
            visit(*static_cast<const GumboNode*>(child), look, depth + 1);
        }
        // Text after the element must not join its block. A div holding "a", a paragraph "b" and
        // then "c" gives three blocks.
        if (isBlock) blocks_.emplace_back();
    }

    // Any stretch of white space counts as one blank, and as none at the start of a line.
    void addWords(std::string_view text, const TextRun& look) {
        // The unsigned parameter matters: std::isspace is undefined for negative values, which
        // bytes of UTF-8 text can have as plain char.
        const auto isSpace = [](unsigned char byte) { return std::isspace(byte) != 0; };
        const std::vector<TextRun>& runs = blocks_.back().runs;
        // Looks at the end of the previous run, so "one " followed by " two" in bold keeps a
        // single blank. Reading back() relies on add never being given an empty text.
        bool afterSpace = runs.empty() || isSpace(runs.back().text.back());
        std::string words;
        for (const char byte : text) {
            if (!isSpace(byte) || !afterSpace) words += isSpace(byte) ? ' ' : byte;
            afterSpace = isSpace(byte);
        }
        if (!words.empty()) add(std::move(words), look);
    }

    void add(std::string text, TextRun look) {
        look.text = std::move(text);
        blocks_.back().runs.push_back(std::move(look));
    }

    const PageStyle& style_;
    // Starts with one empty block, so that back() is valid for text outside any block element.
    std::vector<Block> blocks_{1};
};

RichText* textFor(const Block& block, float width) {
    RichText* text = RichText::create();
    text->setAnchorPoint(anchor::kTopLeft);
    text->ignoreContentAdaptWithSize(false);
    text->setContentSize({width, 0});
    text->setVerticalSpace(kLineSpace);
    for (const TextRun& run : block.runs)
        text->pushBack(run);
    text->formatText();

    const Size lines = text->getVirtualRendererSize();
    text->setContentSize({width, lines.height});
    text->setPositionX(kPadding + (block.centred ? (width - lines.width) / 2 : 0));
    return text;
}

} // namespace

void WebView::setPageStyle(PageStyle style) {
    style_ = std::move(style);
    requestLayout();
}

void WebView::loadURL(std::string_view url) {
    // The callback holds only a weak reference to this token. A later load replaces or resets it,
    // and destroying the view releases it, so an outdated response finds nothing to lock and is
    // ignored.
    awaited_ = std::make_shared<WebView*>(this);
    HttpClient::send({.url = std::string(url)}, [awaited = std::weak_ptr(awaited_)](const HttpResponse& response) {
        if (const auto view = awaited.lock())
            (*view)->loadHTMLString(response.succeeded ? response.body : kFailurePage);
    });
}

void WebView::loadHTMLString(std::string_view html) {
    awaited_.reset();
    html_ = html.substr(0, kLongestPage);
    requestLayout();
    jumpToTop();
}

void WebView::layOut() {
    removeAllChildren();
    // Each block adds its height and one space, and the start takes one space off because none
    // follows the last. Blocks of 50 and 30 give 14 + 64 + 44 = 122.
    float height = 2 * kPadding - kBlockSpace;
    for (const Block& block : PageReader(style_).read(html_)) {
        RichText* text = textFor(block, getContentSize().width - 2 * kPadding);
        height += text->getContentSize().height + kBlockSpace;
        addChild(text);
    }
    setInnerContainerSize({0, height});

    // Positions count upwards from the bottom, so they can be set only now that the total height
    // is known. The texts hang from their top left anchors, in the order they were added.
    float top = getInnerContainerSize().height - kPadding;
    for (Node* text : getChildren()) {
        text->setPositionY(top);
        top -= text->getContentSize().height + kBlockSpace;
    }
}

} // namespace engine
