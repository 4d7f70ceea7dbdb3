#pragma once
// The master table classes that exist, one line each: X(index in MasterFileTypes, table class, the hub's
// accessor suffix). The registry registers every class listed here and the hub gets its typed get/set
// pair from the same line, so a new table joins the load and the hub by one line here and the include of
// its header in MasterTableIncludes.h.

#define LV_MASTER_TABLES(X)                                                   \
    X(Banner, BannerInfos, Banners)                                           \
    X(Bond, BondInfos, Bonds)                                                 \
    X(BondQuestDetail, BondQuestInfos, BondQuests)                            \
    X(Character, CharacterInfos, Characters)                                  \
    X(CharacterExperience, CharacterExperienceInfos, CharacterExperiences)    \
    X(Config, ConfigInfos, Configs)                                           \
    X(CollaborationGacha, CollaborationGachaInfos, CollaborationGachaInfos)   \
    X(EvolutionAdjustment, EvolutionAdjustmentInfos, EvoAdjustment)           \
    X(EvolutionMaterial, EvolutionMaterialInfos, EvoMaterial)                 \
    X(LeaderSkill, LeaderSkillInfos, LeaderSkills)                            \
    X(Mansion, MansionInfos, MansionInfos)                                    \
    X(Mission, MissionInfos, MissionInfos)                                    \
    X(NormalQuestMap, NormalQuestInfos, NormalQuests)                         \
    X(Experience, PlayerExpInfos, PlayerExps)                                 \
    X(Skill, SkillInfos, Skills)                                              \
    X(SkillSe, SkillSEInfos, SkillSEs)                                        \
    X(SkillType, SkillTypeInfos, SkillTypes)                                  \
    X(SpecialQuest, SpecialQuestInfos, SpecialQuests)                         \
    X(SaleAdjustment, SaleAdjustmentInfos, SaleAdjustment)                    \
    X(Serialcode, SerialCodeInfos, SerialCodeInfos)                           \
    X(Species, SpeciesInfos, SpeciesInfos)                                    \
    X(SpecialPeriod, SpecialPeriodInfos, SpecialPeriodInfos)                  \
    X(GemGacha, GemGachaEventInfos, GemGachaEventInfos)                       \
    X(Errand, ErrandInfos, ErrandInfos)                                       \
    X(ErrandExperience, ErrandExperienceInfos, ErrandExperienceInfos)         \
    X(ErrandReward, ErrandRewardInfos, ErrandRewardInfos)                     \
    X(ErrandMaterialAttribute, ErrandMaterialAttributeInfos, ErrandMaterialAttributeInfos) \
    X(ErrandMaterialSpecies, ErrandMaterialSpeciesInfos, ErrandMaterialSpeciesInfos) \
    X(PrivilegeEffect, PrivilegeEffectInfos, PrivilegeEffectInfos)            \
    X(CharacterBonusMaxStatus, CharacterBonusMaxInfos, CharacterBonusMaxInfos) \
    X(Marquee, MarqueeInfos, MarqueeInfos)                                    \
    X(Rarity, RarityInfos, RarityInfos)                                       \
    X(Ranking, RankingInfos, RankingInfos)                                    \
    X(RankingEnemyConsecutiveDefeat, RankingEnemyConsecutiveDefeatInfos, RankingEnemyConsecutiveDefeatInfos) \
    X(GemStore, GemStoreInfos, GemStoreInfos)                                 \
    X(HighEvolution, HighEvolutionInfos, HighEvolutionInfos)                  \
    X(SkillExtension, SkillExtensionInfos, SkillExtensionInfos)               \
    X(SkillExtensionType, SkillExtensionTypeInfos, SkillExtensionTypeInfos)   \
    X(SpecialQuestType2, SpecialQuestType2Infos, SpecialQuestType2Infos)      \
    X(SpecialQuestCondition, SpecialQuestConditionInfos, SpecialQuestConditionInfos) \
    X(SpecialQuestBaseCondition, SpecialQuestBaseConditionInfos, SpecialQuestBaseConditionInfos) \
    X(Exchange, ExchangeInfos, ExchangeInfos)                                 \
    X(IconImage, IconImageInfos, IconImageInfos)                              \
    X(SpecialVirtue, SpecialVirtueInfos, SpecialVirtueInfos)                  \
    X(GemGachaCampaign, GemGachaCampaignInfos, GemGachaCampaignInfos)         \
    X(GemStoreCampaign, GemStoreCampaignInfos, GemStoreCampaignInfos)         \
    X(Item, ItemInfos, ItemInfos)                                             \
    X(SpecialQuestSeals, SpecialQuestSealsInfos, SpecialQuestSealsInfos)      \
    X(SpecialQuestSealsDetail, SpecialQuestSealsDetailInfos, SpecialQuestSealsDetailInfos) \
    X(GachaCharm, GachaCharmInfos, GachaCharmInfos)
