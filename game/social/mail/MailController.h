#pragma once

#include "game/framework/Controller.h"

namespace orvane {

// Sends the mailbox's requests and hands the replies, and the push of new mails, to MailModel.
class MailController : public Controller<MailController> {
public:
    void onGetMails();
    void onOpenMail(int mailId);
    // These two also take kAllMails.
    void onGetAccessory(int mailId);
    void onDeleteMail(int mailId);

    void onRecvMessage(int id, const char* json) override;

private:
    void processGetMailsData(const char* json);
    void processOpenMailData(const char* json);
    void processGetAccessoryData(const char* json);
    void processDeleteMailData(const char* json);
};

} // namespace orvane
