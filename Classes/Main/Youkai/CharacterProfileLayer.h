#pragma once
// The picture book's page of one youkai: the detail page for a youkai the player may not own (a level-1
// stand-in of the book's entry), without the favourite switch, with the magnifier and the speaker always
// there, and the youkai's bond peers as tips in pages of a few, turned by two arrows; a peer the book
// has not met shows as unknown.

#include <string>
#include <vector>

#include "CharacterDetailEntityLayer.h"

class CharacterProfileLayer : public CharacterDetailEntityLayer {
public:
    static constexpr int kTipsPerPage = 4;
    static constexpr float kTipScale = 0.5f;
    enum ProfileTags : int { kTagArrowLeft = 205, kTagArrowRight = 206, kTagKizunaTips = 320 };

    CREATE_FUNC(CharacterProfileLayer)
    bool init() override;
    void endAnimeIn(CCNode* node) override;

    // The ids of the youkai sharing this one's bond, in the master table's order.
    const std::vector<std::string>& getKizunaPeers() const { return m_peers; }
    int getKizunaPage() const { return m_kizunaPage; }
    int getKizunaPageCount() const;
    // Shows that page of bond tips (clamped to the pages there are) and the arrows that lead on from it.
    void setKizunaPageCtrl(int page);
    TouchSprite* getArrow(int tag);

protected:
    CharacterProfileLayer() = default;
    ~CharacterProfileLayer() override = default;

    // The peer's tip: its face icon when the book knows it, else the unknown tip.
    CCNode* makeKizunaTip(const std::string& characterId) { return bondPeerIcon(characterId); }
    // The peers are shown by the pages of tips instead.
    void setBondIcon() override {}

private:
    void onArrowCallBack(CCNode* node, void* data);
    std::vector<std::string> m_peers;
    int m_kizunaPage = 0;
};
