/*
 * Advances one request by polling: IsDone and UpdateTransactionState run the same step while the
 * state is open. That step lets CreateSubmit make or complete the transfer, then turns its end
 * into a final state, after which further polls do nothing until a new request is set up.
 */
#include "core/requests/ServerManager.h"

#include "engine/host/Time.h"

void ServerManager::CleanAllFields() {
    transactionState = SMStates::INITIAL;
    _submit.reset();
    _message.reset();
    _json.reset();
    _url.clear();
    _startTime = 0;
    CleanFields();
}

bool ServerManager::IsDone() {
    if (IsOpen(transactionState)) CheckingServerResponse();
    return !IsOpen(transactionState);
}

void ServerManager::UpdateTransactionState() {
    if (IsOpen(transactionState)) CheckingServerResponse();
}

void ServerManager::CheckingServerResponse() {
    CreateSubmit();
    if (!_submit || !_submit->IsDone()) {
        // Tested only while the transfer is open, so a reply that arrives in time is always read.
        if (IsReadyToSend() && IsRequestTimeout()) transactionState = SMStates::TRANSACTION_FINISHED_TIMEOUT;
        return;
    }
    // Decided before the body is looked at, so a transport error ends the request without this
    // step making a message.
    if (!_submit->GetErrorMsg().value_or("").empty()) {
        transactionState = SMStates::TRANSACTION_FINISHED_FAILED;
        return;
    }
    const std::vector<uint8_t> body = _submit->GetBytes().value_or(std::vector<uint8_t>{});
    BeforeParseRequest(body);
    // With no parser set, the null reply takes the unreadable-body path below and yields a message
    // with error 1.
    std::unique_ptr<MessageJSON> reply = _json ? _json->Parse(body) : nullptr;
    if (reply) {
        _message = std::move(reply);
        transactionState =
            _message->error == 0 ? SMStates::TRANSACTION_FINISHED_OK : SMStates::TRANSACTION_FINISHED_FAILED;
        return;
    }
    auto unreadable = std::make_shared<MessageJSON>();
    unreadable->error = 1;
    unreadable->msgError = "JSON pattern expected: " + _submit->GetContent().value_or("");
    _message = std::move(unreadable);
    transactionState = SMStates::TRANSACTION_FINISHED_FAILED;
}

bool ServerManager::IsRequestTimeout() const {
    // Strictly greater: at a limit of 300, exactly 300 seconds is still in time.
    return static_cast<float>(engine::Time::GameTime()) - _startTime > static_cast<float>(MAX_REQUEST_TIME);
}
