#pragma once

#include "tests/support/TestPlayer.h"

namespace orvane {
class RoleBase;
}

namespace orvane::test {

// Whether the tutorial shows a step, and doing what that step asks, knowing no more than it shows.
bool isGuided(const TestPlayer& player);
void followTutorial(TestPlayer& player);

// A player of no great cunning, who never pays: it taps, casts what is ready, buys what it can afford and calls the
// boss again. It reads prices from the models, but does everything by touch.
class Bot {
public:
    explicit Bot(TestPlayer& player) : player_(player) {}

    // From the logo, through registration, to the main scene.
    void signUp(const std::string& account);
    // Some twenty seconds of tapping, and then the shopping.
    void playARound();
    // Looks after the mail, the cards and the equipment.
    void doChores();

private:
    // Thrown when the tutorial takes the player's hand in the middle of an errand.
    struct Interrupted {};

    void tapTheField(double seconds);
    void castReadySkills();
    void shop();
    void recruit();
    void spendOn(const RoleBase& role, double budget);
    void collectMail();
    void drawCard();
    void dressHeroes();

    void followLesson();
    void tap(const std::string& target);
    void tapOnCard(const RoleBase& role, const std::string& button);

    TestPlayer& player_;
};

} // namespace orvane::test
