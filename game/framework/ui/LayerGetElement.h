#pragma once

#include "game/framework/Engine.h"

#include <map>
#include <string>
#include <vector>

namespace orvane {

// What the player has received.
struct tagElementInfo {
    enum Kind { Reward, Spoils };

    int kind = Reward;                // picks the celebration
    std::map<int, std::string> items; // item template id to the amount as it is shown

    // From pairs of template id and amount; the amounts of an id that occurs twice add up.
    template <class Pairs>
    static tagElementInfo of(const Pairs& amounts) {
        std::map<int, long long> totals;
        for (const auto& [templateId, amount] : amounts)
            totals[templateId] += amount;
        tagElementInfo info;
        for (const auto& [templateId, total] : totals)
            info.items[templateId] = std::to_string(total);
        return info;
    }
};

// The reward pop-up: item icons in pages of ten. A tap turns the page; it closes after the last page or after 3 s, and
// then tells its parent if that is the fight layer. The caller adds it:
//     addChild(LayerGetElement::create(tagElementInfo::of(rewards)), kRewardZ);
class LayerGetElement : public ColorLayer {
public:
    static constexpr int MAX_COUNT_PER_PAGE = 10;
    static constexpr int MAX_COUNT_PER_ROW = 5;

    // With `split`, a stack is shown as that many single items.
    static LayerGetElement* create(const tagElementInfo& info, bool split = false) {
        return make<LayerGetElement>(info, split);
    }
    LayerGetElement(const tagElementInfo& info, bool split);

    void onEnter() override;
    void onExit() override;

private:
    struct Element {
        int templateId;
        std::string amount;
    };

    void listElements(const tagElementInfo& info, bool split);
    void initUI(int kind);
    void celebrate(int kind);
    void enableTouch();
    void showItems(int start);
    Vec2 placeOf(int index, int count) const;
    void close();

    std::vector<Element> elements_;
    int pageStart_ = 0;
    Node* panel_ = nullptr;
};

} // namespace orvane
