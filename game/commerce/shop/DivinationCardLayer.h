#pragma once

#include "game/commerce/CommerceWidgets.h"
#include "game/framework/data/CardFormulas.h"
#include "game/framework/ui/TransLayer.h"
#include "game/framework/utils/LocalTimer.h"

namespace orvane {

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
    void initUICardZB();
    void watchFreeDrawTime();
    void setFree(bool free);
    void showSinglePrice(bool shown);
    void takeCardFunc(Batch batch);
    void offerRecharge();

    DiamondPurse purse_;
    Text* countDown_ = nullptr;
    bool isFree_ = false; // follows the clock's ticks
};

} // namespace orvane
