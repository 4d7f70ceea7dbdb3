// The calls of the youkai box: favourites, composing, evolution and high evolution, selling, party
// changes, and fetching the box, the parties and the bonds; and the owned-youkai reader that every reply
// carrying owned youkai uses.

#include "AmfLoader.h"

#include "MyBondDictionary.h"
#include "MyCharacter.h"
#include "MyCharacterDictionary.h"
#include "MyPartyArray.h"

namespace {

// The box's actions change the youkai at once, so the screen waits behind the indicator; party changes
// are sent while the player goes on arranging.
constexpr bool kAction = true;
constexpr bool kQuiet = false;

}  // namespace

// No key of the youkai is named here: the node goes to lvreply::recordOf with MyCharacter as the
// type, so a change in what is read belongs with that record and not in this function.
MyCharacter* AmfLoader::parseMyCharacter(const AMF3::amf_object_handle& value) {
    return lvreply::recordOf<MyCharacter>(value);
}

// Setting and releasing the mark are two server methods and neither call carries a flag, so the
// caller must know the present state and pick the right one; nothing here toggles. The card number
// follows the five common arguments and so travels as the sixth.
void AmfLoader::requestChrSetFavoriteFlag(CCObject* target, SEL_CallFuncO callback, const std::string& cardNo) {
    send({.method = "CharacterService.setFavoriteFlag",
          .end = &AmfLoader::endRequestChrSetFavoriteFlag,
          .commonArguments = true,
          .busy = kAction},
         target, callback, {text(cardNo)});
}

void AmfLoader::requestChrReleaseFavoriteFlag(CCObject* target, SEL_CallFuncO callback, const std::string& cardNo) {
    send({.method = "CharacterService.releaseFavoriteFlag",
          .end = &AmfLoader::endRequestChrReleaseFavoriteFlag,
          .commonArguments = true,
          .busy = kAction},
         target, callback, {text(cardNo)});
}

// The base card must come first and the materials second, as the server gets them by position. The
// materials travel as one text in whatever form the caller has built; it is neither split nor
// checked here.
void AmfLoader::requestSynthesizeCharacter(CCObject* target, SEL_CallFuncO callback, bool,
                                           const std::string& baseCardNo, const std::string& materialList) {
    send({.method = "CharacterService.synthesizeCharacter",
          .end = &AmfLoader::endRequestSynthesizeCharacter,
          .commonArguments = true,
          .busy = kAction},
         target, callback, {text(baseCardNo), text(materialList)});
}

void AmfLoader::requestEvolveCharacter(CCObject* target, SEL_CallFuncO callback, bool, const std::string& cardNo) {
    send({.method = "CharacterService.evolveCharacter",
          .end = &AmfLoader::endRequestEvolveCharacter,
          .commonArguments = true,
          .busy = kAction},
         target, callback, {text(cardNo)});
}

// Takes the materials as separate strings, unlike requestSynthesizeCharacter, which takes them
// already joined in one text.
void AmfLoader::requestHighEvolveCharacter(CCObject* target, SEL_CallFuncO callback, const std::string& baseCardNo,
                                           const std::vector<std::string>& materials) {
    // The whole vector becomes a single argument, so the call has two arguments of its own however
    // many materials there are: with three materials it is still the base card and one list. An
    // empty vector is sent as well, so a caller that needs materials must check before calling.
    argument list;
    list.setArg(materials);
    send({.method = "CharacterService.highEvolveCharacter",
          .end = &AmfLoader::endRequestHighEvolveCharacter,
          .commonArguments = true,
          .busy = kAction},
         target, callback, {text(baseCardNo), list});
}

// All the cards to sell go in one text, so one call and one reply cover the whole sale.
void AmfLoader::requestSellCharacter(CCObject* target, SEL_CallFuncO callback, const std::string& cardList) {
    send({.method = "CharacterService.sellCharacter",
          .end = &AmfLoader::endRequestSellCharacter,
          .commonArguments = true,
          .busy = kAction},
         target, callback, {text(cardList)});
}

// Since no indicator holds the player back, the reply can arrive after further changes on the
// screen. A callback must not assume that the party still looks as it did when the call was sent.
void AmfLoader::requestChangePartyMember(CCObject* target, SEL_CallFuncO callback, const std::string& partyId,
                                         const std::string& memberList) {
    send({.method = "CharacterService.changePartyMember",
          .end = &AmfLoader::endRequestChangePartyMember,
          .commonArguments = true,
          .busy = kQuiet},
         target, callback, {text(partyId), text(memberList)});
}

// Sends only the party's id; who is in that party goes through requestChangePartyMember.
void AmfLoader::requestChangeCurrentParty(CCObject* target, SEL_CallFuncO callback, const std::string& partyId) {
    send({.method = "CharacterService.changeCurrentParty",
          .end = &AmfLoader::endRequestChangeCurrentParty,
          .commonArguments = true,
          .busy = kQuiet},
         target, callback, {text(partyId)});
}

// The screens read the value's keys themselves (the compose screen: "player", "character_data",
// "synthesis_result").
void AmfLoader::endRequestChrSetFavoriteFlag(AmfRequest* request) { endUpdateRequest(request, kRequestCountKeyGeneral); }
void AmfLoader::endRequestChrReleaseFavoriteFlag(AmfRequest* request) {
    endUpdateRequest(request, kRequestCountKeyGeneral);
}
// As with the other update handlers here, the caller gets a plain ServerObject and no youkai
// record, so a callback must cast to ServerObject and take the changed youkai out of its value.
void AmfLoader::endRequestSynthesizeCharacter(AmfRequest* request) { endUpdateRequest(request, kRequestCountKeyGeneral); }
void AmfLoader::endRequestEvolveCharacter(AmfRequest* request) { endUpdateRequest(request, kRequestCountKeyGeneral); }
void AmfLoader::endRequestHighEvolveCharacter(AmfRequest* request) {
    endUpdateRequest(request, kRequestCountKeyGeneral);
}
void AmfLoader::endRequestSellCharacter(AmfRequest* request) { endUpdateRequest(request, kRequestCountKeyGeneral); }
void AmfLoader::endRequestChangePartyMember(AmfRequest* request) { endUpdateRequest(request, kRequestCountKeyGeneral); }
void AmfLoader::endRequestChangeCurrentParty(AmfRequest* request) { endUpdateRequest(request, kRequestCountKeyGeneral); }

// Has no arguments beyond the common ones, and leaves the indicator and the counter key at the
// defaults of RemoteCall. It is also the third step of requestAllUserData.
void AmfLoader::requestGetMyCharacter(CCObject* target, SEL_CallFuncO callback) {
    send({.method = "CharacterService.getMyCharacter", .end = &AmfLoader::endRequestGetMyCharacter, .commonArguments = true},
         target, callback);
}

void AmfLoader::endRequestGetMyCharacter(AmfRequest* request) {
    // The class handed over matters: the chain stores this reply only if it casts to
    // MyCharacterDictionary. With another class the run ends at this step, and the ten steps after
    // it are not sent.
    request->callBack(readFields<MyCharacterDictionary>(request, MyCharacterDictionary::replyFields()));
}

void AmfLoader::requestGetMyParty(CCObject* target, SEL_CallFuncO callback) {
    send({.method = "CharacterService.getMyParty", .end = &AmfLoader::endRequestGetMyParty, .commonArguments = true},
         target, callback);
}

void AmfLoader::endRequestGetMyParty(AmfRequest* request) {
    // MyPartyArray is the class that the second step of requestAllUserData casts to before it
    // stores the parties in the hub.
    request->callBack(readFields<MyPartyArray>(request, MyPartyArray::replyFields()));
}

void AmfLoader::requestGetMyBond(CCObject* target, SEL_CallFuncO callback) {
    send({.method = "CharacterService.getMyBond", .end = &AmfLoader::endRequestGetMyBond, .commonArguments = true},
         target, callback);
}

void AmfLoader::endRequestGetMyBond(AmfRequest* request) {
    // The eighth step of requestAllUserData relies on this class in the same way, so changing it
    // here means changing the step too.
    request->callBack(readFields<MyBondDictionary>(request, MyBondDictionary::replyFields()));
}
