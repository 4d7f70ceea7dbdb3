// Request chains: a fixed series of calls run one after another, each success stored in the hub, the
// caller called back once at the end.
//
// Each run is an object of its own that is the target of its steps' calls (the request retains it until
// its reply is handed over), so two runs started together keep their own step and caller.

#include "AmfLoader.h"

#include "BannerInformationDict.h"
#include "BookList.h"
#include "CampaignInfo.h"
#include "ErrandDataArray.h"
#include "GameManager.h"
#include "Information2Top.h"
#include "InformationArray.h"
#include "InvitationInformation.h"
#include "MyBondDictionary.h"
#include "MyCharacterDictionary.h"
#include "MyItemArray.h"
#include "MyNormalGachaLogs.h"
#include "MyPartyArray.h"
#include "MyRecipeLogs.h"
#include "NewInformation.h"
#include "PlayerInfo.h"
#include "QuestDataArray.h"
#include "ServerObject.h"
#include "UserInfo.h"

#include <functional>
#include <vector>

namespace {

struct ChainStep {
    // Starts the step's call with the run as its target.
    std::function<void(AmfLoader*, CCObject*, SEL_CallFuncO)> request;
    // Keeps a successful reply; false when the reply is not of the step's class.
    std::function<bool(ServerObject*)> store;
};

// A hub setter of the step's record.
template <class R, void (GameManager::*Set)(R*)>
bool keepInHub(ServerObject* reply) {
    R* record = dynamic_cast<R*>(reply);
    if (record) (GameManager::sharedGameManager()->*Set)(record);
    return record != nullptr;
}

bool keepPlayer(ServerObject* reply) {
    auto* player = dynamic_cast<PlayerInfo*>(reply);
    UserInfo* user = GameManager::sharedGameManager()->getUserInfo();
    if (player && user) user->setPlayerInfo(player);
    return player != nullptr;
}

bool keepNothing(ServerObject*) { return true; }

template <void (AmfLoader::*Request)(CCObject*, SEL_CallFuncO)>
void plain(AmfLoader* loader, CCObject* target, SEL_CallFuncO callback) {
    (loader->*Request)(target, callback);
}

const std::vector<ChainStep>& allUserDataSteps() {
    static const std::vector<ChainStep> steps = {
        {plain<&AmfLoader::requestGetPlayerData>, keepPlayer},
        {plain<&AmfLoader::requestGetMyParty>, keepInHub<MyPartyArray, &GameManager::setMyParties>},
        {plain<&AmfLoader::requestGetMyCharacter>, keepInHub<MyCharacterDictionary, &GameManager::setMyCharacters>},
        {plain<&AmfLoader::requestGetQuestDetail>, keepInHub<QuestDataArray, &GameManager::setMyQuestData>},
        {[](AmfLoader* l, CCObject* t, SEL_CallFuncO c) { l->requestGetBookList(t, c, 0); },
         keepInHub<BookList, &GameManager::setMyBookList>},
        {plain<&AmfLoader::requestGetMyNormalGachaLog>, keepInHub<MyNormalGachaLogs, &GameManager::setMyNormalGachaLogs>},
        // Its end handler has already stored the counters.
        {plain<&AmfLoader::requestGetNextSequnece>, keepNothing},
        {plain<&AmfLoader::requestGetMyBond>, keepInHub<MyBondDictionary, &GameManager::setMyBonds>},
        {[](AmfLoader* l, CCObject* t, SEL_CallFuncO c) { l->checkProcInvitationCode(t, c, false); },
         keepInHub<InvitationInformation, &GameManager::setMyInvitaion>},
        {plain<&AmfLoader::requestGetMyNormalGachaLogOnBookmark>, keepInHub<MyRecipeLogs, &GameManager::setMyRecipeLogs>},
        {plain<&AmfLoader::requestGetErrandAllStatus>, keepInHub<ErrandDataArray, &GameManager::setMyErrandData>},
        {plain<&AmfLoader::requestGetCampaignInfo>, keepInHub<CampaignInfo, &GameManager::setMyCampaignInfo>},
        {plain<&AmfLoader::requestGetMyItem>, keepInHub<MyItemArray, &GameManager::setMyItemArray>},
    };
    return steps;
}

const std::vector<ChainStep>& allInformationDataSteps() {
    static const std::vector<ChainStep> steps = {
        {plain<&AmfLoader::requestGetInformation>, keepInHub<InformationArray, &GameManager::setInformationArray>},
        {plain<&AmfLoader::requestGetBannerInformation>, keepInHub<BannerInformationDict, &GameManager::setBannerInfoDict>},
        {plain<&AmfLoader::requestGetInformation2Top>, keepInHub<Information2Top, &GameManager::setInformation2Top>},
    };
    return steps;
}

const std::vector<ChainStep>& allBattleDataSteps() {
    static const std::vector<ChainStep> steps = {
        {plain<&AmfLoader::requestGetPlayerData>, keepPlayer},
        {plain<&AmfLoader::requestGetQuestDetail>, keepInHub<QuestDataArray, &GameManager::setMyQuestData>},
        {plain<&AmfLoader::requestGetNewInformation>, keepInHub<NewInformation, &GameManager::setMyNewInformation>},
    };
    return steps;
}

bool accepted(const ServerObject* reply) {
    const int status = reply->getStatus();
    return status == ServerObject::kStatusCodeSuccess || status == ServerObject::kStatusCodeUnchanged ||
           status == ServerObject::kStatusCodeNothingNew;
}

class ChainRun : public CCObject {
public:
    static ChainRun* create(const std::vector<ChainStep>& steps, CCObject* target, SEL_CallFuncO callback) {
        auto* run = new ChainRun(steps, target, callback);
        run->autorelease();
        return run;
    }

    void start() { m_steps[m_step].request(AmfLoader::sharedAmfLoader(), this, callfuncO_selector(ChainRun::endStep)); }

    // The end handler of every step: store and go on, or hand the reply to the caller.
    void endStep(CCObject* object) {
        auto* reply = dynamic_cast<ServerObject*>(object);
        const bool ok = reply && accepted(reply) && m_steps[m_step].store(reply);
        if (ok && m_step + 1 < m_steps.size()) {
            ++m_step;
            start();
            return;
        }
        CCRefPtr<CCObject> target = m_target;
        m_target = nullptr;
        if (target && m_callback) (target.get()->*m_callback)(object);
    }

private:
    ChainRun(const std::vector<ChainStep>& steps, CCObject* target, SEL_CallFuncO callback)
        : m_steps(steps), m_target(target), m_callback(callback) {}
    ~ChainRun() override = default;

    const std::vector<ChainStep>& m_steps;
    std::size_t m_step = 0;
    CCRefPtr<CCObject> m_target;
    SEL_CallFuncO m_callback;
};

}  // namespace

void AmfLoader::requestAllUserData(CCObject* target, SEL_CallFuncO callback) {
    ChainRun::create(allUserDataSteps(), target, callback)->start();
}

void AmfLoader::requestAllInformationData(CCObject* target, SEL_CallFuncO callback) {
    ChainRun::create(allInformationDataSteps(), target, callback)->start();
}

void AmfLoader::requestAllBattleData(CCObject* target, SEL_CallFuncO callback) {
    ChainRun::create(allBattleDataSteps(), target, callback)->start();
}
