// The resource server's calls: the asset list, the voice list and single files. They carry only the
// player id and the session.

#include "AmfLoader.h"

#include "AssetList.h"
#include "CCLog.h"
#include "ServerObject.h"

namespace {

constexpr const char* kTag = "AmfLoader";

}  // namespace

void AmfLoader::requestAssetList(CCObject* target, SEL_CallFuncO callback, int version) {
    std::vector<argument> arguments;
    appendAccountArguments(arguments);
    arguments.push_back(text(std::to_string(version)));
    send({.method = "ResourceService.getList", .end = &AmfLoader::endRequestAssetList, .resourceServer = true},
         target, callback, arguments);
}

void AmfLoader::requestGetVoiceList(CCObject* target, SEL_CallFuncO callback) {
    std::vector<argument> arguments;
    appendAccountArguments(arguments);
    send({.method = "ResourceService.getVoiceList",
          .end = &AmfLoader::endRequestGetVoiceList,
          .busy = true,
          .resourceServer = true},
         target, callback, arguments);
}

// The caller reads the list out of the value the record holds.
void AmfLoader::endRequestAssetList(AmfRequest* request) {
    request->callBack(readReply<AssetList>(request, kRequestCountKeyGeneral,
                                           [](AssetList*, const AMF3::amf_object_handle&) {}));
}

AMF3::amf_object_handle AmfLoader::requestAsset(const std::string& path, int version) {
    WorkerJob job;
    job.client = client();
    job.method = "ResourceService.getFile";
    job.resourceServer = true;
    job.settings = lastWorkerSettings();
    appendAccountArguments(job.arguments);
    job.arguments.push_back(text(path));
    job.arguments.push_back(text(std::to_string(version)));
    if (!job.client) {
        CCLogError(kTag, "%s '%s' without a transport", job.method.c_str(), path.c_str());
        return {};
    }
    for (int attempt = 0; attempt < 2; ++attempt) {
        AMF3::amf_object_handle reply =
            job.client->send(job.method.c_str(), job.arguments, true, job.settings.transfer);
        // The download screen runs several of these at once and retries on its own: no pause here.
        if (reply.isnull()) continue;
        AMF3::amf_object_handle code = lvreply::member(reply, "code");
        const int status = code.isnull() ? ServerObject::kStatusCodeNoReplyYet : lvreply::intOf(code);
        if (status == ServerObject::kStatusCodeSuccess) return lvreply::member(reply, "value");
        if (status != ServerObject::kStatusCodeSessionExpired || attempt == 1) break;
        if (!renewSession(job)) break;
    }
    CCLogError(kTag, "%s '%s': no file", job.method.c_str(), path.c_str());
    return {};
}
