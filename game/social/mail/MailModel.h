#pragma once

#include "game/framework/Model.h"

#include <deque>
#include <vector>

namespace orvane {

enum class MAIL_TYPE {
    Listed = 1,
    Collected,  // with the mail's id, or kAllMails
    DeletedOne, // with the index that the mail had, an int; the number of mails when there was no such mail
    DeletedAll,
};

enum class MailStat { New, Read, Collected };

// In place of a mail's id.
constexpr int kAllMails = -1;

struct MAIL_INFO_Accessory {
    int id = 0; // a template id
    std::int64_t amount = 0;
};

struct MAIL_INFO {
    bool hasUncollectedItems() const { return !itemList.empty() && stat < MailStat::Collected; }

    int id = 0;
    int type = 0;
    MailStat stat = MailStat::New;
    std::string sender;
    std::string title;
    std::string date;
    std::string content;
    std::vector<MAIL_INFO_Accessory> itemList;
};

// The player's mailbox, the newest mail first.
class MailModel : public Model<MailModel> {
public:
    // Puts a list, or a push of new mails, in front of what is there.
    void parseGetMailsData(JsonView data);
    void parseOpenMailData(JsonView data);
    void parseGetAccessoryData(JsonView data);
    void parseDeleteMailData(JsonView data);

    void updateMailStat(int id, MailStat stat);
    // Removes the collected mails.
    void deleteAllMail();
    // Returns the index that the mail had.
    int deleteMail(int id);

    const std::deque<MAIL_INFO>& getMails() const { return mails_; }
    bool getMail(int id, MAIL_INFO& out) const;
    // What the last collection brought.
    const std::vector<MAIL_INFO_Accessory>& getShowItems() const { return showItems_; }
    int getMailCountMax() const { return mailCountMax_; }
    // True while attachments wait.
    bool hasActived() const;

    bool isLoaded() const { return loaded_; }
    void setLoaded(bool loaded) { loaded_ = loaded; }

private:
    std::deque<MAIL_INFO> mails_;
    std::vector<MAIL_INFO_Accessory> showItems_;
    int mailCountMax_ = 0;
    bool loaded_ = false;
};

} // namespace orvane
