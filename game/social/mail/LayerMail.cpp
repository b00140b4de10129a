/*
 * Shows the mailbox as a list and, in the same layer, one open mail; showDetail() switches between
 * the two. Rows are cloned empty and get their contents when scrolling reaches them, with
 * filledRows_ as the boundary: indexes under it are filled, the others are not yet. The buttons
 * send requests through MailController, and MailModel's events then bring the screen up to date
 * through updateSelf(). A row's index is also its mail's index in the model's deque, so the two
 * must change together.
 */
#include "game/social/mail/LayerMail.h"

#include "game/framework/Screen.h"
#include "game/framework/ui/LayerGetElement.h"
#include "game/framework/utils/RewardAmount.h"
#include "game/player/items/UIToolItem.h"
#include "game/social/mail/MailController.h"
#include "game/social/mail/MailModel.h"

#include <cmath>

namespace orvane {
namespace {

constexpr int kRowsInView = 5;
constexpr int kAttachmentPanels = 4;
constexpr int kAmountFontSize = 22;
constexpr std::size_t kDateBytes = 10;
constexpr int kRewardZ = 7;

constexpr Color kWine{156, 20, 65};
constexpr TextStyle kTheme{font::Body, 28, colors::kBlack};
constexpr TextStyle kSender{font::Body, 28, kWine};
constexpr TextStyle kDate{font::Body, 24, kWine};
constexpr TextStyle kLetter{font::Body, 28};
constexpr TextStyle kCount{font::Number, 24, colors::kBlack, Outline{colors::kWhite, 3}};
constexpr TextStyle kNoMail{font::Body, 40, colors::kWhite};
constexpr TextStyle kTips{font::Body, 24, {244, 119, 255}};

const std::deque<MAIL_INFO>& mails() {
    return MailModel::getInstance()->getMails();
}

int mailCount() {
    return static_cast<int>(mails().size());
}

// Mails that have no attachments do not count, so BTN_AllDelete sends nothing when the box holds
// plain letters alone.
bool wasCollected(const MAIL_INFO& mail) {
    return !mail.itemList.empty() && !mail.hasUncollectedItems();
}

// A row and the open mail name them alike.
void showHeading(Node* root, const MAIL_INFO& mail) {
    styleText(root, "Label_ThemeInfo", kTheme, mail.title);
    styleText(root, "Label_FromName", kSender, mail.sender);
}

} // namespace

bool LayerMail::init() {
    addLayout(this, "Ui_mail/Ui_mail");
    rowTemplate_ = loadLayout("Ui_mail/Ui_mail_Node");
    detail_ = find<Widget>("IMG_MailBaseXq");
    list_ = find<ListView>("ListView_MailList");
    list_->setScrollHandler([this](ScrollView*) { fillRowsInView(); });
    // Must precede updateMail(), which clones rowTemplate_, so that the rows take over its styles.
    styleTexts();
    bindButtons();
    showDetail(false);
    updateMail();
    observe<MailModel>();
    return TransLayer::init();
}

void LayerMail::styleTexts() {
    styleText(detail_, "Label_Theme", kTheme);
    styleText(detail_, "Label_Form", kSender);
    styleText(detail_, "Label_Mail", kLetter);
    styleText(rowTemplate_, "Label_Theme", kTheme);
    styleText(rowTemplate_, "Label_From", kSender);
    styleText(rowTemplate_, "Label_Date", kDate);
    styleText(this, "Label_MailNumber", kCount);
    styleText(this, "Label_NoMail", kNoMail);
    styleText(this, "Label_Tips", kTips);
}

void LayerMail::bindButtons() {
    onTap(this, "BTN_Close", [this] { removeNextFrame(this); });
    onTap(this, "BTN_AllGet", [] {
        if (MailModel::getInstance()->hasActived()) MailController::getInstance()->onGetAccessory(kAllMails);
    });
    onTap(this, "BTN_AllDelete", [] {
        if (std::ranges::any_of(mails(), wasCollected)) MailController::getInstance()->onDeleteMail(kAllMails);
    });
    // Each of these two shows only while it applies to the open mail.
    onTap(this, "BTN_Get", [this] { MailController::getInstance()->onGetAccessory(curMailId_); });
    onTap(this, "BTN_Delete", [this] { MailController::getInstance()->onDeleteMail(curMailId_); });
    onTap(this, "BTN_Back", [this] { onBtnReturn(); });
}

void LayerMail::onBtnReturn() {
    showDetail(false);
    // Rebuilds the rows, so that changes made to the open mail, such as collected items, show in
    // the list.
    updateMail();
    showCount(mailCount());
}

void LayerMail::showDetail(bool shown) {
    detail_->setVisible(shown);
    list_->setVisible(!shown);
    for (const char* button : {"BTN_Back", "BTN_Get", "BTN_Delete"})
        setShown(this, button, shown);
    for (const char* button : {"BTN_AllGet", "BTN_AllDelete"})
        setShown(this, button, !shown);
}

void LayerMail::updateSelf(const ObserverEvent& event) {
    switch (event.typeAs<MAIL_TYPE>()) {
    case MAIL_TYPE::Listed:
    case MAIL_TYPE::DeletedAll: return updateMail();
    // Collected carries a mail id or kAllMails, whereas DeletedOne carries the index of a row.
    case MAIL_TYPE::Collected:
        *event.dataAs<int>() == kAllMails ? updateAllItem() : openMail(curMailId_);
        return showPopReward();
    case MAIL_TYPE::DeletedOne: showDetail(false); return removeRow(*event.dataAs<int>());
    }
}

// --- The list ---

void LayerMail::updateMail() {
    list_->removeAllItems();
    // The fresh clones are all empty; an old count would make fillRowsInView() skip them.
    filledRows_ = 0;
    for (int row = 0; row < mailCount(); ++row)
        list_->pushBackItem(rowTemplate_->clone());
    list_->jumpToTop();
    fillRowsInView();
    showCount(std::min(mailCount(), MailModel::getInstance()->getMailCountMax()));
}

// Rows that a fast scroll has passed over are filled too.
void LayerMail::fillRowsInView() {
    const int rows = list_->getItemCount();
    // With 20 rows scrolled to 50 percent, (20 - 5) * 50 / 100 is 7.5, rounded up to 8, so the
    // rows up to index 12 get filled. Rounding up covers the row that is partly in view at the
    // bottom. With fewer than five rows the value is zero or negative, and adding kRowsInView
    // still reaches the last row.
    const auto rowsAbove = static_cast<int>(std::ceil((rows - kRowsInView) * list_->getScrolledPercent() / 100));
    for (; filledRows_ < std::min(rows, rowsAbove + kRowsInView); ++filledRows_)
        setItemByIdx(filledRows_);
}

void LayerMail::setItemByIdx(int index) {
    Widget* row = list_->getItem(index);
    const MAIL_INFO& mail = mails()[index];
    showHeading(row, mail);
    if (mail.date.size() > kDateBytes) setText(row, "Label_Date", mail.date.substr(0, kDateBytes));
    setShown(row, "IMG_Item", mail.hasUncollectedItems());
    // The id is captured, not the index, because removeRow() shifts the rows behind the removed
    // one.
    onTap(row, "ItemBTN_MailListBase", [this, id = mail.id] { onBtnCheckMail(id); });
}

void LayerMail::updateAllItem() {
    // Rows from filledRows_ on get their mark when they are filled.
    for (int index = 0; index < filledRows_; ++index)
        setShown(list_->getItem(index), "IMG_Item", mails()[index].hasUncollectedItems());
    showCount(mailCount());
}

// The model must have dropped the mail already, as rows are matched with mails() by their new
// index. With five filled rows, removing index 2 leaves four filled, so the row that moves up to
// index 4 is filled next; removing a row beyond the filled ones leaves the count alone.
void LayerMail::removeRow(int index) {
    list_->removeItem(index);
    if (index < filledRows_) --filledRows_;
    fillRowsInView();
    updateAllItem();
}

void LayerMail::showCount(int count) {
    const int limit = MailModel::getInstance()->getMailCountMax();
    setText(this, "Label_MailNumber", std::to_string(count) + "/" + std::to_string(limit));
    setShown(this, "IMG_BaseNoMail", mails().empty());
}

// --- The open mail ---

void LayerMail::onBtnCheckMail(int mailId) {
    openMail(mailId);
}

void LayerMail::openMail(int mailId) {
    curMailId_ = mailId;
    MAIL_INFO mail;
    // A mail that is gone leaves the view as it is, but curMailId_ has changed by then.
    if (!MailModel::getInstance()->getMail(mailId, mail)) return;
    if (mail.stat == MailStat::New) MailController::getInstance()->onOpenMail(mailId);

    // Comes first, since it shows both BTN_Get and BTN_Delete; the next two calls leave the one
    // that applies.
    showDetail(true);
    setShown(this, "BTN_Get", mail.hasUncollectedItems());
    setShown(this, "BTN_Delete", !mail.hasUncollectedItems());
    showHeading(detail_, mail);
    setText(detail_, "Label_Mail", mail.content);
    showAttachments(mail);
}

void LayerMail::showAttachments(const MAIL_INFO& mail) {
    setShown(detail_, "Panel_Attachments", mail.hasUncollectedItems());
    setShown(detail_, "IMG_Collected", wasCollected(mail));
    for (int place = 0; place < kAttachmentPanels; ++place) {
        Node* panel = detail_->find("Panel_Item" + std::to_string(place + 1));
        // openMail() runs again after a collect, so icons from the previous pass must go first.
        // Places beyond the last attachment stay empty, and a fifth attachment gets no icon.
        panel->removeAllChildren();
        if (place >= std::ssize(mail.itemList)) continue;

        const MAIL_INFO_Accessory& attachment = mail.itemList[place];
        if (UIToolItem* icon = addCentered(panel, UIToolItem::create(attachment.id))) {
            icon->setNum(static_cast<int>(attachment.amount), kAmountFontSize, colors::kWhite);
            icon->showOriName(true, colors::kWhite, false);
        }
    }
}

void LayerMail::showPopReward() {
    tagElementInfo reward;
    for (const auto& [id, amount] : MailModel::getInstance()->getShowItems())
        reward.items.emplace(id, rewardAmountText(id, amount));
    addChild(LayerGetElement::create(reward), kRewardZ);
}

} // namespace orvane
