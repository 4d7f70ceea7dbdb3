/*
 * Orders friends, friend requests and quest helpers by a chosen sort key, and turns a record's
 * times and leader level into text. Sorting runs each pair through the comparison for the key,
 * then through a fixed chain of tie-break keys if that ends level. Each comparison answers 0, 1 or
 * 2, not the usual negative, zero or positive. The small helpers read leader values so that a
 * record without a leader can still be compared.
 */
#include "FriendInfo.h"

#include "CharacterInfo.h"
#include "CommonFunctions.h"
#include "RowSearch.h"

namespace {

// compareValue answers 1 for the value that comes first in the order it is asked for, a record 0 for
// the one that goes first: asking compareValue for the opposite order gives the record's answer.
template <class T>
int order(const T& a, const T& b, bool descending) {
    return compareValue(a, b, descending);
}

// Two things can be missing, the leader and its master row, and either one gives 0. The getter is
// passed as a member pointer so that rarity, attribute, species and cost share these checks.
int leaderRowValue(const FriendInfo* f, int (CharacterInfo::*get)() const) {
    CharacterInfo* row = f->getLeader() ? f->getLeader()->getCharacterInfo() : nullptr;
    return row ? (row->*get)() : 0;
}

int leaderValue(const FriendInfo* f, int (MyCharacter::*get)() const) {
    return f->getLeader() ? (f->getLeader()->*get)() : 0;
}

int leaderStat(const FriendInfo* f, int (MyCharacter::*get)(const std::string&) const) {
    return f->getLeader() ? (f->getLeader()->*get)("") : 0;
}

std::string leaderId(const FriendInfo* f) { return f->getLeader() ? f->getLeader()->getCharacterId() : std::string(); }

}  // namespace

std::string FriendInfo::getLastLoginString() const { return getDurationString(m_LastLogin, m_CurrentTime); }

std::string FriendInfo::getInsertDateString() const { return getDurationString(m_InsertDate, m_CurrentTime); }

std::string FriendInfo::getLeaderLevelString() const { return m_Leader ? m_Leader->getLevelText(true) : std::string(); }

// The larger value goes first for the listed keys and for the two ranges in the default branch;
// other keys put the smaller first. The ranges rely on the numeric order of SortTypes, so a key
// inserted between their ends becomes descending without being named here.
bool FriendInfo::isDescendingByDefault(SortTypes key) {
    switch (key) {
        case kSortFriendFavorite:
        case kSortFriendNewFriendTime:
        case kSortFriendRarity:
        case kSortFriendMaterialAmount:
        case kSortRequestInsertDate:
        case kSortRequestRank:
        case kSortRequestPlay:
        case kSortHelperFavorite:
        case kSortHelperIsFriend:
        case kSortHelperRarity:
            return true;
        default:
            return (key >= kSortFriendLevel && key <= kSortFriendPlay) || (key >= kSortHelperLevel && key <= kSortHelperPlay);
    }
}

int FriendInfo::compare(const FriendInfo* a, const FriendInfo* b, SortTypes key) {
    return compare(a, b, key, isDescendingByDefault(key));
}

int FriendInfo::compare(const FriendInfo* a, const FriendInfo* b, SortTypes key, bool descending) {
    // Must come before the comparisons, which read both records. A null on either side answers 1,
    // so it is never reported as a tie.
    if (!a || !b) return 1;
    auto byRow = [&](int (CharacterInfo::*get)() const) {
        return order(leaderRowValue(a, get), leaderRowValue(b, get), descending);
    };
    auto byStat = [&](int (MyCharacter::*get)(const std::string&) const) {
        return order(leaderStat(a, get), leaderStat(b, get), descending);
    };
    switch (key) {
        case kSortFriendFavorite:
        case kSortHelperFavorite: return order(a->m_IsFavorite, b->m_IsFavorite, descending);
        case kSortFriendNewFriendTime: return order(a->m_new_friend_datetime, b->m_new_friend_datetime, descending);
        case kSortFriendRarity:
        case kSortHelperRarity: return byRow(&CharacterInfo::getrarity);
        case kSortFriendAttribute:
        case kSortHelperAttribute: return byRow(&CharacterInfo::getattribute);
        case kSortFriendSpecies:
        case kSortHelperSpecies: return byRow(&CharacterInfo::getspecies);
        // This is the level of the leader youkai; the player's own level is compared under the
        // rank keys below.
        case kSortFriendLevel:
        case kSortHelperLevel:
            return order(leaderValue(a, &MyCharacter::getLevel), leaderValue(b, &MyCharacter::getLevel), descending);
        case kSortFriendLife:
        case kSortHelperLife: return byStat(&MyCharacter::getLife);
        case kSortFriendAttack:
        case kSortHelperAttack: return byStat(&MyCharacter::getAttack);
        case kSortFriendDefense:
        case kSortHelperDefense: return byStat(&MyCharacter::getDefense);
        case kSortFriendCost: return byRow(&CharacterInfo::getcost);
        case kSortHelperSpeed: return byStat(&MyCharacter::getSpeed);
        case kSortFriendRank:
        case kSortRequestRank:
        case kSortHelperRank: return order(a->m_Level, b->m_Level, descending);
        case kSortFriendPlay:
        case kSortRequestPlay:
        // Compares the login times themselves, so under the default descending order the most
        // recent login comes first.
        case kSortHelperPlay: return order(a->m_LastLogin, b->m_LastLogin, descending);
        case kSortFriendLeaderId:
        case kSortRequestLeaderId: return order(leaderId(a), leaderId(b), descending);
        case kSortFriendMaterialAmount: return order(a->m_MaterialAmount, b->m_MaterialAmount, descending);
        case kSortRequestInsertDate: return order(a->m_InsertDate, b->m_InsertDate, descending);
        case kSortRequestId:
        case kSortHelperId: return order(a->m_Id, b->m_Id, descending);
        // The flag is turned into 1 or 0 to be compared as a number; descending, friends come
        // ahead of strangers.
        case kSortHelperIsFriend: return order(a->m_IsFriend ? 1 : 0, b->m_IsFriend ? 1 : 0, descending);
        // An unknown key answers 1 rather than 2, so it does not fall through to the tie-break.
        default: return 1;
    }
}

int FriendInfo::compareCommon(const FriendInfo* a, const FriendInfo* b) {
    // The friend keys serve for requests and helpers too, since they only read the leader. Each
    // step uses its key's default direction, whatever direction the caller sorted in.
    return lvdata::firstDecided([a, b](SortTypes key) { return compare(a, b, key); },
                                   {kSortFriendAttribute, kSortFriendRarity, kSortFriendSpecies, kSortFriendLeaderId,
                                    kSortFriendLevel});
}

CCArray* FriendInfo::sortList(CCArray* records, SortTypes key) {
    CCArray* sorted = CCArray::create();
    lvdata::forEach<FriendInfo>(records, [sorted, key](FriendInfo* record) {
        lvdata::insertSorted(sorted, record, [key](const FriendInfo* item, const FriendInfo* placed) {
            const int answer = compare(item, placed, key);
            // Only a 2 brings in the tie-break. If that is 2 as well, the test is false and the
            // new record does not go ahead of the placed one, which keeps equal records in their
            // incoming order.
            return (answer == 2 ? compareCommon(item, placed) : answer) == 0;
        });
    });
    return sorted;
}

// Writing and reading expand the same field list, which keeps their order in step. Adding,
// removing or moving an entry in that list changes the stored form, and records already kept would
// be read wrongly.
void FriendInfo::serialize(ByteStream& stream) const { LV_FRIEND_INFO_KEPT(LV_RECORD_WRITE) }

bool FriendInfo::deserialize(ByteStream& stream) {
    LV_FRIEND_INFO_KEPT(LV_RECORD_READ)
    return stream.ok();
}
