/*
 * Checks who is told of an event when observers or the model itself change during the
 * notification, and in which order singletons are destroyed. The watchers share one diary, so its
 * text records both the receivers and their sequence.
 */
#include "game/framework/Model.h"

#include <gtest/gtest.h>

namespace orvane::test {
namespace {

// Writes its letter into a shared diary at every event, then does what the test gave it to do.
class Watcher final : public Observer {
public:
    Watcher(char letter, std::string& diary) : letter_(letter), diary_(diary) {}

    void updateSelf(const ObserverEvent& event) override {
        diary_ += letter_;
        last = event;
        // The reaction is taken out first, so it runs for one event only. It may destroy this
        // watcher, so no member may be touched after the call.
        if (auto once = std::exchange(reaction, nullptr)) once();
    }

    ObserverEvent last;
    std::function<void()> reaction;

private:
    char letter_;
    std::string& diary_;
};

class Observing : public testing::Test {
protected:
    // One observer is added twice and a null is offered. Neither may leave a trace: a plain
    // notification writes abc.
    Observing() {
        for (Observer* observer : std::initializer_list<Observer*>{&a, b.get(), &c, &a, nullptr})
            model->addObserver(observer);
    }

    std::string diary;
    std::unique_ptr<Observable> model = std::make_unique<Observable>();
    Watcher a{'a', diary};
    std::unique_ptr<Watcher> b = std::make_unique<Watcher>('b', diary);
    Watcher c{'c', diary};
};

TEST_F(Observing, TellsEachObserverOnceAndInOrder) {
    model->notifyObservers();
    EXPECT_EQ(diary, "abc");
    EXPECT_TRUE(c.last.is(model.get(), ObserverEvent::kNoType));

    const int payload = 5;
    model->notify(3, &payload);
    EXPECT_TRUE(c.last.is(model.get(), 3));
    EXPECT_EQ(c.last.dataAs<int>(), &payload);
}

TEST_F(Observing, SkipsNobodyWhenObserversComeAndGoMidway) {
    Watcher d{'d', diary};
    a.reaction = [&] { model->removeObserver(&a); };
    b->reaction = [&] { b.reset(); };
    c.reaction = [&] { model->addObserver(&d); };
    model->notifyObservers();
    model->notifyObservers();
    // The first round writes abcd, since an observer added midway is still told in that round. The
    // second writes cd, as a and b are gone.
    EXPECT_EQ(diary, "abcdcd");
}

TEST_F(Observing, StopsWhenTheModelDiesMidway) {
    b->reaction = [&] { model.reset(); };
    model->notifyObservers();
    EXPECT_EQ(diary, "ab");
}

std::string destructions;

struct Tables : PlayerSingleton<Tables> {
    ~Tables() { destructions += "tables "; }
};

struct Heroes : Model<Heroes> {
    // Tables is complete before Heroes is, so it has to be destroyed after it.
    Heroes() { Tables::getInstance(); }
    ~Heroes() { destructions += "heroes "; }
    int level = 1;
};

struct Account : Model<Account, Lifetime::Process> {};

TEST(Singletons, LogoutDestroysThePlayersStateBeforeWhatItRestsOn) {
    Heroes::getInstance()->level = 50;
    Account::getInstance();

    destroyPlayerSingletons();
    EXPECT_EQ(destructions, "heroes tables ");
    EXPECT_TRUE(Account::hasInstance());
    // The call builds a new Heroes, so the 50 set before the logout is gone.
    EXPECT_EQ(Heroes::getInstance()->level, 1);

    destroyAllSingletons();
    EXPECT_FALSE(Account::hasInstance() || Heroes::hasInstance());
}

} // namespace
} // namespace orvane::test
