#include "ads/MyMovie.h"

#include "common/AdPage.h"
#include "common/MyUtil.h"

namespace tavro {

void MyMovie::_get_movie_url(const std::string& domain, int appID) {
    if (request_) http_.cancel(request_);
    request_ = 0;
    if (domain.empty()) return;  // ads are down
    const std::string url = domain + "/api_v1/get_movie_urlstall.php?ram=" +
                            std::to_string(MyUtil::xGetRandom(1, 99999)) + "&app_id=" + std::to_string(appID);
    request_ = http_.get(url, 0, [this](const HttpResponse& r) { answered(r); });
}

void MyMovie::answered(const HttpResponse& r) {
    request_ = 0;
    if (!r.ok() || r.status < 200 || r.status >= 300) return;  // an error page never goes into a share text
    movie_url = AdPage::isText(r.body) ? r.body : "";
}

}  // namespace tavro
