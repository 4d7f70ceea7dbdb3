// The home screen's entry sequence: the news poll and the greeting popups, one after another.

#include "AmfLoader.h"
#include "BonusPopupLayer.h"
#include "CCFlashPlayer.h"
#include "ComebackLoginBonusLayer.h"
#include "DialogLayer.h"
#include "GameManager.h"
#include "HelperBonusLayer.h"
#include "InformationArray.h"
#include "InformationLayer.h"
#include "InvitationInformation.h"
#include "LoginBonus.h"
#include "LoginBonusLayer.h"
#include "MainScene.h"
#include "MyHelperBonus.h"
#include "MyPageLayer.h"
#include "MyPartyArray.h"
#include "NewInformation.h"
#include "PartyMakeLayer.h"
#include "PlayerInfo.h"
#include "SettingData.h"
#include "SoundManager.h"
#include "SummonAdvertisementLayer.h"
#include "TouchSprite.h"
#include "UserInfo.h"

namespace {
constexpr int kSeCancel = 8;
GameManager* game() { return GameManager::sharedGameManager(); }
// A reply that is null or not a ServerObject gets the no-reply status, so callers can pass
// whatever the loader hands over without checking it first.
int statusOf(CCObject* reply) {
    auto* server = dynamic_cast<ServerObject*>(reply);
    return server ? server->getStatus() : ServerObject::kStatusCodeNoReplyYet;
}
bool succeeded(CCObject* reply) { return statusOf(reply) == ServerObject::kStatusCodeSuccess; }
bool unchanged(CCObject* reply) { return statusOf(reply) == ServerObject::kStatusCodeUnchanged; }
}  // namespace

// Both ways out lead to kStateInfoSettled: at once when the stored news is fresh, otherwise when
// the reply arrives. With the last poll at 1000, a call at 1599 is 599 seconds later and sends
// nothing; at 1600 the difference is no longer below 600 and the server is asked.
void MyPageLayer::requestGetNewInformation() {
    if (game()->getCurrentTime() - game()->getPrevNewInfoTime() < kNewInfoPollSeconds) {
        m_state = kStateInfoSettled;
        return;
    }
    setButtonsEnabled(false);
    AmfLoader::sharedAmfLoader()->requestGetNewInformation(this, callfuncO_selector(MyPageLayer::endRequestGetNewInformation));
}

// The state is settled before the reply is looked at, so a failed poll does not hold up the entry
// and opens no error dialog.
void MyPageLayer::endRequestGetNewInformation(CCObject* reply) {
    m_state = kStateInfoSettled;
    if (auto* news = dynamic_cast<NewInformation*>(reply); news && succeeded(reply)) {
        game()->setMyNewInformation(news);
        // Only a good reply moves the poll time. After a failure it stays as it was, so the next
        // call asks again instead of waiting out the interval.
        game()->setPrevNewInfoTime(news->getTime());
    } else if (!game()->getMyNewInformation()) {
        // News from an earlier poll is kept on failure; the empty object only fills the gap when
        // nothing was stored yet.
        game()->setMyNewInformation(NewInformation::create());
    }
}

// Each step sets its flag before it opens anything, so re-entry always moves forward, even when a
// popup could not be created. A step with nothing to show falls through within the same call: with
// no friend news, the call after the login bonus goes directly on to the helper reward request.
void MyPageLayer::initAnimeIn() {
    // During the tutorial the screen opens without greetings. The finished mark is left unset
    // here, so the sequence can still run on a visit after the tutorial.
    if (tutorialStep() != kFinishedTutorialStep) {
        endInitAnimeIn();
        return;
    }
    if (!game()->getIsInitFinished()) {
        if (!m_entry.loginBonus) {
            m_entry.loginBonus = true;
            requestGetLoginBonus();
            return;
        }
        if (!m_entry.friendNotice) {
            m_entry.friendNotice = true;
            NewInformation* news = game()->getMyNewInformation();
            // Either count alone is enough. The arguments go in as pending first, then new: 2
            // pending and 1 new give "2", "1".
            if (news && (news->getnew_friend() != 0 || news->getpending_friend() != 0)) {
                openSequenceDialog(kDialogFriendNotice,
                                   {std::to_string(news->getpending_friend()), std::to_string(news->getnew_friend())},
                                   {}, callfuncND_selector(MyPageLayer::onClickBtnCloseConfirmFriendCallBack));
                return;
            }
        }
        if (!m_entry.helperBonus) {
            m_entry.helperBonus = true;
            requestGetMyHelperBonus();
            return;
        }
        // This may be null, in which case both invitation steps are marked as run and skipped.
        InvitationInformation* invitation = game()->getMyInvitaion();
        if (!m_entry.invitationFriend) {
            m_entry.invitationFriend = true;
            if (invitation && invitation->getaddgem_use() != 0) {
                openSequenceDialog(kDialogInvitationFriend,
                                   {std::to_string(invitation->getcount_input()),
                                    std::to_string(invitation->getaddgem_use())},
                                   {}, callfuncND_selector(MyPageLayer::onClickBtnCloseInvitationFriendCallBack));
                return;
            }
        }
        if (!m_entry.invitationRank) {
            m_entry.invitationRank = true;
            if (invitation && invitation->getaddgem_level20() != 0) {
                openSequenceDialog(kDialogInvitationRank,
                                   {std::to_string(invitation->getcount_level20()),
                                    std::to_string(invitation->getaddgem_level20())},
                                   {}, callfuncND_selector(MyPageLayer::onClickBtnCloseInvitationRankCallBack));
                return;
            }
        }
        if (!m_entry.comebackBonus) {
            m_entry.comebackBonus = true;
            // Reads the bonus that endRequestGetLoginBonus stored, so this step has to come after
            // the login bonus step. If the popup cannot be created, the notices step follows in
            // the same call.
            LoginBonus* bonus = game()->getMyLoginBonus();
            if (bonus && bonus->getComeback_login_day() != 0)
                if (ComebackLoginBonusLayer* popup = ComebackLoginBonusLayer::create(this)) {
                    popup->addCloseHandler(this, callfunc_selector(MyPageLayer::onCloseComebackLoginBonusCallBack));
                    getMainScene()->addDialog(popup);
                    popup->animeIn();
                    return;
                }
        }
        if (!m_entry.notices) {
            m_entry.notices = true;
            // Lets endRequestGetInformation offer a retry if this request fails.
            m_entry.noticesFromSequence = true;
            requestGetInformation();
            return;
        }
    }
    // Set before the party check, so when the editor's closing runs this method again, the
    // greeting block is skipped and only the costs are checked anew.
    game()->setIsInitFinished(true);
    MyPartyArray* parties = game()->getMyParties();
    // Zero already counts as over cost; only a negative result passes, and a missing party list is
    // treated as -1.
    const int overCost = parties ? parties->costOverCheck() : -1;
    if (overCost >= 0) {
        if (PartyMakeLayer* editor = PartyMakeLayer::create()) {
            BonusPopupLayer::removeTagged(this, kTagPartyMake);
            addChild(editor, kZPartyMake, kTagPartyMake);
            editor->animeIn();
            // The room stays closed here, since endInitAnimeIn is reached only once the check
            // passes. If the editor could not be created, control falls through and the room opens
            // anyway, so the player is not stuck.
            return;
        }
    }
    SummonAdvertisementLayer::Open();
    endInitAnimeIn();
}

// --- login bonus and helper reward -------------------------------------------------------------------------------

void MyPageLayer::requestGetLoginBonus() {
    AmfLoader::sharedAmfLoader()->requestGetLoginBonus(this, callfuncO_selector(MyPageLayer::endRequestGetLoginBonus));
}

// Three outcomes: success shows the popup, "unchanged" means there is nothing to show and goes to
// the next step, and anything else opens the error dialog. A successful status on an object of
// another type also counts as an error.
void MyPageLayer::endRequestGetLoginBonus(CCObject* reply) {
    auto* bonus = dynamic_cast<LoginBonus*>(reply);
    if (bonus && succeeded(reply)) {
        // Stored before the popup is created because the come-back step needs it later, whether or
        // not this popup appears.
        game()->setMyLoginBonus(bonus);
        setKeypadEnabled(false);
        if (LoginBonusLayer* popup = LoginBonusLayer::create(this)) {
            popup->addCloseHandler(this, callfunc_selector(MyPageLayer::onCloseLoginBonusCallBack));
            getMainScene()->addDialog(popup);
            popup->animeIn();
            return;
        }
        // Without a popup its close handler never runs, so the back key has to be restored here.
        setKeypadEnabled(true);
    } else if (!unchanged(reply)) {
        openErrorDialog(dynamic_cast<ServerObject*>(reply), false);
        return;
    }
    initAnimeIn();
}

// Also closes the helper reward popup. The dialog must be removed before initAnimeIn, because the
// next step may put its own dialog into the same main scene slot and a later removal would take
// that one away.
void MyPageLayer::onCloseLoginBonusCallBack() {
    setKeypadEnabled(true);
    getMainScene()->setFooterEnabled(true, false);
    getMainScene()->removeDialog();
    initAnimeIn();
}

void MyPageLayer::requestGetMyHelperBonus() {
    AmfLoader::sharedAmfLoader()->requestGetMyHelperBonus(this,
                                                          callfuncO_selector(MyPageLayer::endRequestGetMyHelperBonus));
}

// As with the login bonus, "unchanged" continues the sequence and other failures open the error
// dialog without a retry.
void MyPageLayer::endRequestGetMyHelperBonus(CCObject* reply) {
    auto* bonus = dynamic_cast<MyHelperBonus*>(reply);
    if (!bonus || !succeeded(reply)) {
        if (unchanged(reply))
            initAnimeIn();
        else
            openErrorDialog(dynamic_cast<ServerObject*>(reply), false);
        return;
    }
    UserInfo* user = game()->getUserInfo();
    if (PlayerInfo* player = user ? user->getPlayerInfo() : nullptr) {
        // The reply's amounts replace the player's own and are not added to them: a reply of 30
        // wood leaves 30, whatever was there before. This happens before the popup opens, so the
        // amounts are current even if none can be shown.
        player->setMaterialWood(bonus->getmaterial_wood());
        player->setMaterialFire(bonus->getmaterial_fire());
        player->setMaterialEarth(bonus->getmaterial_earth());
        player->setMaterialMetal(bonus->getmaterial_metal());
        player->setMaterialWater(bonus->getmaterial_water());
    }
    // This kind of reward is shown as a plain message with the server's own text instead of the
    // reward popup.
    if (bonus->getold_type_flag() == 1) {
        openSequenceDialog(MessageDialog::kDialogLiteral, {}, bonus->getMessage(),
                           callfuncND_selector(MyPageLayer::onClickBtnCloseHelperBonusCallBack));
        return;
    }
    HelperBonusLayer* popup = HelperBonusLayer::create(this);
    if (!popup) {
        initAnimeIn();
        return;
    }
    getMainScene()->setFooterEnabled(false, false);
    popup->setMyHelperBonus(bonus);
    // Closing it turns the footer back on, as the login bonus's closing does.
    popup->addCloseHandler(this, callfunc_selector(MyPageLayer::onCloseLoginBonusCallBack));
    getMainScene()->addDialog(popup);
    popup->animeIn();
}

// --- the message dialogs of the sequence -------------------------------------------------------------------------

void MyPageLayer::openSequenceDialog(int type, const std::vector<std::string>& args, const std::string& text,
                                     SEL_CallFuncND okCallback) {
    // Type decides which input is used: kDialogLiteral shows text and ignores args, every other
    // type uses args and ignores text. If no dialog can be made, the sequence simply moves on,
    // which cannot loop because the calling step has already set its flag.
    DialogLayer* dialog = DialogLayer::create(getMainScene());
    if (!dialog) {
        initAnimeIn();
        return;
    }
    // The back key stays off until endSequenceDialog turns it on again, so a handler that closes
    // such a dialog must end there.
    setKeypadEnabled(false);
    // In cocos2d-x lower values receive touches first, so -129 comes ahead of menus at their
    // default of -128.
    dialog->setTouchPriority(kDialogPriority);
    getMainScene()->addDialog(dialog);
    if (type == MessageDialog::kDialogLiteral)
        dialog->animeIn(text, this, okCallback, nullptr);
    else
        dialog->animeIn(type, args, this, okCallback, nullptr);
}

// The state points to an int with the kind of touch; null and anything but a tap are ignored. The
// dialog is only animated out here. Its removal and the next step wait for the closed callback,
// which is attached before the animation starts.
void MyPageLayer::closeSequenceDialog(void* state, SEL_CallFunc closed) {
    if (!state || *static_cast<int*>(state) != TouchSprite::kCallbackTap) return;
    SoundManager::GetInstance()->PlaySE(kSeCancel, false, false);
    if (auto* dialog = dynamic_cast<MessageDialog*>(getMainScene()->getDialog())) {
        dialog->addCloseHandler(this, closed);
        dialog->animeOut();
    }
}

// Removal comes before initAnimeIn for the same reason as in onCloseLoginBonusCallBack: the next
// step may fill the slot again immediately.
void MyPageLayer::endSequenceDialog() {
    setKeypadEnabled(true);
    getMainScene()->removeDialog();
    initAnimeIn();
}

void MyPageLayer::onClickBtnCloseConfirmFriendCallBack(CCNode*, void* state) {
    closeSequenceDialog(state, callfunc_selector(MyPageLayer::onCloseConfirmFriendCallBack));
}
void MyPageLayer::onClickBtnCloseHelperBonusCallBack(CCNode*, void* state) {
    closeSequenceDialog(state, callfunc_selector(MyPageLayer::onCloseHelperBonusCallBack));
}
void MyPageLayer::onClickBtnCloseInvitationFriendCallBack(CCNode*, void* state) {
    closeSequenceDialog(state, callfunc_selector(MyPageLayer::onCloseInvitationFriendCallBack));
}
void MyPageLayer::onClickBtnCloseInvitationRankCallBack(CCNode*, void* state) {
    closeSequenceDialog(state, callfunc_selector(MyPageLayer::onCloseInvitationRankCallBack));
}
void MyPageLayer::onCloseConfirmFriendCallBack() { endSequenceDialog(); }
void MyPageLayer::onCloseHelperBonusCallBack() { endSequenceDialog(); }
void MyPageLayer::onCloseInvitationFriendCallBack() { endSequenceDialog(); }
void MyPageLayer::onCloseInvitationRankCallBack() { endSequenceDialog(); }

void MyPageLayer::onCloseComebackLoginBonusCallBack() {
    getMainScene()->setFooterEnabled(true, false);
    getMainScene()->removeDialog();
    // Dropping the bonus keeps the come-back popup from showing twice. The step flags belong to
    // this layer, so on a new layer with the sequence still unfinished and an "unchanged" login
    // reply, the old bonus would otherwise open it again.
    game()->setMyLoginBonus(nullptr);
    initAnimeIn();
}

// --- notices ----------------------------------------------------------------------------------------------------

void MyPageLayer::requestGetInformation() {
    // The buttons stay off while the request and the board are up. onClosedNoticeCallBack and
    // onErrorDialogClosed turn them on again.
    setButtonsEnabled(false);
    AmfLoader::sharedAmfLoader()->requestAllInformationData(this, callfuncO_selector(MyPageLayer::endRequestGetInformation));
}

void MyPageLayer::endRequestGetInformation(CCObject* reply) {
    // "Unchanged" is as good as success here, because the board can open on the information
    // already held. A retry is offered only while the entry sequence is unfinished and has asked
    // for the notices itself.
    if (!succeeded(reply) && !unchanged(reply)) {
        openErrorDialog(dynamic_cast<ServerObject*>(reply), m_entry.noticesFromSequence && !game()->getIsInitFinished());
        return;
    }
    InformationLayer* board = InformationLayer::create(this);
    if (!board) {
        onClosedNoticeCallBack();
        return;
    }
    if (NewInformation* news = game()->getMyNewInformation()) news->setinformation(game()->getInformationArray());
    // The finished mark tells the two uses apart: during the sequence, closing the board runs the
    // next step; afterwards it only gives the buttons back and refreshes the badges.
    const bool inSequence = !game()->getIsInitFinished();
    board->addCloseHandler(this, inSequence ? callfunc_selector(MyPageLayer::onClosedInitNoticeCallBack)
                                            : callfunc_selector(MyPageLayer::onClosedNoticeCallBack));
    getMainScene()->addDialog(board);
    board->animeIn();
}

// With the notices marked as run, the following initAnimeIn finds no step left and goes on to the
// finished mark and the party check.
void MyPageLayer::onClosedInitNoticeCallBack() {
    getMainScene()->removeDialog();
    m_entry.notices = true;
    initAnimeIn();
}

void MyPageLayer::onClosedNoticeCallBack() {
    getMainScene()->removeDialog();
    setButtonsEnabled(true);
    if (CCFlashPlayer* player = getPlayer()) {
        // The old notice badge goes first, so that addBadges does not put a second one on top of
        // it.
        BonusPopupLayer::removeTagged(player, kTagNoticeBadge);
        addBadges(player);
    }
}

// --- failures -----------------------------------------------------------------------------------------------------

void MyPageLayer::openErrorDialog(ServerObject* reply, bool retry) {
    // Unlike the sequence dialogs, this one is a child of this layer under kTagDialog and not in
    // the main scene's slot, so its handlers look it up by tag and the scene's removeDialog does
    // not affect it.
    DialogLayer* dialog = DialogLayer::create(this);
    if (!dialog) {
        // Without a dialog nobody could confirm the error, so it is treated as already closed.
        onErrorDialogClosed();
        return;
    }
    BonusPopupLayer::removeTagged(this, kTagDialog);
    addChild(dialog, kZDialog, kTagDialog);
    if (retry) {
        // The reply may be null when the cast at the caller failed; the default message then
        // stands in for the server's text.
        const std::string text = reply ? reply->getMessage() : ServerObject::getDefaultMessage(ServerObject::kStatusCodeNoReplyObject);
        dialog->animeIn(text, this, callfuncND_selector(MyPageLayer::onErrorRetryTap),
                        callfuncND_selector(MyPageLayer::onErrorDialogTap));
    } else {
        // Without a retry both buttons lead to the same handler, so either answer just closes the
        // dialog.
        dialog->animeIn(reply, getMainScene(), this, callfuncND_selector(MyPageLayer::onErrorDialogTap),
                        callfuncND_selector(MyPageLayer::onErrorDialogTap));
    }
}

void MyPageLayer::onErrorDialogTap(CCNode*, void* state) {
    if (!state || *static_cast<int*>(state) != TouchSprite::kCallbackTap) return;
    if (auto* dialog = dynamic_cast<DialogLayer*>(getChildByTag(kTagDialog))) {
        dialog->addCloseHandler(this, callfunc_selector(MyPageLayer::onErrorDialogClosed));
        dialog->animeOut();
    }
}

// Same as onErrorDialogTap except for the close handler, which asks for the notices again instead
// of giving up.
void MyPageLayer::onErrorRetryTap(CCNode*, void* state) {
    if (!state || *static_cast<int*>(state) != TouchSprite::kCallbackTap) return;
    if (auto* dialog = dynamic_cast<DialogLayer*>(getChildByTag(kTagDialog))) {
        dialog->addCloseHandler(this, callfunc_selector(MyPageLayer::onErrorRetryClosed));
        dialog->animeOut();
    }
}

void MyPageLayer::onErrorDialogClosed() {
    BonusPopupLayer::removeTagged(this, kTagDialog);
    setButtonsEnabled(true);
    // A failure during the sequence goes straight to endInitAnimeIn and not back to initAnimeIn,
    // so the remaining steps are skipped: after a failed login bonus request, neither the friend
    // notice nor the party check runs. The finished mark stays unset, which lets a later visit
    // start the sequence again.
    if (!game()->getIsInitFinished()) endInitAnimeIn();
}

// The sequence flags are unchanged, so another failure offers the retry again, without a limit,
// until a request works or the player declines.
void MyPageLayer::onErrorRetryClosed() {
    BonusPopupLayer::removeTagged(this, kTagDialog);
    requestGetInformation();
}
