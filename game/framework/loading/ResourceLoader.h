#pragma once

#include "game/framework/utils/Singleton.h"

#include <functional>
#include <string>
#include <vector>

namespace orvane {

// Warms the texture cache: queue pictures, then start. One picture is requested per frame.
class ResourceLoader : public Singleton<ResourceLoader> {
public:
    using Callback = std::function<void()>;

    ~ResourceLoader();

    // Queues the picture; false when there is no such file.
    bool addAsyncImageRes(const std::string& path);
    // Queues a screen's series "Image/<name>/<name>0.png", "...1.png" and so on, up to the first gap.
    void addAsyncUIRes(const std::string& name);
    void addUIResourceAsync(const std::string& name, Callback onLoaded);

    // Reports once all pictures are in, also when there are none, and if asked after each one. The queue is empty again
    // by the last report.
    void startAsyncLoading(Callback report, bool reportEachImage);
    void clearAsync();
    int getResNumFunc() const { return static_cast<int>(images_.size()); }
    // A screen's pictures are kept in the cache after it closes, so that the next opening is quick.
    void removeUIResource(const std::string& /*name*/) {}

private:
    void loadImage();
    void onLoadedImageAsyncCallBack();

    std::vector<std::string> images_;
    std::size_t requested_ = 0;
    std::size_t loaded_ = 0;
    Callback report_;
    bool reportEachImage_ = false;
    std::shared_ptr<bool> batch_ = std::make_shared<bool>(); // pictures of an abandoned batch find it gone
};

} // namespace orvane
