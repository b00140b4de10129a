#pragma once

#include "game/framework/Engine.h"

namespace orvane {

enum class DAY_PERIOD_TYPE;
struct _UI_Progress_Info;

// The part of the HUD that follows the fight: the day and its period, the wave's or the boss's bar, and the button
// that calls a lost boss again. The HUD owns it and the widgets that it draws on.
class StageProgressView {
public:
    explicit StageProgressView(Widget* root);
    StageProgressView(const StageProgressView&) = delete;
    StageProgressView& operator=(const StageProgressView&) = delete;

    // Runs every frame of a fight.
    void updateUIProgress(const _UI_Progress_Info* info);

private:
    struct Gauge {
        Gauge(Widget* root, std::string_view name, const char* counterFont);
        void show(const std::string& counterText, float hpRatio) const;

        Node* panel;
        Text* counter;
        LoadingBar* damage;
        Text* percent;
    };

    void showStage(const _UI_Progress_Info& info);
    void showPeriodPicture(DAY_PERIOD_TYPE period);
    void playBarrierChangeAni(DAY_PERIOD_TYPE to);
    void offerBoss();
    void callBoss();

    Widget* root_;
    Gauge wave_;
    Gauge boss_;
    LoadingBar* bossClock_;
    ImageView* periodPicture_;
    Text* dayLabel_;
    Text* periodLabel_;
    Widget* bossButton_;
    bool periodChanging_ = false;
};

} // namespace orvane
