#include "common/AdContext.h"

// The owned ad objects are complete types here, so the context's owning pointers can go.
#include "common/AD_NG.h"
#include "common/Ad.h"

namespace tavro {

AdContext::~AdContext() = default;

std::string AdContext::appPageUrl() const {
    std::string base = domain();
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + "/" + push_app_id();
}

}  // namespace tavro
