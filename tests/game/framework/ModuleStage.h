#pragma once

#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/io/KeyValueStore.h"
#include "game/framework/Screen.h"
#include "game/framework/data/Settings.h"
#include "game/framework/utils/Singleton.h"
#include "tests/engine/ui/WidgetStage.h"
#include "tests/support/TempFolder.h"

namespace orvane::test {

// An empty running scene with the real content and an empty save folder, for the framework's parts on their own.
class ModuleStage : public WidgetStage {
protected:
    static constexpr std::int64_t kDeviceTime = 1000;

    ModuleStage() {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        Files::setWritablePath(saves.path());
        Settings::install(Settings::load(Files::searchPaths().front() + "../settings.json"));
        Clock::freezeAt(kDeviceTime * 1000000);
        frame();
    }

    ~ModuleStage() override {
        EXPECT_THAT(takeMissingReports(), testing::IsEmpty());
        director.shutDown();
        destroyAllSingletons();
        Audio::shutdown();
        KeyValueStore::closeShared();
    }

    void frame() { director.step(kFrame); }

    // Moves the device's clock along with the frames, in steps that a float holds exactly.
    void elapse(float seconds) {
        constexpr float kStep = 1.f / 16;
        for (; seconds > 0; seconds -= kStep) {
            Clock::advance(kStep);
            director.step(kStep);
        }
    }

    using WidgetStage::tap;
    void tap(std::string_view name) { tap(scene->find(name)->getWorldBox().center()); }
    bool shows(std::string_view name) const { return scene->tryFind(name) != nullptr; }

    // The strings of the visible texts, hindmost first.
    std::vector<std::string> texts(const Node* root = nullptr) const {
        std::vector<std::string> found;
        collectTexts(root ? *root : *scene, found);
        return found;
    }

    TempFolder saves;

private:
    static void collectTexts(const Node& node, std::vector<std::string>& found) {
        if (!node.isVisible()) return;
        if (auto* text = dynamic_cast<const Text*>(&node); text && !text->getString().empty())
            found.push_back(text->getString());
        for (const Node* child : node.getDrawOrder())
            collectTexts(*child, found);
    }
};

} // namespace orvane::test
