/*
 * Sends requests to a loopback server and checks how their answers come back. Callbacks run from a
 * scheduler step, not from send(), so nothing arrives until the test steps the scheduler. keep()
 * files an answer under its tag, and finishRequests() steps until the client is idle.
 */
#include "engine/io/HttpClient.h"
#include "engine/scene/Director.h"
#include "tests/support/LoopbackHttp.h"

#include <gmock/gmock.h>

#include <map>

namespace engine {
namespace {

class Http : public testing::Test {
protected:
    Http() {
        server.Post("/echo", [](const auto& request, auto& response) { response.body = request.body; });
        server.start();
    }
    // Runs before the members are destroyed, while the map that the callbacks write to still
    // exists.
    ~Http() override { HttpClient::shutdown(); }

    HttpClient::Callback keep() {
        // emplace() refuses a tag that is already there, so a second answer to one request fails
        // here.
        return [this](const HttpResponse& response) { EXPECT_TRUE(responses.emplace(response.tag, response).second); };
    }

    static void finishRequests() {
        while (!HttpClient::idle()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            // A step of zero seconds delivers callbacks without moving scene time on.
            Director::getInstance()->getScheduler().step(0);
        }
    }

    orvane::test::LoopbackHttp server;
    std::map<std::string, HttpResponse> responses;
};

TEST_F(Http, EachRequestIsAnsweredOnceUnderItsTag) {
    HttpClient::send({server.url("/echo"), "data={\"a\":\"1&b=%\"}\n", "post"}, keep());
    HttpClient::send({server.url("/nowhere"), {}, "not found"}, keep());
    HttpClient::send({"http://127.0.0.1:1/", {}, "refused"}, keep());
    HttpClient::send({"file:///etc/hostname", {}, "not http"}, keep());
    EXPECT_THAT(responses, testing::IsEmpty()) << "callbacks wait for the main thread's next step";
    finishRequests();

    ASSERT_EQ(responses.size(), 4u);
    EXPECT_TRUE(responses["post"].succeeded);
    EXPECT_EQ(responses["post"].body, "data={\"a\":\"1&b=%\"}\n");
    EXPECT_EQ(responses["not found"].status, 404);
    for (const char* tag : {"not found", "refused", "not http"})
        EXPECT_FALSE(responses[tag].succeeded) << tag;
}

TEST_F(Http, ACallbackMayShutTheClientDownAndSendAgain) {
    HttpClient::send({server.url("/echo"), "first"}, [&](const HttpResponse&) {
        HttpClient::shutdown();
        // The client must count as busy again after this, or finishRequests() would return before
        // "again" is answered.
        HttpClient::send({server.url("/echo"), "second", "again"}, keep());
    });
    finishRequests();
    EXPECT_EQ(responses["again"].body, "second");
}

} // namespace
} // namespace engine
