#include "core/requests/WWWManager.h"

#include "core/requests/WebServer.h"
#include "engine/host/Log.h"
#include "engine/net/Url.h"
#include "engine/text/Number.h"

WWWManager::WWWManager(std::string url, bool debugMode) : _url(std::move(url)), _debugMode(debugMode) {
    if (!_debugMode) _form.emplace();
}

void WWWManager::AddField(const std::string& field, const std::string& value) {
    const std::string escaped = engine::UrlEscape(value);
    if (_form) {
        _form->Add(field, escaped);
        return;
    }
    _url += _url.find('?') == std::string::npos ? '?' : '&';
    _url += field;
    _url += '=';
    _url += escaped;
}

void WWWManager::AddField(const std::string& field, int value) {
    // Escaped here and once more by the text overload; digits and "-" come through both unchanged.
    AddField(field, engine::UrlEscape(engine::FormatInt(value)));
}

void WWWManager::AddBinaryField(const std::string& field, std::vector<uint8_t> contents,
                                const std::string& fileName, const std::string& mimeType) {
    if (_form) _form->AddFile(field, fileName, mimeType, std::move(contents));
}

void WWWManager::Submit() {
    if (_connection) {
        _connection->Cancel();
        _connection.reset();
    }
    if (_form) {
        _connection = WebServer::Start({engine::HttpMethod::Post, _url, *_form, {}});
    } else {
        // The host is a setting and stays out of the log.
        engine::Log::Info("url = {}", WebServer::ForLog(_url));
        _connection = WebServer::Start({engine::HttpMethod::Get, _url, {}, {}});
    }
}

bool WWWManager::IsDone() const {
    return _connection && _connection->Done();
}

std::optional<std::string> WWWManager::GetErrorMsg() const {
    if (!_connection) return std::nullopt;
    // Read by screens that may log it; the host is a setting and stays out of the log.
    return WebServer::WithoutHost(_connection->Error());
}

std::optional<std::vector<uint8_t>> WWWManager::GetBytes() const {
    if (!_connection) return std::nullopt;
    return _connection->Bytes();
}

std::optional<std::string> WWWManager::GetContent() const {
    if (!_connection) return std::nullopt;
    return _connection->Text();
}
