#include "FriendInfo.h"

#include "CharacterInfo.h"
#include "CommonFunctions.h"
#include "RecordSort.h"
#include "SOutil.h"

namespace {

// compareValue answers 1 for the value that comes first in the order it is asked for, a record 0 for
// the one that goes first: asking compareValue for the opposite order gives the record's answer.
template <class T>
int order(const T& a, const T& b, bool descending) {
    return compareValue(a, b, descending);
}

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

std::string FriendInfo::getLastLoginString() const { return getDurationString(m_lastLogin, m_currentTime); }

std::string FriendInfo::getInsertDateString() const { return getDurationString(m_insertDate, m_currentTime); }

std::string FriendInfo::getLeaderLevelString() const { return m_leader ? m_leader->getLevelText(true) : std::string(); }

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
    if (!a || !b) return 1;
    auto byRow = [&](int (CharacterInfo::*get)() const) {
        return order(leaderRowValue(a, get), leaderRowValue(b, get), descending);
    };
    auto byStat = [&](int (MyCharacter::*get)(const std::string&) const) {
        return order(leaderStat(a, get), leaderStat(b, get), descending);
    };
    switch (key) {
        case kSortFriendFavorite:
        case kSortHelperFavorite: return order(a->m_isFavorite, b->m_isFavorite, descending);
        case kSortFriendNewFriendTime: return order(a->m_newFriendDatetime, b->m_newFriendDatetime, descending);
        case kSortFriendRarity:
        case kSortHelperRarity: return byRow(&CharacterInfo::getrarity);
        case kSortFriendAttribute:
        case kSortHelperAttribute: return byRow(&CharacterInfo::getattribute);
        case kSortFriendSpecies:
        case kSortHelperSpecies: return byRow(&CharacterInfo::getspecies);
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
        case kSortHelperRank: return order(a->m_level, b->m_level, descending);
        case kSortFriendPlay:
        case kSortRequestPlay:
        case kSortHelperPlay: return order(a->m_lastLogin, b->m_lastLogin, descending);
        case kSortFriendLeaderId:
        case kSortRequestLeaderId: return order(leaderId(a), leaderId(b), descending);
        case kSortFriendMaterialAmount: return order(a->m_materialAmount, b->m_materialAmount, descending);
        case kSortRequestInsertDate: return order(a->m_insertDate, b->m_insertDate, descending);
        case kSortRequestId:
        case kSortHelperId: return order(a->m_id, b->m_id, descending);
        case kSortHelperIsFriend: return order(a->m_isFriend ? 1 : 0, b->m_isFriend ? 1 : 0, descending);
        default: return 1;
    }
}

int FriendInfo::compareCommon(const FriendInfo* a, const FriendInfo* b) {
    return lvrecords::firstDecided([a, b](SortTypes key) { return compare(a, b, key); },
                                   {kSortFriendAttribute, kSortFriendRarity, kSortFriendSpecies, kSortFriendLeaderId,
                                    kSortFriendLevel});
}

CCArray* FriendInfo::sortList(const CCArray* records, SortTypes key) {
    return lvrecords::insertionSorted<FriendInfo>(records, [key](const FriendInfo* record, const FriendInfo* placed) {
        const int answer = compare(record, placed, key);
        return answer == 2 ? compareCommon(record, placed) : answer;
    });
}

void FriendInfo::serialize(ByteStream& stream) const {
    SOutil::serialize2SsString(stream, m_id);
    SOutil::serialize2SsString(stream, m_name);
    SOutil::serialize2SsTemple<int>(stream, m_level);
    SOutil::serialize2SsTemple<double>(stream, m_lastLogin);
    SOutil::serialize2SsTemple<int>(stream, m_newFriend);
    SOutil::serialize2SsTemple<int>(stream, m_isFavorite);
    SOutil::serialize2SsTemple<double>(stream, m_insertDate);
    SOutil::serialize2SsTemple<bool>(stream, m_leader == nullptr);
    if (m_leader) m_leader->serialize(stream);
    SOutil::serialize2SsTemple<double>(stream, m_currentTime);
    SOutil::serialize2SsTemple<bool>(stream, m_isDeleted);
    SOutil::serialize2SsTemple<int>(stream, m_materialAmount);
    SOutil::serialize2SsTemple<bool>(stream, m_isFriend);
    SOutil::serialize2SsTemple<int>(stream, m_rankingRank);
    SOutil::serialize2SsTemple<double>(stream, m_accumulatedTotalPoint);
}

bool FriendInfo::deserialize(ByteStream& stream) {
    SOutil::deserialize4SsString(stream, &m_id);
    SOutil::deserialize4SsString(stream, &m_name);
    SOutil::deserialize4SsTemple<int>(stream, &m_level);
    SOutil::deserialize4SsTemple<double>(stream, &m_lastLogin);
    SOutil::deserialize4SsTemple<int>(stream, &m_newFriend);
    SOutil::deserialize4SsTemple<int>(stream, &m_isFavorite);
    SOutil::deserialize4SsTemple<double>(stream, &m_insertDate);
    bool noLeader = true;
    if (!SOutil::deserialize4SsTemple<bool>(stream, &noLeader)) return false;
    if (noLeader) {
        setLeader(nullptr);
    } else {
        MyCharacter* leader = MyCharacter::create();
        if (!leader->deserialize(stream)) return false;
        setLeader(leader);
    }
    SOutil::deserialize4SsTemple<double>(stream, &m_currentTime);
    SOutil::deserialize4SsTemple<bool>(stream, &m_isDeleted);
    SOutil::deserialize4SsTemple<int>(stream, &m_materialAmount);
    SOutil::deserialize4SsTemple<bool>(stream, &m_isFriend);
    SOutil::deserialize4SsTemple<int>(stream, &m_rankingRank);
    SOutil::deserialize4SsTemple<double>(stream, &m_accumulatedTotalPoint);
    return stream.ok();
}
