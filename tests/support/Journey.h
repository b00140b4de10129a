#pragma once

#include "engine/core/Log.h"
#include "tests/support/TestPlayer.h"
#include "tests/support/TestServer.h"

#include <gmock/gmock.h>

namespace orvane::test {

// Past all gates, with waves that outlast a test.
constexpr int kQuietStage = 10401;

// A test that plays the whole game against the real server. It also fails when the game asked for a file or a widget
// that is not there.
//
//     using Heroes = Journey;
//     TEST_F(Heroes, RecruitedHeroJoinsTheFight) {
//         player.enterGame({.gold = 1e6}).tap("BTN_Role").tap("BTN_Recruit").screenshot("recruit");
class Journey : public testing::Test {
protected:
    void TearDown() override {
        player.quit();
        EXPECT_THAT(engine::takeMissingReports(), testing::IsEmpty()) << "The game lacks these.";
    }

    TestServer server;
    TestPlayer player{server};
};

} // namespace orvane::test
