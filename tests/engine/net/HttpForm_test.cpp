/*
 * Pins down the exact bytes that forms and escaped values turn into, without any network. The
 * escaping cases come first, because the urlencoded form applies the same rules to its names and
 * values. A form with only plain fields is urlencoded, and one with files goes out as multipart,
 * where values are not escaped.
 */
#include <gtest/gtest.h>

#include "engine/net/HttpForm.h"
#include "engine/net/Url.h"

using namespace engine;

namespace {

TEST(UrlEscape, EscapesExactlyTheListedBytesInLowerCase) {
    // Bytes are escaped one at a time, so é in UTF-8 gives two escapes. The zero byte needs an
    // explicit length, since a plain literal would end before it.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""},
        {"abcXYZ019-._~()*", "abcXYZ019-._~()*"},
        {" ", "+"},
        {"a b+c", "a+b%2bc"},
        {"@&;:<>=?'/\\!#%+$,{}|^[]`\"",
         "%40%26%3b%3a%3c%3e%3d%3f%27%2f%5c%21%23%25%2b%24%2c%7b%7d%7c%5e%5b%5d%60%22"},
        {"\xC3\xA9", "%c3%a9"},  // é, byte by byte
        {"\n\t\x1f\x7f", "%0a%09%1f%7f"},
        {std::string_view("\0", 1), "%00"},
        {"1:02.35", "1%3a02.35"},
        {"-5", "-5"},
    };
    for (auto [text, escaped] : cases) EXPECT_EQ(UrlEscape(text), escaped) << text;

    // Of the printable characters, the blank and the 25 listed ones change, no other.
    int changed = 0;
    // Stopping at 126 leaves out the delete character and keeps c within the range of a signed
    // char.
    for (char c = 32; c < 127; ++c) changed += UrlEscape(std::string(1, c)) != std::string(1, c);
    EXPECT_EQ(changed, 26);
}

TEST(HttpForm, UrlencodedKeepsOrderAndRepeatsAndEscapesOnce) {
    HttpForm form;
    form.Add("b", "1").Add("a", "x y").Add("b", "3").Add("trackVersion[]", "12_3").Add("empty", "");
    // A value escaped before it is added, as the game's requests do, travels escaped twice.
    form.Add("name", UrlEscape("Z\xC3\xA9 & Co"));
    // The name is first escaped to "Z%c3%a9+%26+Co". The second pass turns each % into %25 and
    // each + into %2b.
    EXPECT_EQ(form.EncodeUrlencoded(),
              "b=1&a=x+y&b=3&trackVersion%5b%5d=12_3&empty=&name=Z%25c3%25a9%2b%2526%2bCo");
    const HttpForm::Body body = form.Encode();
    EXPECT_EQ(body.contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(body.bytes, form.EncodeUrlencoded());
    EXPECT_FALSE(form.Multipart());
}

TEST(HttpForm, MultipartCarriesValuesAndFilesAsTheyAre) {
    HttpForm form;
    form.Add("a", "1 2%");
    // The quotes in the file name would end the quoted header value early, so they are expected as
    // %22. The file that follows has an empty type and is sent as application/octet-stream.
    form.AddFile("shot", "id_Track \"1\".png", "image/png", {0, '\r', '\n', 255});
    form.AddFile("raw", "r.bin", "", {'x'});
    EXPECT_TRUE(form.Multipart());
    EXPECT_EQ(
        form.EncodeMultipart("XYZ"),
        std::string(
            "--XYZ\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\n1 2%\r\n"
            "--XYZ\r\nContent-Disposition: form-data; name=\"shot\"; filename=\"id_Track %221%22.png\"\r\n"
            "Content-Type: image/png\r\n\r\n") +
            std::string("\0\r\n\xFF", 4) +
            "\r\n--XYZ\r\nContent-Disposition: form-data; name=\"raw\"; filename=\"r.bin\"\r\n"
            "Content-Type: application/octet-stream\r\n\r\nx\r\n--XYZ--\r\n");

    const HttpForm::Body body = form.Encode();
    const std::string prefix = "multipart/form-data; boundary=";
    ASSERT_TRUE(body.contentType.starts_with(prefix));
    const std::string boundary = body.contentType.substr(prefix.size());
    EXPECT_GE(boundary.size(), 16u);
    // The boundary is chosen inside Encode(), so it is read back from the content type; encoding
    // again with it must give the same bytes.
    EXPECT_EQ(body.bytes, form.EncodeMultipart(boundary));
    EXPECT_NE(form.Encode().contentType, body.contentType) << "a fresh boundary each time";
}

}  // namespace
