#pragma once
// The girlfriend's phone on her room's frames. Its flag is never set, so it always shows frame 1,
// whose script also stops it.
#include "engine/Mono.h"

namespace tavro {

class MONO_KanoPhone : public Mono {
public:
    static constexpr const char* KEY = "KANO_PHONE";
    explicit MONO_KanoPhone(ClipInit init);
};

}  // namespace tavro
