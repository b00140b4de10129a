/*
 * Queues chat lines by channel and works out how tall each will be when drawn. A line is measured
 * for the ticker as it enters `unread`; show() later moves it to `shown` and trims the oldest
 * there. System notices have a queue of their own, which is purged whenever the next one is asked
 * for. The date helpers at the end touch none of this state.
 */
#include "game/social/chat/ChatStore.h"

#include "engine/render/Font.h"
#include "game/framework/Engine.h"
#include "game/framework/Fonts.h"
#include "game/framework/utils/LocalTimer.h"
#include "game/framework/utils/ResourceUtils.h"
#include "game/framework/utils/StringFormat.h"
#include "game/framework/utils/TimeFormat.h"

#include <cmath>

namespace orvane {
namespace {

// Caps the shown lines only; the unread ones have no limit.
constexpr std::size_t kMaxShownLines = 101;
constexpr int kTopVipBadge = 16;
constexpr std::size_t kDateBytes = 10;

float widthOf(std::string_view text) {
    return Font::get(font::Body).measure(text, kChatFontSize);
}

// An estimate: every character is taken as a square, and every one beyond ASCII as three bytes.
void countFittingBytes(std::string_view text, float room, int& bytes) {
    // With a room of 100, x runs through 24, 48, 72 and 96, so four characters fit: 4 bytes of
    // ASCII or 12 of Chinese. With a room of 24 or less, or an empty text, the loop never runs and
    // `bytes` keeps its old value.
    int end = 0;
    for (float x = kChatFontSize; x < room && end < std::ssize(text); x += kChatFontSize) {
        const auto lead = static_cast<unsigned char>(text[end]);
        end += lead >= 1 && lead <= '~' ? 1 : 3;
        bytes = end;
    }
}

// Sets both results of the measurement: the height by assignment, `firstLineLength` through the
// reference.
void measure(CHAT_CONTENT& line, CHAT_MESSAGE_CONTENT place) {
    line.disHeight = ChatStore::getChatMessageDisHeight(line, line.firstLineLength, place);
}

} // namespace

CHAT_CONTENT ChatStore::makeLine(int fromId, int vipLevel, CHAT_CHANNEL_TYPE chatType, const std::string& area,
                                 const std::string& content, const std::string& nickName, bool isRead) {
    return {.fromId = fromId,
            .vipLevel = vipLevel,
            .chatType = chatType,
            .area = area,
            .content = content,
            .nickName = nickName,
            .isRead = isRead};
}

void ChatStore::addWorldChatMessage(int fromId, int vipLevel, CHAT_CHANNEL_TYPE chatType, const std::string& area,
                                    const std::string& content, const std::string& nickName, bool isRead) {
    addWorldChatMessageNode(makeLine(fromId, vipLevel, chatType, area, content, nickName, isRead));
}

void ChatStore::addRegionalChatMessage(int fromId, int vipLevel, CHAT_CHANNEL_TYPE chatType, const std::string& area,
                                       const std::string& content, const std::string& nickName, bool isRead) {
    addRegionalChatMessageNode(makeLine(fromId, vipLevel, chatType, area, content, nickName, isRead));
}

// The method called picks the channel; `line.chatType` is not consulted.
void ChatStore::addWorldChatMessageNode(CHAT_CONTENT line) {
    add(world_, std::move(line));
}

void ChatStore::addRegionalChatMessageNode(CHAT_CONTENT line) {
    add(area_, std::move(line));
}

void ChatStore::add(Channel& channel, CHAT_CONTENT line) {
    measure(line, CHAT_MESSAGE_CONTENT::Ticker);
    channel.unread.push_back(std::move(line));
}

void ChatStore::show(CHAT_CHANNEL_TYPE type, std::size_t count) {
    auto& [shown, unread] = channel(type);
    // The clamp lets a count of 1 pass on an empty queue, where nothing happens.
    const auto end = unread.begin() + static_cast<std::ptrdiff_t>(std::min(count, unread.size()));
    for (auto line = unread.begin(); line != end; ++line) {
        if (shown.size() >= kMaxShownLines) shown.erase(shown.begin());
        // The line was measured for the ticker's 570 on arrival, and the panel is 650 wide, so its
        // row count may differ.
        if (type == CHAT_CHANNEL_TYPE::World) measure(*line, CHAT_MESSAGE_CONTENT::Panel);
        line->isRead = true;
        shown.push_back(std::move(*line));
    }
    // Only moved-from lines are left in this range, so they must go before anyone reads `unread`
    // again.
    unread.erase(unread.begin(), end);
}

float ChatStore::getChatMessageDisHeight(const CHAT_CONTENT& line, int& firstLineLength, CHAT_MESSAGE_CONTENT place) {
    const float width = chatLineWidth(place);
    const float badge = Sprite::create(getChatVipIcon(line.vipLevel))->getContentSize().width;
    const float firstRow = std::trunc(width - badge - widthOf(line.nickName + ":"));
    countFittingBytes(line.content, firstRow, firstLineLength);

    // Only the first row shares its width with the badge and the name. In the panel, a badge of 50
    // and a name of 100 leave 500; content 1200 wide overflows by 700, which takes two more rows
    // of 650, so the height is 3 * 35 = 105.
    const float overflow = std::max(0.f, widthOf(line.content) - firstRow);
    return (1 + std::ceil(overflow / width)) * kChatRowHeight;
}

std::string ChatStore::getChatVipIcon(int vipLevel) {
    // A level outside 0 to 16 gets the badge of level 0.
    return ResourceUtils::getVipImgPath(vipLevel >= 0 && vipLevel <= kTopVipBadge ? vipLevel : 0);
}

void ChatStore::addSysNotice(int id, int type, int repMinute, std::int64_t startTime, std::int64_t endTime,
                             const std::string& title, const std::string& content) {
    addSysNoticeNode({.id = id,
                      .type = type,
                      .repMinute = repMinute,
                      .startTime = startTime,
                      .endTime = endTime,
                      .title = title,
                      .content = content});
}

void ChatStore::addSysNoticeNode(SysNotice notice) {
    const std::tm* now = getNowTime();
    notice.addTime =
        StringFormat::format("%d-%d-%d %d:%d", now->tm_year, now->tm_mon, now->tm_mday, now->tm_hour, now->tm_min);
    // Server notices A, then B, queue as B, A, ahead of the congratulations, which keep their
    // order of arrival.
    if (notice.type == SysNotice::VipCongratulation)
        sysNoticeQueue_.push_back(std::move(notice));
    else if (notice.type == SysNotice::FromServer)
        sysNoticeQueue_.push_front(std::move(notice));
}

const SysNotice* ChatStore::getNextSysNotice() {
    const std::int64_t now = LocalTimer::getInstance()->getCurServerTime();
    std::erase_if(sysNoticeQueue_, [now](const SysNotice& notice) {
        // A congratulation has no end, so its `endTime` is ignored; its start and `repMinute`
        // still count.
        const bool isOver = now > notice.endTime && notice.type != SysNotice::VipCongratulation;
        return notice.repMinute < 1 || now < notice.startTime || isOver;
    });
    // Points into the queue, so a caller that keeps the notice must copy it before a later call
    // erases it.
    return sysNoticeQueue_.empty() ? nullptr : &sysNoticeQueue_.front();
}

std::string ChatStore::getCurTime(const std::string& text) {
    const std::size_t blank = text.find(' ');
    // "2016-05-03 09:07:00" gives "09:07:00"; a text without a blank, or starting with one, gives
    // an empty string.
    return blank == 0 || blank == text.npos ? "" : text.substr(blank + 1);
}

bool ChatStore::getCurTime(const std::string& text, int& year, int& month, int& day) {
    // Fixed positions are read and the separators go unchecked. A text that is too short leaves
    // the three outputs untouched.
    if (text.size() < kDateBytes) return false;
    year = StringFormat::toInt(text.substr(0, 4));
    month = StringFormat::toInt(text.substr(5, 2));
    day = StringFormat::toInt(text.substr(8, 2));
    return true;
}

int ChatStore::cmpTime(const std::tm& from, const std::tm& to) {
    // Positive when `to` is later, with months of 30 days: 31 December to 1 January gives 365 -
    // 330 - 30 = 5. As 31 January to 1 February gives 0, a zero does not prove the same day.
    return (to.tm_year - from.tm_year) * 365 + (to.tm_mon - from.tm_mon) * 30 + to.tm_mday - from.tm_mday;
}

} // namespace orvane
