#include "MyPartyDetail.h"

void MyPartyDetail::serialize(ByteStream& stream) const {
    SOutil::serialize2SsString(stream, m_id);
    SOutil::serialize2SsString(stream, m_myCardNo);
    SOutil::serialize2SsTemple<bool>(stream, m_isHelper);
}

bool MyPartyDetail::deserialize(ByteStream& stream) {
    SOutil::deserialize4SsString(stream, &m_id);
    SOutil::deserialize4SsString(stream, &m_myCardNo);
    SOutil::deserialize4SsTemple<bool>(stream, &m_isHelper);
    return stream.ok();
}
