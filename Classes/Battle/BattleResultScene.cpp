/*
 * Carries a finished battle from its report to the next scene. Outside the tutorial, onEnter sends
 * the win or loss; an accepted reply moves m_phase off 0, and from then on frames, taps and panel
 * ends go through battleresult::step, whose answer run applies. getMasterData stops the frame
 * updates, merges the won cards and asks for fresh data, and changeScene picks the destination.
 * GameManager is the shared state: the outcome, party and helper are read from it until
 * changeScene clears them, so steps that need them must come before.
 */
#include "BattleResultScene.h"

#include <string>
#include <vector>

#include "AmfLoader.h"
#include "BattleInfo.h"
#include "BattleResult.h"
#include "CCDirector.h"
#include "CCFlashPlayer.h"
#include "CCLog.h"
#include "CCScene.h"
#include "CCValue.h"
#include "CCTextureCache.h"
#include "CCTransitionFade.h"
#include "CardBattle.h"
#include "CommonFunctions.h"
#include "ConfigInfos.h"
#include "DialogFrame.h"
#include "DialogLayer.h"
#include "FriendInfo.h"
#include "GameManager.h"
#include "MainScene.h"
#include "MyBondDictionary.h"
#include "MyCharacterDictionary.h"
#include "MyParty.h"
#include "MyPartyDetail.h"
#include "NewCharacterDetailLayer.h"
#include "NormalQuestInfo.h"
#include "NormalQuestInfos.h"
#include "PlayerInfo.h"
#include "ProceedLayer.h"
#include "QuestData.h"
#include "QuestDataArray.h"
#include "RankingInfo.h"
#include "RankingInfos.h"
#include "ScenarioData.h"
#include "ScenarioPlayer.h"
#include "SettingData.h"
#include "SoundManager.h"
#include "SpecialQuestDetailInfo.h"
#include "SpecialQuestInfo.h"
#include "SpecialQuestInfos.h"
#include "TutorialUtils.h"
#include "UserInfo.h"

namespace {

constexpr const char* kLog = "BattleResultScene";
constexpr int kTutorialBattle1Step = 7;
constexpr int kTutorialBattle2Step = 10;
constexpr int kConfigExchangeableLevel = 33;
constexpr int kZErrorDialog = 9, kZProceed = 8, kZMenu = 0;
constexpr float kSceneFadeSeconds = 0.5f;

// Reads the saved step afresh on each call and gives 0 without settings, which matches neither
// scripted battle. Because changeScene writes the step, a test made after that write sees the new
// value.
int tutorialStep() {
    SettingData* settings = GameManager::sharedGameManager()->getSettingData();
    return settings ? settings->getTutorialStep() : 0;
}

// The story request when a won battle goes on to its epilogue.
ScenarioData* epilogueRequest() {
    // Null unless the epilogue is flagged and its script is not empty. getMasterData and
    // changeScene both ask this and have to agree, since a story scene is entered without the
    // refresh.
    ScenarioData* story = GameManager::sharedGameManager()->getScenarioData();
    if (!story || !story->getIsPlayEpilogue() || story->getepilogue_script().empty()) return nullptr;
    return story;
}

}  // namespace

CCScene* BattleResultScene::scene() { return sceneHolding(BattleResultScene::create()); }

bool BattleResultScene::init() {
    if (!CCLayer::init()) return false;
    CCTextureCache::sharedTextureCache()->removeUnusedTextures();
    GameManager* hub = GameManager::sharedGameManager();
    const int step = tutorialStep();
    // The scripted battles send no report and get no reply, so their results are built here, early
    // enough for the material count below to cover them too.
    if (step == kTutorialBattle1Step) setResult(TutorialUtils::createBattle1Data());
    if (step == kTutorialBattle2Step) setResult(TutorialUtils::createBattle2Data());
    if (m_result) m_maxMaterial = battleresult::maxMaterialCount(*m_result);
    SoundManager* sound = SoundManager::GetInstance();
    // The release comes first: after the loop it would drop the effects just preloaded. Effect 8
    // is the one closeErrorDialog plays.
    sound->ReleaseSE();
    for (int effect : {10, 7, 8}) sound->PreloadSE(effect);
    if (BattleInfo* info = battleInfo(); info && info->getBattleType() == BattleInfo::kBattleTypeNormal) {
        QuestDataArray* progress = hub->getMyQuestData();
        // The quest's status is taken now, before the win is reported, and kept in m_newAreaQuest,
        // so that endRequestBattleResult can still tell that the quest was open when the battle
        // ended.
        QuestData* quest = progress ? progress->getNormalQuestDataByDetailId(info->getQuestDetailId()) : nullptr;
        m_newAreaQuest = quest && quest->getQuestStatus() == QuestData::kQuestOpen;
        hub->setIsNewAreaQuest(m_newAreaQuest);
    }
    setParam(CCArray::create());
    CCArray* members = CCArray::create();
    if (MyParty* party = hub->getBattleParty(); party && party->getPartyDetails()) {
        for (unsigned int i = 0; i < party->getPartyDetails()->count(); ++i) {
            auto* member = dynamic_cast<MyPartyDetail*>(party->getPartyDetails()->objectAtIndex(i));
            if (member && !member->getIsHelper()) members->addObject(member);
        }
    }
    setBattleParty(members);
    // A missing animation does not fail init, because onEnter still has to report the battle.
    // menu() then gives null, so its callers must check it.
    CCFlashPlayer* player = CCFlashPlayer::create(kMenuAnimation);
    if (!player) {
        CCLogError(kLog, "the result animation '%s' cannot be loaded; the panels stay empty", kMenuAnimation);
    } else {
        addChild(player, kZMenu, kTagMenu);
    }
    return true;
}

void BattleResultScene::onEnter() {
    CCLayer::onEnter();
    if (isTutorialResult()) {
        m_phase = 1;
        return;
    }
    if (isWon())
        requestBattleResult();
    else
        requestBattleLose();
}

void BattleResultScene::onEnterTransitionDidFinish() {
    CCLayer::onEnterTransitionDidFinish();
    setTouchMode(kCCTouchesOneByOne);
    setTouchEnabled(true);
    // Frames and taps start only when the fade-in is over, while the report has gone out from
    // onEnter already. A reply that comes sooner only sets the phase, and the first update acts on
    // it.
    scheduleUpdate();
    m_updating = true;
    if (isWon()) SoundManager::GetInstance()->PlayBGM(kWinMusic, true);
}

void BattleResultScene::onExit() {
    removeChildIfAny(this, kTagProceed);
    SoundManager::GetInstance()->StopBGMFading();
    unscheduleUpdate();
    m_updating = false;
    CCLayer::onExit();
}

PlayerInfo* BattleResultScene::currentPlayer() {
    UserInfo* account = GameManager::sharedGameManager()->getUserInfo();
    return account ? account->getPlayerInfo() : nullptr;
}

CCFlashPlayer* BattleResultScene::menu() { return dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagMenu)); }

BattleInfo* BattleResultScene::battleInfo() const { return GameManager::sharedGameManager()->getBattleInfo(); }

bool BattleResultScene::isTutorialResult() const {
    const int step = tutorialStep();
    return step == kTutorialBattle1Step || step == kTutorialBattle2Step;
}

// Asks the hub and not m_result, so the answer holds before a reply has come and while a report is
// repeated. It turns false once changeScene sets the outcome to None.
bool BattleResultScene::isWon() const {
    return GameManager::sharedGameManager()->getBattleResult() == GameManager::BattleResultTypes::Win;
}

// --- reports ------------------------------------------------------------------------------------------------------

void BattleResultScene::requestBattleResult() {
    BattleInfo* info = battleInfo();
    std::vector<std::string> status;
    if (CCArray* list = GameManager::sharedGameManager()->getStatusAfterBattle()) {
        // An entry that is not a CCString is sent as an empty string and not dropped, so the
        // entries after it keep their positions in the list.
        for (unsigned int i = 0; i < list->count(); ++i) {
            auto* text = dynamic_cast<CCString*>(list->objectAtIndex(i));
            status.push_back(text ? text->getCString() : "");
        }
    }
    AmfLoader::sharedAmfLoader()->requestWinBattle(
        this, callfuncO_selector(BattleResultScene::endRequestBattleResult), info ? info->getLogId() : "", status,
        info ? info->getDefeatPoint() : 0, info ? info->getMaxDamage() : 0, info ? info->getMovementCount() : 0);
}

void BattleResultScene::endRequestBattleResult(CCObject* reply) {
    auto* result = dynamic_cast<BattleResult*>(reply);
    // A null reply, one of another class and a failed status take the same road. Phase, hub flags
    // and save files stay as they were, so the same report can be sent again.
    if (!result || result->getStatus() != ServerObject::kStatusCodeSuccess) {
        showReportError(reply, callfuncND_selector(BattleResultScene::onClickErrorDialogClioseButtonCallBack));
        return;
    }
    GameManager* hub = GameManager::sharedGameManager();
    m_phase = 1;
    setResult(result);
    m_maxMaterial = battleresult::maxMaterialCount(*result);
    hub->setIsLocalEnemyCompleted(result->getnormal_quest_local_enemy_complete());
    hub->setIsNewBondQuest(result->getnew_bond_quest());
    hub->setIsBigAreaCleared(result->getnormal_quest_area_clear());
    BattleInfo* info = battleInfo();
    const std::string detailId = info ? info->getQuestDetailId() : "";
    const int type = info ? static_cast<int>(info->getBattleType()) : -1;
    if (type == BattleInfo::kBattleTypeNormal && m_newAreaQuest) {
        NormalQuestInfos* quests = hub->getNormalQuests();
        if (NormalQuestInfo* quest = quests ? quests->getNormalQuestInfoByDetailId(detailId) : nullptr)
            hub->setIsSmallAreaCleared(quest->isLastQuest(detailId));
    }
    PlayerInfo* player = currentPlayer();
    // Materials, level and box size are judged against the records from before the reward, so this
    // has to run before getMasterData merges the cards. The material, exchange, card and bonus
    // flags are only raised here; a test that fails leaves the hub's value as it was.
    if (player && battleresult::firstMaterialOverflow(*player, *result) >= 0) hub->setIsMaterialOver(true);
    PlayerInfo* after = result->getNewPlayerInfo();
    if (ConfigInfos* configs = hub->getConfigs(); configs && player && after &&
        battleresult::exchangeOpens(player->getLevel(), after->getLevel(), configs->getConfigInt(kConfigExchangeableLevel)))
        hub->setIsExchangeOpen(true);
    const int inserted = result->getcharacter_data_insert() ? static_cast<int>(result->getcharacter_data_insert()->count()) : 0;
    MyCharacterDictionary* box = hub->getMyCharacters();
    // The box does not hold the won cards yet, so held and inserted cards are passed separately.
    // With 98 held and 3 won, 98 and 3 go in; after the merge it would be 101 and 3, counting the
    // new ones twice.
    if (player && battleresult::boxOverflows(player->getMaxCharacter(), box ? box->getTotalCardCount() : 0, inserted))
        hub->setIsCardNumOver(true);
    if (type == BattleInfo::kBattleTypeSpecial) {
        QuestDataArray* progress = hub->getMyQuestData();
        QuestData* quest = progress ? progress->getSpecialQuestDataByDetailId(detailId) : nullptr;
        SpecialQuestInfos* specials = hub->getSpecialQuests();
        SpecialQuestDetailInfo* detail = specials ? specials->getSpecialQuestDetailInfoByDetailId(detailId) : nullptr;
        if ((!quest || quest->getQuestStatus() == QuestData::kQuestOpen) && detail && detail->getobj_num() != 0)
            hub->setIsSpecialQuestBonus(true);
    }
    // The reply decides, as the result panel does: a battle counts for its ranking when it scored.
    if (battleresult::isRanking(*result)) {
        RankingInfos* rankings = hub->getRankingInfos();
        if (RankingInfo* event = rankings ? rankings->getAvailableRankingInfoBySpecialQuestDetailId(detailId) : nullptr) {
            // The reply's total already includes this battle, so the range starts at the total
            // less this battle's points. With a total of 1500 and 300 from getTotalRankingPoint,
            // rewards are looked up from 1200 to 1500.
            const double total = result->getaccumulated_total_point();
            hub->setQuestRankingRewards(event->getPointRewards(total - getTotalRankingPoint(), total));
        }
    }
    afterAcceptedReport();
}

void BattleResultScene::requestBattleLose() {
    BattleInfo* info = battleInfo();
    AmfLoader::sharedAmfLoader()->requestLoseBattle(this, callfuncO_selector(BattleResultScene::endRequestBattleLose),
                                                    info ? info->getLogId() : "");
}

void BattleResultScene::endRequestBattleLose(CCObject* reply) {
    auto* answer = dynamic_cast<ServerObject*>(reply);
    // A loss brings no reward, so a plain ServerObject with the success status is enough and
    // m_result stays untouched. It enters the phases at 2, where a win enters at 1.
    if (!answer || answer->getStatus() != ServerObject::kStatusCodeSuccess) {
        showReportError(reply, callfuncND_selector(BattleResultScene::onClickErrorDialogClioseButtonCallBack));
        return;
    }
    m_phase = 2;
    afterAcceptedReport();
}

void BattleResultScene::afterAcceptedReport() {
    CardBattle::removeBattleResumeData();
    GameManager::sharedGameManager()->removeSaveFile();
}

void BattleResultScene::showReportError(CCObject* reply, SEL_CallFuncND okCallback) {
    removeChildIfAny(this, kTagErrorDialog);
    DialogLayer* dialog = DialogLayer::create(this);
    if (!dialog) {
        CCLogError(kLog, "no error dialog can be shown; the phase stays %d", m_phase);
        return;
    }
    addChild(dialog, kZErrorDialog, kTagErrorDialog);
    // A reply of the wrong kind reads as none, so the dialog gives the no-reply text.
    dialog->animeIn(dynamic_cast<ServerObject*>(reply), nullptr, this, okCallback, okCallback);
}

void BattleResultScene::closeErrorDialog(void* state, SEL_CallFunc closed) {
    if (!DialogFrame::isTap(state)) return;
    SoundManager::GetInstance()->PlaySE(8, false, false);
    if (auto* dialog = dynamic_cast<DialogLayer*>(getChildByTag(kTagErrorDialog))) {
        // The handler is registered before the closing starts, so the end of the animation finds
        // it. That handler sends the request again; this method only closes the dialog.
        dialog->addCloseHandler(this, closed);
        dialog->animeOut();
    }
}

void BattleResultScene::onClickErrorDialogClioseButtonCallBack(CCNode*, void* state) {
    closeErrorDialog(state, callfunc_selector(BattleResultScene::onCloseDialogClick));
}

void BattleResultScene::onCloseDialogClick() {
    removeChildIfAny(this, kTagErrorDialog);
    if (isWon())
        requestBattleResult();
    else
        requestBattleLose();
}

// --- the merge and the refresh -------------------------------------------------------------------------------------------

void BattleResultScene::getMasterData() {
    // Updates stop first, so no frame steps the phases while the merge and the refresh are under
    // way. When this runs from inside update, the cleared m_updating also holds back the tickCount
    // that follows there.
    unscheduleUpdate();
    m_updating = false;
    if (isTutorialResult()) {
        changeScene();
        return;
    }
    GameManager* hub = GameManager::sharedGameManager();
    // The merge belongs here and not in requestMasterData, because a failed refresh repeats only
    // that method. Placed there, addCharacter would run again for the same cards on each retry.
    if (isWon() && m_result) {
        MyCharacterDictionary* box = hub->getMyCharacters();
        if (CCArray* inserted = m_result->getcharacter_data_insert(); inserted && box) {
            for (unsigned int i = 0; i < inserted->count(); ++i)
                if (auto* youkai = dynamic_cast<MyCharacter*>(inserted->objectAtIndex(i))) box->addCharacter(youkai);
        }
        if (CCDictionary* updated = m_result->getcharacter_data_update(); updated && box && box->getMyCharacters()) {
            for (const CCDictElement& entry : *updated) {
                auto* youkai = dynamic_cast<MyCharacter*>(entry.getObject());
                if (!youkai) continue;
                // Setting an existing key replaces the card held under it, so an updated card does
                // not appear twice. Its bond record is brought into line straight after.
                box->getMyCharacters()->setObject(youkai, entry.getStrKey());
                if (MyBondDictionary* bonds = hub->getMyBonds()) bonds->updateMyBond(youkai);
            }
        }
    }
    if (isWon() && epilogueRequest()) {
        changeScene();
        return;
    }
    requestMasterData();
}

void BattleResultScene::requestMasterData() {
    // An overlay that is still up is used again; a failed refresh has removed it, so a retry gets
    // a new one. The request goes out even when no overlay can be made.
    if (!getChildByTag(kTagProceed)) {
        if (ProceedLayer* proceed = ProceedLayer::create()) {
            proceed->setType(ProceedLayer::kTypeAnimation);
            addChild(proceed, kZProceed, kTagProceed);
            proceed->animeIn();
        }
    }
    AmfLoader::sharedAmfLoader()->requestAllBattleData(this, callfuncO_selector(BattleResultScene::endRequestMasterData));
}

void BattleResultScene::endRequestMasterData(CCObject* reply) {
    auto* answer = dynamic_cast<ServerObject*>(reply);
    if (!answer || answer->getStatus() != ServerObject::kStatusCodeSuccess) {
        removeChildIfAny(this, kTagProceed);
        showReportError(reply, callfuncND_selector(BattleResultScene::onClickBtnCloseMasterDialogCallBack));
        return;
    }
    // With the overlay up, the scene changes once it has closed, through the kTagProceed case of
    // closeFinishCallback. Without it no such call would come, so the change is made here.
    if (auto* proceed = dynamic_cast<ProceedLayer*>(getChildByTag(kTagProceed)))
        proceed->animeOut();
    else
        changeScene();
}

void BattleResultScene::onClickBtnCloseMasterDialogCallBack(CCNode*, void* state) {
    closeErrorDialog(state, callfunc_selector(BattleResultScene::onCloseMasterDialogClick));
}

void BattleResultScene::onCloseMasterDialogClick() {
    removeChildIfAny(this, kTagErrorDialog);
    requestMasterData();
}

void BattleResultScene::changeScene() {
    GameManager* hub = GameManager::sharedGameManager();
    const int step = tutorialStep();
    BattleInfo* info = battleInfo();
    const int type = info ? static_cast<int>(info->getBattleType()) : -1;
    if (!isTutorialResult() && info) {
        const bool ranking = info->getIsRanking();
        if (type == BattleInfo::kBattleTypeSpecial && ranking) {
            SpecialQuestInfos* specials = hub->getSpecialQuests();
            if (SpecialQuestInfo* special = specials ? specials->getSpecialQuestInfoByDetailId(info->getQuestDetailId()) : nullptr)
                hub->setSelectedSpecialQuestId(special->getid());
            // Cleared before prevLayerAfter reads the flag below, so an earlier seals selection
            // cannot sway the screen chosen after a special ranking battle.
            hub->setIsSealsQuestSelected(false);
            hub->setSelectedSpecialQuestDetailId(info->getQuestDetailId());
        }
        if (const int screen = battleresult::prevLayerAfter(type, ranking, hub->getIsSealsQuestSelected()))
            hub->setPrevLayer(screen);
    }
    CCScene* next = nullptr;
    if (isTutorialResult()) {
        // Step 7 moves to 8 and step 10 to 11. The branch is taken before the new step is stored,
        // because isTutorialResult reads the stored step and is false for 8 and 11.
        const int nextStep = step == kTutorialBattle1Step ? 8 : 11;
        if (SettingData* settings = hub->getSettingData()) settings->setTutorialStep(nextStep);
        AmfLoader::sharedAmfLoader()->requestUpdateTutorial(nullptr, nullptr, nextStep);
        next = ScenarioPlayer::scene();
    } else if (ScenarioData* story = isWon() ? epilogueRequest() : nullptr) {
        story->setScriptType(ScenarioData::kScriptEpilogue);
        story->setDestScene(type == BattleInfo::kBattleTypeBond ? ScenarioData::kTransitionBondEffect
                                                                : ScenarioData::kTransitionStory);
        next = ScenarioPlayer::scene();
    } else {
        next = MainScene::scene();
    }
    if (next)
        CCDirector::sharedDirector()->replaceScene(CCTransitionFade::create(kSceneFadeSeconds, next));
    else
        CCLogError(kLog, "the next scene cannot be made; the result scene stays");
    // Cleared last, because isWon above needs the outcome to decide on the epilogue, and facts
    // needs the helper for as long as phases run.
    hub->setBattleHelper(nullptr);
    hub->setBattleResult(GameManager::BattleResultTypes::None);
    hub->setBattleParty(nullptr);
}

// --- the phase machine ------------------------------------------------------------------------------------------------------

battleresult::Facts BattleResultScene::facts() const {
    // Worked out anew for each event, so a phase sees the current result and helper. Without
    // m_result, the notice, youkai and ranking facts keep their defaults. A helper who is already
    // a friend calls for no request.
    battleresult::Facts f;
    if (m_result) {
        const auto kinds = battleresult::noticeKinds(battleresult::noticeFlags(*m_result));
        f.notices = kinds.first != battleresult::kNoticeNone;
        f.youkai = m_result->getcharacter_data_insert() && m_result->getcharacter_data_insert()->count() > 0;
        f.ranking = battleresult::isRanking(*m_result);
    }
    f.materials = m_maxMaterial > 0;
    FriendInfo* helper = GameManager::sharedGameManager()->getBattleHelper();
    f.friendRequest = helper && !helper->getIsFriend();
    return f;
}

void BattleResultScene::update(float dt) {
    // Removing a node inside its own callback could destroy it while its code still runs, so the
    // removal waits for this frame. The CCRefPtr keeps the node alive until then.
    for (CCRefPtr<CCNode>& node : m_pendingRemoval) node->removeFromParentAndCleanup(true);
    m_pendingRemoval.clear();
    const battleresult::Step s = battleresult::step(m_phase, battleresult::Event::Frame, facts());
    run(s);
    if (m_updating) tickCount(dt);
}

bool BattleResultScene::ccTouchBegan(CCTouch*, CCEvent*) {
    const battleresult::Step s = battleresult::step(m_phase, battleresult::Event::Tap, facts());
    // An unclaimed tap leaves the phase alone, and returning false lets the touch go on to other
    // targets.
    if (!s.claimed) return false;
    run(s);
    return true;
}

void BattleResultScene::phaseEnded() { run(battleresult::step(m_phase, battleresult::Event::End, facts())); }

void BattleResultScene::run(const battleresult::Step& s) {
    // The phase moves before the work starts, so work that finishes at once and calls phaseEnded
    // is judged by the new phase. A negative next keeps the phase, though work may still run.
    if (s.next >= 0) m_phase = s.next;
    if (s.work != battleresult::Work::None) runWork(s.work);
}

void BattleResultScene::closeFinishCallback(CCNode* node) {
    if (!node) return;
    switch (node->getTag()) {
        case kTagCardEffect: {
            node->removeFromParentAndCleanup(true);
            CCArray* inserted = m_result ? m_result->getcharacter_data_insert() : nullptr;
            // The index is checked against the list and the entry against its class. A missing
            // card or detail page moves on through nextYoukai, since no later close would arrive
            // to continue the sequence.
            auto* youkai = inserted && m_youkaiIndex < static_cast<int>(inserted->count())
                               ? dynamic_cast<MyCharacter*>(inserted->objectAtIndex(m_youkaiIndex))
                               : nullptr;
            NewCharacterDetailLayer* detail = youkai ? NewCharacterDetailLayer::create() : nullptr;
            if (!detail) {
                nextYoukai();
                return;
            }
            detail->setMyCharacter(youkai);
            addChild(detail, kTagDetail, kTagDetail);
            detail->animeIn();
            return;
        }
        case kTagDetail:
            node->removeFromParentAndCleanup(true);
            nextYoukai();
            return;
        case kTagProceed:
            changeScene();
            return;
        default:
            return;
    }
}
