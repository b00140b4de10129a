#pragma once

#include "game/framework/Engine.h"

#include <string>

// The widgets of one card or deck, and the factories that load them. A factory never goes on screen: its caller copies
// the record, and adds the record's root to a container within the frame.
namespace orvane {

class RowData;

constexpr int kSecondDeckSkillLevel = 5;

// The large picture of a card.
struct tagUI_Card_Img {
    Widget* root = nullptr;
    Panel* cardPanel = nullptr;
    ImageView* frame = nullptr;
    ImageView* quality = nullptr;
    ImageView* barBase = nullptr;
    LoadingBar* pieceBar = nullptr;
    Text* level = nullptr;
    Text* name = nullptr;
    ImageView* pieceFrame = nullptr;
    Text* pieceCount = nullptr;

    // From the card's TOOLS row: its face, quality and name.
    void showCard(const RowData& tool) const;
    // `needed` is the CARDBASE "needDebris".
    void showProgress(int cardLevel, int pieces, int needed) const;
};

// A card's tile in the collection.
struct tagUI_Card_Angle : tagUI_Card_Img {
    Node* newCardAnimation = nullptr;
};

struct tagUI_Deck_Angle {
    Widget* root = nullptr;
    ImageView* frame = nullptr;
    Text* name = nullptr;
    ImageView* seal = nullptr;
    ImageView* picture = nullptr;
    ImageView* levelBase = nullptr;
    Text* level = nullptr;
    ImageView* skillMark = nullptr;

    // From one of the deck's CARDBASE rows, whose id becomes the root's tag. Level 0 is a deck that is not owned.
    void showDeck(const RowData& deck, int deckLevel) const;
};

class CardCreate : public Layer {
public:
    static CardCreate* create() { return make<CardCreate>(); }
    bool init() override;
    const tagUI_Card_Angle& geCardUIAngel() const { return tile_; }

private:
    void initUI();

    tagUI_Card_Angle tile_;
};

class CardImgCreate : public Layer {
public:
    static CardImgCreate* create() { return make<CardImgCreate>(); }
    bool init() override;
    const tagUI_Card_Img& getCardImgAngel() const { return picture_; }

private:
    tagUI_Card_Img picture_;
};

class DeckCreate : public Layer {
public:
    static DeckCreate* create() { return make<DeckCreate>(); }
    bool init() override;
    const tagUI_Deck_Angle& getDeckUIAngel() const { return tile_; }

private:
    tagUI_Deck_Angle tile_;
};

// The path of a picture among the cards' marks and the decks' pictures.
std::string cardMarkPath(const std::string& name);

} // namespace orvane
