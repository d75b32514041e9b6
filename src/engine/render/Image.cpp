/*
 * Converts between RGBA pixels and PNG bytes with libpng's simplified API. SavePng writes what
 * EncodePng returns, and an empty result from that marks failure; DecodePng goes the other way and
 * always yields four bytes a pixel.
 */
#include "engine/render/Image.h"

#include <png.h>

#include <cstdio>
#include <memory>

#include "engine/host/Log.h"

namespace engine {

std::vector<uint8_t> Image::EncodePng() const {
    // libpng gets a bare pointer and trusts the dimensions, so the buffer must match them exactly:
    // 2x3 pixels need 24 bytes.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) {
        Log::Error("png: image of {}x{} has {} bytes", width, height, rgba.size());
        return {};
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With no buffer, this call only works out the size to allocate.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr)) {
        Log::Error("png: {}", image.message);
        return {};
    }
    std::vector<uint8_t> bytes(size);
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, rgba.data(), 0, nullptr)) {
        Log::Error("png: {}", image.message);
        return {};
    }
    bytes.resize(size);
    return bytes;
}

bool Image::SavePng(const std::string& path) const {
    // Encoding comes before opening, so a bad image does not truncate an existing file.
    const std::vector<uint8_t> bytes = EncodePng();
    if (bytes.empty()) return false;
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file || std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) {
        Log::Error("png: cannot write {}", path);
        return false;
    }
    // Buffered bytes may reach the disk only now, so a full disk can show up here. Releasing the
    // pointer first prevents a second close.
    if (std::fclose(file.release()) != 0) {
        Log::Error("png: cannot write {}", path);
        return false;
    }
    return true;
}

std::optional<Image> Image::DecodePng(const std::vector<uint8_t>& bytes) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (bytes.empty() || !png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        Log::Warning("png: not a PNG ({})", bytes.empty() ? "no bytes" : image.message);
        return std::nullopt;
    }
    // Asks libpng to convert grey, palette or 16-bit files. PNG_IMAGE_SIZE depends on the format,
    // so it is set before the buffer is sized.
    image.format = PNG_FORMAT_RGBA;
    Image result;
    result.width = static_cast<int>(image.width);
    result.height = static_cast<int>(image.height);
    result.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, result.rgba.data(), 0, nullptr)) {
        Log::Warning("png: damaged PNG ({})", image.message);
        png_image_free(&image);
        return std::nullopt;
    }
    return result;
}

}  // namespace engine
