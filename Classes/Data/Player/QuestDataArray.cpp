/*
 * Looks up, counts, stores and reloads the player's quest records. The detail-id getters scan a
 * list through one shared helper, while the seals getter goes straight to a dictionary key.
 * serialize and deserialize mirror each other field by field, so a change of order or type in one
 * must be made in the other. LocalEnemyLists::read builds the enemy dictionary from a reply, the
 * same shape that deserialize rebuilds from a stream.
 */
#include "QuestDataArray.h"

#include "RowSearch.h"

namespace {

QuestData* recordOf(CCArray* list, const std::string& id) {
    // The scan stops at the first match, so with duplicate detail ids the earlier record wins.
    return lvdata::findFirst<QuestData>(list,
                                        [&](const QuestData* q) { return q->getQuestDetailId() == id; });
}

}  // namespace

QuestData* QuestDataArray::getNormalQuestDataByDetailId(const std::string& id) const {
    return recordOf(m_normalQuests.get(), id);
}

QuestData* QuestDataArray::getSpecialQuestDataByDetailId(const std::string& id) const {
    return recordOf(m_specialQuests.get(), id);
}

QuestData* QuestDataArray::getBondQuestDataByDetailId(const std::string& id) const {
    return recordOf(m_bondQuests.get(), id);
}

QuestData* QuestDataArray::getSealsQuestDataById(const std::string& id) const {
    // Keyed by seal id, not by detail id, so the two kinds of id can't be swapped between these
    // getters.
    return lvdata::rowForKey<QuestData>(m_specialQuestSeals.get(), id);
}

std::string QuestDataArray::getCurrentNormalDetailId() const {
    // The cast also gives null for a last element of another class, which then reads as no current
    // quest.
    auto* last = m_normalQuests ? dynamic_cast<QuestData*>(m_normalQuests->lastObject()) : nullptr;
    return last ? last->getQuestDetailId() : std::string();
}

int QuestDataArray::getNotClearedBondQuestCount() const {
    if (!m_bondQuests) return 0;
    int count = 0;
    for (CCObject* o : *m_bondQuests) {
        auto* record = dynamic_cast<QuestData*>(o);
        // Only kQuestOpen counts: two open records and one with any other status give 2.
        if (record && record->getQuestStatus() == QuestData::kQuestOpen) ++count;
    }
    return count;
}

void QuestDataArray::serialize(ByteStream& stream) const {
    std::string scratch;
    SOutil::detail::writeContainer(stream, m_localEnemies.get(), [&](const CCDictElement& e) {
        SOutil::serialize2SsString(stream, SOutil::detail::keyOf(m_localEnemies, e, scratch));
        SOutil::serialize2SsStringArray(stream, dynamic_cast<CCArray*>(e.getObject()));
    });
    // From here the order is normal, special, bond, seals; the stream carries no field names, so
    // only position tells the lists apart.
    SOutil::serialize2SsArray<QuestData>(stream, m_normalQuests);
    SOutil::serialize2SsArray<QuestData>(stream, m_specialQuests);
    SOutil::serialize2SsArray<QuestData>(stream, m_bondQuests);
    SOutil::serialize2SsDictionary<QuestData>(stream, m_specialQuestSeals);
}

bool QuestDataArray::deserialize(ByteStream& stream) {
    bool present = false;
    CCDictionary* enemies = nullptr;
    if (SOutil::detail::readPresent(stream, &present) && present) {
        int count = 0;
        // An entry takes at least its 4-byte id length and the 1-byte flag of its list.
        if (SOutil::detail::readCount(stream, &count, 5, "local enemies")) {
            enemies = CCDictionary::create();
            std::string area;
            for (int i = 0; i < count && stream.ok(); ++i) {
                SOutil::deserialize4SsString(stream, &area);
                // A list written as absent is no entry: the engine's dictionaries hold no null values.
                if (CCArray* ids = SOutil::deserialize4SsStringArray(stream)) enemies->setObject(ids, area);
            }
        }
    }
    // Everything is read into locals first and the setters run only after the stream check, so a
    // failed read leaves all five fields as they were.
    CCArray* normal = SOutil::deserialize4SsArray<QuestData>(stream);
    CCArray* special = SOutil::deserialize4SsArray<QuestData>(stream);
    CCArray* bond = SOutil::deserialize4SsArray<QuestData>(stream);
    CCDictionary* seals = SOutil::deserialize4SsDictionary<QuestData>(stream);
    if (!stream.ok()) return false;
    // Tests the flag rather than the pointer: a dictionary written with no entries still replaces
    // the old one.
    if (present) setLocalEnemies(enemies);
    setNormalQuests(normal);
    setSpecialQuests(special);
    setBondQuests(bond);
    setSpecialQuestSeals(seals);
    return true;
}

void QuestDataArray::dump() const {
    SOutil::for_each(m_normalQuests.get(), SOutil::dumper<QuestData>());
    SOutil::for_each(m_specialQuests.get(), SOutil::dumper<QuestData>());
    SOutil::for_each(m_bondQuests.get(), SOutil::dumper<QuestData>());
    SOutil::for_each(m_specialQuestSeals.get(), SOutil::dumper<QuestData>());
}

bool QuestDataArray::LocalEnemyLists::read(const lvreply::Node& node, CCDictionary*& out) {
    // Created before any area is read, so a node without usable areas gives an empty dictionary,
    // not null.
    out = CCDictionary::create();
    lvreply::forEachPresent(node, [out](const lvreply::Node& area) {
        lvreply::Node enemies = lvreply::member(area, "mst_enemy_id");
        CCArray* ids = nullptr;
        // An area "3" with the list ["12", "15"] becomes the key "3" holding those two texts; an
        // area without the list adds no key.
        if (!enemies.isnull() && lvreply::Texts::read(enemies, ids)) out->setObject(ids, area->name);
    });
    return true;
}
