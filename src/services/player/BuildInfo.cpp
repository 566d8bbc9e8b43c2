#include "services/player/BuildInfo.h"

// Given to this file only by the build, so that a new commit recompiles nothing else.
#ifndef QUENCHOLA_BUILD_COMMIT
#define QUENCHOLA_BUILD_COMMIT "unknown"
#endif
#ifndef QUENCHOLA_TEST_BUILD
#define QUENCHOLA_TEST_BUILD 0
#endif

namespace game {

const BuildInfo& BuildInfo::Current() {
    static const BuildInfo info{QUENCHOLA_BUILD_COMMIT, QUENCHOLA_TEST_BUILD != 0};
    return info;
}

}  // namespace game
