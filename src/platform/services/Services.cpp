#include "services/Services.h"

#include "services/DataDir.h"

namespace tavro {

Services::Services(const ServicesOptions& options)
    : dataDir_(DataDir::resolve(options.dataDir.string())),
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
}

}  // namespace tavro
