/*
 * Gives the game its configuration rows by id. Constructing the registry reads no table: it
 * creates one shared source, then binds a DataTable to each file name and keeps a reference to it.
 * A search goes to its table, which loads itself on the first call and then answers from memory.
 * The getDT accessors hand out the table itself, for walking all rows or finding several with one
 * id. The map owns the tables, so a copy of it keeps them and their source alive after the
 * registry is gone.
 */
#pragma once

#include "game/framework/data/DataTable.h"
#include "game/framework/data/RowData.h"
#include "game/framework/utils/Singleton.h"

#include <map>
#include <memory>
#include <string>

namespace orvane {

// These names serve twice: as the keys of the map that getDataInfoFunc() returns, and as the file
// names that loadFile() looks for under "Data/". A new table needs a name here and a bound
// reference among the private members.
constexpr const char* DATA_COMMON_TEXT = "COMMON_TEXT.d";
constexpr const char* DATA_ROLEBASE = "ROLEBASE.d";
constexpr const char* DATA_ROLEAPPEND = "ROLEAPPEND.d";
constexpr const char* DATA_CARDBASE = "CARDBASE.d";
constexpr const char* DATA_SKILL = "SKILL.d";
constexpr const char* DATA_BARRIER = "BARRIER.d";
constexpr const char* DATA_TOOLS = "TOOLS.d";
constexpr const char* DATA_GEMEFFECT = "GEMEFFECT.d";
constexpr const char* DATA_GEMSUIT = "GEMSUIT.d";
constexpr const char* DATA_UNIT = "UNIT.d";
constexpr const char* DATA_DROPPACK = "DROPPACK.d";
constexpr const char* DATA_GOODS = "GOODS.d";
constexpr const char* DATA_STAGE = "STAGE.d";
constexpr const char* DATA_GATHER = "GATHER.d";
constexpr const char* DATA_TASK = "TASK.d";
constexpr const char* DATA_TASKACTIVE = "TASKACTIVE.d";
constexpr const char* DATA_EQUIP = "EQUIP.d";
constexpr const char* DATA_UPGRADECOST = "UPGRADECOST.d";
constexpr const char* DATA_SYSTEM = "SYSTEM.d";
constexpr const char* DATA_SKILL_EFFECT = "SKILL_EFFECT.d";
constexpr const char* DATA_GUIDE = "GUIDE.d";
constexpr const char* DATA_TALK = "TALK.d";
constexpr const char* DATA_VIP = "VIP.d";
constexpr const char* DATA_BUBBLE = "BUBBLE.d";
constexpr const char* DATA_BUBBLETALK = "BUBBLETALK.d";
constexpr const char* DATA_LOADING = "LOADING.d";
constexpr const char* DATA_RECHARGE = "RECHARGE.d";

// The registry of the configuration tables. Each loads on first use and stays until logout, and so do its rows.
class DataManager : public PlayerSingleton<DataManager> {
public:
    using Tables = std::map<std::string, std::shared_ptr<DataTable>>;

    // Every table by file name. The copy keeps them alive, so a worker thread may load them.
    Tables getDataInfoFunc() const { return tables_; }

    // The first row with that id, or null.
    const RowData* searchRoleBaseById(int id) { return roleBase_.searchDataById(id); }
    // Where rows share an id, a search gives just the first in file order. Use searchAllDataById()
    // on the table for the rest.
    const RowData* searchRoleAppendById(int id) { return roleAppend_.searchDataById(id); }
    // Check for null before passing the row to cardSkillValue(), which takes a reference.
    const RowData* searchCardBaseById(int id) { return cardBase_.searchDataById(id); }
    const RowData* searchSkillById(int id) { return skill_.searchDataById(id); }
    const RowData* searchBarrierById(int id) { return barrier_.searchDataById(id); }
    const RowData* searchToolById(int id) { return tools_.searchDataById(id); }
    const RowData* searchGemEffectById(int id) { return gemEffect_.searchDataById(id); }
    const RowData* searchGemSuitById(int id) { return gemSuit_.searchDataById(id); }
    // This table has no getDT accessor, so further rows of a repeated id can be reached only
    // through getDataInfoFunc().
    const RowData* searchDropPackById(int id) { return dropPack_.searchDataById(id); }
    // The row's "type" column holds a GoodsType, and a Batch gives the place of a price in its
    // "Diamond" column.
    const RowData* searchGoodsById(int id) { return goods_.searchDataById(id); }
    const RowData* searchStageById(int id) { return stage_.searchDataById(id); }
    const RowData* searchGatherById(int id) { return gather_.searchDataById(id); }
    const RowData* searchTaskById(int id) { return task_.searchDataById(id); }
    const RowData* searchEquipById(int id) { return equip_.searchDataById(id); }
    // levelStepCost() reads such rows with the hero's current level as the id.
    const RowData* searchUpgradeCostById(int id) { return upgradeCost_.searchDataById(id); }
    const RowData* searchSystemById(int id) { return system_.searchDataById(id); }
    const RowData* searchSkillEffectById(int id) { return skillEffect_.searchDataById(id); }
    const RowData* searchGuideById(int id) { return guide_.searchDataById(id); }
    // Reads the TALK table, not GUIDE, which searchGuideById() covers.
    const RowData* searchGuideChatById(int id) { return talk_.searchDataById(id); }
    const RowData* searchVIPById(int id) { return vip_.searchDataById(id); }
    const RowData* searchBubbleById(int id) { return bubble_.searchDataById(id); }
    const RowData* searchBubbleTalkById(int id) { return bubbleTalk_.searchDataById(id); }
    const RowData* searchLoadingById(int id) { return loading_.searchDataById(id); }
    const RowData* searchRechargeById(int id) { return recharge_.searchDataById(id); }
    // The row's text, or an empty one.
    std::string searchCommonTextById(int id);

    // These do not load: walk a table through its getTableData().
    DataTable* getDTRoleBase() { return &roleBase_; }
    // The pointer stays the same before and after loading, so it may be fetched early; only
    // walking it, or asking for its size or columns, needs the load first.
    DataTable* getDTRoleAppend() { return &roleAppend_; }
    DataTable* getDTBarrier() { return &barrier_; }
    DataTable* getDTTools() { return &tools_; }
    DataTable* getDTGemSuit() { return &gemSuit_; }
    // UNIT has no search of its own here. Calling searchDataById() on the returned table loads it
    // as needed.
    DataTable* getDTUnit() { return &unit_; }
    DataTable* getDTGoods() { return &goods_; }
    DataTable* getDTStage() { return &stage_; }
    DataTable* getDTGather() { return &gather_; }
    DataTable* getDTTask() { return &task_; }
    // Like UNIT, this table is searched only through the pointer.
    DataTable* getDTTaskActive() { return &taskActive_; }
    DataTable* getDTEquip() { return &equip_; }
    // Can be passed unloaded to levelStepCost() and affordableLevels(), since their lookup by id
    // loads it.
    DataTable* getDTUpgradeCost() { return &upgradeCost_; }
    DataTable* getDTSystem() { return &system_; }
    DataTable* getDTGuide() { return &guide_; }
    DataTable* getDTVIP() { return &vip_; }
    DataTable* getDTBubble() { return &bubble_; }
    DataTable* getDTLoading() { return &loading_; }
    DataTable* getDTRecharge() { return &recharge_; }
    // This one is loaded.
    DataTable* getDTCardBese();

private:
    // Static because it runs as a member initializer, before the rest of the object exists.
    static std::shared_ptr<TableSource> makeSource();
    // Reads source_ and adds to tables_, so it may run only after both are initialized.
    DataTable& bindTable(const char* fileName);

    // Members are initialized in the order they are declared, so this must stay above tables_ and
    // the references. Placed lower, the tables would be bound to a source that doesn't exist yet.
    std::shared_ptr<TableSource> source_ = makeSource();
    // Owns the tables that the references below point into. No entry may be removed or replaced
    // while the registry lives, or its reference would dangle.
    Tables tables_;
    // From here on, each initializer binds one table and adds it to the map. The order among these
    // lines doesn't matter.
    DataTable& commonText_ = bindTable(DATA_COMMON_TEXT);
    DataTable& roleBase_ = bindTable(DATA_ROLEBASE);
    DataTable& roleAppend_ = bindTable(DATA_ROLEAPPEND);
    DataTable& cardBase_ = bindTable(DATA_CARDBASE);
    DataTable& skill_ = bindTable(DATA_SKILL);
    DataTable& barrier_ = bindTable(DATA_BARRIER);
    DataTable& tools_ = bindTable(DATA_TOOLS);
    DataTable& gemEffect_ = bindTable(DATA_GEMEFFECT);
    DataTable& gemSuit_ = bindTable(DATA_GEMSUIT);
    DataTable& unit_ = bindTable(DATA_UNIT);
    DataTable& dropPack_ = bindTable(DATA_DROPPACK);
    DataTable& goods_ = bindTable(DATA_GOODS);
    DataTable& stage_ = bindTable(DATA_STAGE);
    DataTable& gather_ = bindTable(DATA_GATHER);
    DataTable& task_ = bindTable(DATA_TASK);
    DataTable& taskActive_ = bindTable(DATA_TASKACTIVE);
    DataTable& equip_ = bindTable(DATA_EQUIP);
    DataTable& upgradeCost_ = bindTable(DATA_UPGRADECOST);
    DataTable& system_ = bindTable(DATA_SYSTEM);
    DataTable& skillEffect_ = bindTable(DATA_SKILL_EFFECT);
    DataTable& guide_ = bindTable(DATA_GUIDE);
    DataTable& talk_ = bindTable(DATA_TALK);
    DataTable& vip_ = bindTable(DATA_VIP);
    DataTable& bubble_ = bindTable(DATA_BUBBLE);
    DataTable& bubbleTalk_ = bindTable(DATA_BUBBLETALK);
    DataTable& loading_ = bindTable(DATA_LOADING);
    DataTable& recharge_ = bindTable(DATA_RECHARGE);
};

} // namespace orvane
