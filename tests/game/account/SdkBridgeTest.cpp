/*
 * Checks the JSON messages that pass between the game and the SDK on the host side. Outgoing calls
 * reach a host procedure defined by the fixture, which collects their text in sent. Incoming ones
 * enter through the same native function that Java calls, and a mock listens for what gets through
 * to the game.
 */
#include "engine/io/HostObject.h"
#include "game/account/EntryPoints.h"
#include "game/account/sdk/SDKComponent.h"
#include "game/account/sdk/U8SDKInterface.h"
#include "game/framework/net/Reply.h"

#include <gmock/gmock.h>

namespace orvane::test {
namespace {

struct MockCallback : U8SDKCallback {
    virtual ~MockCallback() = default;
    MOCK_METHOD(void, OnInitSuc, (), (override));
    MOCK_METHOD(void, OnLoginSuc, (U8LoginResult*), (override));
    MOCK_METHOD(void, OnSwitchLogin, (), (override));
    MOCK_METHOD(void, OnLogout, (), (override));
    MOCK_METHOD(void, OnPaySuc, (), (override));
};

class SdkBridge : public testing::Test {
protected:
    SdkBridge() {
        host.defineProcedure(MessageBridge::kHostMethod, [this](const std::string& text) { sent.push_back(text); });
    }
    // Singletons keep state such as a reported logout, which must not leak into the next test. The
    // drain comes second, so it also frees what their destruction autoreleases.
    ~SdkBridge() override {
        destroyAllSingletons();
        engine::Ref::drainAutoreleased();
    }

    static void receive(const char* text) {
        Java_com_u8_sdk_ndk_AndroidNDKHelper_CPPNativeCallHandler(nullptr, nullptr, text);
    }

    engine::HostObject host{MessageBridge::kHostClass};
    std::vector<std::string> sent;
};

TEST_F(SdkBridge, PayCarriesEveryKeyInAscii) {
    U8PayParams order;
    order.productName = "钻";
    // A lone 0xff byte is not valid UTF-8, yet the message must still parse below.
    order.roleName = "\xff";
    order.price = 6;
    // A null order sends nothing, which is why one message is expected after two calls.
    SDKComponent::getInstance()->pay(nullptr);
    SDKComponent::getInstance()->pay(&order);

    ASSERT_EQ(sent.size(), 1u);
    EXPECT_THAT(sent[0], testing::HasSubstr(R"("productName":"\u94BB")"));
    const Reply message(sent[0]);
    EXPECT_EQ(message["calling_method_name"].asString(), "pay");
    // The message carries 14 keys although three fields were set, and the price stays a number.
    EXPECT_EQ(message["calling_method_params"].keys().size(), 14u);
    EXPECT_EQ(message["calling_method_params"]["price"].value(), Json::Value(6));
}

TEST_F(SdkBridge, OnlyWellFormedMessagesReachTheGame) {
    // A strict mock fails on any call without an expectation. None is set until the malformed
    // messages are through, so a single one that got past would fail the test.
    testing::StrictMock<MockCallback> game;
    U8SDKInterface::getInstance()->initSDK(&game);
    for (const char* text : {"{oops", "[]", R"({"calling_method_name":7})", R"({"calling_method_name":"Unknown"})",
                             R"({"calling_method_name":"OnU8InitSuc"})",
                             R"({"calling_method_name":"OnU8LoginSuc","calling_method_params":[1]})"})
        receive(text);
    receive(nullptr);

    EXPECT_CALL(game, OnLoginSuc).WillOnce([](U8LoginResult* result) {
        EXPECT_TRUE(result->isSuc);
        EXPECT_FALSE(result->isSwitchAccount);
        // The number 1234 arrives as text, and keys absent from the message become false or empty.
        EXPECT_EQ(result->userID, "1234");
        EXPECT_EQ(result->token, "");
    });
    receive(R"({"calling_method_name":"OnU8LoginSuc","calling_method_params":{"isSuc":true,"userID":1234}})");

    EXPECT_CALL(game, OnInitSuc);
    receive(R"({"calling_method_name":"OnU8InitSuc","calling_method_params":{"isSupportLogout":true}})");
    EXPECT_TRUE(U8SDKInterface::getInstance()->isSupportLogout());
    EXPECT_FALSE(U8SDKInterface::getInstance()->isSupportExit());
}

TEST_F(SdkBridge, AnSdkThatLoggedOutByItselfIsNotToldAgain) {
    // G: the game logs out. S: the SDK reports a logout.
    for (const auto& [steps, messages] : {std::pair{"GS", 1u}, {"SG", 0u}, {"GG", 2u}, {"GSG", 2u}, {"SSGG", 1u}}) {
        // A new instance for each row forgets the reports of the row before.
        SDKComponent::releaseInstance();
        SDKComponent* sdk = SDKComponent::getInstance();
        sent.clear();
        for (const char step : std::string_view(steps))
            step == 'G' ? sdk->logout() : receive(R"({"calling_method_name":"OnU8Logout"})");
        EXPECT_THAT(sent, testing::SizeIs(messages)) << steps;
        EXPECT_THAT(sent, testing::Each(R"({"calling_method_name":"logout"})"));
    }
}

} // namespace
} // namespace orvane::test
