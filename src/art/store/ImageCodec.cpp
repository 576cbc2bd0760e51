#include "art/store/ImageCodec.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>

namespace tarnwick {

namespace {

// libpng reports errors by longjmp. Every C++ object lives in the callers of
// the functions that call setjmp, so a jump never skips a destructor; the
// handlers below keep libpng's messages off stderr.
void quietError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void quietWarning(png_structp, png_const_charp) {}

struct MemoryReader {
  const std::uint8_t* data;
  std::size_t size;
  std::size_t offset = 0;
};

void readFromMemory(png_structp png, png_bytep out, png_size_t length) {
  auto* reader = static_cast<MemoryReader*>(png_get_io_ptr(png));
  if (length > reader->size - reader->offset) {
    png_error(png, "truncated");
    return;
  }
  std::memcpy(out, reader->data + reader->offset, length);
  reader->offset += length;
}

struct ReadHandles {
  png_structp png = nullptr;
  png_infop info = nullptr;
  ~ReadHandles() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
};

// What the reading function needs that must outlive a longjmp.
struct ReadState {
  PngRowSink* sink;
  std::vector<std::uint8_t> row;    // one row, for non-interlaced pictures
  std::vector<std::uint8_t> whole;  // the full picture, for interlaced ones
  std::vector<png_bytep> rowPointers;
};

// Sets up the transformations, reads the header and every row. Only plain
// values live in this frame.
bool readPicture(png_structp png, png_infop info, ReadState* state) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_user_limits(png, ImageCodec::kMaxSide, ImageCodec::kMaxSide);
  png_read_info(png, info);

  const png_uint_32 width = png_get_image_width(png, info);
  const png_uint_32 height = png_get_image_height(png, info);
  const int colorType = png_get_color_type(png, info);
  if (width == 0 || height == 0) return false;

  png_set_expand(png);
  png_set_scale_16(png);
  if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
  if (!(colorType & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS)) {
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
  }
  // Pictures without a gamma chunk are taken as sRGB; any other gamma is
  // re-encoded to sRGB's.
  double fileGamma = 0;
  if (!png_get_valid(png, info, PNG_INFO_sRGB) && png_get_gAMA(png, info, &fileGamma) && fileGamma > 0) {
    png_set_gamma(png, PNG_DEFAULT_sRGB, fileGamma);
  }
  const int passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  if (png_get_rowbytes(png, info) != static_cast<png_size_t>(width) * 4) return false;

  if (!state->sink->begin(static_cast<int>(width), static_cast<int>(height))) return false;
  const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
  if (passes == 1) {
    state->row.resize(rowBytes);
    for (png_uint_32 y = 0; y < height; ++y) {
      png_read_row(png, state->row.data(), nullptr);
      state->sink->row(static_cast<int>(y), state->row.data());
      // The rows below are neither decoded nor checked.
      if (state->sink->hasAllRows()) return true;
    }
  } else {
    // Interlaced rows are only complete after the last pass.
    state->whole.resize(rowBytes * height);
    state->rowPointers.resize(height);
    for (png_uint_32 y = 0; y < height; ++y) state->rowPointers[y] = state->whole.data() + rowBytes * y;
    png_read_image(png, state->rowPointers.data());
    for (png_uint_32 y = 0; y < height; ++y) state->sink->row(static_cast<int>(y), state->rowPointers[y]);
  }
  png_read_end(png, nullptr);
  return true;
}

bool readWith(PngRowSink& sink, const std::function<void(png_structp)>& attachSource) {
  try {
    ReadHandles handles;
    handles.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, quietError, quietWarning);
    if (!handles.png) return false;
    handles.info = png_create_info_struct(handles.png);
    if (!handles.info) return false;
    attachSource(handles.png);
    ReadState state{&sink, {}, {}, {}};
    return readPicture(handles.png, handles.info, &state);
  } catch (const std::exception&) {
    return false;  // a sink that could not allocate
  }
}

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

class CollectingSink final : public PngRowSink {
 public:
  bool begin(int width, int height) override {
    image.width = width;
    image.height = height;
    image.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    return true;
  }
  void row(int y, const std::uint8_t* rgba) override {
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
    std::memcpy(image.pixels.data() + rowBytes * static_cast<std::size_t>(y), rgba, rowBytes);
  }
  DecodedImage image;
};

class DiscardingSink final : public PngRowSink {
 public:
  bool begin(int, int) override { return true; }
  void row(int, const std::uint8_t*) override {}
};

void writeToVector(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}
void flushNothing(png_structp) {}

struct WriteHandles {
  png_structp png = nullptr;
  png_infop info = nullptr;
  ~WriteHandles() { png_destroy_write_struct(&png, info ? &info : nullptr); }
};

bool writePicture(png_structp png, png_infop info, const Bitmap* bitmap, std::vector<std::uint8_t>* row,
                  std::vector<std::uint8_t>* out) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_write_fn(png, out, writeToVector, flushNothing);
  png_set_IHDR(png, info, static_cast<png_uint_32>(bitmap->width()), static_cast<png_uint_32>(bitmap->height()), 8,
               PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_sRGB_gAMA_and_cHRM(png, info, PNG_sRGB_INTENT_PERCEPTUAL);
  png_write_info(png, info);
  for (int y = 0; y < bitmap->height(); ++y) {
    const std::uint8_t* source = bitmap->data() + bitmap->bytesPerRow() * static_cast<std::size_t>(y);
    std::uint8_t* target = row->data();
    for (int x = 0; x < bitmap->width(); ++x, source += 4, target += 4) {
      const unsigned alpha = source[3];
      for (int c = 0; c < 3; ++c) {
        const unsigned straight = alpha == 0 ? 0 : (source[c] * 255u + alpha / 2) / alpha;
        target[c] = static_cast<std::uint8_t>(straight > 255 ? 255 : straight);
      }
      target[3] = source[3];
    }
    png_write_row(png, row->data());
  }
  png_write_end(png, nullptr);
  return true;
}

}  // namespace

bool ImageCodec::readRows(std::span<const std::uint8_t> png, PngRowSink& sink) {
  MemoryReader reader{png.data(), png.size()};
  return readWith(sink, [&reader](png_structp handle) { png_set_read_fn(handle, &reader, readFromMemory); });
}

bool ImageCodec::readFileRows(const std::filesystem::path& file, PngRowSink& sink) {
  std::unique_ptr<std::FILE, FileCloser> handle(std::fopen(file.c_str(), "rb"));
  if (!handle) return false;
  return readWith(sink, [&handle](png_structp png) { png_init_io(png, handle.get()); });
}

std::optional<DecodedImage> ImageCodec::decode(std::span<const std::uint8_t> png) {
  CollectingSink sink;
  if (!readRows(png, sink)) return std::nullopt;
  return std::move(sink.image);
}

std::optional<DecodedImage> ImageCodec::decodeFile(const std::filesystem::path& file) {
  CollectingSink sink;
  if (!readFileRows(file, sink)) return std::nullopt;
  return std::move(sink.image);
}

bool ImageCodec::canDecode(std::span<const std::uint8_t> png) {
  DiscardingSink sink;
  return readRows(png, sink);
}

std::optional<std::vector<std::uint8_t>> ImageCodec::encode(const Bitmap& bitmap) {
  try {
    WriteHandles handles;
    handles.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, quietError, quietWarning);
    if (!handles.png) return std::nullopt;
    handles.info = png_create_info_struct(handles.png);
    if (!handles.info) return std::nullopt;
    std::vector<std::uint8_t> row(bitmap.bytesPerRow());
    std::vector<std::uint8_t> out;
    if (!writePicture(handles.png, handles.info, &bitmap, &row, &out)) return std::nullopt;
    return out;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace tarnwick
