#include "ads/MyDB.h"

#include "common/MyUtil.h"
#include "services/DeviceInfo.h"
#include "services/Record.h"

namespace tavro {

int MyDB::osCode(const DeviceInfo& device) {
    return device.manufacturer().find("iOS") != std::string::npos ? kIOS : kOther;
}

HttpRequestId MyDB::_install(HttpClient& http, const std::string& domain, const std::string& appName, Record& so,
                             int os) {
    if (domain.empty()) return 0;  // ads are down: the next title start tries again
    const std::string url = domain + "/install/" + appName + "_install.php?ram=" +
                            std::to_string(MyUtil::xGetRandom(1, 99999)) + "&os=" + std::to_string(os);
    // The record lives as long as the store, which outlives the client's callbacks.
    return http.get(url, 0, [&so](const HttpResponse& r) {
        if (!r.ok() || r.status < 200 || r.status >= 300) return;  // error answers change nothing
        so.set("install", 1);
        so.flush();
    });
}

}  // namespace tavro
