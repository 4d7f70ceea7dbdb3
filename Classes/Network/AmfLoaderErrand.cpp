// The errand calls: the state of all errands, sending a youkai out, cutting an errand short and
// collecting its result.

#include "AmfLoader.h"

#include "CCDictionary.h"
#include "ErrandData.h"
#include "ErrandDataArray.h"
#include "ErrandResultData.h"
#include "MyItem.h"

namespace {

// Makes one text argument per number, in the order given: {2, 1, 30} becomes "2", "1", "30". The
// server gets them by position, so the order in the braces at each call matters.
std::vector<argument> decimals(std::initializer_list<int> numbers) {
    std::vector<argument> out;
    for (int n : numbers) {
        argument a;
        a.setArg(std::to_string(n));
        out.push_back(a);
    }
    return out;
}

}  // namespace

// Fills an errand that the caller already has instead of making a new one. It differs from
// parseLogErrand only in the field table, so the two must not be swapped for the same node.
void AmfLoader::parseErrand(const AMF3::amf_object_handle& value, ErrandData* errand) {
    lvreply::fill(errand, value, ErrandData::errandReplyFields());
}

void AmfLoader::parseLogErrand(const AMF3::amf_object_handle& value, ErrandData* errand) {
    lvreply::fill(errand, value, ErrandData::logReplyFields());
}

// Puts the player's part of a reply into the result itself, not into its errand. The shortcut
// handler uses it on the "player" member.
void AmfLoader::parseErrandPlayer(const AMF3::amf_object_handle& value, ErrandResultData* result) {
    lvreply::fill(result, value, ErrandResultData::playerReplyFields());
}

void AmfLoader::requestGetErrandAllStatus(CCObject* target, SEL_CallFuncO callback) {
    send({.method = "ErrandService.getAllStatus",
          .end = &AmfLoader::endRequestGetErrandAllStatus,
          .commonArguments = true,
          .busy = true},
         target, callback);
}

// Hands over a dictionary of errands by kind, built either from the server's members or from
// defaults. The last steps of requestAllUserData include this call, and the reply is stored there
// only if it is an ErrandDataArray.
void AmfLoader::endRequestGetErrandAllStatus(AmfRequest* request) {
    request->callBack(
        readReply<ErrandDataArray>(request, [](ErrandDataArray* result, const AMF3::amf_object_handle& value) {
            CCDictionary* slots = CCDictionary::create();
            result->setErrandData(slots);
            // A reply without a value still gives the screens the three kinds, each with default
            // data. Their keys are the enum's numbers as decimal text, so changing the numbers of
            // ErrandTypes changes the keys too.
            if (!lvreply::present(value)) {
                for (ErrandTypes type : {ErrandTypes::Near, ErrandTypes::Walk, ErrandTypes::Far})
                    slots->setObject(ErrandData::createDefaultData(type), std::to_string(static_cast<int>(type)));
                return;
            }
            // One member per errand kind, named by it; a member the server sends empty is an empty slot.
            for (const AMF3::amf_object_handle& slot : value->children) {
                ErrandData* errand = ErrandData::create();
                lvreply::fill(errand, slot, ErrandData::replyFields());
                // The key is the member's own name, so the server's naming decides under which key
                // a slot is found.
                slots->setObject(errand, slot->name);
            }
        }));
}

void AmfLoader::requestStartErrand(CCObject* target, SEL_CallFuncO callback, int errandType, int level, int experience,
                                   const std::string& cardNo, int confirmed) {
    // With the five common arguments in front, the type, level and experience are the sixth to
    // eighth, the card number the ninth and the confirmation the tenth. Inserting anything between
    // them would shift what the server reads.
    std::vector<argument> own = decimals({errandType, level, experience});
    own.push_back(text(cardNo));
    own.push_back(text(std::to_string(confirmed)));
    send({.method = "ErrandService.startErrand",
          .end = &AmfLoader::endRequestStartErrand,
          .commonArguments = true,
          .busy = true},
         target, callback, own);
}

namespace {

// The slot as the reply leaves it, the player's counts and the youkai brought back.
void readErrandResult(ErrandResultData* result, const AMF3::amf_object_handle& value) {
    // Leaves the result without an errand when there is no value, so a callback has to check
    // errand_data before using it.
    if (!lvreply::present(value)) return;
    ErrandData* errand = ErrandData::create();
    // The same node is read twice with different tables: here for the slot, and below for what
    // belongs to the result itself. Both sets of keys therefore sit side by side in the value.
    lvreply::fill(errand, value, ErrandData::replyFields());
    result->seterrand_data(errand);
    lvreply::fill(result, value, ErrandResultData::replyFields());
}

}  // namespace

void AmfLoader::endRequestStartErrand(AmfRequest* request) {
    request->callBack(readReply<ErrandResultData>(request, readErrandResult));
}

void AmfLoader::requestShortcutErrand(CCObject* target, SEL_CallFuncO callback, int errandType, int level,
                                      int experience) {
    send({.method = "ErrandService.shortcutErrand",
          .end = &AmfLoader::endRequestShortcutErrand,
          .commonArguments = true,
          .busy = true},
         target, callback, decimals({errandType, level, experience}));
}

// The shortcut's reply does not carry the slot: the screen keeps its own and applies the player's counts.
void AmfLoader::endRequestShortcutErrand(AmfRequest* request) {
    request->callBack(
        readReply<ErrandResultData>(request, [](ErrandResultData* result, const AMF3::amf_object_handle& value) {
            if (!lvreply::present(value)) return;
            // A fresh errand stands in for the slot, so errand_data is set whenever there is a
            // value, but it tells nothing of the real errand and must not replace the one on the
            // screen.
            result->seterrand_data(ErrandData::create());
            // Here the counts are taken from the "player" member, not from the top of the value as
            // in readErrandResult.
            parseErrandPlayer(lvreply::member(value, "player"), result);
        }));
}

void AmfLoader::requestFinishErrand(CCObject* target, SEL_CallFuncO callback, int errandType, int level,
                                    int experience) {
    send({.method = "ErrandService.finishErrand",
          .end = &AmfLoader::endRequestFinishErrand,
          .commonArguments = true,
          .busy = true},
         target, callback, decimals({errandType, level, experience}));
}

void AmfLoader::endRequestFinishErrand(AmfRequest* request) {
    request->callBack(
        readReply<ErrandResultData>(request, [](ErrandResultData* result, const AMF3::amf_object_handle& value) {
            // Finishing gives the same reply as starting, with an item added, so the shared reader
            // runs first and only the item is read here.
            readErrandResult(result, value);
            MyItem* item = lvreply::recordOf<MyItem>(lvreply::member(value, "item_data"));
            // An errand may bring back no item; the setter is then not called, and callers must
            // allow for a result without one.
            if (item) result->setMyItem(item);
        }));
}
