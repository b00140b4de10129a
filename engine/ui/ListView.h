#pragma once

#include "engine/ui/ScrollView.h"

namespace engine {

// A scroll view that lines its items up from the top or the left, centred across. Items are placed once per frame
// however many changed, so a list that is emptied and refilled keeps its place. A plain child is not an item.
class ListView : public ScrollView {
public:
    static ListView* create() { return make<ListView>(); }

    void pushBackItem(Widget* item) { insertItem(item, getItemCount()); }
    void insertItem(Widget* item, int index);
    void removeItem(int index) { removeChild(getItem(index)); }
    // Plain children go too.
    void removeAllItems() { removeAllChildren(); }

    const std::vector<Widget*>& getItems() const { return items_; }
    int getItemCount() const { return static_cast<int>(items_.size()); }
    // Null outside the list.
    Widget* getItem(int index) const;

    void setItemsMargin(float margin);
    // Places the items at once: for reading their positions, or after one changed its size.
    void refreshView();

    void addContent(Widget* child) override { pushBackItem(child); }
    void copyProperties(const Node& source) override;

protected:
    Widget* createBlank() const override { return create(); }
    void onChildRemoved(Node* child) override;
    void layOut() override;

private:
    std::vector<Widget*> items_;
    float margin_ = 0;
};

} // namespace engine
