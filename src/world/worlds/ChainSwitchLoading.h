#pragma once

#include <cstdint>

#include "core/state/Singleton.h"
#include "engine/Rx.h"

namespace game {

// The loading screen of a chain switch: the world asks for it (with its minimum time in
// milliseconds) and reports the end; the loading dialog's presenter listens.
class ChainSwitchLoading : public Singleton<ChainSwitchLoading> {
public:
    engine::rx::Subject<int64_t> opened;
    engine::rx::Subject<engine::rx::Unit> closed;

    void Open(int64_t minimumMilliseconds) { opened.OnNext(minimumMilliseconds); }
    void Close() { closed.OnNext({}); }
};

}  // namespace game
