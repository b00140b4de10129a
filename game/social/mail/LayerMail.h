#pragma once

#include "game/framework/ui/TransLayer.h"
#include "game/framework/utils/Observer.h"

namespace orvane {

struct MAIL_INFO;

// The mailbox: the list of mails, and in its place the text and attachments of the one that is open. The HUD owns it
// as an overlay.
class LayerMail final : public TransLayer, public Observer {
public:
    static LayerMail* create() { return make<LayerMail>(); }

    bool init() override;
    void updateSelf(const ObserverEvent& event) override;

private:
    void styleTexts();
    void bindButtons();
    void onBtnReturn();
    void showDetail(bool shown);

    void updateMail();
    void fillRowsInView();
    void setItemByIdx(int index);
    void updateAllItem();
    void removeRow(int index);
    void showCount(int count);

    // A row's tap.
    void onBtnCheckMail(int mailId);
    void openMail(int mailId);
    void showAttachments(const MAIL_INFO& mail);
    void showPopReward();

    ListView* list_ = nullptr; // its rows stand in the store's order
    RefPtr<Widget> rowTemplate_;
    int filledRows_ = 0; // from the top; the others have not been in view yet
    Widget* detail_ = nullptr;
    int curMailId_ = 0;
};

} // namespace orvane
