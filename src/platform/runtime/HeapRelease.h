#pragma once
// Freed memory goes back to the system. By default the allocator lets blocks of up to 32 MiB
// into its heaps once a block that size has been freed, and only the very top of a heap goes back
// by itself: the pictures of a section or a popup that closed stay resident for good as free holes
// in the middle of the heap (some 20 MiB over the play benchmark's run). Here a block of 128 KiB
// or more (a picture, a text field's raster, a shape's picture) is always mapped on its own, and
// unmapped when freed.
#include <cstddef>

namespace tavro {

class HeapRelease {
public:
    // Blocks this large are mapped on their own.
    static constexpr size_t kMapBytes = size_t(128) << 10;

    // Sets the allocator up as above; made before the game allocates much.
    HeapRelease();

    // Gives every heap's free pages back now (start-up leaves many behind); false where the
    // allocator cannot.
    static bool releaseNow();
};

}  // namespace tavro
