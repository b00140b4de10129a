// The roads into and out of the game, which are the only part of the driver that knows particular screens.

#include "tests/support/TestPlayer.h"

namespace orvane::test {

TestPlayer& TestPlayer::enterGame(const PlayerSeed& seed, const Seeder& more) {
    const TestAccount created = server_.createPlayer(seed);
    if (more) server_.withPlayer(created.id, more);
    return launch().logIn(created);
}

TestPlayer& TestPlayer::logIn(const TestAccount& account) {
    return signIn(account).tap("Button_Start").waitFor("MainScene");
}

TestPlayer& TestPlayer::signIn(const TestAccount& account) {
    account_ = account;
    waitFor("Btn_Login");
    if (!has("Sdk_Account")) tap("Btn_Login");
    type("Sdk_Account", account_.name).type("Sdk_Password", account_.password).tap("Sdk_Login");
    return tap("LayerBoard/BTN_Confirm").waitUntilGone("LayerBoard");
}

TestPlayer& TestPlayer::logOut() {
    return tap("BTN_Camera").tap("BTN_Logout").waitFor("Btn_Login");
}

TestPlayer& TestPlayer::restartGame(double awaySeconds) {
    return quit().skipTime(awaySeconds).launch().logIn(account_);
}

} // namespace orvane::test
