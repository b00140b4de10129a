#pragma once

#include "game/framework/Engine.h"
#include "game/social/guide/GuideNode.h"

namespace orvane {

// What the tutorial's pointer and talk box share: the step's layout with its words, portrait and marker. It lies over
// everything, so it hides while a box beneath it waits for the player. The running scene owns it.
class GuideOverlay : public Layer {
public:
    void onEnter() override;
    void update(float seconds) override;

protected:
    // A layout may lack any of its parts; one that cannot be loaded is empty.
    GuideOverlay(const std::string& canvName, int talkId);

    void showPortrait();
    void showMarker(GUIDE_ANI_TYPE kind);

    Node* tapPanel_ = nullptr;

private:
    void showTalk(int talkId);
};

} // namespace orvane
