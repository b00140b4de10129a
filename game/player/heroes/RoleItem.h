#pragma once

#include "engine/ui/Widget.h"
#include "game/player/heroes/HeroWidgets.h"
#include "game/player/heroes/RoleTypes.h"

namespace orvane {

class HeroScreen;
class OrvaneRoleBase;

// One card of the hero list: a slot's portrait, numbers and skills, and the buttons that advance it. The list owns it
// and reuses a hero's card for other heroes.
class RoleItem : public Widget {
public:
    enum class BTN_ADVANCE_TAG { OpenSkill, OneLevel, TenLevels, HundredLevels, Recruit };

    static RoleItem* create(ROLE_BASE_TYPE type) { return make<RoleItem>(type); }
    explicit RoleItem(ROLE_BASE_TYPE type) : type_(type) {}
    bool init() override;
    // The hero list that the card's screens take over from.
    void setLayerParent(HeroScreen* screen) { screen_ = screen; }

    ROLE_BASE_TYPE getBindRoleType() const { return type_; }
    // Shows another hero.
    void setBindRoleType(ROLE_BASE_TYPE type);

    void updateDisplay();
    void updateFlag();
    // Reveals the portrait of the hero that has just been recruited.
    void playRecruitAni();

private:
    struct PricedButton {
        Widget* button = nullptr;
        Text* price = nullptr;
    };

    void initLabels();
    void initButtons();
    PricedButton initPricedButton(std::string_view name, std::string_view priceName, BTN_ADVANCE_TAG tag);
    Widget* bindAdvanceButton(Widget* button, BTN_ADVANCE_TAG tag);

    // What the crystal's card and the heroes' show alike.
    void initPublicInfo();
    void showNumbers();
    void showHero(const OrvaneRoleBase& hero);
    void showPortrait();
    void revealPortrait();
    void showAdvanceButtons(bool open);
    void showSkills(bool open);

    void btnAdvanceClick(BTN_ADVANCE_TAG tag);
    void levelUp(int levels);
    void openSkill();
    void recruit();

    RoleBase& role() const;
    // Null on the crystal's card.
    OrvaneRoleBase* hero() const;

    ROLE_BASE_TYPE type_;
    HeroScreen* screen_ = nullptr;
    bool portraitVeiled_ = false;

    ImageView* portrait_ = nullptr;
    Widget* dressButton_ = nullptr;
    Node* dressDot_ = nullptr;
    Text* name_ = nullptr;
    Text* level_ = nullptr;
    Text* levelSuffix_ = nullptr;
    Text* damage_ = nullptr;
    Text* damageSuffix_ = nullptr;
    PricedButton openSkill_;
    PricedButton levelUp_;
    Widget* tenLevels_ = nullptr;
    Widget* hundredLevels_ = nullptr;
    SkillButtons skillButtons_{};
    // On hero cards only.
    PricedButton recruit_;
    Text* shareCaption_ = nullptr;
    Text* share_ = nullptr;
};

} // namespace orvane
