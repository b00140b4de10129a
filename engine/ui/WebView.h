#pragma once

#include "engine/ui/ScrollView.h"

#include <memory>

namespace engine {

struct PageStyle {
    std::string fontName = {};
    float fontSize = 26;
    Color text = colors::kBlack;
    Color heading = colors::kBlack; // also of bold text
};

// Shows the text of a simple HTML page, wrapped to its width and scrolling: headings, paragraphs, lists, bold text
// and line breaks. It has no background of its own, runs no script and fetches nothing but the page.
class WebView : public ScrollView {
public:
    static WebView* create() { return make<WebView>(); }

    void setPageStyle(PageStyle style);
    // A page that cannot be fetched shows a short notice. A later load wins over one still under way.
    void loadURL(std::string_view url);
    void loadHTMLString(std::string_view html);

protected:
    void layOut() override;

private:
    PageStyle style_;
    std::string html_;
    // The request's callback watches this, to learn that the view is gone or wants another page.
    std::shared_ptr<WebView*> awaited_;
};

} // namespace engine
