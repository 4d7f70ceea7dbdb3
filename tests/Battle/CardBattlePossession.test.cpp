// A soul's use on the battle layer, on real GL with the sample's artwork: the drag from the source's soul
// button with the ball and the preview of the form over the youkai under it, the confirmation board, the
// cut-in and the new form's entry in the target's slot; and drops the battle refuses, which draw nothing.

#include "SkillLayerFixture.h"

#include "CharacterInfo.h"
#include "CharacterInfos.h"
#include "SettingData.h"

#include <algorithm>

namespace {

namespace bs = sample::battleskills;

constexpr int kCardFrames = sample::battlefield::kCardSceneFrames;

class CardBattlePossession : public SkillLayerFixture {
protected:
    // The source's soul button: its card away from the skill button.
    CCPoint soulButton(const BattleCard* card) const { return at(card) + CCPoint(50, 50); }
    BattleCard* soulSource(const char* id) {
        for (BattleCard* c : battle->model().getYoukais()) c->setNowATB(0.f);
        BattleCard* s = youkai(id);
        s->setNowSoul(s->getMaxSoul());
        return s;
    }
    bool visible(int tag) const {
        CCNode* n = battle->getChildByTag(tag);
        return n && n->isVisible();
    }
};

TEST_F(CardBattlePossession, ASoulDraggedOntoAYoukaiGoesThroughTheBoardAndTheCutinToTheNewForm) {
    CardBattleModel& m = battle->model();
    // 101's soul (rank 3) makes youkai 100 a copy of itself two levels up, its life grown with them.
    BattleCard* source = soulSource("101");
    BattleCard* target = youkai("100");
    const int slot = target->getSlotNo();
    const CCPoint targetAt = at(target);
    const ccColor4B open = pixel(kOpenX, kOpenY);

    down(soulButton(source));
    ASSERT_TRUE(m.getSoulSelecting());
    EXPECT_TRUE(visible(CardBattle::kTagPossessionCursor)) << "the soul ball";
    EXPECT_EQ(3, sceneOf(player(CardBattle::kTagPossessionCursor)));
    EXPECT_EQ(8, sceneOf(art(source))) << "the source's charge pose";

    // Over the target: the ball follows, the preview shows the form the soul would make of it.
    move(targetAt);
    EXPECT_EQ(targetAt, battle->getChildByTag(CardBattle::kTagPossessionCursor)->getPosition());
    EXPECT_TRUE(visible(CardBattle::kTagPossessionEffect));
    ASSERT_TRUE(visible(CardBattle::kTagSoulNext));
    CCFlashPlayer* next = player(CardBattle::kTagSoulNext);
    EXPECT_EQ(targetAt, next->getPosition());
    const CardBattleModel::MergedForm form = CardBattleModel::mergedForm(*source, *target, false);
    EXPECT_GT(form.addLevel, 0) << "a rank-3 soul adds levels";
    const CharacterInfo* row = hub()->getCharacters()->getCharacterInfoById("100");
    const int life = row->getLife(form.level + form.addLevel, form.bondLevel, form.bonusNum, "");
    EXPECT_GT(life, target->getMaxHP().getValue());
    EXPECT_EQ(std::to_string(life), textIn(next, 4)) << "the merged form's life";
    CCArray* arrows = next->getObjectFromIndex(7)->getChildren();
    ASSERT_NE(nullptr, arrows);
    ASSERT_EQ(1u, arrows->count());
    EXPECT_EQ(0, sceneOf(dynamic_cast<CCFlashPlayer*>(arrows->objectAtIndex(0)))) << "the rising arrow beside the life";
    step(kCardFrames + 1);
    EXPECT_EQ(9, sceneOf(art(source))) << "the charge pose loops";

    // The drop opens the board; the battle is masked until it is answered.
    up(targetAt);
    EXPECT_FALSE(m.getSoulSelecting());
    EXPECT_FALSE(visible(CardBattle::kTagPossessionCursor));
    EXPECT_FALSE(visible(CardBattle::kTagSoulNext));
    ASSERT_TRUE(visible(CardBattle::kTagPossessionBackdrop));
    CCNode* veil = battle->getChildByTag(CardBattle::kTagPossessionBackdrop);
    auto* board = dynamic_cast<CCFlashPlayer*>(veil->getChildByTag(CardBattle::kTagHyouiBoard));
    ASSERT_NE(nullptr, board);
    EXPECT_EQ(0, sceneOf(board));
    EXPECT_FALSE(veil->getChildByTag(CardBattle::kTagHyouiButtons)->isVisible());
    EXPECT_TRUE(battle->isMasking(true));
    step(bs::kPanelFrames + 1);
    EXPECT_EQ(1, sceneOf(board));
    EXPECT_TRUE(veil->getChildByTag(CardBattle::kTagHyouiButtons)->isVisible());
    EXPECT_EQ("狐火", textIn(board, 10));
    EXPECT_EQ("きつねび", textIn(board, 11));
    EXPECT_EQ(kSkillName, textIn(board, 9)) << "the form's skill";
    EXPECT_TRUE(looksLike(pixel(320, 400), bs::kPanelPlateColour)) << "the board's plate";
    EXPECT_LT(pixel(kOpenX, kOpenY).g, open.g / 3) << "the veil over the stage";

    // Confirmed: the cut-in, then both leave and the form enters in the target's slot.
    tap(CCPoint(180, 319));
    EXPECT_EQ(nullptr, battle->getChildByTag(CardBattle::kTagPossessionBackdrop));
    EXPECT_FALSE(battle->isMasking(false));
    CCFlashPlayer* cutin = player(CardBattle::kTagPossessionCutin);
    EXPECT_TRUE(cutin->isVisible());
    EXPECT_EQ(m.greatPossession ? 1 : 0, sceneOf(cutin));
    EXPECT_TRUE(looksLike(pixel(kOpenX, kOpenY), sample::battlefield::kBackgroundColour)) << "the veil is gone";
    step(bs::kPanelFrames + 1);
    EXPECT_FALSE(cutin->isVisible());
    ASSERT_EQ(2u, m.getYoukais().size());
    BattleCard* formed = m.slot(slot).getCard();
    ASSERT_NE(nullptr, formed);
    EXPECT_EQ("100", formed->getID());
    EXPECT_EQ(form.addLevel + (m.greatPossession ? 5 : 0), formed->getAddLevel());
    CCNode* node = battle->cardNode(formed);
    ASSERT_NE(nullptr, node);
    EXPECT_EQ(targetAt, node->getPosition());
    EXPECT_EQ(21, node->getZOrder());
    EXPECT_EQ(7, sceneOf(art(formed))) << "the entry";
    EXPECT_TRUE(m.getFusioning());
    // One node per card on the field: the two that left are gone.
    int cardNodes = 0;
    for (CCObject* child : *battle->getChildren())
        if (static_cast<CCNode*>(child)->getChildByTag(5) && static_cast<CCNode*>(child)->getChildByTag(1)) ++cardNodes;
    EXPECT_EQ(3, cardNodes) << "two youkai and the enemy";

    step(kCardFrames + 1);
    EXPECT_FALSE(m.getFusioning());
    EXPECT_FALSE(m.getAnyoneActing());
    EXPECT_EQ(slot < 3 ? 12 : 13, node->getZOrder()) << "on the field, by its row";
    EXPECT_EQ(1, sceneOf(art(formed))) << "back in its wait pose";
}

TEST_F(CardBattlePossession, CancellingTheBoardKeepsBothAndGivesTheFieldBack) {
    CardBattleModel& m = battle->model();
    BattleCard* source = soulSource("101");
    BattleCard* target = youkai("100");
    down(soulButton(source));
    move(at(target));
    up(at(target));
    step(bs::kPanelFrames + 1);
    CCNode* veil = battle->getChildByTag(CardBattle::kTagPossessionBackdrop);
    ASSERT_NE(nullptr, veil);
    auto* board = dynamic_cast<CCFlashPlayer*>(veil->getChildByTag(CardBattle::kTagHyouiBoard));
    ASSERT_EQ(1, sceneOf(board));

    tap(CCPoint(460, 319));
    EXPECT_EQ(2, sceneOf(board)) << "the board closes";
    EXPECT_FALSE(veil->getChildByTag(CardBattle::kTagHyouiButtons)->isVisible());
    step(bs::kPanelFrames + 1);
    EXPECT_EQ(nullptr, battle->getChildByTag(CardBattle::kTagPossessionBackdrop));
    EXPECT_FALSE(battle->isMasking(false));
    EXPECT_FALSE(player(CardBattle::kTagPossessionCutin)->isVisible());
    EXPECT_EQ(3u, m.getYoukais().size());
    EXPECT_TRUE(m.isValidCard(source));
    EXPECT_TRUE(m.isValidCard(target));
    EXPECT_EQ(11, sceneOf(art(source))) << "the source's cancel pose";
    EXPECT_FALSE(m.getAnyoneActing());
    EXPECT_EQ(nullptr, m.selectedCard);
}

TEST_F(CardBattlePossession, WithoutTheConfirmationTheCutinStartsAtTheDrop) {
    hub()->getSettingData()->setIsHyouiConfirm(false);
    BattleCard* source = soulSource("101");
    const CCPoint targetAt = at(youkai("100"));
    down(soulButton(source));
    move(targetAt);
    up(targetAt);
    hub()->getSettingData()->setIsHyouiConfirm(true);
    EXPECT_EQ(nullptr, battle->getChildByTag(CardBattle::kTagPossessionBackdrop));
    EXPECT_TRUE(player(CardBattle::kTagPossessionCutin)->isVisible());
}

// A drop the battle refuses: on a stoned youkai, on a form without a soul's row, on the source itself or
// on empty ground. No board, no cut-in; the ball goes back and the source plays its cancel pose.
TEST_F(CardBattlePossession, ARefusedDropDrawsNothingAndLeavesNoBoard) {
    enum Target { Stoned, NoSoulForm, Source, Ground };
    for (Target kind : {Stoned, NoSoulForm, Source, Ground}) {
        SCOPED_TRACE(kind);
        CardBattleModel& m = battle->model();
        BattleCard* source = soulSource("100");
        BattleCard* target = youkai("101");
        const CCPoint sourceAt = at(source);
        SkillEffect stone{40};
        stone.remainingTime = 100.f;
        stone.active = true;
        if (kind == Stoned) target->addSkillEffect(stone);
        if (kind == NoSoulForm) target->setHyouiID(bs::kNoSoulMark);
        const CCPoint dropAt = kind == Source ? sourceAt : kind == Ground ? CCPoint(600, 700) : at(target);

        down(soulButton(source));
        move(dropAt);
        step();
        EXPECT_FALSE(visible(CardBattle::kTagSoulNext)) << "no preview";
        auto* mark = dynamic_cast<CCFlashPlayer*>(battle->cardNode(target)->getChildByTag(8));
        ASSERT_NE(nullptr, mark);
        EXPECT_EQ(kind == NoSoulForm, mark->isVisible()) << "the no-soul mark while the soul is dragged";
        up(dropAt);

        EXPECT_EQ(nullptr, battle->getChildByTag(CardBattle::kTagPossessionBackdrop));
        EXPECT_FALSE(player(CardBattle::kTagPossessionCutin)->isVisible());
        EXPECT_FALSE(battle->isMasking(false));
        EXPECT_FALSE(m.getSoulSelecting());
        EXPECT_FALSE(m.getAnyoneActing());
        EXPECT_EQ(11, sceneOf(art(source))) << "the cancel pose";
        EXPECT_FALSE(mark->isVisible());
        step(4);
        EXPECT_FALSE(visible(CardBattle::kTagPossessionCursor)) << "the ball went back";
        EXPECT_EQ(sourceAt, battle->getChildByTag(CardBattle::kTagPossessionCursor)->getPosition());
        EXPECT_EQ(3u, m.getYoukais().size());
        EXPECT_TRUE(looksLike(pixel(kOpenX, kOpenY), sample::battlefield::kBackgroundColour)) << "no veil";
        EXPECT_FALSE(looksLike(pixel(320, 400), bs::kPanelPlateColour)) << "no board, no cut-in";

        target->removeSkillEffect(40);
        target->setHyouiID("");
        step(kCardFrames + 1);
    }
}

}  // namespace
