/*
 * Collects named fields and files in order and turns them into a request body. Encode picks the
 * format: URL-encoded pairs when no part holds a file, otherwise a multipart body around a freshly
 * drawn boundary that has first been searched for in the parts. Encoding only reads the parts, so
 * one form can be encoded repeatedly.
 */
#include "engine/net/HttpForm.h"

#include <fmt/format.h>

#include <algorithm>
#include <random>

#include "engine/net/Url.h"

namespace engine {
namespace {

// Quotes and line breaks would end a header's quoted text early; they are percent-escaped, as
// browsers do.
std::string QuotedHeaderText(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '"') {
            out += "%22";
        } else if (c == '\r') {
            out += "%0D";
        } else if (c == '\n') {
            out += "%0A";
        } else {
            out += c;
        }
    }
    return out;
}

// The boundary draws from the machine's own randomness, never from the game's shared generator,
// so that sending a form does not change a seeded run.
std::string RandomBoundary() {
    static std::mt19937_64 generator{std::random_device{}()};
    // Padding each draw to 16 digits fixes the length at 40 characters: 8 of prefix and 32
    // hexadecimal digits.
    return fmt::format("----form{:016x}{:016x}", generator(), generator());
}

bool Contains(std::string_view haystack, std::string_view needle) {
    return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end()) != haystack.end();
}

}  // namespace

HttpForm& HttpForm::Add(std::string name, std::string value) {
    parts_.push_back({std::move(name), std::move(value), std::nullopt});
    return *this;
}

HttpForm& HttpForm::AddFile(std::string name, std::string fileName, std::string mimeType,
                            std::vector<uint8_t> bytes) {
    // The engaged `file` is what marks the part as a file, so even one with zero bytes makes the
    // form multipart.
    parts_.push_back({std::move(name), {}, File{std::move(fileName), std::move(mimeType), std::move(bytes)}});
    return *this;
}

bool HttpForm::Multipart() const {
    return std::any_of(parts_.begin(), parts_.end(), [](const Part& p) { return p.file.has_value(); });
}

std::string HttpForm::EncodeUrlencoded() const {
    std::string out;
    for (const Part& part : parts_) {
        if (part.file) continue;
        // Every written pair holds at least its "=", so `out` is empty only before the first one:
        // ("", "") then ("a", "b c") gives "=&a=b+c".
        if (!out.empty()) out += '&';
        out += UrlEscape(part.name);
        out += '=';
        out += UrlEscape(part.value);
    }
    return out;
}

std::string HttpForm::EncodeMultipart(std::string_view boundary) const {
    std::string out;
    for (const Part& part : parts_) {
        // The header line stays open here, because a file part still appends its filename to it.
        out += fmt::format("--{}\r\nContent-Disposition: form-data; name=\"{}\"", boundary,
                           QuotedHeaderText(part.name));
        if (part.file) {
            std::string_view type = part.file->mimeType;
            if (type.empty()) type = "application/octet-stream";
            out += fmt::format("; filename=\"{}\"\r\nContent-Type: {}\r\n\r\n",
                               QuotedHeaderText(part.file->fileName), type);
            out.append(part.file->bytes.begin(), part.file->bytes.end());
        } else {
            out += "\r\n\r\n";
            out += part.value;
        }
        // This line break belongs to the delimiter that follows, not to the content, so file bytes
        // arrive unchanged.
        out += "\r\n";
    }
    out += fmt::format("--{}--\r\n", boundary);
    return out;
}

HttpForm::Body HttpForm::Encode() const {
    if (!Multipart()) return {"application/x-www-form-urlencoded", EncodeUrlencoded()};
    for (;;) {
        const std::string boundary = RandomBoundary();
        // A boundary found inside a part could end that part early, so a clash leads to another
        // draw.
        const bool clash = std::any_of(parts_.begin(), parts_.end(), [&](const Part& p) {
            const std::string_view bytes =
                p.file ? std::string_view(reinterpret_cast<const char*>(p.file->bytes.data()),
                                          p.file->bytes.size())
                       : std::string_view(p.value);
            return Contains(bytes, boundary) || Contains(p.name, boundary);
        });
        if (!clash) return {"multipart/form-data; boundary=" + boundary, EncodeMultipart(boundary)};
    }
}

}  // namespace engine
