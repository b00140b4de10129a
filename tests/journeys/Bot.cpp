/*
 * Plays the game as a scripted person would: it reads the models to decide and acts through
 * touches on TestPlayer. After signUp, playARound and doChores are the two entry points, and both
 * run a chain of errands built on tap and tapOnCard. These throw Interrupted once the tutorial
 * shows, which drops the rest of the chain. The entry point catches it and calls followLesson,
 * which plays the tutorial out and closes what it left open, so that the next call can start from
 * the fight.
 */
#include "tests/journeys/Bot.h"

#include "game/battle/skills/ActiveSkill.h"
#include "game/commerce/cards/CardModel.h"
#include "game/equipment/EquipModel.h"
#include "game/framework/data/DataManager.h"
#include "game/framework/utils/FunctionManager.h"
#include "game/framework/utils/LocalTimer.h"
#include "game/player/BarrierModel.h"
#include "game/player/MainModel.h"
#include "game/player/heroes/RoleModel.h"
#include "game/social/guide/GuideManager.h"
#include "game/social/mail/MailModel.h"
#include "tests/journeys/Readings.h"

namespace orvane::test {
namespace {

using engine::Vec2;

constexpr Vec2 kOnTheField{360, 400};
constexpr Vec2 kAboveDialogs{360, 200};
constexpr Vec2 kCastingDrag{0, 80};
constexpr double kSecondsPerTap = 0.25;
constexpr double kRoundSeconds = 20;
constexpr int kFirstActiveSkill = 99001;
constexpr int kMostTapsPerCard = 8;
constexpr int kDrawPrice = 100;
// It saves up for a hero that costs no more than this many times its gold.
constexpr double kWorthSavingFor = 2;

// The comparison is strict: with a gate value of 30, stage 30 is still shut and stage 31 opens the
// feature. The feature needs a row in the system table.
bool isOpen(FUNCTION_TYPE feature) {
    const RowData* gate = DataManager::getInstance()->searchSystemById(static_cast<int>(feature));
    return BarrierModel::getInstance()->getCurStageId() > gate->getIntData("value");
}

// Null once all twelve have joined.
const OrvaneRoleBase* nextHero() {
    // Relies on heroes joining in the order of their types, which count from 1: with three joined,
    // it asks for type 4.
    const RoleModel* roles = RoleModel::getInstance();
    return roles->getOrvaneBaseByType(static_cast<int>(roles->getOpenOrvaneBaseList().size()) + 1);
}

} // namespace

bool isGuided(const TestPlayer& player) {
    return player.has(GuideManager::kPointerName) || player.has(GuideManager::kTalkBoxName);
}

void followTutorial(TestPlayer& player) {
    if (player.has(GuideManager::kTalkBoxName)) return void(player.tapAt({360, 640}));
    const Vec2 zone = player.node("Panel_TapAni").getWorldBox().center();
    if (player.sees("向上拖动"))
        player.pressAt(zone).moveTo(zone + kCastingDrag).lift().advance(0.6);
    else
        player.tapAt(zone);
}

void Bot::signUp(const std::string& account) {
    player_.launch().tap("Btn_NewUser").type("TextField_UserID", account);
    player_.type("TextField_SetPasswd", "secret").type("TextField_RepeatPasswd", "secret").tap("Btn_Reg");
    player_.tap("知道了").waitUntilGone("LayerBoard").tap("Button_Start");
    player_.tap("Btn_Confirm").tap("就选这位").tap("BTN_confirm").waitFor("MainScene");
}

void Bot::playARound() {
    try {
        castReadySkills();
        tapTheField(kRoundSeconds);
        shop();
        if (BarrierModel::getInstance()->isStageLoop() && player_.has("BTN_Boss")) tap("BTN_Boss");
    } catch (const Interrupted&) {
        followLesson();
    }
}

void Bot::doChores() {
    try {
        if (MailModel::getInstance()->hasActived()) collectMail();
        if (isOpen(FUNCTION_TYPE::Shop)) drawCard();
        dressHeroes();
    } catch (const Interrupted&) {
        followLesson();
    }
}

// Reads each step for a moment, and then finds its way back to the fight.
void Bot::followLesson() {
    // Taking the hero offered at the end of a lesson can start another one, so that step is inside
    // the loop. It uses player_ directly, because the throwing tap would escape the handler this
    // runs in.
    while (isGuided(player_)) {
        followTutorial(player_.advance(1.5));
        if (!isGuided(player_) && player_.has("随机一位")) player_.tap("随机一位").tap("BTN_Get").advance(0.5);
    }
    if (player_.has("GemLayer")) player_.tap("BTN_back");
    if (player_.has("TableView_Role")) player_.tap("BTN_Close");
}

void Bot::tap(const std::string& target) {
    // Checked before the touch, so a lesson set off by one tap stops the errand at the next.
    if (isGuided(player_)) throw Interrupted{};
    player_.tap(target).advance(kSecondsPerTap);
}

void Bot::tapOnCard(const RoleBase& role, const std::string& button) {
    const std::string target = "Slot_" + std::to_string(role.getType()) + "/" + button;
    // Scrolling is a touch too, so the check in tap would come too late.
    if (isGuided(player_)) throw Interrupted{};
    player_.scrollTo(target, "TableView_Role");
    tap(target);
}

void Bot::tapTheField(double seconds) {
    // Twenty seconds at 0.25 a tap make 80 taps.
    for (double spent = 0; spent < seconds; spent += kSecondsPerTap) {
        if (isGuided(player_)) throw Interrupted{};
        player_.tapAt(kOnTheField).advance(kSecondsPerTap - 3 * GameLoop::kFrameSeconds);
    }
}

void Bot::castReadySkills() {
    int id = kFirstActiveSkill;
    for (const ActiveSkill* skill : RoleModel::getInstance()->getCrystalBaseRole()->getActiveSkills()) {
        // The number goes up before any skill is skipped, because buttons are numbered by place in
        // the list: the third skill is Skill_99003 even if the second is locked.
        const std::string button = "Skill_" + std::to_string(id++);
        if (isGuided(player_)) throw Interrupted{};
        if (!skill->getIsOpened() || !skill->isReady()) continue;
        const Vec2 from = player_.node(button).getWorldBox().center();
        player_.pressAt(from).moveTo(from + kCastingDrag).lift();
    }
}

// Shares the gold out evenly.
void Bot::shop() {
    const OrvaneRoleBase* next = nextHero();
    // With 600 gold, a hero at 1000 is below the limit of 1200 and nothing is bought; one at 1300
    // is too far off to wait for.
    if (next && !next->isCoinEnough() && next->getOpenOrvaneCost().toDouble() < kWorthSavingFor * gold()) return;

    tap("BTN_Role");
    if (next && next->isCoinEnough()) recruit();
    // Counted after recruiting, so that a newcomer gets a share; the one added is slot 0, which is
    // not in the hero list.
    const int team = static_cast<int>(RoleModel::getInstance()->getOpenOrvaneBaseList().size()) + 1;
    // What one role leaves unspent passes to the rest: of 900 gold among three, the first may use
    // 300, and if it uses 100 the second may use 800 / 2 = 400.
    for (int slot = 0; slot < team; ++slot)
        spendOn(*RoleModel::getInstance()->getRoleByType(slot), gold() / (team - slot));
    tap("BTN_Close");
}

void Bot::recruit() {
    // Needs a next hero who can be paid for, as shop has checked.
    tapOnCard(*nextHero(), "BTN_UnlockConstellation");
    tap("随机一位");
    tap("BTN_Get");
}

void Bot::spendOn(const RoleBase& role, double budget) {
    // The gold that must be left for the others, fixed before the first purchase.
    const double reserve = gold() - budget;
    for (int taps = 0; taps < kMostTapsPerCard && role.getLevel() < kMaxHeroLevel; ++taps) {
        // An estimate at the present price: 500 gold to spend at 4 a level gives 125 and the
        // hundredfold button, at 40 it gives 12.5 and the tenfold one. A skill waiting to be
        // unlocked goes before both.
        const double levels = (gold() - reserve) / role.getLevelUpCost(0).toDouble();
        if (levels < 1 || !role.isCoinEnough()) return;
        tapOnCard(role, role.willOpenSkill() ? "BTN_UnlockSkill"
                        : levels > 100       ? "BTN_100x"
                        : levels > 10        ? "BTN_10x"
                                             : "BTN_LevelUp");
    }
}

void Bot::collectMail() {
    tap("Button_Mail");
    tap("BTN_AllGet");
    player_.waitUntilGone("LayerGetElement");
    tap("LayerMail/BTN_Close");
}

void Bot::drawCard() {
    const auto now = static_cast<double>(LocalTimer::getInstance()->getCurServerTime());
    // Gives up only if the free draw is not due and the diamonds are short as well.
    if (CardModel::getInstance()->getTimeStamp() > now && MainModel::getInstance()->getDiamond() < kDrawPrice) return;
    tap("BTN_Store");
    tap("BTN_CardShop");
    player_.advance(1.5);
    tap("BTN_buyone");
    while (player_.sees("已经拥有的卡片"))
        player_.advance(0.5).tapAt(kAboveDialogs).advance(0.1);
    tap("BTN_back");
    tap("BTN_Close");
}

void Bot::dressHeroes() {
    EquipModel* equipment = EquipModel::getInstance();
    for (const OrvaneRoleBase* hero : RoleModel::getInstance()->getOpenOrvaneBaseList()) {
        const ROLE_BASE_TYPE slot = hero->getType();
        // Skips heroes with nothing to change or strengthen, as each visit opens and closes the
        // whole list.
        if (!equipment->canRoleChange(slot) && equipment->oneKeyStrength(slot).targetLevels.empty()) continue;
        tap("BTN_Role");
        tapOnCard(*hero, "BTN_Dress");
        tap("一键换装");
        tap("一键强化");
        tap("BTN_Back");
        tap("BTN_Close");
    }
}

} // namespace orvane::test
