/*
 * Converts between image files and RGBA pixels, using libpng's simplified interface and libjpeg.
 * Decoding picks the library by signature and checks the claimed size before any pixels are
 * allocated; encoding first checks that the picture's sides and pixel count agree. libjpeg's
 * errors come back by a long jump into readJpeg() or writeJpeg(), which turn them into a false
 * result and a message.
 */
#include "runtime/image/ImageCodec.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <jpeglib.h>

#include "runtime/trace/Trace.h"

namespace rt {
namespace {

// The limit also bounds memory: 4096 x 4096 pixels of four bytes come to 67,108,864 bytes.
bool sideOk(long w, long h) { return w > 0 && h > 0 && w <= ImageCodec::kMaxSide && h <= ImageCodec::kMaxSide; }

// The encoders read rows by width and height alone, so a shorter pixel buffer would be read past
// its end. The product is taken in size_t to keep it from overflowing int.
bool wellFormed(const Picture& p) {
  return sideOk(p.width, p.height) && p.rgba.size() == static_cast<std::size_t>(p.width) * p.height * 4;
}

bool isPng(std::string_view b) { return b.size() >= 8 && png_sig_cmp(reinterpret_cast<png_const_bytep>(b.data()), 0, 8) == 0; }
bool isJpeg(std::string_view b) {
  return b.size() >= 3 && static_cast<unsigned char>(b[0]) == 0xFF && static_cast<unsigned char>(b[1]) == 0xD8 &&
         static_cast<unsigned char>(b[2]) == 0xFF;
}

// Reads in two stages: the first parses the header and fills in the size, the second converts the
// pixels to the format set in between.
ImageCodec::Decoded decodePng(std::string_view bytes) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return {std::nullopt, std::string("PNG: ") + image.message};
  if (!sideOk(image.width, image.height)) {
    // Leaving between the two stages means releasing the reader state here; png_image_finish_read
    // does so itself.
    png_image_free(&image);
    return {std::nullopt, "PNG: the picture is larger than " + std::to_string(ImageCodec::kMaxSide) + " pixels a side"};
  }
  image.format = PNG_FORMAT_RGBA;
  Picture p{static_cast<int>(image.width), static_cast<int>(image.height), {}};
  p.rgba.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, p.rgba.data(), 0, nullptr)) return {std::nullopt, std::string("PNG: ") + image.message};
  return {std::move(p), ""};
}

// libjpeg reports errors through error_exit, which must not return: it jumps back here.
struct JpegError {
  // Must stay the first member: onJpegError() casts the jpeg_error_mgr pointer back to the whole
  // JpegError.
  jpeg_error_mgr mgr;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

void onJpegError(j_common_ptr info) {
  // The text is formatted before the jump, while the library object that holds its parameters
  // still exists.
  auto* err = reinterpret_cast<JpegError*>(info->err);
  (*info->err->format_message)(info, err->message);
  std::longjmp(err->jump, 1);
}
// Drops warnings and trace messages instead of printing them; input that libjpeg can recover from
// still yields a picture.
void onJpegWarning(j_common_ptr, int) {}

// jpeg_std_error fills in the whole table, so the two replacements have to come after it.
jpeg_error_mgr* errorsTo(JpegError& err) {
  jpeg_std_error(&err.mgr);
  err.mgr.error_exit = onJpegError;
  err.mgr.emit_message = onJpegWarning;
  return &err.mgr;
}

// Only trivially destructible objects live between setjmp and a jump; the pixels are sized by the caller.
bool readJpeg(std::string_view bytes, Picture& out, JpegError& err) {
  jpeg_decompress_struct info;
  info.err = errorsTo(err);
  // Set before the first library call that can fail, since onJpegError() needs a valid place to
  // jump to. A jump arrives here with a nonzero value and takes the cleanup branch.
  if (setjmp(err.jump)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  if (!sideOk(info.image_width, info.image_height)) {
    std::snprintf(err.message, sizeof err.message, "the picture is larger than %d pixels a side", ImageCodec::kMaxSide);
    jpeg_destroy_decompress(&info);
    return false;
  }
  // Has to stand between reading the header, which chooses a default colour space, and starting
  // the decompression, which fixes it. Four bytes a pixel match Picture's layout.
  info.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&info);
  out.width = static_cast<int>(info.output_width);
  out.height = static_cast<int>(info.output_height);
  out.rgba.resize(static_cast<std::size_t>(out.width) * out.height * 4);
  // jpeg_read_scanlines moves output_scanline on, which ends the loop. At width 100, row 2 starts
  // at byte 2 * 100 * 4 = 800.
  while (info.output_scanline < info.output_height) {
    unsigned char* row = out.rgba.data() + static_cast<std::size_t>(info.output_scanline) * out.width * 4;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

bool writeJpeg(const std::vector<unsigned char>& rgb, int width, int height, int quality, unsigned char** buffer,
               unsigned long* size, JpegError& err) {
  jpeg_compress_struct info;
  info.err = errorsTo(err);
  if (setjmp(err.jump)) {
    jpeg_destroy_compress(&info);
    return false;
  }
  jpeg_create_compress(&info);
  // With a null buffer and size 0 coming in, the library allocates the memory itself; the final
  // address and size are stored when compression finishes.
  jpeg_mem_dest(&info, buffer, size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  // Adjusts the tables that jpeg_set_defaults put in place, so it must follow that call, which in
  // turn needs the input colour space.
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    // The library takes non-const row pointers but only reads from them when compressing.
    auto* row = const_cast<unsigned char*>(rgb.data()) + static_cast<std::size_t>(info.next_scanline) * width * 3;
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return true;
}

}  // namespace

ImageCodec::Decoded ImageCodec::decode(std::string_view bytes) {
  if (isPng(bytes)) return decodePng(bytes);
  if (isJpeg(bytes)) {
    Picture p;
    JpegError err{};
    if (!readJpeg(bytes, p, err)) return {std::nullopt, std::string("JPEG: ") + err.message};
    return {std::move(p), ""};
  }
  return {std::nullopt, "neither PNG nor JPEG"};
}

std::optional<std::string> ImageCodec::encodePng(const Picture& picture) {
  if (!wellFormed(picture)) {
    trace("ImageCodec: an empty or malformed picture is not encoded");
    return std::nullopt;
  }
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(picture.width);
  image.height = static_cast<png_uint_32>(picture.height);
  image.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  // With no buffer given, this call only works out the size needed; the second one writes into a
  // string of that size.
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, picture.rgba.data(), 0, nullptr)) {
    tracef("ImageCodec: PNG: ", image.message);
    return std::nullopt;
  }
  std::string out(size, '\0');
  if (!png_image_write_to_memory(&image, out.data(), &size, 0, picture.rgba.data(), 0, nullptr)) {
    tracef("ImageCodec: PNG: ", image.message);
    return std::nullopt;
  }
  // The second call stores the number of bytes it wrote in size, so the string is cut to that.
  out.resize(size);
  return out;
}

std::optional<std::string> ImageCodec::encodeJpeg(const Picture& picture, int quality) {
  if (!wellFormed(picture) || quality < 1 || quality > 100) {
    trace("ImageCodec: an empty or malformed picture, or a quality outside 1 to 100, is not encoded");
    return std::nullopt;
  }
  std::vector<unsigned char> rgb(static_cast<std::size_t>(picture.width) * picture.height * 3);
  for (std::size_t i = 0, n = rgb.size() / 3; i < n; ++i) {
    const unsigned a = picture.rgba[i * 4 + 3];
    // Blends with white, where adding 127 rounds to the nearest value. Colour 200 at alpha 128
    // gives (25600 + 32385 + 127) / 255 = 227; alpha 0 gives 255, and alpha 255 keeps the colour.
    for (int c = 0; c < 3; ++c) rgb[i * 3 + c] = static_cast<unsigned char>((picture.rgba[i * 4 + c] * a + 255 * (255 - a) + 127) / 255);
  }
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  JpegError err{};
  const bool ok = writeJpeg(rgb, picture.width, picture.height, quality, &buffer, &size, err);
  std::optional<std::string> out;
  if (ok) {
    out.emplace(reinterpret_cast<const char*>(buffer), size);
  } else {
    tracef("ImageCodec: JPEG: ", err.message);
  }
  // The library allocated this with malloc, so it is released with free, after the bytes have been
  // copied out.
  std::free(buffer);
  return out;
}

}  // namespace rt
