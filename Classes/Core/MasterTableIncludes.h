#pragma once
// The headers of the table classes listed in MasterTableList.h, for the few sources that need the
// complete classes (the registry and the hub's typed accessors); everyone else forward-declares.

#include "ConfigInfos.h"
#include "PlayerExpInfos.h"
