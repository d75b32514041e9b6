#pragma once
// WWWManager: one HTTP transfer to the game's web server. It collects named fields, either into a web
// form sent as a POST (form mode) or into the query string of a GET (query mode), starts the
// transfer and reports when it is done, its error text and its body. One object serves one request.
//
// Every value is URL-escaped here before the form applies its own encoding, so after the server's
// ordinary form decoding a value still stands escaped: the server decodes the values a second time.
// Field names are not escaped here.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/HttpForm.h"
#include "engine/net/HttpTransfer.h"

class WWWManager {
public:
    /// `debugMode` true: query mode (a GET of `url` with the fields as its query); false: form mode.
    WWWManager(std::string url, bool debugMode);

    /// Adds a field whose value is URL-escaped first.
    void AddField(const std::string& field, const std::string& value);
    /// Adds the decimal text of an integer; escaping leaves digits and "-" alone.
    void AddField(const std::string& field, int value);
    /// Adds a file part (form mode only; query mode ignores it).
    void AddBinaryField(const std::string& field, std::vector<uint8_t> contents, const std::string& fileName,
                        const std::string& mimeType);

    /// Starts the transfer and returns at once, ending a transfer started before by this object.
    void Submit();

    /// False before Submit; then whether the transfer has ended, on success and error alike.
    bool IsDone() const;
    /// None before Submit; then the transport error, empty while open and after success; the
    /// server's host is never named in it.
    std::optional<std::string> GetErrorMsg() const;
    /// None before Submit; then the body received (also that of an error status).
    std::optional<std::vector<uint8_t>> GetBytes() const;
    /// None before Submit; then the body as UTF-8, ill-formed bytes replaced.
    std::optional<std::string> GetContent() const;

    /// The address as it stands (in query mode with the fields added so far).
    const std::string& Url() const { return _url; }

private:
    std::optional<engine::HttpTransfer> _connection;  ///< The transfer; none until Submit.
    std::optional<engine::HttpForm> _form;            ///< Present in form mode only.
    std::string _url;                                 ///< The target; grows in query mode.
    bool _debugMode;                                  ///< As given to the constructor (true = query mode).
};
