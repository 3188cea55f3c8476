#include "services/Services.h"

#include "services/DataDir.h"

namespace tavro {

Services::Services(const ServicesOptions& options)
    : dataDir_(DataDir::resolve(options.dataDir.string())),
      headless_(options.headless),
      lock_(std::make_unique<DataLock>(dataDir_)),
      store_(std::make_unique<RecordStore>(dataDir_)),
      settings_(dataDir_),
      http_(std::make_unique<HttpClient>()),
      webViews_(std::make_unique<WebViewHost>(*http_)),
      browser_(std::make_unique<Browser>(options.headless ? Browser::Mode::Record : Browser::Mode::Spawn,
                                         options.browserOpener)) {}

Services::~Services() = default;

void Services::poll() {
    http_->poll();  // web views load through it
    webViews_->poll();
    browser_->poll();
    store_->commit();  // what was flushed since the last frame's end (input handlers, callers between frames)
    store_->poll(headless_);  // headless runs wait for their saves, so that a run repeats exactly
}

}  // namespace tavro
