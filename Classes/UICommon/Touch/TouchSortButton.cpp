/*
 * Builds a touch button from one scene of a shared animation and writes the sort order's title
 * into it. The player is loaded and measured first, because the touch rectangle takes its size
 * from it, and is then hung in as a child. The title is a label on the player, so a change of sort
 * order replaces that label and leaves the rest standing.
 */
#include "TouchSortButton.h"

#include <map>

#include "CCFlashPlayer.h"
#include "CCLog.h"
#include "FontManager.h"

namespace {

constexpr const char* kPartsAnimation = "common_parts_parts_list";
constexpr unsigned int kSortButtonScene = 4;
constexpr int kTitleSymbol = 4;

const std::map<int, const char*>& titles() {
    // Several codes share one title, as 207, 407 and 507 all give Lv. A code that is not listed
    // yields the empty string from getTitleString, and showTitle then writes nothing.
    static const std::map<int, const char*> table = {
        {202, "寵愛"},   {402, "寵愛"},   {502, "寵愛"},   {203, "登錄順序"}, {204, "稀有度"},
        {404, "稀有度"}, {504, "稀有度"}, {605, "稀有度"}, {205, "屬性"},     {405, "屬性"},
        {505, "屬性"},   {606, "屬性"},   {206, "種族"},   {406, "種族"},     {506, "種族"},
        {607, "種族"},   {207, "Lv"},     {407, "Lv"},     {507, "Lv"},       {208, "命"},
        {408, "命"},     {508, "命"},     {209, "攻"},     {409, "攻"},       {509, "攻"},
        {210, "防"},     {410, "防"},     {510, "防"},     {211, "COST"},     {513, "COST"},
        {212, "RANK"},   {303, "RANK"},   {412, "RANK"},   {213, "PLAY"},     {304, "PLAY"},
        {413, "PLAY"},   {302, "接收日"}, {403, "妖友"},   {411, "速"},       {511, "速"},
        {503, "獲得"},   {512, "運"},     {514, "羈絆"},   {515, "煩惱"},     {516, "持有數"},
        {602, "NEW"},    {603, "消耗"},   {604, "戰鬥數"},
    };
    return table;
}

}  // namespace

TouchSortButton* TouchSortButton::create(int sortType, CCObject* target, SEL_CallFuncND selector, int tag) {
    auto* button = new TouchSortButton();
    if (button->initWithSortType(sortType, target, selector, tag)) {
        button->autorelease();
        return button;
    }
    button->release();
    return nullptr;
}

bool TouchSortButton::initWithSortType(int sortType, CCObject* target, SEL_CallFuncND selector, int tag) {
    CCFlashPlayer* player = CCFlashPlayer::create(kPartsAnimation);
    if (!player) {
        CCLogError("TouchSortButton", "no sort button without the animation '%s'", kPartsAnimation);
        return false;
    }
    player->setSceneForIndex(kSortButtonScene);
    // The scene must be chosen before this, since its first object sets the button's size; without
    // such an object the player keeps the size it has.
    if (CCNode* plate = player->getObjectFromIndex(0)) player->setContentSize(plate->getContentSize());
    showTitle(player, sortType);
    if (!initWithSize(player->getContentSize(), target, selector, 0, 1.05f)) return false;
    addNode(player, kPlayerTag);
    if (tag != 0) setTag(tag);
    return true;
}

void TouchSortButton::showTitle(CCFlashPlayer* player, int sortType) {
    const std::string title = getTitleString(sortType);
    if (title.empty()) return;
    FontManager::sharedFontManager()->setBMFontToFlash(player, kTitleSymbol, title, FontManager::kBMFontSort,
                                                       1, kTitleTag);
}

void TouchSortButton::setSortType(int sortType) {
    CCFlashPlayer* player = getPlayer();
    if (!player) return;
    // The old label goes first, or both titles would lie over each other; for a code without a
    // title the button is then left without one.
    if (CCNode* old = player->getChildByTag(kTitleTag)) old->removeFromParentAndCleanup(true);
    showTitle(player, sortType);
}

std::string TouchSortButton::getTitleString(int sortType) {
    auto it = titles().find(sortType);
    return it == titles().end() ? std::string() : std::string(it->second);
}

CCFlashPlayer* TouchSortButton::getPlayer() {
    return dynamic_cast<CCFlashPlayer*>(getChildByTag(kPlayerTag));
}
