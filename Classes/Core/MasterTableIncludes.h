#pragma once
// The headers of the table classes listed in MasterTableList.h, for the few sources that need the
// complete classes (the registry and the hub's typed accessors); everyone else forward-declares.

#include "BondInfos.h"
#include "BondQuestInfos.h"
#include "CharacterBonusMaxInfos.h"
#include "CharacterExperienceInfos.h"
#include "CharacterInfos.h"
#include "ConfigInfos.h"
#include "EvolutionAdjustmentInfos.h"
#include "EvolutionMaterialInfos.h"
#include "HighEvolutionInfos.h"
#include "LeaderSkillInfos.h"
#include "PlayerExpInfos.h"
#include "PrivilegeEffectInfos.h"
#include "RarityInfos.h"
#include "SaleAdjustmentInfos.h"
#include "SkillExtensionInfos.h"
#include "SkillExtensionTypeInfos.h"
#include "SkillInfos.h"
#include "SkillSEInfos.h"
#include "SkillTypeInfos.h"
#include "SpeciesInfos.h"
