#pragma once

#include "engine/ui/TableView.h"
#include "game/framework/utils/Observer.h"
#include "game/player/heroes/HeroScreen.h"

namespace orvane {

class CustomTableView;
class RoleItem;

// The hero list: the player's name and total damage above a card for the crystal and one for each hero. It stands in
// the HUD's holder, and opens scrolled to the slot that it is given.
class RoleLayer final : public HeroScreen, public Observer, private TableViewDataSource, private TableViewDelegate {
public:
    static RoleLayer* create(int type) { return make<RoleLayer>(type); }
    explicit RoleLayer(int type) : HeroScreen(ROLE_BASE_TYPE{type}) {}

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void updateSelf(const ObserverEvent& event) override;

private:
    void initList(Widget* root);
    void scrollToSlot();
    void updateHeader();
    void updateRoleList();
    void updateRoleFlag();
    void showRecruitAni();
    std::vector<RoleItem*> cardsInView() const;

    int numberOfCellsInTableView(TableView* table) override;
    Size cellSizeForTable(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, int index) override;
    // The cards take their own taps.
    void tableCellTouched(TableView*, TableViewCell*) override {}

    Text* playerName_ = nullptr;
    Text* totalDamage_ = nullptr;
    CustomTableView* list_ = nullptr;
};

} // namespace orvane
