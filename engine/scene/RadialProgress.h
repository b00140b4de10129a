#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

// A picture of which only a sector shows, swept clockwise from twelve o'clock. Anchored in its middle; starts at 0 %.
class RadialProgress : public Node {
public:
    static RadialProgress* create(std::string_view path) { return make<RadialProgress>(path); }
    explicit RadialProgress(std::string_view path);

    float getPercentage() const { return percentage_; }
    void setPercentage(float percentage) { percentage_ = std::clamp(percentage, 0.f, 100.f); }
    // Sweeps counter-clockwise.
    void setReversed(bool reversed) { reversed_ = reversed; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    RefPtr<Texture> texture_;
    float percentage_ = 0;
    bool reversed_ = false;
};

} // namespace engine
