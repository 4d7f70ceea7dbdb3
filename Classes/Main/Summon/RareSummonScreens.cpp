// The factories of the gem pulls' start screens and confirmations: each kind is its base with its own
// constants.
#include "RareOneSummonConfirmDialog.h"
#include "RareOneSummonLayer.h"
#include "RareTenSummonConfirmDialog.h"
#include "RareTenSummonLayer.h"

namespace {
// Shared second phase of creation: takes over the reference from new, hands it to the autorelease
// pool when init succeeds, and otherwise drops it, which destroys the object.
template <class T, class... Args>
T* made(T* object, Args... args) {
    if (object->init(args...)) {
        object->autorelease();
        return object;
    }
    object->release();
    return nullptr;
}
}  // namespace

// The object is made here and not inside the helper, because the constructors are protected and
// only the class's own members can reach them.
RareOneSummonLayer* RareOneSummonLayer::create(MainScene* scene) { return made(new RareOneSummonLayer(), scene); }
RareTenSummonLayer* RareTenSummonLayer::create(MainScene* scene) { return made(new RareTenSummonLayer(), scene); }
RareOneSummonConfirmDialog* RareOneSummonConfirmDialog::create(int touchPriority) {
    return made(new RareOneSummonConfirmDialog(), touchPriority);
}
RareTenSummonConfirmDialog* RareTenSummonConfirmDialog::create(int touchPriority) {
    return made(new RareTenSummonConfirmDialog(), touchPriority);
}
// The priority of -138 puts the confirmation ahead of the return button at -128.
RareSummonConfirmDialog* RareOneSummonLayer::createConfirm() { return RareOneSummonConfirmDialog::create(kConfirmPriority); }
RareSummonConfirmDialog* RareTenSummonLayer::createConfirm() { return RareTenSummonConfirmDialog::create(kConfirmPriority); }
