#pragma once

#include "engine/ui/Panel.h"
#include "game/framework/Engine.h"
#include "game/player/items/tagITEM_INFO.h"

namespace orvane {

// The square icon through which every screen shows an item, anchored in its middle. Its item never changes; its marks
// are made at their first use, which also fixes their look. It takes no touches.
class UIToolItem : public Panel {
public:
    static constexpr Size kSize{106, 106};

    // Null when TOOLS has no such row.
    static UIToolItem* create(int templateId) { return make<UIToolItem>(templateId); }
    virtual bool init(int templateId);

    int getTemplateId() const { return info_.templateId; }
    const tagITEM_INFO& getItemInfo() const { return info_; }

    // These three take names in the item icons' folder; the border's gets the item's quality appended.
    void setBaseImg(const std::string& name);
    void setBorderImg(const std::string& name);
    void setBgImg(bool show, const std::string& name);
    void setMainIconScale(float scale);
    void setWearerIcon(const std::string& path);

    // An empty text changes nothing.
    void setStgLv(int level);
    void setNum(const std::string& text, int fontSize, Color color);
    void setNum(int number, int fontSize, Color color) { setNum(std::to_string(number), fontSize, color); }
    // The caption below the icon, whereas the one-argument setName() names the node.
    void setName(const std::string& text, Color color, bool outlined);
    using Panel::setName;
    void showOriName(bool show, Color color, bool outlined);

    // An empty path gives a plain shade.
    void setMaskIcon(const std::string& path);
    void setMaskFlag(bool show);
    void setBingoFlag(bool show);
    void setFixSignFlag(bool show);
    void setChipFlag(bool show);
    void setVipTagFlag(int vipLevel, bool show);

private:
    enum Depth { kBackgroundZ, kBaseZ, kIconZ, kBorderZ, kLabelZ, kMaskZ, kMarkZ };

    void initUI();
    void addPart(Node* part, Depth z, Vec2 offset = {}, Vec2 anchorPoint = anchor::kCenter);
    void loadPicture(ImageView*& picture, const std::string& path, Depth z, Vec2 offset = {});
    void showMark(ImageView*& mark, bool show, const std::string& path, Vec2 offset = {});

    tagITEM_INFO info_;
    ImageView* background_ = nullptr;
    ImageView* base_ = nullptr;
    ImageView* border_ = nullptr;
    ImageView* icon_ = nullptr;
    ImageView* wearer_ = nullptr;
    Text* levelLabel_ = nullptr;
    Text* nameLabel_ = nullptr;
    Text* amountLabel_ = nullptr;
    Panel* mask_ = nullptr;
    ImageView* tick_ = nullptr;
    ImageView* resignMark_ = nullptr;
    ImageView* vipTag_ = nullptr;
    ImageView* fragmentMark_ = nullptr;
};

} // namespace orvane
