// The home screen's notices, banner texts, notice picture, news counters and login bonus.

#include "AmfLoader.h"

#include "BannerInformation.h"
#include "BannerInformationDict.h"
#include "CCDictionary.h"
#include "Information2Top.h"
#include "InformationArray.h"
#include "LoginBonus.h"
#include "NewInformation.h"

// Fills an object the caller has made instead of returning a new one. It uses the table of
// endRequestGetInformation, so a change to that table changes both readings.
void AmfLoader::parseInformation(const AMF3::amf_object_handle& value, InformationArray* notices) {
    lvreply::fill(notices, value, InformationArray::replyFields());
}

// The remote method carries a 2 that this name lacks; it is a different call from
// getInformation2Top below, which brings a single number.
void AmfLoader::requestGetInformation(CCObject* target, SEL_CallFuncO callback) {
    send({.method = "InformationService.getInformation2",
          .end = &AmfLoader::endRequestGetInformation,
          .commonArguments = true,
          .busy = true},
         target, callback);
}

void AmfLoader::endRequestGetInformation(AmfRequest* request) {
    request->callBack(readFields<InformationArray>(request, InformationArray::replyFields()));
}

void AmfLoader::requestGetBannerInformation(CCObject* target, SEL_CallFuncO callback) {
    send({.method = "InformationService.getBannerInformation",
          .end = &AmfLoader::endRequestGetBannerInformation,
          .commonArguments = true,
          .busy = true},
         target, callback);
}

// The value's members are the banners by id; a member without a body text is no banner.
void AmfLoader::endRequestGetBannerInformation(AmfRequest* request) {
    request->callBack(readReply<BannerInformationDict>(
        request, [](BannerInformationDict* banners, const AMF3::amf_object_handle& value) {
            // Without a value the dictionary is not set at all. With a value that holds no banner
            // an empty dictionary is set, so a screen that walks the banners has to cope with
            // both.
            if (!lvreply::present(value)) return;
            CCDictionary* texts = CCDictionary::create();
            lvreply::forEachPresent(value, [texts](const AMF3::amf_object_handle& banner) {
                // The key is the member's name in the reply, not a field of the record. A member
                // named "12" with a body text is stored under "12"; one named "13" without that
                // text is skipped, and looking up "13" later finds nothing.
                if (!lvreply::member(banner, "information2_body_text").isnull())
                    texts->setObject(lvreply::recordOf<BannerInformation>(banner), banner->name);
            });
            banners->setInformations(texts);
        }));
}

void AmfLoader::requestGetInformation2Top(CCObject* target, SEL_CallFuncO callback) {
    send({.method = "InformationService.getInformation2Top",
          .end = &AmfLoader::endRequestGetInformation2Top,
          .commonArguments = true,
          .busy = true},
         target, callback);
}

// The value is the picture's number itself.
void AmfLoader::endRequestGetInformation2Top(AmfRequest* request) {
    request->callBack(
        readReply<Information2Top>(request, [](Information2Top* top, const AMF3::amf_object_handle& value) {
            // The guard keeps intOf from being asked to read an absent value; image_id then stays
            // as Information2Top was created.
            if (lvreply::present(value)) top->setimage_id(lvreply::intOf(value));
        }));
}

// Although its result is shown with the notices, this call belongs to the PlayerService, as does
// the login bonus.
void AmfLoader::requestGetNewInformation(CCObject* target, SEL_CallFuncO callback) {
    send({.method = "PlayerService.getNewInformation",
          .end = &AmfLoader::endRequestGetNewInformation,
          .commonArguments = true,
          .busy = true},
         target, callback);
}

void AmfLoader::endRequestGetNewInformation(AmfRequest* request) {
    request->callBack(readFields<NewInformation>(request, NewInformation::replyFields()));
}

void AmfLoader::requestGetLoginBonus(CCObject* target, SEL_CallFuncO callback) {
    // Sent without the busy flag, so no indicator covers the screen and the player can act before
    // the callback comes.
    send({.method = "PlayerService.getLoginBonus", .end = &AmfLoader::endRequestGetLoginBonus, .commonArguments = true},
         target, callback);
}

void AmfLoader::endRequestGetLoginBonus(AmfRequest* request) {
    request->callBack(readFields<LoginBonus>(request, LoginBonus::replyFields()));
}
