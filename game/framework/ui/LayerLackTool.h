#pragma once

#include "game/framework/ui/TransLayer.h"

#include <string>

namespace orvane {

class RowData;

// Tells the player of an item they lack: its icon, its name, how many they have, and up to three ways to get it.
// The caller adds it; it closes with its button.
class LayerLackTool : public TransLayer {
public:
    static LayerLackTool* create(int itemId, int amount) { return make<LayerLackTool>(itemId, amount); }
    LayerLackTool(int itemId, int amount) : itemId_(itemId), amount_(amount) {}
    bool init() override;

private:
    void initUI();
    void showItem(const RowData* item);
    void showWays(const std::string& jumpText);

    int itemId_;
    int amount_;
};

} // namespace orvane
