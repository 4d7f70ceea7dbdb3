/*
 * Adds the two answer buttons, whose handlers both end in choose, which records the first tap as
 * the answer.
 */
#include "PushNotifyDialog.h"

#include "DialogFrame.h"

PushNotifyDialog* PushNotifyDialog::create(int touchPriority) { return createFor<PushNotifyDialog>(touchPriority); }

void PushNotifyDialog::fillWaitScene() {
    addButton(kSymbolOn, kOnPicture, callfuncND_selector(PushNotifyDialog::onOn));
    addButton(kSymbolOff, kOffPicture, callfuncND_selector(PushNotifyDialog::onOff));
}

void PushNotifyDialog::onOn(CCNode*, void* state) { choose(state, true); }

void PushNotifyDialog::onOff(CCNode*, void* state) { choose(state, false); }

void PushNotifyDialog::choose(void* state, bool on) {
    // Touch states other than a tap are passed over, and so is any tap after the answer.
    if (!DialogFrame::isTap(state) || isAnswered()) return;
    IsON = on;
    answer();
}
