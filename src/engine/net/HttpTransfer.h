#pragma once
// One HTTP transfer as its starter sees it. The HttpClient fills it in while it polls; the handle
// only reads. Copies of a handle share one transfer.
//
// Letting go of every handle does not cancel a POST: it finishes in the background (a usage event,
// a posted form), whatever scene comes next. A GET that nobody holds any more is cancelled, since
// nobody can read its reply.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class HttpMethod { Get, Post };

class HttpTransfer {
public:
    /// The state that the client writes and the handles read.
    struct State {
        HttpMethod method = HttpMethod::Get;
        bool done = false;
        bool cancelAsked = false;
        int status = 0;
        std::vector<uint8_t> body;
        std::string error;
    };

    /// A handle to no transfer: never done.
    HttpTransfer() = default;
    explicit HttpTransfer(std::shared_ptr<State> state) : state_(std::move(state)) {}

    /// Whether this handle refers to a transfer.
    explicit operator bool() const { return state_ != nullptr; }
    /// Set once the transfer has ended, on success and failure alike.
    bool Done() const { return state_ && state_->done; }
    /// Done with a status from 200 to 299.
    bool Ok() const { return Done() && state_->error.empty(); }
    /// The final HTTP status; 0 when none arrived.
    int Status() const { return state_ ? state_->status : 0; }
    /// Why it failed: "404 Not Found" for an error status, else the transport's message. Empty
    /// while open and after success.
    const std::string& Error() const;
    /// The reply body received so far, also that of an error status.
    const std::vector<uint8_t>& Bytes() const;
    /// The body as UTF-8, ill-formed bytes replaced.
    std::string Text() const;
    /// Ends the transfer at the client's next poll, with the error "Cancelled"; nothing once done.
    void Cancel();

private:
    std::shared_ptr<State> state_;
};

}  // namespace engine
