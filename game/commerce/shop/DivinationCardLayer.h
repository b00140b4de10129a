#pragma once

#include "game/commerce/CommerceWidgets.h"
#include "game/framework/data/CardFormulas.h"
#include "game/framework/ui/TransLayer.h"
#include "game/framework/utils/LocalTimer.h"

namespace orvane {

struct Get_Card_Info;

// The card shop: one draw or ten, and the count-down to the free one. It stands in the shop hub's place until its back
// button.
class DivinationCardLayer final : public TransLayer,
                                  public Observer,
                                  public TimeLocalListener,
                                  public TimeStampListener {
public:
    static DivinationCardLayer* create() { return make<DivinationCardLayer>(); }
    bool init() override;
    void updateSelf(const ObserverEvent& event) override;
    void timeTick(int elapsedSeconds) override;
    void timeOut() override;

private:
    enum class Btn_Type { DrawOne, DrawTen, Back };

    void initUICardZB();
    void watchFreeDrawTime();
    // Shows that the draw is free, or else the count-down.
    void openUITimer();
    void showSinglePrice(bool shown);
    void btnAdvanceClick(Btn_Type button);
    void takeCardFunc(Btn_Type button);
    void showCardFunc(const std::vector<Get_Card_Info>& items);
    void offerRecharge();

    DiamondPurse purse_;
    Text* countDown_ = nullptr;
    bool isFree_ = false; // follows the clock's ticks
};

} // namespace orvane
