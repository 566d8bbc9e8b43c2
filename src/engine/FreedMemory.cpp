#include "engine/FreedMemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine::FreedMemory {
namespace {

// About a screen's worth of objects: a world switch frees ten times more, a dialog far fewer.
constexpr int64_t OBJECTS_PER_RELEASE = 2000;

thread_local int64_t freed = 0;
thread_local int64_t freedAtRelease = 0;
thread_local int64_t releases = 0;

}  // namespace

void NoteObjectFreed() { ++freed; }

void ReleaseIfManyFreed() {
    if (freed - freedAtRelease < OBJECTS_PER_RELEASE) return;
    freedAtRelease = freed;
    ++releases;
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

int64_t ObjectsFreed() { return freed; }
int64_t Releases() { return releases; }

}  // namespace engine::FreedMemory
