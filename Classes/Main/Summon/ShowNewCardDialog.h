#pragma once
// The card of one youkai of a ten pull, shown over the souls: it comes in, waits for a touch anywhere
// and goes out, after which the ten pull goes on with the next soul. It swallows every touch while open.

#include <string>

#include "CCLayer.h"
#include "SummonCard.h"

class CCFlashPlayer;

class ShowNewCardDialog : public CCLayer {
public:
    static constexpr int kTagPlayer = 0, kTagTouch = 1;

    static ShowNewCardDialog* create(int touchPriority);
    [[nodiscard]] virtual bool init(int touchPriority);
    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;

    virtual const std::string& getCardID() const { return m_card.imageId; }
    virtual void setCardID(const std::string& id) { m_card.imageId = id; }
    virtual int getCardRarity() const { return m_card.rarity; }
    virtual void setCardRarity(int rarity) { m_card.rarity = rarity; }
    virtual int getCardAttribute() const { return m_card.attribute; }
    virtual void setCardAttribute(int attribute) { m_card.attribute = attribute; }
    virtual const std::string& getCardName() const { return m_card.name; }
    virtual void setCardName(const std::string& name) { m_card.name = name; }
    virtual const std::string& getCardRuby() const { return m_card.reading; }
    virtual void setCardRuby(const std::string& reading) { m_card.reading = reading; }
    virtual bool getIsNew() const { return m_card.isNew; }
    virtual void setIsNew(bool isNew) { m_card.isNew = isNew; }

    void animeIn();
    void endAnimeIn(CCNode* node);
    void buttonOK(CCNode* node, void* state);
    void animeOut();
    void endAnimeOut(CCNode* node);
    CCFlashPlayer* getPlayer();

protected:
    ShowNewCardDialog() = default;
    ~ShowNewCardDialog() override = default;

private:
    SummonCard m_card;
    bool m_leaving = false;
};
