/*
 * Declares a one-field record whose dictionary is filled from the reply's "mission" entry, one
 * MissionStatus per name.
 */
#pragma once
// The reply to the store-review mission: the mission statuses it changed.

#include "CCDictionary.h"
#include "RecordFields.h"
#include "MissionStatus.h"
#include "ReplyFields.h"
#include "ServerObject.h"

// The field name here must match the one in the reply table below, which reads into it by that
// name.
#define LV_WRITE_REVIEW_RESULT_FIELDS(FIELD, INHERITED) FIELD(MissionStatusDict, Object<CCDictionary>)

class WriteReviewResult : public ServerObject {
public:
    CREATE_FUNC(WriteReviewResult)
    bool init() override { return true; }
    LV_RECORD_FIELDS(LV_WRITE_REVIEW_RESULT_FIELDS)
#define LV_WRITE_REVIEW_RESULT_REPLY(KEY, READ, WITHIN) READ(MissionStatusDict, RecordsByName<MissionStatus>, "mission")
    LV_RECORD_REPLY(WriteReviewResult, replyFields, LV_WRITE_REVIEW_RESULT_REPLY)

protected:
    WriteReviewResult() = default;
    ~WriteReviewResult() override = default;
};
