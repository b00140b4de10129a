#pragma once

#include "game/framework/Engine.h"

#include <map>
#include <vector>

namespace orvane {

class UICrystal;
class UIFighter;
class UIOrvane;

// The crystal and the heroes in their three rows. The player drags a hero to another row or onto another hero, and
// every change is stored through FightModel. Owned by the fight layer.
class FormationPanel : public Node {
public:
    static constexpr Size kSize{580, 270};

    static FormationPanel* create() { return make<FormationPanel>(); }
    bool init() override;

    // At the right end of the row.
    void addHero(int skinType, int row);

    UICrystal* getCrystal() const { return crystal_; }
    // Skin type 0 gives the crystal, and that of no hero on the panel null.
    UIFighter* getUIOrvaneByType(int skinType) const;
    // Row by row, left to right.
    std::vector<UIOrvane*> getHeroes() const;
    // -1 for a view that is in no row.
    int checkRow(const UIOrvane* view) const;

private:
    using Row = std::vector<UIOrvane*>;

    void createHero(int skinType, int row);
    void fixPosition();
    void fixPosition(int row, const Row& views);
    void moveToSlot(UIOrvane* view, Vec2 slot);

    void enableDrag(UIOrvane* view);
    void drag(UIOrvane* view, Vec2 delta);
    void drop(UIOrvane* view);
    void showHited(UIOrvane* target);
    void judgeEndPosition(UIOrvane* view);
    UIOrvane* findSwapPartner(const UIOrvane* view) const;

    UICrystal* crystal_ = nullptr;
    std::map<int, Row> rows_;
    std::map<const UIOrvane*, Vec2> slots_;
    UIOrvane* highlighted_ = nullptr;
    bool dragging_ = false;
};

} // namespace orvane
