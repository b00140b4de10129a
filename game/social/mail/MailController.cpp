#include "game/social/mail/MailController.h"

#include "game/player/MainModel.h"
#include "game/social/mail/MailModel.h"

namespace orvane {

void MailController::onGetMails() {
    send(msg::MailList);
}

void MailController::onOpenMail(int mailId) {
    send(msg::MailRead, {{"mailId", mailId}});
}

void MailController::onGetAccessory(int mailId) {
    send(msg::MailCollect, {{"mailId", mailId}});
}

void MailController::onDeleteMail(int mailId) {
    send(msg::MailDelete, {{"mailId", mailId}});
}

void MailController::onRecvMessage(int id, const char* json) {
    switch (id) {
    case msg::MailList:
    case msg::MailArrived: return processGetMailsData(json);
    case msg::MailRead: return processOpenMailData(json);
    case msg::MailCollect: return processGetAccessoryData(json);
    case msg::MailDelete: return processDeleteMailData(json);
    }
}

void MailController::processGetMailsData(const char* json) {
    if (const Reply reply = accept(json)) MailModel::getInstance()->parseGetMailsData(reply.data());
}

void MailController::processOpenMailData(const char* json) {
    if (const Reply reply = accept(json)) MailModel::getInstance()->parseOpenMailData(reply.data());
}

void MailController::processGetAccessoryData(const char* json) {
    const Reply reply = accept(json);
    if (!reply) return;
    MainModel::getInstance()->updateData(reply.data()["changeInfo"], true);
    MailModel::getInstance()->parseGetAccessoryData(reply.data());
}

void MailController::processDeleteMailData(const char* json) {
    if (const Reply reply = accept(json)) MailModel::getInstance()->parseDeleteMailData(reply.data());
}

} // namespace orvane
