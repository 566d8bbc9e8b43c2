#pragma once

#include <cstdint>

namespace engine {

// A world switch builds the next world before the last one goes; the allocator keeps the pages of
// that peak once it is freed, so a long play would hold the memory of its largest switch for good.
// After many objects died, their pages go back to the system (where the allocator can do that).
namespace FreedMemory {

// Counts objects whose memory went.
void NoteObjectFreed();
// Gives free pages back once enough objects died since the last time; cheap otherwise.
void ReleaseIfManyFreed();
// Objects freed on this thread so far, and how many times pages were given back.
int64_t ObjectsFreed();
int64_t Releases();

}  // namespace FreedMemory
}  // namespace engine
