#pragma once
// The runner's two folders, checked before the library loads: a run whose assets cannot be read or
// whose writable folder cannot take files would go on showing nothing and saving nothing.

#include <string>

#include "desktop/RunnerOptions.h"

// Makes --assets and --data absolute (so that nothing later looks a relative name up in the search
// paths), and checks them without changing anything: the assets folder must be an existing folder; the
// data folder must be a folder that takes a file, or, when missing, be makeable in the nearest existing
// folder above it. "" when both are usable; otherwise the message naming the folder (the caller exits
// with kRunnerUsageError).
std::string prepareRunnerFolders(RunnerOptions& options);
