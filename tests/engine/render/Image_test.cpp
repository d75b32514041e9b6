/*
 * Encodes generated pixels as PNG and decodes them again, in memory and through a file, and checks
 * that broken input or a failed save is reported through the return value. Gradient supplies the
 * pixels, which are the same for the same size, so a test can build its expected image anew.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "engine/host/Log.h"
#include "engine/render/Image.h"

using namespace engine;

namespace {

Image Gradient(int w, int h) {
    Image image{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4)};
    // The values run through all 256 before they repeat, as 7 and 256 share no factor, and alpha
    // varies too, so swapped channels or altered alpha would show.
    for (size_t i = 0; i < image.rgba.size(); ++i) image.rgba[i] = static_cast<uint8_t>(i * 7 % 256);
    return image;
}

TEST(Image, PngRoundTripKeepsEveryByte) {
    for (auto [w, h] : {std::pair{1, 1}, {3, 5}, {64, 17}}) {
        const Image image = Gradient(w, h);
        const std::optional<Image> back = Image::DecodePng(image.EncodePng());
        ASSERT_TRUE(back) << w << "x" << h;
        EXPECT_EQ(back->width, w);
        EXPECT_EQ(back->height, h);
        EXPECT_EQ(back->rgba, image.rgba) << w << "x" << h;
    }
}

TEST(Image, BadPngIsRejected) {
    const std::vector<uint8_t> png = Gradient(8, 8).EncodePng();
    const std::vector<uint8_t> cases[] = {
        {},
        {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'},
        std::vector<uint8_t>(png.begin(), png.begin() + png.size() / 2),  // cut short
    };
    for (const auto& bytes : cases) {
        const int warnings = [&] {
            int count = 0;
            Log::SetListener([&](LogLevel level, std::string_view) { count += level != LogLevel::Info; });
            EXPECT_FALSE(Image::DecodePng(bytes)) << bytes.size() << " bytes";
            // The listener refers to count on this lambda's stack, so it has to be removed before
            // the return.
            Log::SetListener(nullptr);
            return count;
        }();
        EXPECT_GE(warnings, 1) << "a rejected file says why";
    }
}

TEST(Image, SavePngWritesAFileAndReportsFailure) {
    const std::string path = ::testing::TempDir() + "image_test.png";
    ASSERT_TRUE(Gradient(4, 4).SavePng(path));
    std::FILE* f = std::fopen(path.c_str(), "rb");
    ASSERT_TRUE(f);
    std::vector<uint8_t> bytes(4096);
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), f));
    std::fclose(f);
    std::remove(path.c_str());
    EXPECT_EQ(Image::DecodePng(bytes)->rgba, Gradient(4, 4).rgba);

    Log::SetQuiet(true);
    EXPECT_FALSE(Gradient(4, 4).SavePng("/nonexistent-folder/x.png"));
    // A 2 by 2 image needs 16 bytes and this one has 3.
    const Image mismatched{2, 2, {1, 2, 3}};
    EXPECT_FALSE(mismatched.SavePng(path)) << "pixels that do not match the size";
    Log::SetQuiet(false);
}

}  // namespace
