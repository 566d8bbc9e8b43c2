#include "core/values/TimedFactor.h"

#include <algorithm>

#include "core/values/SaturatingMath.h"

namespace game {

TimedFactor::TimedFactor(const std::string& key, int64_t seconds, engine::rx::Observable<bool> cancel, float factorValue)
    : baseKey(key + ".TimedFactor"),
      workingTicker(baseKey + ".timeSpan", seconds, false),
      factor(baseKey + ".factor", factorValue, false) {
    sampling = workingTicker.ValueAsObservable(1).TakeUntil(cancel).Subscribe([this](const int64_t& remaining) {
        OnSample(remaining);
    });
}

void TimedFactor::OnSample(int64_t remaining) {
    // Not only a sample of exactly 0: a countdown that ran out between two samples (paused, closed,
    // a late tick) has to end too.
    if (remaining > 0) {
        endHandled = false;
        return;
    }
    if (endHandled) return;
    endHandled = true;
    onZeroTime();
}

void TimedFactor::onZeroTime() {
    if (!isPermanent) factor.SetValue(0.0f);
}

void TimedFactor::IncrementTime(int64_t seconds, float factorValue) {
    factor.SetValue(factorValue);
    workingTicker.SetValue(SaturatingAdd(std::max<int64_t>(0, workingTicker.Value()), seconds));
    endHandled = false;
}

void TimedFactor::SetIsPermanent(bool permanent, float factorValue) {
    factor.SetValue(permanent ? factorValue : 0.0f);
    isPermanent = permanent;
}

}  // namespace game
