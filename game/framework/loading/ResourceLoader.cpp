/*
 * Feeds queued pictures to the texture cache, one request per scheduled step. loadImage sends the
 * requests, and each finished texture returns to onLoadedImageAsyncCallBack, which counts it and
 * reports. requested_ runs ahead of loaded_, and both are compared with the queue's size, so the
 * queue stays whole until the batch ends and clearAsync empties it.
 */
#include "game/framework/loading/ResourceLoader.h"

#include "engine/io/Files.h"
#include "engine/render/TextureCache.h"
#include "game/framework/Engine.h"
#include "game/framework/utils/ResourceUtils.h"

namespace orvane {
namespace {

constexpr const char* kStepKey = "ResourceLoader::loadImage";

} // namespace

ResourceLoader::~ResourceLoader() {
    // The scheduled step captures this and must not run after the loader is gone.
    scheduler().unscheduleAll(this);
}

bool ResourceLoader::addAsyncImageRes(const std::string& path) {
    if (!Files::exists(path)) return false;
    images_.push_back(path);
    return true;
}

void ResourceLoader::addAsyncUIRes(const std::string& name) {
    const std::string stem = ResourceUtils::getUIPath(name) + name;
    int index = 0;
    // Stops at the first missing number: with files 0, 1 and 3, only 0 and 1 are queued.
    while (addAsyncImageRes(stem + std::to_string(index) + ".png"))
        ++index;
}

void ResourceLoader::addUIResourceAsync(const std::string& name, Callback onLoaded) {
    addAsyncUIRes(name);
    startAsyncLoading(std::move(onLoaded), false);
}

void ResourceLoader::startAsyncLoading(Callback report, bool reportEachImage) {
    report_ = std::move(report);
    reportEachImage_ = reportEachImage;
    // An empty queue is noticed in the step, not here, so its report does not come from inside
    // this call.
    scheduler().schedule(this, kStepKey, [this] { loadImage(); });
}

void ResourceLoader::clearAsync() {
    scheduler().unschedule(this, kStepKey); // or the step would take the empty queue for a load of its own
    images_.clear();
    requested_ = loaded_ = 0;
    // Dropping the old token expires the weak pointers held by requests still under way, so their
    // late textures are not counted towards the next batch.
    batch_ = std::make_shared<bool>();
}

void ResourceLoader::loadImage() {
    // With nothing queued, loaded_ becomes 1, which is at least 0, so the batch ends at once and
    // reports.
    if (images_.empty()) return onLoadedImageAsyncCallBack();
    // Everything is requested, so the step can stop; the remaining callbacks finish the batch.
    if (requested_ == images_.size()) return scheduler().unschedule(this, kStepKey);

    auto onLoaded = [this, batch = std::weak_ptr(batch_)](Texture*) {
        if (!batch.expired()) onLoadedImageAsyncCallBack();
    };
    Director::getInstance()->getTextureCache().loadAsync(images_[requested_++], std::move(onLoaded));
}

void ResourceLoader::onLoadedImageAsyncCallBack() {
    const bool finished = ++loaded_ >= images_.size();
    if (finished) clearAsync();
    // The last report is taken out first: it may start the next load, and must not keep its captures alive.
    const Callback report = finished ? std::move(report_) : report_;
    if (report && (finished || reportEachImage_)) report();
}

} // namespace orvane
