/*
 * Checks the scrolling widgets: lists, nested scroll views, page views and a table that reuses its
 * cells. The finger or the wheel moves a view, frames pass, and the tests read the container's
 * position, the scrolled percentage or the boxes of items. The y axis points up, so a list that
 * shows its top has its container at view height minus content height, and one that shows its end
 * has it at 0. Button clicks are counted to tell a tap from a drag. In the table tests the fixture
 * is itself data source and delegate.
 */
#include "engine/ui/TableView.h"
#include "tests/engine/ui/WidgetStage.h"

namespace engine {
namespace {

using testing::ElementsAre;

constexpr Rect kView{0, 0, 400, 400};
constexpr Vec2 kMiddle{200, 200};
constexpr float kClose = 0.01f;

class Scrolling : public WidgetStage {
protected:
    // Rows of 100, each a button.
    ListView* addList(int rows) {
        ListView* list = place(ListView::create(), kView);
        fill(list, rows);
        pass();
        return list;
    }

    void fill(ListView* list, int rows) {
        list->removeAllItems();
        for (int row = 0; row < rows; ++row)
            list->pushBackItem(addButton({0, 0, 300, 100}));
    }

    static void addPages(PageView* view, int count) {
        for (int page = 0; page < count; ++page)
            view->addPage(Panel::create());
    }
};

TEST_F(Scrolling, DraggingAListCancelsTheClickAndATapDoesNot) {
    ListView* list = addList(10);
    // Ten rows of 100 in a view of 400 give 400 - 1000 = -600.
    EXPECT_EQ(list->getInnerContainerPosition().y, -600);
    drag({200, 150}, {0, 130});
    EXPECT_NEAR(list->getInnerContainerPosition().y, -470, kClose);
    EXPECT_EQ(clicks, 0);
    // A finger that strays this little still taps.
    drag(kMiddle, {2, 3});
    EXPECT_EQ(clicks, 1);
    // Rows now reach above the view's top edge at 400, where they must not be clicked.
    tap({200, 450});
    EXPECT_EQ(clicks, 1) << "a row outside the view";
}

TEST_F(Scrolling, AFlingGlidesOnWithEventsAndAPullPastTheEndSpringsBack) {
    ListView* list = addList(30);
    pull({200, 100}, {0, 200});
    finger.lift({200, 300});
    int events = 0;
    list->setScrollHandler([&](ScrollView*) { ++events; });
    pass(2);
    EXPECT_GT(events, 10);
    // The list starts at -2600 and the finger takes it 200 further, so the glide has to add more
    // than another 200.
    EXPECT_GT(list->getInnerContainerPosition().y, -2600 + 400);
    EXPECT_FALSE(list->isScrolling());

    list->jumpToBottom();
    pull({200, 100}, {0, 200});
    // Past the end the content follows the finger's 200 by less than half.
    EXPECT_THAT(list->getInnerContainerPosition().y, testing::AllOf(testing::Gt(0), testing::Lt(100)));
    finger.lift({200, 300});
    pass(1);
    EXPECT_EQ(list->getInnerContainerPosition().y, 0);
}

TEST_F(Scrolling, ARefilledListKeepsItsPlaceAndTheDragUnderWay) {
    ListView* list = addList(10);
    pull({200, 100}, {0, 100});
    fill(list, 11);
    pass();
    finger.move({200, 250});
    // The refill moves the top from -600 to -700 but keeps the distance from it. The drag goes on
    // from its start at y = 100, which makes 250 - 100 = 150.
    EXPECT_NEAR(list->getInnerContainerPosition().y, -700 + 150, kClose);
}

TEST_F(Scrolling, ItemsLineUpInEitherDirection) {
    ListView* list = addList(3);
    list->setItemsMargin(10);
    list->getItem(2)->setAnchorPoint(anchor::kTopRight);
    list->removeItem(0);
    pass();
    // The first row takes 300 to 400 and the margin ends at 290, so this one starts at 190. The
    // odd anchor of the former third item makes no difference.
    EXPECT_EQ(list->getItem(1)->getWorldBox(), Rect(50, 190, 300, 100));
    list->setDirection(Direction::Horizontal);
    list->jumpToPercent(100);
    // The content is 2 * 300 + 10 = 610 wide. At the far end it is moved by 210, so the second
    // item starts at 310 - 210 = 100.
    EXPECT_EQ(list->getItem(1)->getWorldBox(), Rect(100, 150, 300, 100));
    EXPECT_EQ(list->cloneAs<ListView>()->getInnerContainerSize(), Size(610, 400));
}

TEST_F(Scrolling, ATimedScrollArrivesAndAHandlerMayScroll) {
    ListView* list = addList(10);
    list->scrollToPercent(50, 0.5f);
    pass(0.1f);
    EXPECT_THAT(list->getScrolledPercent(), testing::AllOf(testing::Gt(0), testing::Lt(50)));
    pass(0.5f);
    EXPECT_EQ(list->getScrolledPercent(), 50);

    list->setScrollHandler([&](ScrollView*) {
        list->pushBackItem(Panel::create({300, 100}));
        list->jumpToBottom();
    });
    list->jumpToBottom();
    // The jump inside the handler does not call the handler again, or more rows would have been
    // added.
    EXPECT_EQ(list->getItemCount(), 11);
}

TEST_F(Scrolling, TheWheelMovesOnlyAListThatNothingCovers) {
    ListView* list = addList(10);
    Panel* cover = place(Panel::create(), kView);
    // The covered case comes first, as a list that has moved would stay above 0 percent.
    for (const bool covered : {true, false}) {
        cover->setTouchEnabled(covered);
        finger.turnWheel(kMiddle, -1);
        pass(1);
        EXPECT_EQ(list->getScrolledPercent() > 0, !covered);
    }
}

TEST_F(Scrolling, OfTwoNestedViewsOnlyTheOneAlongTheDragMoves) {
    ListView* outer = addList(10);
    ScrollView* strip = place(ScrollView::create(), {0, 0, 300, 100}, outer->getItem(1));
    strip->setDirection(Direction::Horizontal);
    strip->setInnerContainerSize({900, 100});
    drag({300, 250}, {-120, 30});
    drag({300, 250}, {-30, 60});
    // Each view can move by 600, so 120 is 20 percent of the strip and 60 is 10 percent of the
    // list. The smaller part of each drag is ignored.
    EXPECT_NEAR(strip->getScrolledPercent(), 20, kClose);
    EXPECT_NEAR(outer->getScrolledPercent(), 10, kClose);
}

TEST_F(Scrolling, PagesTurnPastTheThresholdAndAPlainChildStaysPut) {
    PageView* view = place(PageView::create(), kView);
    addPages(view, 3);
    addButton({100, 100, 280, 200}, view->getPage(0));
    Node* dots = place(Node::create(), {190, 0, 20, 20}, view);
    std::vector<int> turns;
    view->setTurnHandler([&](PageView*) { turns.push_back(view->getCurrentPageIndex()); });

    tap(kMiddle);
    // 50 is short of the threshold and the third -150 finds no page beyond the last, so three of
    // the five drags turn a page.
    for (const int distance : {-50, -150, -150, -150, 150})
        drag(kMiddle, {distance, 0});
    EXPECT_THAT(turns, ElementsAre(1, 2, 1));
    EXPECT_EQ(view->getPage(1)->getWorldBox(), kView);
    EXPECT_EQ(dots->getWorldBox().minX(), 190);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Scrolling, RefilledPagesStayOnTheirPageOrTheLast) {
    PageView* view = place(PageView::create(), kView);
    addPages(view, 4);
    view->scrollToPage(2);
    pass(1);
    for (const auto& [count, shown] : {std::pair{4, 2}, {2, 1}, {4, 1}}) {
        // The page number has to survive the moment without pages. With two pages 2 becomes 1, and
        // it stays 1 when there are four again.
        view->removeAllChildren();
        addPages(view, count);
        EXPECT_EQ(view->getCurrentPageIndex(), shown);
        EXPECT_EQ(view->getPage(shown)->getWorldBox(), kView);
        pass();
    }
}

TEST_F(Scrolling, ARawListenerDecidesWhetherItsTouchTurnsThePage) {
    PageView* view = place(PageView::create(), kView);
    addPages(view, 2);
    Widget* gem = place(Widget::create(), kView, view->getPage(0));
    bool forwards = false;
    gem->addTouchListener({
        .swallow = true,
        .began = [](const Touch&) { return true; },
        .moved = [&](const Touch& touch) { forwards ? gem->interceptTouch(TouchEventType::Moved, touch) : void(); },
    });
    drag(kMiddle, {-150, 0});
    EXPECT_EQ(view->getCurrentPageIndex(), 0);
    forwards = true;
    drag(kMiddle, {-150, 0});
    EXPECT_EQ(view->getCurrentPageIndex(), 1);
}

// Rows of 100 whose left half is a button. The first row is of its own kind, which no other may reuse.
class Table : public WidgetStage, public TableViewDataSource, public TableViewDelegate {
protected:
    void SetUp() override {
        table = TableView::create(this, kView.size);
        table->setDelegate(this);
        scene->addChild(table);
    }

    int numberOfCellsInTableView(TableView*) override { return rows; }
    Size cellSizeForTable(TableView*) override { return {400, 100}; }
    void tableCellTouched(TableView*, TableViewCell* cell) override { touched.push_back(cell->getTag()); }
    void scrollViewDidScroll(TableView*) override { ++scrolls; }

    TableViewCell* tableCellAtIndex(TableView*, int index) override {
        EXPECT_LT(index, rows);
        const std::string kind = index == 0 ? "first" : "other";
        TableViewCell* cell = table->dequeueCell([&](TableViewCell* free) { return free->getName() == kind; });
        if (!cell) {
            cell = TableViewCell::create();
            cell->setName(kind);
            addButton({0, 0, 200, 100}, cell);
            ++made;
        }
        // Set on reused cells too, which still carry the tag of their former row.
        cell->setTag(index);
        return cell;
    }

    std::vector<int> liveRows() const {
        std::vector<int> tags;
        // Reads the tag rather than the table's own row number, so a cell that was not refilled
        // shows up.
        for (const auto& [row, cell] : table->getLiveCells())
            tags.push_back(cell->getTag());
        return tags;
    }

    TableView* table = nullptr;
    std::vector<int> touched;
    int rows = 100;
    int made = 0;
    int scrolls = 0;
};

TEST_F(Table, ShowsRowsFromTheTopAndReusesTheirCells) {
    EXPECT_THAT(liveRows(), ElementsAre(0, 1, 2, 3));
    EXPECT_EQ(table->getContentOffset().y, 400 - 10000);
    EXPECT_EQ(table->getLiveCells().at(0)->getWorldBox(), Rect(0, 300, 400, 100));

    table->setContentOffset({0, 0}, 1);
    pass(1.1f);
    EXPECT_THAT(liveRows(), ElementsAre(96, 97, 98, 99));
    EXPECT_EQ(table->getChildrenCount(), 4);
    EXPECT_GT(scrolls, 10);
    table->jumpToTop();
    EXPECT_EQ(table->getLiveCells().at(0)->getName(), "first");
    // While the table scrolls, up to five rows show at least in part, so five cells of the other
    // kind and the first one are enough.
    EXPECT_LE(made, 6);
}

TEST_F(Table, AReloadKeepsThePlaceAndThePressUnderWay) {
    table->jumpToPercent(50);
    finger.press({100, 250});
    table->reloadData();
    finger.lift({100, 250});
    EXPECT_EQ(clicks, 1);
    // Half of the 9600 that can be scrolled is 4800, which leaves 48 rows above the view.
    EXPECT_THAT(liveRows(), ElementsAre(48, 49, 50, 51));
}

TEST_F(Table, IsNeverAskedForARowThatIsGone) {
    rows = 2;
    // The table has not been told of the change yet, so the jump itself must not ask for rows 96
    // to 99.
    table->jumpToBottom();
    table->reloadData();
    EXPECT_THAT(liveRows(), ElementsAre(0, 1));
    EXPECT_EQ(table->getContentOffset().y, 0);
}

TEST_F(Table, ReportsAClickOnARowButNotADrag) {
    tap({300, 250});
    // Moves the table by one row, so the same spot lies on row 2 afterwards.
    drag({300, 100}, {0, 100});
    tap({300, 250});
    EXPECT_THAT(touched, ElementsAre(1, 2));
}

} // namespace
} // namespace engine
