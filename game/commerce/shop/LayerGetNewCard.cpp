/*
 * Reveals one card on its own stage: a burst first, then the card in the middle of it. The
 * constructor builds the card hidden, starts its action sequence and sets a closing timer; a tap
 * closes the layer sooner. LayerGetCard waits for this layer to be gone before it places the next
 * item.
 */
#include "game/commerce/shop/LayerGetNewCard.h"

#include "game/commerce/cards/CardTiles.h"
#include "game/framework/Screen.h"
#include "game/framework/data/DataManager.h"

namespace orvane {
namespace {

constexpr const char* kMovement = "Animation1_Copy1";
constexpr float kCloseDelay = 5;
constexpr float kBurstDelay = 0.15f;
constexpr float kTurnOverDelay = 0.5f; // into the burst
constexpr float kCardScale = 1.3f;

} // namespace

LayerGetNewCard::LayerGetNewCard(int templateId) : DrawStage(kMovement) {
    initUI(templateId);
    scheduleOnce(
        "LayerGetNewCard-timer-close", [this] { removeNextFrame(this); }, kCloseDelay);
}

void LayerGetNewCard::initUI(int templateId) {
    enableTouch();
    showItems(templateId);
}

void LayerGetNewCard::enableTouch() {
    swallowTouches(this, [this] { removeNextFrame(this); });
}

void LayerGetNewCard::showItems(int templateId) {
    const tagUI_Card_Img card = CardImgCreate::create()->getCardImgAngel();
    if (const RowData* tool = DataManager::getInstance()->searchToolById(templateId)) card.showCard(*tool);
    // Hiding follows showCard, so nothing that it sets can bring these parts back. The sequence
    // below shows only the root again, at 0.15 + 0.5 = 0.65 s; the bars, level and count stay
    // hidden.
    for (Node* part : std::initializer_list<Node*>{card.root, card.barBase, card.pieceBar, card.level, card.pieceFrame,
                                                   card.pieceCount})
        part->setVisible(false);
    card.root->setAnchorPoint(anchor::kCenter);
    card.root->setScale(kCardScale);
    addCentered(strip(), card.root);

    card.root->runAction(act::sequence(act::delay(kBurstDelay),
                                       act::call([this] { burst(kMovement, strip()->getContentSize().center()); }),
                                       act::delay(kTurnOverDelay), act::show()));
}

} // namespace orvane
