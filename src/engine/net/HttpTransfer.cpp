/*
 * Reads a transfer's shared state through a handle, with empty results for a handle to no
 * transfer.
 */
#include "engine/net/HttpTransfer.h"

#include <string_view>

#include "engine/text/Utf.h"

namespace engine {

const std::string& HttpTransfer::Error() const {
    // Static because the caller receives a reference, which must outlive this call.
    static const std::string none;
    return state_ ? state_->error : none;
}

const std::vector<uint8_t>& HttpTransfer::Bytes() const {
    static const std::vector<uint8_t> none;
    return state_ ? state_->body : none;
}

std::string HttpTransfer::Text() const {
    const std::vector<uint8_t>& body = Bytes();
    return SanitizeUtf8(std::string_view(reinterpret_cast<const char*>(body.data()), body.size()));
}

void HttpTransfer::Cancel() {
    if (state_ && !state_->done) state_->cancelAsked = true;
}

}  // namespace engine
