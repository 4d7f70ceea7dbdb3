#pragma once
// The player's log of material summons, newest first, at most the 20 newest; kept in the save file.

#include "ByteStream.h"
#include "MyNormalGachaLog.h"
#include "RecordFields.h"
#include "ReplyFields.h"
#include "ServerObject.h"

class MyRecipeLogs;

#define LV_MY_NORMAL_GACHA_LOGS_FIELDS(FIELD, INHERITED) FIELD(NormalGachaLogs, RecordArray<MyNormalGachaLog>)

class MyNormalGachaLogs : public ServerObject {
public:
    CREATE_FUNC(MyNormalGachaLogs)
    bool init() override { return true; }
    LV_RECORD_FIELDS(LV_MY_NORMAL_GACHA_LOGS_FIELDS)
#define LV_MY_NORMAL_GACHA_LOGS_REPLY(KEY, READ, WITHIN) \
    READ(NormalGachaLogs, Records<MyNormalGachaLog>, "log_normal_gacha")
    LV_RECORD_REPLY(MyNormalGachaLogs, replyFields, LV_MY_NORMAL_GACHA_LOGS_REPLY)
    LV_RECORD_STREAM(LV_MY_NORMAL_GACHA_LOGS_FIELDS)
    using ServerObject::deserialize;

    static constexpr unsigned int kMaxLogs = 20;

    // Puts the entry first (making the log when there is none) and drops what falls past the 20th.
    void addMyNormalGachaLog(MyNormalGachaLog* log);
    // Each entry takes the book_flag of the first recipe with its id, 0 when no recipe has it; nothing
    // changes without recipes or without a log.
    void updateBookFlags(MyRecipeLogs* recipes);

protected:
    MyNormalGachaLogs() = default;
    ~MyNormalGachaLogs() override = default;
};
