/*
 * Writes and reads one bond record as id, level and experience; both methods must keep this order.
 */
#include "MyBond.h"

#include "SOutil.h"

void MyBond::serialize(ByteStream& stream) const {
    SOutil::serialize2SsString(stream, m_mst_bond_id);
    SOutil::serialize2SsTemple<int>(stream, m_bond_level);
    SOutil::serialize2SsTemple<int>(stream, m_bond_experience);
}

bool MyBond::deserialize(ByteStream& stream) {
    SOutil::deserialize4SsString(stream, &m_mst_bond_id);
    SOutil::deserialize4SsTemple<int>(stream, &m_bond_level);
    SOutil::deserialize4SsTemple<int>(stream, &m_bond_experience);
    // Checked once after the three reads, not after each.
    return stream.ok();
}
