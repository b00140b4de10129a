#pragma once

#include "game/commerce/cards/CardModel.h"
#include "game/commerce/shop/DrawStage.h"

namespace orvane {

// The result of a draw: its items appear one by one, and each new card is revealed before the next item comes. It lies
// on the card shop until the first tap after the last item.
class LayerGetCard final : public DrawStage {
public:
    static LayerGetCard* create(const std::vector<Get_Card_Info>& items) { return make<LayerGetCard>(items); }
    explicit LayerGetCard(std::vector<Get_Card_Info> items);

private:
    void initUI();
    void enableTouch();
    void showItemFunc();
    void showOneItem();
    // Places the next of several items.
    void showTenItem();
    Vec2 placeOf(int index) const;
    void playingOneItemAnimation(const Get_Card_Info& item, Vec2 position);
    void judgeNewCardFunc(int templateId);
    void pollForNextItem();
    bool isAllPlaced() const { return nextIndex_ == std::ssize(items_); }

    std::vector<Get_Card_Info> items_; // cards and pieces only
    int nextIndex_ = 0;
    bool waiting_ = false; // the item placed last has been judged
    bool finished_ = false;
};

} // namespace orvane
