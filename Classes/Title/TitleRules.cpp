/*
 * Works out each decision from the arguments alone and keeps nothing between calls, so the caller
 * supplies the state, such as the count of logins or the random draw. Only applyPlatformRecord
 * changes an object, the fresh settings passed to it.
 */
#include "TitleRules.h"

#include "SettingData.h"
#include "TallowinInfo.h"
#include "TitleScene.h"

namespace title {

// The first touch (no id, 0 starts) shows the login. Further touches (no id, 1 start) wait, and
// once an id has arrived the next touch (id, 1 start) begins the status check.
TouchChoice touchChoice(bool hasMemberId, int loginStarts) {
    if (!hasMemberId) return loginStarts == 0 ? TouchChoice::ShowPlatformLogin : TouchChoice::Wait;
    return loginStarts > 0 ? TouchChoice::StartStatus : TouchChoice::Ignore;
}

Route routeForTutorialStep(int step) {
    switch (step) {
        case 0:
            return {Destination::TitleLayer, TitleScene::kTitleLayerAppStart};
        case 1:
        case 4:
        case 8:
        case 11:
            return {Destination::Scenario};
        case 2:
            return {Destination::TitleLayer, TitleScene::kTitleLayerInputPlayerName};
        case 3:
            return {Destination::TitleLayer, TitleScene::kTitleLayerInputInvitationCode};
        case 5:
            return {Destination::SummonScreen};
        case 6:
        case 9:
            return {Destination::Battle};
        case 7:
        case 10:
            return {Destination::BattleResult};
        default:
            // 12 and above, and any negative step.
            return {Destination::TitleLayer, TitleScene::kTitleLayerDownloadResources};
    }
}

int titleVoiceNumber(int tutorialStep, int soundDownload, long draw) {
    if (tutorialStep < kTutorialDownloadStep || soundDownload != 2) return 7;
    // The draw is scaled to 0 up to just under 10, cut to a whole number and raised by 1: 0 gives
    // 1, 1073741824 gives 5.0 and so 6, 2147483647 gives 9.99 and so 10.
    return static_cast<int>(static_cast<double>(draw) * (1.0 / 2147483648.0) * 10.0) + 1;
}

void applyPlatformRecord(SettingData& fresh, const SettingData* current, const TallowinInfo& record) {
    const int step = record.getTutorialstatus();
    // A status of 0 leaves the step that the fresh settings already have.
    if (step != 0) fresh.setTutorialStep(step);
    if (step == kTutorialFinished && current) {
        fresh.setPushNotification(current->getPushNotification());
        fresh.setIsAutoAttack(current->getIsAutoAttack());
        fresh.setIsFastBattle(current->getIsFastBattle());
        fresh.setIsHyouiConfirm(current->getIsHyouiConfirm());
        fresh.setVolumeBgm(current->getVolumeBgm());
        fresh.setVolumeSe(current->getVolumeSe());
        fresh.setVolumeVoice(current->getVolumeVoice());
        fresh.setIsAfterTransfer(current->getIsAfterTransfer());
        fresh.setIsBattleEffectON(current->getIsBattleEffectON());
    }
    const int bits = record.getExtra_Tutorialstatus();
    // Reads one bit as a flag. With 5 (binary 101) bits 0 and 2 are set, so setShownDaiArea and
    // setShownSuketo get true and the other twelve setters get false.
    auto bit = [bits](int n) { return ((bits >> n) & 1) != 0; };
    fresh.setShownDaiArea(bit(0));
    fresh.setShownChuArea(bit(1));
    fresh.setShownSuketo(bit(2));
    fresh.setShownKaisi(bit(3));
    fresh.setShownHensei(bit(4));
    fresh.setShownGocon(bit(5));
    fresh.setShownSyouka(bit(6));
    fresh.setShownOharai(bit(7));
    fresh.setShownOyashiki(bit(8));
    fresh.setShownBakeneko(bit(9));
    fresh.setShownRecipe(bit(10));
    fresh.setShownOtsukai1(bit(11));
    fresh.setShownOtsukai2(bit(12));
    fresh.setShownExchange(bit(13));
}

}  // namespace title
