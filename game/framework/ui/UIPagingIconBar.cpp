/*
 * Adds one plain dot per page, tagged with the page's index, and lights one by swapping its
 * texture. highlighted_ is the tag of the lit dot: a change first puts out that dot and then
 * lights the new one, so the same page can be set again without harm.
 */
#include "game/framework/ui/UIPagingIconBar.h"

namespace orvane {
namespace {

constexpr const char* kLitDot = "Image/Icon/btn_fenye_dian_1.png";
constexpr const char* kPlainDot = "Image/Icon/btn_fenye_dian_2.png";
constexpr int kDotPitch = 20;
constexpr int kContentSizePerPage = 10;

} // namespace

UIPagingIconBar* UIPagingIconBar::create(int pageCount, int currentPage) {
    // A bar needs at least one dot: with none, the clamp's upper bound would be -1 and there would
    // be no dot 0 to light.
    return pageCount < 1 ? nullptr : make<UIPagingIconBar>(pageCount, currentPage);
}

UIPagingIconBar::UIPagingIconBar(int pageCount, int currentPage) : pageCount_(pageCount) {
    setContentSize({pageCount * kContentSizePerPage, kContentSizePerPage});
    for (int page = 0; page < pageCount; ++page) {
        Sprite* dot = Sprite::create(kPlainDot);
        dot->setAnchorPoint(anchor::kBottomLeft);
        dot->setPosition({page * kDotPitch, 0});
        addChild(dot, 0, page);
    }
    // Comes after the loop, as it looks the dots up by tag.
    setPageIconHighlighted(currentPage);
}

void UIPagingIconBar::setPageIconHighlighted(int page) {
    getChildByTag<Sprite>(highlighted_)->setTexture(kPlainDot);
    highlighted_ = std::clamp(page, 0, pageCount_ - 1);
    getChildByTag<Sprite>(highlighted_)->setTexture(kLitDot);
}

} // namespace orvane
