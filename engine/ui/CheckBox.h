/*
 * Declares a picture widget that flips its mark on a click and then reports the new state to a
 * single optional handler.
 */
#pragma once

#include "engine/ui/PictureWidget.h"

namespace engine {

// A box whose mark a click sets and clears.
class CheckBox : public PictureWidget {
public:
    using ToggleHandler = std::function<void(CheckBox* sender, bool selected)>;

    static CheckBox* create(std::string_view box = {}, std::string_view mark = {}) { return make<CheckBox>(box, mark); }
    CheckBox(std::string_view box, std::string_view mark);

    // Tells no handler.
    void setSelected(bool selected);
    bool isSelected() const;
    // Replaces the handler set before; an empty one ends the reports.
    void setToggleHandler(ToggleHandler handler) { toggleHandler_ = std::move(handler); }

    void copyProperties(const Node& source) override;

protected:
    Widget* createBlank() const override { return create(); }
    void onClicked() override;
    void fitPictures() override;

private:
    // Made by addSprite in the constructor and not deleted here. Whether it is visible is the
    // selected state.
    Sprite* mark_;
    ToggleHandler toggleHandler_;
};

} // namespace engine
