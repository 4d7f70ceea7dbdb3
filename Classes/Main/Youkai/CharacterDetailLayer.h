#pragma once
// The youkai detail popup. So far only what its openers set and call: the youkai and how the page may
// be used, then the opening and closing, which reports to the opener's close check. The page itself
// comes with the youkai screens.

#include <string>

#include "CCObject.h"
#include "MyCharacter.h"
#include "PopupLayer.h"

class CharacterDetailLayer : public PopupLayer {
public:
    CREATE_FUNC(CharacterDetailLayer)

    virtual MyCharacter* getMyCharacter() const { return m_character; }
    virtual void setMyCharacter(MyCharacter* character) { m_character = character; }
    virtual const std::string& getCardNo() const { return m_cardNo; }
    virtual void setCardNo(const std::string& cardNo) { m_cardNo = cardNo; }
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

    void animeIn() override;
    // Tells the opener at once: there is no out-animation yet.
    void animeOut() override;

protected:
    CharacterDetailLayer() = default;
    ~CharacterDetailLayer() override = default;

private:
    CCRefPtr<MyCharacter> m_character;
    std::string m_cardNo;
    bool m_footerCtrl = true;
    bool m_favoriteChange = true;
    bool m_newCheckBookList = true;
    bool m_friendCharacter = false;
    bool m_autoDownNew = false;
};
