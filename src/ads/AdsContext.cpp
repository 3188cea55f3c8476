#include "ads/AdsContext.h"

// The owned ad objects are complete types here, so the context's owning pointers can go.
#include "ads/Appjisha.h"
#include "ads/InterAdMC.h"
#include "ads/MyMovie.h"
#include "ads/Zengamen.h"

namespace tavro {

AdsContext::~AdsContext() = default;

}  // namespace tavro
