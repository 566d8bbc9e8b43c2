#pragma once

namespace engine {

// Animators and skeletons keep the calls the game makes to them, and the translator the keys asked
// of it, for tests and the key list's tool to read. A program that never reads them (the headless
// runner, the benches) switches this off: hours of play kept megabytes of them. On by default; for
// this thread.
void SetCallRecordsKept(bool kept);
bool CallRecordsKept();

}  // namespace engine
