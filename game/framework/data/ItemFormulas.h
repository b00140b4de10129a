#pragma once

#include <cstdint>
#include <limits>
#include <map>

// What the item tables imply. The screens' previews and the server's rules both count with these.
namespace orvane {

class DataTable;
class RowData;

constexpr int kMaxEquipLevel = 25;
constexpr int kNeverComposes = std::numeric_limits<int>::max();

// The id of the EQUIP row that describes a template at a level; -1 when there can be none.
int equipRowId(int templateId, int level);

// The materials, by template id, that it takes to reach the level of an EQUIP row.
std::map<int, std::int64_t> equipStepCost(const RowData& equipRow);

// The shining stones that smelting returns: a share of the item's base worth and of what strengthening it cost.
int smeltingYield(DataTable& tools, DataTable& equips, int templateId, int level);

// How many fragments or gems make one of their "outputItem", or kNeverComposes.
std::int64_t piecesToCompose(DataTable& tools, int templateId);

// The id of the CARDBASE row that describes a card or deck at a level; -1 when there can be none.
int cardRowId(int templateId, int level);

} // namespace orvane
