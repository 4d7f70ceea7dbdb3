/*
 * Lists the stories that can be watched again under three tabs and starts the chosen one. A tab
 * picks a kind, getScenarioList gathers its episodes from the fixed prologue or the player's
 * cleared quests, and createScenarioList turns them into rows whose tags lead back to m_episodes.
 * A tap on a row stores m_chosen and asks for confirmation, and yes leads to callScenarioPlay. The
 * story travels to the next scene through GameManager, so it must be set there before the scene
 * changes.
 */
#include "StoryLayer.h"

#include "BondQuestInfo.h"
#include "BondQuestInfos.h"
#include "CCDirector.h"
#include "CCFlashPlayer.h"
#include "CCTransitionFade.h"
#include "CCValue.h"
#include "DialogFrame.h"
#include "DialogLayer.h"
#include "FlashManager.h"
#include "FlashSymbol.h"
#include "FontManager.h"
#include "GameManager.h"
#include "MainScene.h"
#include "PopupLayer.h"
#include "QuestData.h"
#include "QuestDataArray.h"
#include "ScenarioData.h"
#include "ScenarioPlayer.h"
#include "SpecialQuestDetailInfo.h"
#include "SpecialQuestInfos.h"
#include "TouchListLayer.h"
#include "TouchSprite.h"

namespace {
constexpr int kScreenOther = 801;
constexpr float kSceneFade = 0.5f;
constexpr int kLeft = 0, kCentre = 1;
constexpr float kTitleSize = 24;
const ccColor3B kTextColour{40, 30, 20};
GameManager* hub() { return GameManager::sharedGameManager(); }

// The cleared details of a quest family, in the order the player's records hold them.
std::vector<std::string> clearedDetails(CCArray* quests) {
    // A null array gives an empty result, so callers can pass null when there are no quest
    // records.
    std::vector<std::string> ids;
    for (unsigned int i = 0; quests && i < quests->count(); ++i)
        if (auto* q = dynamic_cast<QuestData*>(quests->objectAtIndex(i)); q && q->getQuestStatus() == QuestData::kQuestCleared)
            ids.push_back(q->getQuestDetailId());
    return ids;
}
// A quest may lack a prologue or an epilogue; leaving out empty names lets callers recognise a
// quest with nothing to play by its empty list.
void addScript(std::vector<std::string>& scripts, const std::string& script) {
    if (!script.empty()) scripts.push_back(script);
}
}  // namespace

StoryLayer* StoryLayer::create(MainScene* scene) {
    auto* layer = new StoryLayer();
    if (layer->init(scene)) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}

bool StoryLayer::init(MainScene* scene) {
    if (!OtherScreen::init(scene)) return false;
    // createScenarioList walks the old rows first, so the array must exist before its first call.
    m_rows = CCArray::create();
    TouchListLayer* list = TouchListLayer::create(this);
    if (!list) return false;
    list->setMargin(20);
    list->setListRect(CCRect(10, 140, 620, 700));
    list->setMaskTouchPriority(getPartsTouchPriority(2));
    addChild(list, 1, kTagList);
    createScenarioList(kMain);
    return true;
}

TouchListLayer* StoryLayer::getList() { return dynamic_cast<TouchListLayer*>(getChildByTag(kTagList)); }

std::vector<StoryLayer::Episode> StoryLayer::getScenarioList(ScenarioKind kind) {
    std::vector<Episode> out;
    QuestDataArray* progress = hub()->getMyQuestData();
    if (kind == kMain) {
        // The main story is one fixed episode that does not depend on progress, so it is listed
        // even for a player without records.
        out.push_back({kPrologueTitle, {std::begin(kPrologueScripts), std::end(kPrologueScripts)}, std::string()});
        return out;
    }
    if (kind == kBond) {
        BondQuestInfos* table = hub()->getBondQuests();
        // Ids that the table does not know are skipped, and so are quests with neither script. The
        // numbers shown in the list therefore count playable episodes, not cleared quests.
        for (const std::string& id : clearedDetails(progress ? progress->getBondQuests() : nullptr))
            if (BondQuestInfo* row = table ? table->getBondQuestInfoByDetailId(id) : nullptr) {
                Episode e{row->getname(), {}, id};
                addScript(e.scripts, row->getprologue_script());
                addScript(e.scripts, row->getepilogue_script());
                if (!e.scripts.empty()) out.push_back(e);
            }
        return out;
    }
    // Whatever is neither main nor bond is read as a special quest.
    SpecialQuestInfos* table = hub()->getSpecialQuests();
    for (const std::string& id : clearedDetails(progress ? progress->getSpecialQuests() : nullptr))
        if (SpecialQuestDetailInfo* row = table ? table->getSpecialQuestDetailInfoByDetailId(id) : nullptr) {
            Episode e{row->getname(), {}, id};
            addScript(e.scripts, row->getprologue_script());
            addScript(e.scripts, row->getepilogue_script());
            if (!e.scripts.empty()) out.push_back(e);
        }
    return out;
}

void StoryLayer::createScenarioList(ScenarioKind kind) {
    m_kind = kind;
    m_episodes = getScenarioList(kind);
    for (unsigned int i = 0; i < m_rows->count(); ++i)
        if (auto* b = dynamic_cast<CCNode*>(m_rows->objectAtIndex(i))) b->removeFromParentAndCleanup(true);
    m_rows = CCArray::create();
    FontManager* fonts = FontManager::sharedFontManager();
    for (std::size_t i = 0; i < m_episodes.size(); ++i) {
        CCFlashPlayer* row = CCFlashPlayer::create(kRowAnimation);
        if (!row) continue;
        row->setSceneForIndex(0);
        CCNode* base = FlashSymbol::at(row, kRowPlate, "StoryLayer::createScenarioList");
        // The button takes the size of the row's plate, or 600 by 110 when the plate is not found.
        const CCSize size = base ? base->boundingBox().size : CCSize(600, 110);
        if (CCFlashPlayer* plate = CCFlashPlayer::create(kPlateAnimation)) {
            plate->setSceneForIndex(0);
            FlashManager::sharedFlashManager()->setFlashPlayerOnFlashPlayer(row, kRowPlate, plate);
        }
        // Episodes are counted from one for the player: index 0 is shown as 1集.
        fonts->setTTFontToFlash(row, kRowEpisode, std::to_string(i + 1) + "集", FontManager::kTTFFontChiauHei, kTitleSize,
                                kTextColour, kCentre, 0, kCentre);
        fonts->setTTFontToFlash(row, kRowTitle, m_episodes[i].title, FontManager::kTTFFontChiauHei, kTitleSize, kTextColour,
                                kLeft, 0, kCentre);
        // The tag comes from the episode's index and not from the number of rows made, so it still
        // leads to the right episode when an earlier row was skipped.
        TouchSprite* button = TouchSprite::create(size, this, callfuncND_selector(StoryLayer::onScenarioButtonCallBack),
                                                  kTagFirstRow + static_cast<int>(i), kPressScale);
        if (!button) continue;
        button->setTag(kTagFirstRow + static_cast<int>(i));
        button->setTouchPriority(getPartsTouchPriority(1));
        row->setPosition(ccp(size.width / 2, size.height / 2));
        button->addChild(row, 0, 7);
        m_rows->addObject(button);
    }
    // During init the screen is not shown yet and animeIn passes the rows on; after a change of
    // tab they reach the list here.
    if (TouchListLayer* list = getList(); list && isShown()) list->refresh(m_rows.get(), true);
}

void StoryLayer::buildWaitScene() {
    const SEL_CallFuncND cb = callfuncND_selector(StoryLayer::onButtonCallBack);
    addButton(kSymbolReturn, "png/button/btn_return.png", cb, kTagReturn);
    // onButtonCallBack subtracts kTagFirstTab to get the kind, so the values of ScenarioKind must
    // follow the order of the tabs.
    for (int k = 0; k < 3; ++k) addButton(kSymbolFirstTab + k, kTabPictures[k], cb, kTagFirstTab + k);
}

void StoryLayer::animeIn() {
    OtherScreen::animeIn();
    if (TouchListLayer* list = getList()) list->animeIn(m_rows.get(), nullptr, nullptr, true);
}

void StoryLayer::animeOut() {
    OtherScreen::animeOut();
    if (TouchListLayer* list = getList()) list->animeOut(nullptr, nullptr);
}

void StoryLayer::onButtonCallBack(CCNode* node, void* state) {
    if (!tapped(state) || !node) return;
    if (node->getTag() == kTagReturn) {
        // Shares the back key's path, so an open dialog is dealt with before the screen is left.
        onClickKeyBackCallBack();
        return;
    }
    PopupLayer::playSESelect();
    createScenarioList(static_cast<ScenarioKind>(node->getTag() - kTagFirstTab));
    // The screen stays open after a change of tab, so its buttons are left enabled for the next
    // tap.
    setButtonsEnabled(true);
}

void StoryLayer::onScenarioButtonCallBack(CCNode* node, void* state) {
    if (!tapped(state) || !node || getChildByTag(kTagDialog)) return;
    const int index = node->getTag() - kTagFirstRow;
    if (index < 0 || static_cast<std::size_t>(index) >= m_episodes.size()) return;
    PopupLayer::playSESelect();
    // Remembered for the yes button, whose callback does not know which row was tapped.
    m_chosen = index;
    DialogLayer* dialog = DialogLayer::create(this);
    if (!dialog) return;
    addChild(dialog, 2, kTagDialog);
    dialog->animeIn("\n「" + m_episodes[static_cast<std::size_t>(index)].title + "」\n播放     。\n\n確定嗎？", this,
                    callfuncND_selector(StoryLayer::onConfirmYes), callfuncND_selector(StoryLayer::onConfirmNo));
}

void StoryLayer::closeDialog() {
    if (CCNode* dialog = getChildByTag(kTagDialog)) {
        // Removed after the running callback: it comes from the dialog's own button.
        dialog->retain();
        dialog->autorelease();
        dialog->removeFromParentAndCleanup(true);
    }
}

void StoryLayer::onConfirmNo(CCNode*, void* state) {
    if (!DialogFrame::isTap(state)) return;
    PopupLayer::playSECancel();
    closeDialog();
    setButtonsEnabled(true);
    // The rows are made in createScenarioList and not through addButton, so they are enabled by a
    // call of their own.
    setAllTouchEnabled(m_rows.get(), true, false);
}

void StoryLayer::onConfirmYes(CCNode*, void* state) {
    if (!DialogFrame::isTap(state)) return;
    PopupLayer::playSESelect();
    // Unlike after no, the buttons are not enabled again, because the screen is about to be
    // replaced.
    closeDialog();
    callScenarioPlay();
}

// Splits the episode's scripts: the first goes into the prologue field, the rest into the script
// list. A quest with both scripts gives its prologue and a list of one; a quest with only an
// epilogue plays that from the prologue field, with an empty list.
ScenarioData* StoryLayer::makeScenarioData(ScenarioKind kind, const Episode& episode) {
    ScenarioData* story = ScenarioData::create();
    story->setDestScene(ScenarioData::kTransitionStory);
    // The number is passed on unchanged, so ScenarioKind and ScenarioTypes must agree in their
    // values.
    story->setScenarioType(static_cast<ScenarioData::ScenarioTypes>(kind));
    story->setScriptType(ScenarioData::kScriptPrologue);
    story->setprologue_script(episode.scripts.empty() ? std::string() : episode.scripts.front());
    CCArray* rest = CCArray::create();
    for (std::size_t i = 1; i < episode.scripts.size(); ++i) rest->addObject(CCString::create(episode.scripts[i]));
    story->setScriptList(rest);
    // A bond story ends on its closing picture, as in the quest.
    story->setIsPlayPrologue(kind == kBond);
    return story;
}

void StoryLayer::callScenarioPlay() {
    // Tested again because m_chosen is only an index, and m_episodes is rebuilt with each change
    // of tab.
    if (m_chosen < 0 || static_cast<std::size_t>(m_chosen) >= m_episodes.size()) return;
    hub()->setScenarioData(makeScenarioData(m_kind, m_episodes[static_cast<std::size_t>(m_chosen)]));
    // The story player knows a replay by the screen it came from.
    hub()->setPrevLayer(kScreen);
    if (MainScene* scene = getMainScene()) {
        scene->prepareChangeScene(MainScene::kSceneScenario);
        return;
    }
    // Without a main scene the change is made directly, with a fade of half a second; if no story
    // scene can be made, this screen stays.
    if (CCScene* story = ScenarioPlayer::scene())
        CCDirector::sharedDirector()->replaceScene(CCTransitionFade::create(kSceneFade, story));
}

void StoryLayer::onClickKeyBackCallBack() {
    // An open question gets the back key first, so one press does not both dismiss it and leave
    // the screen.
    if (auto* dialog = dynamic_cast<DialogLayer*>(getChildByTag(kTagDialog))) {
        dialog->keyBackClicked();
        return;
    }
    PopupLayer::playSECancel();
    goTo(kScreenOther);
}
