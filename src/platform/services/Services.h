#pragma once
// All the device services, owned together. The runtime makes one, calls poll() once a frame
// (HTTP progress and completions, web-view loads, reaping browser openers, the results of saves),
// commits the frame's save at the end of it, routes presses to webViews() before the stage and
// draws webViews() after the stage. The data folder is locked for the life of the services.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "services/Browser.h"
#include "services/DataLock.h"
#include "services/DeviceInfo.h"
#include "services/HttpClient.h"
#include "services/Lifecycle.h"
#include "services/PushRegistry.h"
#include "services/RecordStore.h"
#include "services/Settings.h"
#include "services/ShareSheet.h"
#include "services/WebViewHost.h"

namespace tavro {

struct ServicesOptions {
    std::filesystem::path dataDir;  // empty: the default data folder
    bool headless = false;          // the browser records instead of starting a program
    std::string browserOpener;      // empty: TAVRO_BROWSER_OPENER, else xdg-open
};

class Services {
public:
    // Throws std::runtime_error (naming the path) when the data folder cannot be used, and
    // FolderInUse when another copy of the game has it.
    explicit Services(const ServicesOptions& options);
    ~Services();

    void poll();

    const std::filesystem::path& dataDir() const { return dataDir_; }
    RecordStore& store() { return *store_; }
    const Settings& settings() const { return settings_; }
    HttpClient& http() { return *http_; }
    WebViewHost& webViews() { return *webViews_; }
    Browser& browser() { return *browser_; }
    ShareSheet& shareSheet() { return share_; }
    PushRegistry& push() { return push_; }
    DeviceInfo& device() { return device_; }
    Lifecycle& lifecycle() { return lifecycle_; }

    // For --dump-state: "requests" and "opened".
    const std::vector<std::string>& requestLog() const { return http_->requestLog(); }
    const std::vector<std::string>& openedLog() const { return browser_->openedLog(); }

private:
    std::filesystem::path dataDir_;
    bool headless_ = false;
    std::unique_ptr<DataLock> lock_;  // before the store: nothing is read until the folder is ours
    std::unique_ptr<RecordStore> store_;
    Settings settings_;
    std::unique_ptr<HttpClient> http_;
    std::unique_ptr<WebViewHost> webViews_;  // after http_: its views cancel their loads when it ends
    std::unique_ptr<Browser> browser_;
    ShareSheet share_;
    PushRegistry push_;
    DeviceInfo device_;
    Lifecycle lifecycle_;
};

}  // namespace tavro
