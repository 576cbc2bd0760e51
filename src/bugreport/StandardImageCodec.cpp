// The picture formats a player's attachment may come in, and the JPEG writer.
//
// The format is told by the bytes, never by the file's name: a screenshot
// saved as ".png" that holds JPEG still reads.
#include <cstdio>  // jpeglib.h needs FILE and size_t first

#include <jpeglib.h>
#include <webp/decode.h>

#include <algorithm>
#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <exception>

#include "art/store/ArtworkStore.h"
#include "art/store/ImageCodec.h"
#include "bugreport/MediaIntake.h"

namespace tarnwick {

namespace {

bool startsWith(std::span<const std::uint8_t> bytes, std::string_view prefix, std::size_t at = 0) {
  return bytes.size() >= at + prefix.size() && std::memcmp(bytes.data() + at, prefix.data(), prefix.size()) == 0;
}

bool isPng(std::span<const std::uint8_t> bytes) { return startsWith(bytes, "\x89PNG\r\n\x1a\n"); }
bool isJpeg(std::span<const std::uint8_t> bytes) { return startsWith(bytes, "\xff\xd8\xff"); }
bool isWebp(std::span<const std::uint8_t> bytes) { return startsWith(bytes, "RIFF") && startsWith(bytes, "WEBP", 8); }

bool sideFits(int width, int height) {
  return width >= 1 && height >= 1 && width <= ImageCodec::kMaxSide && height <= ImageCodec::kMaxSide;
}

// libjpeg reports errors by longjmp. The C++ objects live in the callers of
// the functions that call setjmp, so a jump never skips a destructor; the
// messages stay off stderr.
struct JpegError {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

void jumpOnError(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1); }
void quietMessage(j_common_ptr) {}

JpegError* quietErrors(JpegError& error) {
  jpeg_std_error(&error.manager);
  error.manager.error_exit = jumpOnError;
  error.manager.output_message = quietMessage;
  return &error;
}

struct JpegDecompressor {
  jpeg_decompress_struct info{};
  JpegError error;
  bool created = false;
  ~JpegDecompressor() {
    if (created) jpeg_destroy_decompress(&info);
  }
};

// Reads the header, then every row as straight RGBA into `image`.
bool readJpeg(JpegDecompressor* jpeg, std::span<const std::uint8_t> bytes, DecodedImage* image) {
  jpeg->info.err = &quietErrors(jpeg->error)->manager;
  if (setjmp(jpeg->error.jump)) return false;
  jpeg_create_decompress(&jpeg->info);
  jpeg->created = true;
  jpeg_mem_src(&jpeg->info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  if (jpeg_read_header(&jpeg->info, TRUE) != JPEG_HEADER_OK) return false;
  if (!sideFits(static_cast<int>(jpeg->info.image_width), static_cast<int>(jpeg->info.image_height))) return false;
  jpeg->info.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&jpeg->info);
  const auto width = jpeg->info.output_width;
  const auto height = jpeg->info.output_height;
  if (image->pixels.size() != static_cast<std::size_t>(width) * height * 4) return false;
  while (jpeg->info.output_scanline < height) {
    JSAMPROW row = image->pixels.data() + static_cast<std::size_t>(jpeg->info.output_scanline) * width * 4;
    jpeg_read_scanlines(&jpeg->info, &row, 1);
  }
  jpeg_finish_decompress(&jpeg->info);
  return true;
}

// The size the header declares, whatever it is.
bool readJpegHeader(std::span<const std::uint8_t> bytes, int* width, int* height) {
  JpegDecompressor jpeg;
  jpeg.info.err = &quietErrors(jpeg.error)->manager;
  if (setjmp(jpeg.error.jump)) return false;
  jpeg_create_decompress(&jpeg.info);
  jpeg.created = true;
  jpeg_mem_src(&jpeg.info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  if (jpeg_read_header(&jpeg.info, TRUE) != JPEG_HEADER_OK) return false;
  *width = static_cast<int>(jpeg.info.image_width);
  *height = static_cast<int>(jpeg.info.image_height);
  return true;
}

// The header alone, for the size to allocate.
bool readJpegSize(std::span<const std::uint8_t> bytes, int* width, int* height) {
  return readJpegHeader(bytes, width, height) && sideFits(*width, *height);
}

// A PNG's size from its first chunk, which must be IHDR: the width and the
// height as big-endian 32-bit numbers after the chunk's length and name.
std::optional<ImageDimensions> pngDimensions(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < 24 || !startsWith(bytes, "IHDR", 12)) return std::nullopt;
  const auto number = [&](std::size_t at) {
    const std::uint32_t value = (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
                                (std::uint32_t{bytes[at + 2]} << 8) | std::uint32_t{bytes[at + 3]};
    // PNG allows up to 2^31 - 1; anything past that is as large as a side gets.
    return static_cast<int>(std::min<std::uint32_t>(value, 0x7fffffff));
  };
  return ImageDimensions{number(16), number(20)};
}

std::optional<DecodedImage> decodeJpeg(std::span<const std::uint8_t> bytes) {
  DecodedImage image;
  if (!readJpegSize(bytes, &image.width, &image.height)) return std::nullopt;
  image.pixels.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4);
  JpegDecompressor jpeg;
  if (!readJpeg(&jpeg, bytes, &image)) return std::nullopt;
  return image;
}

std::optional<DecodedImage> decodeWebp(std::span<const std::uint8_t> bytes) {
  DecodedImage image;
  if (!WebPGetInfo(bytes.data(), bytes.size(), &image.width, &image.height)) return std::nullopt;
  if (!sideFits(image.width, image.height)) return std::nullopt;
  image.pixels.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4);
  const int stride = image.width * 4;
  if (!WebPDecodeRGBAInto(bytes.data(), bytes.size(), image.pixels.data(), image.pixels.size(), stride)) {
    return std::nullopt;
  }
  return image;
}

struct JpegCompressor {
  jpeg_compress_struct info{};
  JpegError error;
  unsigned char* output = nullptr;
  unsigned long outputSize = 0;
  bool created = false;
  ~JpegCompressor() {
    if (created) jpeg_destroy_compress(&info);
    std::free(output);
  }
};

bool writeJpeg(JpegCompressor* jpeg, const Bitmap* bitmap, int quality) {
  jpeg->info.err = &quietErrors(jpeg->error)->manager;
  if (setjmp(jpeg->error.jump)) return false;
  jpeg_create_compress(&jpeg->info);
  jpeg->created = true;
  jpeg_mem_dest(&jpeg->info, &jpeg->output, &jpeg->outputSize);
  jpeg->info.image_width = static_cast<JDIMENSION>(bitmap->width());
  jpeg->info.image_height = static_cast<JDIMENSION>(bitmap->height());
  jpeg->info.input_components = 4;
  jpeg->info.in_color_space = JCS_EXT_RGBA;  // the alpha byte is skipped
  jpeg_set_defaults(&jpeg->info);
  jpeg_set_quality(&jpeg->info, quality, TRUE);
  jpeg_start_compress(&jpeg->info, TRUE);
  while (jpeg->info.next_scanline < jpeg->info.image_height) {
    // libjpeg's row type is not const, but it only reads the rows it is given.
    auto* row = const_cast<JSAMPLE*>(bitmap->data() + bitmap->bytesPerRow() * jpeg->info.next_scanline);
    jpeg_write_scanlines(&jpeg->info, &row, 1);
  }
  jpeg_finish_compress(&jpeg->info);
  return true;
}

}  // namespace

const StandardImageCodec& StandardImageCodec::shared() {
  static const StandardImageCodec codec;
  return codec;
}

std::optional<ImageDimensions> StandardImageCodec::dimensions(std::span<const std::uint8_t> bytes) const {
  if (isPng(bytes)) return pngDimensions(bytes);
  ImageDimensions size;
  if (isJpeg(bytes)) {
    if (!readJpegHeader(bytes, &size.width, &size.height)) return std::nullopt;
    return size;
  }
  if (isWebp(bytes)) {
    if (!WebPGetInfo(bytes.data(), bytes.size(), &size.width, &size.height)) return std::nullopt;
    return size;
  }
  return std::nullopt;
}

BitmapRef StandardImageCodec::decode(std::span<const std::uint8_t> bytes) const {
  try {
    std::optional<DecodedImage> image;
    if (isPng(bytes)) {
      image = ImageCodec::decode(bytes);
    } else if (isJpeg(bytes)) {
      image = decodeJpeg(bytes);
    } else if (isWebp(bytes)) {
      image = decodeWebp(bytes);
    }
    if (!image) return nullptr;
    return ArtworkStore::rasterize(std::move(*image));
  } catch (const std::exception&) {
    return nullptr;  // a picture too large for memory is as unreadable as a broken one
  }
}

std::optional<std::vector<std::uint8_t>> StandardImageCodec::encodeJpeg(const Bitmap& bitmap, int quality) const {
  JpegCompressor jpeg;
  if (!writeJpeg(&jpeg, &bitmap, quality) || jpeg.output == nullptr) return std::nullopt;
  return std::vector<std::uint8_t>(jpeg.output, jpeg.output + jpeg.outputSize);
}

Async<BitmapRef> NoVideoFrames::firstFrame(std::filesystem::path, int) { co_return nullptr; }

}  // namespace tarnwick
