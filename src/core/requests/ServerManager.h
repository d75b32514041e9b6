#pragma once
// ServerManager: the base of a server client that runs one request at a time and is advanced by
// polling, once per frame, from its subclass. It owns the request's transfer, the parser of the
// reply, the reply and the request's state, and decides each request's outcome.
//
// What a subclass does:
// 1. A request method per kind of request: CleanAllFields(), then `_json` = the reply's parser, `_url`
//    = the address and its own request fields, then `transactionState` = REQUEST.
// 2. CreateSubmit(), called at the start of every poll step while the request is open: on the first
//    call it makes `_submit` for `_url` with the request's fields; once the request is complete it
//    stores the start time in `_startTime` and calls Submit(); later calls change nothing.
// 3. CleanFields() clears its own request fields.
// 4. IsReadyToSend(): the time-out is tested only while it answers true.
// 5. Once per frame while its request is open it calls IsDone(), and when that answers true it
//    publishes `transactionState` and `_message` once.
//
// A stalled transfer is ended by the HTTP client as a transport error, so a request reaches a final
// state even when its subclass never lets the time-out fire.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/requests/MessageJSON.h"
#include "core/requests/ParseJSON.h"
#include "core/requests/WWWManager.h"
#include "engine/scene/Component.h"

class ServerManager : public engine::Behaviour {
public:
    /// The state of a request; above REQUEST_DONE the state is final until the next request.
    enum class SMStates : int32_t {
        INITIAL = 0,                       ///< No request; counts as done.
        REQUEST = 1,                       ///< A request is open.
        REQUEST_DONE = 2,                  ///< Open as well, polled like REQUEST; nothing sets it.
        TRANSACTION_FINISHED_OK = 3,       ///< The reply was read and its "error" is 0.
        TRANSACTION_FINISHED_TIMEOUT = 4,  ///< Open longer than MAX_REQUEST_TIME while ready to send.
        TRANSACTION_FINISHED_FAILED = 5,   ///< A transport error, an unreadable body or a non-zero "error".
    };

    /// Game seconds after `_startTime` at which an open request times out (while ready to send).
    static inline int32_t MAX_REQUEST_TIME = 300;

    /// Resets for a new request: INITIAL, no transfer, reply, parser or address, start time 0, then
    /// CleanFields(). A transfer still running is let go unobserved, and no state is reported for it.
    void CleanAllFields();
    /// Runs one poll step while the request is open; true when there is none or it has ended.
    bool IsDone();
    /// The same poll step, without a result.
    void UpdateTransactionState();
    /// The reply of the current request; none until one was read or made.
    std::shared_ptr<MessageJSON> GetMessage() const { return _message; }
    SMStates State() const { return transactionState; }

protected:
    virtual void CreateSubmit() = 0;
    virtual void CleanFields() = 0;
    /// Sees the body just before it is parsed.
    virtual void BeforeParseRequest(const std::vector<uint8_t>& /*data*/) {}
    virtual bool IsReadyToSend() { return true; }

    std::shared_ptr<MessageJSON> _message;  ///< The reply; none until read or made.
    SMStates transactionState = SMStates::INITIAL;
    std::unique_ptr<ParseJSON> _json;     ///< Reads the reply; chosen by the request method.
    std::unique_ptr<WWWManager> _submit;  ///< The transfer; made by CreateSubmit.
    float _startTime = 0;                 ///< Seconds; when the transfer was started.
    std::string _url;                     ///< The request's address.

private:
    static bool IsOpen(SMStates s) { return s == SMStates::REQUEST || s == SMStates::REQUEST_DONE; }
    void CheckingServerResponse();
    bool IsRequestTimeout() const;
};
