// Turning a chosen file into an attachment, and an image into bounded JPEG.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <exception>
#include <memory>

#include "art/store/ArtworkStore.h"
#include "bugreport/BugReport.h"
#include "bugreport/MediaIntake.h"

namespace tarnwick {

namespace {

using Bytes = std::vector<std::uint8_t>;
using MediaFailure = BugReportMedia::Failure;

// ------------------------------------------------------------ shrinking

// Which source pixels one target pixel covers along an axis, and how much of
// each: the target pixel averages the area under it (a photograph shrunk by
// sampling single pixels would shimmer and alias).
struct Coverage {
  std::vector<int> first;       // per target pixel, its first source pixel
  std::vector<int> count;       // how many source pixels follow from there
  std::vector<float> weights;   // all the weights, target by target
  std::vector<std::size_t> at;  // where each target pixel's weights start
};

Coverage coverage(int source, int target) {
  Coverage c;
  const double ratio = static_cast<double>(source) / static_cast<double>(target);
  for (int i = 0; i < target; ++i) {
    const double low = static_cast<double>(i) * ratio;
    const double high = static_cast<double>(i + 1) * ratio;
    const int first = static_cast<int>(std::floor(low));
    const int last = std::min(source - 1, static_cast<int>(std::ceil(high)) - 1);
    c.first.push_back(first);
    c.count.push_back(last - first + 1);
    c.at.push_back(c.weights.size());
    for (int j = first; j <= last; ++j) {
      const double overlap = std::min(high, static_cast<double>(j + 1)) - std::max(low, static_cast<double>(j));
      c.weights.push_back(static_cast<float>(overlap / ratio));
    }
  }
  return c;
}

// One source row shrunk to the target width, premultiplied, as floats.
void shrinkRow(const std::uint8_t* row, const Coverage& columns, std::vector<float>& out) {
  const std::size_t width = columns.first.size();
  for (std::size_t x = 0; x < width; ++x) {
    float sum[4] = {0, 0, 0, 0};
    const std::uint8_t* p = row + static_cast<std::size_t>(columns.first[x]) * 4;
    const float* w = columns.weights.data() + columns.at[x];
    for (int k = 0; k < columns.count[x]; ++k, p += 4) {
      for (int c = 0; c < 4; ++c) sum[c] += w[k] * static_cast<float>(p[c]);
    }
    for (int c = 0; c < 4; ++c) out[x * 4 + static_cast<std::size_t>(c)] = sum[c];
  }
}

std::uint8_t channelOnWhite(float colour, float alpha) {
  // Premultiplied colour over white: c + (1 - a) × 255.
  const float value = std::round(colour + 255.0f - alpha);
  return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 255.0f));
}

// The image drawn into a white bitmap of width × height: transparency comes
// out white. Null when the memory cannot be had.
BitmapRef drawnOnWhite(const Bitmap& image, int width, int height) {
  try {
    const Coverage columns = coverage(image.width(), width);
    const Coverage rows = coverage(image.height(), height);
    const std::size_t rowFloats = static_cast<std::size_t>(width) * 4;
    std::vector<float> shrunk(rowFloats);
    std::vector<float> sum(rowFloats);
    std::vector<std::uint8_t> pixels(rowFloats * static_cast<std::size_t>(height));
    int shrunkRow = -1;
    for (int y = 0; y < height; ++y) {
      std::fill(sum.begin(), sum.end(), 0.0f);
      const auto ry = static_cast<std::size_t>(y);
      for (int k = 0; k < rows.count[ry]; ++k) {
        const int source = rows.first[ry] + k;
        if (source != shrunkRow) {
          shrinkRow(image.data() + image.bytesPerRow() * static_cast<std::size_t>(source), columns, shrunk);
          shrunkRow = source;
        }
        const float weight = rows.weights[rows.at[ry] + static_cast<std::size_t>(k)];
        for (std::size_t i = 0; i < rowFloats; ++i) sum[i] += weight * shrunk[i];
      }
      std::uint8_t* out = pixels.data() + rowFloats * ry;
      for (std::size_t x = 0; x < rowFloats; x += 4) {
        const float alpha = sum[x + 3];
        out[x] = channelOnWhite(sum[x], alpha);
        out[x + 1] = channelOnWhite(sum[x + 1], alpha);
        out[x + 2] = channelOnWhite(sum[x + 2], alpha);
        out[x + 3] = 255;
      }
    }
    return Bitmap::make(width, height, std::move(pixels));
  } catch (const std::exception&) {
    return nullptr;
  }
}

// ------------------------------------------------------------ reading files

using Outcome = Result<BugReportMedia, MediaFailure>;

// A descriptor closed when it goes.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

// A regular file opened for reading, and the size it reports.
struct OpenedFile {
  std::unique_ptr<FileDescriptor> fd;
  std::uint64_t size = 0;
};

// Opens `file` only when it is a regular file once its links are followed.
// Anything else (a folder, a pipe, a device such as /dev/zero, a socket) is
// refused before it is opened, so a pipe with no writer never blocks; the
// open itself does not block either, and the descriptor is asked again, so
// a pipe put in the file's place meanwhile is refused all the same.
Result<OpenedFile, MediaFailure> openRegularFile(const std::filesystem::path& file) {
  struct stat status {};
  if (::stat(file.c_str(), &status) != 0) return fail(MediaFailure::unreadable);
  if (!S_ISREG(status.st_mode)) return fail(MediaFailure::notAFile);
  auto fd = std::make_unique<FileDescriptor>(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (fd->get() < 0) return fail(MediaFailure::unreadable);
  if (::fstat(fd->get(), &status) != 0) return fail(MediaFailure::unreadable);
  if (!S_ISREG(status.st_mode)) return fail(MediaFailure::notAFile);
  return OpenedFile{std::move(fd), static_cast<std::uint64_t>(status.st_size)};
}

// At most `limit` bytes from the start of the descriptor; none when a read
// fails. A file that grew since it was measured is read only as far as
// needed to tell.
std::optional<Bytes> readAtMost(int fd, std::size_t limit) {
  try {
    Bytes bytes;
    constexpr std::size_t kChunk = 64 * 1024;
    while (bytes.size() < limit) {
      const std::size_t before = bytes.size();
      const std::size_t want = std::min(kChunk, limit - before);
      bytes.resize(before + want);
      const ssize_t got = ::read(fd, bytes.data() + before, want);
      if (got < 0 && errno == EINTR) {
        bytes.resize(before);
        continue;
      }
      if (got < 0) return std::nullopt;
      bytes.resize(before + static_cast<std::size_t>(got));
      if (got == 0) break;
    }
    return bytes;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// Whether the first 12 bytes are an ISO base media file-type header with an
// accepted brand.
bool hasAcceptedHeader(const Bytes& bytes) {
  if (bytes.size() < 12) return false;
  if (std::memcmp(bytes.data() + 4, "ftyp", 4) != 0) return false;
  const std::string_view brand(reinterpret_cast<const char*>(bytes.data() + 8), 4);
  // A brand with bytes that are not UTF-8 text never equals an accepted one,
  // which are all ASCII, so comparing the raw bytes is the same test.
  return std::find(BugReportMedia::kAcceptedBrands.begin(), BugReportMedia::kAcceptedBrands.end(), brand) !=
         BugReportMedia::kAcceptedBrands.end();
}

// An image file made into an attachment; on the worker.
Outcome imageAttachment(const std::filesystem::path& file, std::string name, const BugReportImageCodec& codec) {
  Result<OpenedFile, MediaFailure> opened = openRegularFile(file);
  if (!opened) return fail(opened.error());
  if (opened->size > BugReportMedia::kMaxImageFileBytes) return fail(MediaFailure::imageTooLarge);
  const std::optional<Bytes> bytes = readAtMost(opened->fd->get(), BugReportMedia::kMaxImageFileBytes + 1);
  if (!bytes) return fail(MediaFailure::unreadable);
  if (bytes->size() > BugReportMedia::kMaxImageFileBytes) return fail(MediaFailure::imageTooLarge);
  // The header's word on the size, before a decoder allocates for it.
  const std::optional<ImageDimensions> size = codec.dimensions(*bytes);
  if (!size || size->width < 1 || size->height < 1) return fail(MediaFailure::unreadable);
  if (static_cast<std::uint64_t>(size->width) * static_cast<std::uint64_t>(size->height) >
      BugReportMedia::kMaxImagePixels)
    return fail(MediaFailure::imageTooLarge);
  const BitmapRef image = codec.decode(*bytes);
  if (!image) return fail(MediaFailure::unreadable);
  std::optional<Bytes> jpeg = BugReportMedia::jpegData(image, codec);
  if (!jpeg) return fail(MediaFailure::unreadable);
  BitmapRef preview = codec.decode(*jpeg);
  return BugReportMedia{.data = std::move(*jpeg), .isVideo = false, .name = std::move(name), .preview = preview};
}

// A movie file's bytes, checked for its size and header; on the worker.
Result<Bytes, MediaFailure> movieBytes(const std::filesystem::path& file) {
  Result<OpenedFile, MediaFailure> opened = openRegularFile(file);
  if (!opened) return fail(opened.error());
  if (opened->size > BugReportMedia::kMaxVideoBytes) return fail(MediaFailure::tooLarge);
  // One byte past the limit tells a file that grew too large since it was
  // measured, without holding more than that.
  std::optional<Bytes> bytes = readAtMost(opened->fd->get(), BugReportMedia::kMaxVideoBytes + 1);
  if (!bytes) return fail(MediaFailure::unreadable);
  if (bytes->size() > BugReportMedia::kMaxVideoBytes) return fail(MediaFailure::tooLarge);
  if (!hasAcceptedHeader(*bytes)) return fail(MediaFailure::unsupported);
  return std::move(*bytes);
}

// Runs `work` on the worker and hands its result back to the main thread.
template <class T, class Work>
Future<T> onWorker(const BugReportIntake& intake, Work work) {
  auto [promise, future] = makePromise<T>(*intake.scheduler);
  intake.reader->run([promise = promise, work = std::move(work)] {
    try {
      promise.fulfill(work());
    } catch (const std::exception&) {
      promise.fulfill(T(fail(MediaFailure::unreadable)));  // out of memory, most likely
    }
  });
  return future;
}

}  // namespace

std::optional<Bytes> BugReportMedia::jpegData(const BitmapRef& image) {
  return jpegData(image, StandardImageCodec::shared());
}

std::optional<Bytes> BugReportMedia::jpegData(const BitmapRef& image, const BugReportImageCodec& codec) {
  if (!image || image->width() < 1 || image->height() < 1) return std::nullopt;
  const ScaledSize size = scaledSize(image->width(), image->height(), kMaxImageSide);
  const BitmapRef flat = drawnOnWhite(*image, size.width, size.height);
  if (!flat) return std::nullopt;
  for (const int quality : kJpegQualities) {
    std::optional<Bytes> jpeg = codec.encodeJpeg(*flat, quality);
    if (jpeg && jpeg->size() <= kMaxJpegBytes) return jpeg;
  }
  return std::nullopt;
}

Async<Result<BugReportMedia, MediaFailure>> BugReportMedia::load(std::filesystem::path file, BugReportIntake intake) {
  intake.scheduler->assertOnMain();
  // A player's file here is readable or not: there is no sandbox access to
  // ask for, and so none to give back on the way out. The type comes from
  // the name alone; the file is not touched on the main thread.
  const std::optional<ContentKind> kind = intake.types ? intake.types->contentKind(file) : std::nullopt;
  if (!kind) co_return fail(MediaFailure::unsupported);
  std::string name = file.filename().string();

  // (Each future is named before it is awaited: GCC 12 mishandles the
  // temporaries of a lambda made inside a co_await expression.)
  if (*kind == ContentKind::image) {
    const BugReportImageCodec* codec = intake.codec ? intake.codec : &StandardImageCodec::shared();
    Future<Outcome> made = onWorker<Outcome>(intake, [file, name, codec] { return imageAttachment(file, name, *codec); });
    Outcome outcome = co_await made;
    co_return outcome;
  }
  if (*kind != ContentKind::movie) co_return fail(MediaFailure::unsupported);

  Future<Result<Bytes, MediaFailure>> read =
      onWorker<Result<Bytes, MediaFailure>>(intake, [file] { return movieBytes(file); });
  Result<Bytes, MediaFailure> bytes = co_await read;
  if (!bytes) co_return fail(bytes.error());

  NoVideoFrames noFrames;
  VideoFrameSource& frames = intake.frames ? *intake.frames : noFrames;
  BitmapRef preview = co_await frames.firstFrame(file, kMaxPreviewSide);
  co_return BugReportMedia{.data = std::move(*bytes), .isVideo = true, .name = std::move(name), .preview = preview};
}

}  // namespace tarnwick
