#pragma once
// The install report: tells the ad server once per installation that the game was installed,
// with the system code, and marks it done in the main record (install = 1) on a 2xx answer.
// Main sends it at every title start until one has gone through.
#include <string>

#include "services/HttpClient.h"

namespace tavro {

class DeviceInfo;
class Record;

class MyDB {
public:
    MyDB() = delete;

    static constexpr int kIOS = 1;
    static constexpr int kOther = 2;

    // 1 on iOS (the maker string says so), 2 everywhere else, desktop systems included.
    static int osCode(const DeviceInfo& device);
    // Returns the request (0 when there is no host: nothing is sent).
    static HttpRequestId _install(HttpClient& http, const std::string& domain, const std::string& appName, Record& so,
                                  int os);
};

}  // namespace tavro
