#pragma once
// The master table classes that exist, one line each: X(index in MasterFileTypes, table class, the hub's
// accessor suffix). The registry registers every class listed here and the hub gets its typed get/set
// pair from the same line, so a new table joins the load and the hub by one line here and the include of
// its header in MasterTableIncludes.h.

#define LV_MASTER_TABLES(X)                 \
    X(Config, ConfigInfos, Configs)         \
    X(Experience, PlayerExpInfos, PlayerExps)
