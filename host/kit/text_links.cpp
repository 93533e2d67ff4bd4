// The link state of the host's rich-text parser, kept per host.
#include "host/host.h"
#include "host/kit/widgets.h"

namespace {
// Held as a facility of the current host: setStrLink replaces lastLink, while openUrl only appends
// to opened, in call order.
struct TextLinks {
    std::string lastLink;
    std::vector<std::string> opened;
};
// The getters return references, so without a host they need an object that outlives the call;
// this one stays empty.
const TextLinks& noLinks() {
    static const TextLinks kNone;
    return kNone;
}
}  // namespace

const std::string& TextParser::getStrLink() const {
    Host* host = Host::current();
    return host ? host->facility<TextLinks>().lastLink : noLinks().lastLink;
}

void TextParser::setStrLink(const std::string& link) {
    if (Host* host = Host::current()) host->facility<TextLinks>().lastLink = link;
}

void TextParser::openUrl(const std::string& url) {
    if (Host* host = Host::current()) host->facility<TextLinks>().opened.push_back(url);
}

const std::vector<std::string>& TextParser::urlsOpened() const {
    Host* host = Host::current();
    return host ? host->facility<TextLinks>().opened : noLinks().opened;
}
