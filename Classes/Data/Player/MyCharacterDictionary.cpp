/*
 * Keeps the player's cards in one dictionary and, beside it, two helper dictionaries: the new
 * marks under the card number and the owned counts under the bond id. addCharacter is where they
 * meet: it stores the card, marks it, passes it on to the hub's picture book and bond progress,
 * then recounts its group. Counting walks the box and needs a card's master row to know its group.
 * A stored count that is not 0 stays as it was until calcCountByBondId runs again for that group.
 */
#include "MyCharacterDictionary.h"

#include <ctime>

#include "BookList.h"
#include "CCValue.h"
#include "CharacterInfo.h"
#include "GameManager.h"
#include "MyBondDictionary.h"
#include "RowSearch.h"

// The marks dictionary is made here, ahead of init(), because the mark methods use it without a
// null check.
MyCharacterDictionary::MyCharacterDictionary() : m_newDict(CCDictionary::create()) {}

bool MyCharacterDictionary::init() {
    setSameBondCharacterDict(CCDictionary::create());
    return true;
}

MyCharacter* MyCharacterDictionary::getMyCharacter(const std::string& cardNo) const {
    return lvdata::rowForKey<MyCharacter>(m_MyCharacters, cardNo);
}

CCArray* MyCharacterDictionary::getFavorites() const {
    CCArray* favorites = CCArray::create();
    if (m_MyCharacters)
        for (const CCDictElement& e : *m_MyCharacters)
            if (auto* card = dynamic_cast<MyCharacter*>(e.getObject()); card && card->getIsFavorite() != 0)
                favorites->addObject(CCString::create(card->getMyCardNo()));
    return favorites;
}

int MyCharacterDictionary::getCost(const std::string& cardNo) const {
    MyCharacter* card = getMyCharacter(cardNo);
    CharacterInfo* row = card ? card->getCharacterInfo() : nullptr;
    return row ? row->getcost() : 0;
}

bool MyCharacterDictionary::addCharacter(MyCharacter* character) {
    if (!character) return false;
    if (!m_MyCharacters) setMyCharacters(CCDictionary::create());
    m_MyCharacters->setObject(character, character->getMyCardNo());
    setNewShow(character->getMyCardNo());
    GameManager* hub = GameManager::sharedGameManager();
    BookList* book = hub->getMyBookList();
    const bool newToBook = book && book->addCharacter(character->getCharacterId());
    if (MyBondDictionary* bonds = hub->getMyBonds()) bonds->updateMyBond(character);
    // Counts the box afresh instead of adding one, so storing a card number that is already there
    // does not count it twice. The card must be in the box by now, or the count would miss it.
    if (CharacterInfo* row = character->getCharacterInfo()) calcCountByBondId(row->getmst_bond_id());
    return newToBook;
}

void MyCharacterDictionary::setNewShow(const std::string& cardNo) {
    m_newDict->setObject(CCString::create(std::to_string(static_cast<long long>(std::time(nullptr)))), cardNo);
}

bool MyCharacterDictionary::isNewShow(const std::string& cardNo) const {
    // Only the presence of a mark matters; its time is not compared, so a mark does not run out
    // here by itself.
    return m_newDict->objectForKey(cardNo) != nullptr;
}

void MyCharacterDictionary::downNewShow(const std::string& cardNo) { m_newDict->removeObjectForKey(cardNo); }

int MyCharacterDictionary::getTotalCardCount() const {
    int count = 0;
    if (m_MyCharacters)
        for (const CCDictElement& e : *m_MyCharacters)
            if (auto* card = dynamic_cast<MyCharacter*>(e.getObject());
                card && card->getStatus() == static_cast<int>(MyCharacter::Tags::Owned))
                ++count;
    return count;
}

int MyCharacterDictionary::calcCountByBondId(const std::string& bondId) {
    int count = 0;
    if (m_MyCharacters)
        for (const CCDictElement& e : *m_MyCharacters) {
            auto* card = dynamic_cast<MyCharacter*>(e.getObject());
            if (!card || card->getStatus() != static_cast<int>(MyCharacter::Tags::Owned)) continue;
            CharacterInfo* row = card->getCharacterInfo();
            if (row && row->getmst_bond_id() == bondId) ++count;
        }
    if (!m_SameBondCharacterDict) setSameBondCharacterDict(CCDictionary::create());
    m_SameBondCharacterDict->setObject(CCInteger::create(count), bondId);
    return count;
}

int MyCharacterDictionary::getCountByBondId(const std::string& bondId) {
    auto* cached = m_SameBondCharacterDict ? dynamic_cast<CCInteger*>(m_SameBondCharacterDict->objectForKey(bondId))
                                           : nullptr;
    // A stored 0 is treated like a missing entry: a cached 3 is answered at once, while a cached 0
    // walks the whole box again on each call.
    return cached && cached->getValue() != 0 ? cached->getValue() : calcCountByBondId(bondId);
}

void MyCharacterDictionary::serialize(ByteStream& stream) const { LV_MY_CHARACTER_DICTIONARY_KEPT(LV_RECORD_WRITE) }

bool MyCharacterDictionary::deserialize(ByteStream& stream) {
    // Reads only the box; new marks and cached counts are left as they are.
    LV_MY_CHARACTER_DICTIONARY_KEPT(LV_RECORD_READ)
    return stream.ok();
}
