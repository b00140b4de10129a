#include "game/social/mail/MailModel.h"

#include <algorithm>

namespace orvane {

namespace {

std::vector<MAIL_INFO_Accessory> readItems(JsonView list) {
    std::vector<MAIL_INFO_Accessory> items;
    for (JsonView item : list)
        items.push_back({item["id"].asInt(), item["amount"].asInt64()});
    return items;
}

MAIL_INFO readMail(JsonView mail) {
    return {.id = mail["id"].asInt(),
            .type = mail["type"].asInt(),
            .stat = mail["stat"].asEnum<MailStat>(),
            .sender = mail["sender"].asString(),
            .title = mail["title"].asString(),
            .date = mail["date"].asString(),
            .content = mail["content"].asString(),
            .itemList = readItems(mail["itemList"])};
}

} // namespace

void MailModel::parseGetMailsData(JsonView data) {
    loaded_ = true;
    mailCountMax_ = std::max(mailCountMax_, data["mailCountMax"].asInt());
    const JsonView list = data["mailList"];
    for (int index = 0; index < std::min(list.size(), mailCountMax_); ++index)
        mails_.push_front(readMail(list[index]));
    notify(MAIL_TYPE::Listed);
}

void MailModel::parseOpenMailData(JsonView data) {
    updateMailStat(data["mailId"].asInt(), MailStat::Read);
}

void MailModel::parseGetAccessoryData(JsonView data) {
    const int id = data["mailId"].asInt();
    updateMailStat(id, MailStat::Collected);
    showItems_ = readItems(data["showItem"]);
    notify(MAIL_TYPE::Collected, &id);
}

void MailModel::parseDeleteMailData(JsonView data) {
    const int id = data["mailId"].asInt();
    if (id < 0) {
        deleteAllMail();
        return notify(MAIL_TYPE::DeletedAll);
    }
    const int index = deleteMail(id);
    notify(MAIL_TYPE::DeletedOne, &index);
}

void MailModel::updateMailStat(int id, MailStat stat) {
    for (MAIL_INFO& mail : mails_)
        if (id == kAllMails || mail.id == id) mail.stat = stat;
}

void MailModel::deleteAllMail() {
    std::erase_if(mails_, [](const MAIL_INFO& mail) { return mail.stat >= MailStat::Collected; });
}

int MailModel::deleteMail(int id) {
    const auto mail = std::ranges::find(mails_, id, &MAIL_INFO::id);
    const auto index = static_cast<int>(mail - mails_.begin());
    if (mail != mails_.end()) mails_.erase(mail);
    return index;
}

bool MailModel::getMail(int id, MAIL_INFO& out) const {
    const auto mail = std::ranges::find(mails_, id, &MAIL_INFO::id);
    if (mail != mails_.end()) out = *mail;
    return mail != mails_.end();
}

bool MailModel::hasActived() const {
    return std::ranges::any_of(mails_, &MAIL_INFO::hasUncollectedItems);
}

} // namespace orvane
