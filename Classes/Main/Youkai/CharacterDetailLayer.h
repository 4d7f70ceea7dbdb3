#pragma once
// The youkai detail popup that some fourteen screens open: a thin wrapper its openers create and set up
// (the card number of an owned youkai, or a MyCharacter for another player's), which on opening chains
// the page CharacterDetailEntityLayer with every setting; when the page closes the wrapper closes too
// and the opener hears it.

#include <string>

#include "CCObject.h"
#include "MyCharacter.h"
#include "PopupLayer.h"

class CharacterDetailEntityLayer;

class CharacterDetailLayer : public PopupLayer {
public:
    CREATE_FUNC(CharacterDetailLayer)

    virtual void responseCallback(CCObject*) {}

    virtual const std::string& getCardNo() const { return m_cardNo; }
    virtual void setCardNo(const std::string& cardNo) { m_cardNo = cardNo; }
    virtual MyCharacter* getMyCharacter() const { return m_character; }
    virtual void setMyCharacter(MyCharacter* character) { m_character = character; }
    virtual bool getIsFooterCtrl() const { return m_footerCtrl; }
    virtual void setIsFooterCtrl(bool control) { m_footerCtrl = control; }
    virtual bool getEnableFavoriteChange() const { return m_favoriteChange; }
    virtual void setEnableFavoriteChange(bool enabled) { m_favoriteChange = enabled; }
    virtual bool getNewChecIsBookList() const { return m_newCheckBookList; }
    virtual void setNewChecIsBookList(bool check) { m_newCheckBookList = check; }
    virtual bool getAutoDownNewFlag() const { return m_autoDownNew; }
    virtual void setAutoDownNewFlag(bool down) { m_autoDownNew = down; }
    virtual bool getIsFriendCharacter() const { return m_friendCharacter; }
    virtual void setIsFriendCharacter(bool friendCharacter) { m_friendCharacter = friendCharacter; }
    virtual bool getIsUchotenIcon() const { return m_uchoutenIcon; }
    virtual void setIsUchotenIcon(bool shown) { m_uchoutenIcon = shown; }

    void animeIn() override;
    void animeOut() override;
    // With the page when it has closed (the wrapper then closes), with itself for its own end.
    void endAnimeOut(CCNode* node) override;
    void onClickKeyBackCallBack() override;

    CharacterDetailEntityLayer* getPage();

protected:
    CharacterDetailLayer() = default;
    ~CharacterDetailLayer() override = default;

private:
    CCRefPtr<MyCharacter> m_character;
    std::string m_cardNo;
    bool m_footerCtrl = true;
    bool m_favoriteChange = true;
    bool m_newCheckBookList = false;
    bool m_autoDownNew = false;
    bool m_friendCharacter = false;
    bool m_uchoutenIcon = true;
    bool m_out = false;
};
