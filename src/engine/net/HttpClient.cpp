/*
 * Runs HTTP requests side by side on one curl multi handle, moved along by Poll without blocking.
 * Start sets up an easy handle and shares a State with the returned HttpTransfer; curl's callbacks
 * fill its body, and End writes the status and error and marks it done. Poll first lets curl work,
 * then hands completed transfers to Finish, which ends them or follows a redirect, then cancels or
 * times out others, and finally drops what is done. Without calls to Poll nothing progresses, and
 * no transfer becomes done after Start has returned.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <string_view>

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

// The client constructed last, not owned; the destructor clears it only if it still points to that
// client.
HttpClient* current = nullptr;

// Standard reason phrases, for replies whose status line carries none (HTTP/2 has no room for one).
constexpr std::pair<long, std::string_view> kReasons[] = {
    {300, "Multiple Choices"},   {301, "Moved Permanently"}, {302, "Found"},
    {303, "See Other"},          {304, "Not Modified"},      {307, "Temporary Redirect"},
    {308, "Permanent Redirect"}, {400, "Bad Request"},       {401, "Unauthorized"},
    {403, "Forbidden"},          {404, "Not Found"},         {405, "Method Not Allowed"},
    {408, "Request Timeout"},    {409, "Conflict"},          {410, "Gone"},
    {413, "Payload Too Large"},  {429, "Too Many Requests"}, {500, "Internal Server Error"},
    {501, "Not Implemented"},    {502, "Bad Gateway"},       {503, "Service Unavailable"},
    {504, "Gateway Timeout"},
};

// Prefers the server's own phrase, then the table's: 404 without a phrase gives "404 Not Found". A
// status that neither names, such as 418, gives the bare number.
std::string StatusText(long status, std::string_view reason) {
    if (reason.empty()) {
        const auto known = std::find_if(std::begin(kReasons), std::end(kReasons),
                                        [&](const auto& r) { return r.first == status; });
        if (known != std::end(kReasons)) reason = known->second;
    }
    return reason.empty() ? fmt::format("{}", status) : fmt::format("{} {}", status, reason);
}

// Cuts only the end, where a header line from curl still carries its line break.
std::string_view TrimLine(std::string_view text) {
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n' || text.back() == ' ')) {
        text.remove_suffix(1);
    }
    return text;
}

/// The scheme, host and port of an address, "" when it does not parse.
std::string OriginOf(const char* url) {
    CURLU* parsed = curl_url();
    std::string origin;
    if (parsed && curl_url_set(parsed, CURLUPART_URL, url, CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK) {
        for (CURLUPart part : {CURLUPART_SCHEME, CURLUPART_HOST, CURLUPART_PORT}) {
            char* text = nullptr;
            // Asking for the default port makes an https address without a port equal to one that
            // spells out 443. The separators keep the parts from running into each other.
            if (curl_url_get(parsed, part, &text, CURLU_DEFAULT_PORT) == CURLUE_OK) origin += text;
            origin += '|';
            curl_free(text);
        }
    }
    curl_url_cleanup(parsed);
    return origin;
}

// Header names are compared without case, as HTTP treats them, so "content-type" counts as
// Content-Type.
bool SameName(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [&](char x, char y) { return lower(x) == lower(y); });
}

// One open transfer with everything curl reads from while it runs.
struct OpenTransfer {
    CURL* easy = nullptr;
    std::shared_ptr<HttpTransfer::State> state;
    std::string requestBody;  ///< Read by curl in place.
    curl_slist* headers = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    std::string reason;  ///< Of the last status line.
    size_t maxBytes = 0;
    int redirects = 0;  ///< Followed so far.
    bool tooLarge = false;
    curl_off_t bytesSeen = 0;  ///< Both ways, headers included, at the last poll.
    SteadyClock::time_point lastActivity;

    OpenTransfer() = default;
    // curl holds pointers to this object and its error buffer, so it must stay at one address; the
    // client keeps it behind a unique_ptr.
    OpenTransfer(const OpenTransfer&) = delete;
    OpenTransfer& operator=(const OpenTransfer&) = delete;
    ~OpenTransfer() {
        // The easy handle goes before the header list it refers to. A handle added to the multi
        // handle must have been taken out by then, which End does.
        if (easy) curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    // Appends a piece of the body, checking the limit first, so the body never grows past
    // maxBytes. A reply of exactly maxBytes still passes.
    static size_t WriteBody(char* data, size_t size, size_t count, void* user) {
        auto& t = *static_cast<OpenTransfer*>(user);
        std::vector<uint8_t>& body = t.state->body;
        const size_t n = size * count;
        if (body.size() + n > t.maxBytes) {
            t.tooLarge = true;
            return 0;  // any count but n ends the transfer
        }
        body.insert(body.end(), data, data + n);
        return n;
    }

    static size_t ReadHeader(char* data, size_t size, size_t count, void* user) {
        auto& t = *static_cast<OpenTransfer*>(user);
        const size_t n = size * count;
        const std::string_view line(data, n);
        if (line.starts_with("HTTP/")) {
            // "HTTP/1.1 404 Not Found": a new reply (after a redirect or a 100 Continue) starts afresh.
            const size_t code = line.find(' ');
            // The reason begins after the second space. Without one, as in "HTTP/2 200", it stays
            // empty and StatusText looks it up.
            const size_t text = code == line.npos ? line.npos : line.find(' ', code + 1);
            t.reason = text == line.npos ? "" : std::string(TrimLine(line.substr(text + 1)));
            t.state->body.clear();
        }
        return n;
    }
};

}  // namespace

struct HttpClient::Impl {
    CURLM* multi = nullptr;
    std::vector<std::unique_ptr<OpenTransfer>> open;

    // Records the outcome and takes the handle out of the multi handle, but leaves the
    // OpenTransfer in `open`: Poll and the destructor are looping over that list when they call
    // this. The status stays 0 when no reply came.
    void End(OpenTransfer& t, std::string error) {
        long status = 0;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        t.state->status = static_cast<int>(status);
        t.state->error = std::move(error);
        t.state->done = true;
        curl_multi_remove_handle(multi, t.easy);
    }

    // Decides what a transfer that curl has completed means. An empty error stands for success and
    // is given only for a status from 200 to 299; other replies get the status text, and failed
    // transfers curl's message.
    void Finish(OpenTransfer& t, CURLcode result, int maxRedirects) {
        if (result == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
            const char* location = nullptr;
            // curl gives the target here as an absolute address even though it does not follow it
            // itself. Without a Location header it is null, so a 304 ends below as a plain status.
            curl_easy_getinfo(t.easy, CURLINFO_REDIRECT_URL, &location);
            if (status >= 300 && status <= 399 && location) {
                const std::string refused = RefusedRedirect(t, location, maxRedirects);
                // A followed redirect returns without marking the transfer done, so the caller's
                // HttpTransfer simply goes on waiting.
                if (refused.empty() && Follow(t, location)) return;
                End(t, fmt::format("{}: {}", StatusText(status, t.reason),
                                   refused.empty() ? "the redirect could not be followed" : refused));
                return;
            }
            End(t, status >= 200 && status <= 299 ? "" : StatusText(status, t.reason));
        } else if (t.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
            // Stopping in WriteBody reaches curl as a general write error, so the flag is what
            // tells this case apart. The other code means that curl itself found the reply too
            // long.
            End(t, fmt::format("Reply larger than {} bytes", t.maxBytes));
        } else {
            // The buffer holds the more detailed message, but curl does not fill it for every
            // error.
            End(t, t.errorBuffer[0] ? t.errorBuffer : curl_easy_strerror(result));
        }
    }

    // A posted form carries the device's identifier, so it is never sent again; nor does a request
    // go on to a host other than the one the game named.
    static std::string RefusedRedirect(const OpenTransfer& t, const char* location, int maxRedirects) {
        if (t.state->method == HttpMethod::Post)
            return fmt::format("not followed, a form is sent once ({})", location);
        char* from = nullptr;
        curl_easy_getinfo(t.easy, CURLINFO_EFFECTIVE_URL, &from);
        const std::string origin = OriginOf(from ? from : "");
        // The address compared is that of the latest hop, and each hop had to match the one
        // before, so the chain stays on the first origin. Scheme and port count too: going from
        // https to http is refused. An address that does not parse gives "" and is refused as
        // well.
        if (origin.empty() || origin != OriginOf(location)) {
            return fmt::format("not followed to another host ({})", location);
        }
        // With a limit of 5, five redirects are followed and the sixth is refused.
        if (t.redirects >= maxRedirects) return fmt::format("not followed, after {} redirects", t.redirects);
        return "";
    }

    /// Sends the GET again to `location`; false when it cannot be started.
    bool Follow(OpenTransfer& t, const char* location) {
        const std::string next = location;  // the handle owns the text, and the next transfer replaces it
        // A completed handle starts again only after being removed and added back. Its other
        // options, headers included, stay set for the next request.
        curl_multi_remove_handle(multi, t.easy);
        curl_easy_setopt(t.easy, CURLOPT_URL, next.c_str());
        ++t.redirects;
        t.state->body.clear();
        t.reason.clear();
        return curl_multi_add_handle(multi, t.easy) == CURLM_OK;
    }

    // Bytes either way count as life, headers included; curl's own speed check would look at an
    // average over several seconds instead.
    bool Stalled(OpenTransfer& t, SteadyClock::time_point now, double limit) {
        curl_off_t up = 0, down = 0;
        long headerBytes = 0;
        curl_easy_getinfo(t.easy, CURLINFO_SIZE_UPLOAD_T, &up);
        curl_easy_getinfo(t.easy, CURLINFO_SIZE_DOWNLOAD_T, &down);
        curl_easy_getinfo(t.easy, CURLINFO_HEADER_SIZE, &headerBytes);
        const curl_off_t seen = up + down + headerBytes;
        // Tests for a difference, not for growth, because curl's counts start over when a redirect
        // is followed.
        if (seen != t.bytesSeen) {
            t.bytesSeen = seen;
            t.lastActivity = now;
            return false;
        }
        return std::chrono::duration<double>(now - t.lastActivity).count() > limit;
    }
};

HttpClient::HttpClient(HttpSettings settings)
    : settings_(std::move(settings)), impl_(std::make_unique<Impl>()) {
    // curl's global set-up belongs to the whole process, so further clients skip it.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    impl_->multi = curl_multi_init();
    if (!impl_->multi) throw std::runtime_error("HTTP client could not start");
    current = this;
}

HttpClient::~HttpClient() {
    // Holders of an HttpTransfer share its State and may outlive the client; this lets them see it
    // end. The order matters to curl: handles leave the multi handle, are then freed, and the
    // multi handle goes last.
    for (auto& t : impl_->open) impl_->End(*t, "Cancelled");
    impl_->open.clear();
    curl_multi_cleanup(impl_->multi);
    if (current == this) current = nullptr;
}

HttpClient& HttpClient::Current() {
    if (!current) throw std::logic_error("no HTTP client");
    return *current;
}

HttpTransfer HttpClient::Get(std::string url) {
    return Start({HttpMethod::Get, std::move(url), {}, {}});
}

HttpTransfer HttpClient::Post(std::string url, HttpForm form) {
    return Start({HttpMethod::Post, std::move(url), std::move(form), {}});
}

// Builds the easy handle and adds it to the multi handle. When curl refuses either step, the
// caller gets a transfer that is already done and has an error, so failures are read in the same
// place as later ones.
HttpTransfer HttpClient::Start(HttpRequest request) {
    auto state = std::make_shared<HttpTransfer::State>();
    state->method = request.method;
    auto t = std::make_unique<OpenTransfer>();
    t->state = state;
    t->maxBytes = settings_.maxReplyBytes;
    t->easy = curl_easy_init();
    if (!t->easy) {
        state->done = true;
        state->error = curl_easy_strerror(CURLE_OUT_OF_MEMORY);
        return HttpTransfer(state);
    }
    CURL* easy = t->easy;
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    // Stops curl from resolving "/../" and "/./" in the path, so it is sent as given.
    curl_easy_setopt(easy, CURLOPT_PATH_AS_IS, 1L);
    // Leads Poll from curl's message back to this object. Moving the unique_ptr into `open` later
    // does not change the address.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, t.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t->errorBuffer);
    // Keeps curl from using signals for timeouts, which do not mix well with threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are followed by Finish, which knows which ones are safe.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!settings_.caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, settings_.caFile.c_str());
    // curl takes whole milliseconds: 2.5 seconds become 2500.
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(settings_.connectSeconds * 1000));
    // Lets curl refuse a reply by its announced length, before the body arrives; WriteBody counts
    // the bytes that really come.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(settings_.maxReplyBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OpenTransfer::WriteBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &OpenTransfer::ReadHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, t.get());

    const bool typeGiven = std::any_of(request.headers.begin(), request.headers.end(),
                                       [](const auto& h) { return SameName(h.first, "Content-Type"); });
    if (request.method == HttpMethod::Post) {
        HttpForm::Body body = request.form.Encode();
        // Moved into the transfer because curl does not copy POSTFIELDS: the bytes must stay in
        // place until the transfer ends.
        t->requestBody = std::move(body.bytes);
        // The form's own type is left out when the caller names one, or the header would be sent
        // twice.
        if (!typeGiven)
            t->headers = curl_slist_append(t->headers, ("Content-Type: " + body.contentType).c_str());
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, t->requestBody.data());
        // With the size given, curl does not look for a terminating zero, so the body may contain
        // zero bytes.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->requestBody.size()));
    } else {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    }
    // Waiting for "100 Continue" before a larger body costs a round trip, or a second with
    // servers that never send it.
    t->headers = curl_slist_append(t->headers, "Expect:");
    for (const auto& [name, value] : request.headers) {
        t->headers = curl_slist_append(t->headers, (name + ": " + value).c_str());
    }
    // curl keeps the pointer without copying the list, which is why the transfer owns it.
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, t->headers);

    // The stall limit runs from here, so time spent connecting counts as silence too.
    t->lastActivity = SteadyClock::now();
    if (const CURLMcode rc = curl_multi_add_handle(impl_->multi, easy); rc != CURLM_OK) {
        state->done = true;
        state->error = curl_multi_strerror(rc);
        return HttpTransfer(state);
    }
    impl_->open.push_back(std::move(t));
    return HttpTransfer(state);
}

// Does one round of work and returns without waiting for the network; meant to be called again and
// again.
void HttpClient::Poll() {
    if (impl_->open.empty()) return;
    int running = 0;
    curl_multi_perform(impl_->multi, &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(impl_->multi, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        char* owner = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &owner);
        // Taking the handle out of the multi handle invalidates `message`, so its result is passed
        // by value and nothing reads it afterwards.
        impl_->Finish(*reinterpret_cast<OpenTransfer*>(owner), message->data.result, settings_.maxRedirects);
    }
    const auto now = SteadyClock::now();
    for (auto& t : impl_->open) {
        if (t->state->done) continue;
        // The client holds one reference; a GET that nobody else holds has no reader left.
        const bool unheld = t->state.use_count() == 1 && t->state->method == HttpMethod::Get;
        // A POST that nobody holds goes on, so a form can be sent without keeping its
        // HttpTransfer; a requested cancel still ends it.
        if (t->state->cancelAsked || unheld) {
            impl_->End(*t, "Cancelled");
        } else if (impl_->Stalled(*t, now, settings_.stallSeconds)) {
            impl_->End(*t, fmt::format("Transfer stalled: no data for {} s", settings_.stallSeconds));
        }
    }
    // Only now, after both loops, are the handles freed and the client's references to the states
    // dropped.
    std::erase_if(impl_->open, [](const auto& t) { return t->state->done; });
}

// A transfer whose cancelling was asked for still counts until the next Poll.
size_t HttpClient::OpenCount() const {
    return impl_->open.size();
}

}  // namespace engine
