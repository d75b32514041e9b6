#pragma once
// A web form: named fields in the order they were added (a name may repeat), and file parts.
//
// Without a file part the form goes out as application/x-www-form-urlencoded: each name and value
// through UrlEscape, "name=value" pairs joined by "&". The server's form decoding undoes exactly
// that one escaping, so a caller that wants a value to arrive still escaped (the game's requests
// do) escapes it itself before adding it. With a file part the form goes out as
// multipart/form-data, and names, values and file bytes travel as they are.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class HttpForm {
public:
    struct File {
        std::string fileName;
        std::string mimeType;  ///< "image/png"; "application/octet-stream" when empty.
        std::vector<uint8_t> bytes;
    };
    struct Part {
        std::string name;
        std::string value;  ///< The text of a field; empty for a file.
        std::optional<File> file;
    };

    HttpForm& Add(std::string name, std::string value);
    HttpForm& AddFile(std::string name, std::string fileName, std::string mimeType,
                      std::vector<uint8_t> bytes);

    const std::vector<Part>& Parts() const { return parts_; }
    bool Empty() const { return parts_.empty(); }
    /// Whether it goes out as multipart/form-data: when it holds a file part.
    bool Multipart() const;

    /// "name=value&name=value", names and values URL-escaped; file parts are left out.
    std::string EncodeUrlencoded() const;
    /// Each part as "--boundary", its headers and its bytes, CRLF between, closed by "--boundary--".
    std::string EncodeMultipart(std::string_view boundary) const;

    struct Body {
        std::string contentType;  ///< With the boundary for multipart.
        std::string bytes;
    };
    /// The body as sent, with a fresh random boundary that occurs nowhere in the parts.
    Body Encode() const;

private:
    std::vector<Part> parts_;
};

}  // namespace engine
