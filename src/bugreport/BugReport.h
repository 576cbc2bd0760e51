// BugReport: what a player fills in to report a problem, and its attachment.
//
// A report is a plain value: a category, a title and a message as typed, and
// at most one image or video (`BugReportMedia`). The form keeps one in its
// draft; the server client checks `isValid` again and sends the category's
// raw value, the trimmed title and message and the attachment's bytes. The
// record is never stored on disk.
//
//   BugReport report;
//   report.title = " Lost gold ";
//   report.message = "My gold went to 0 after a kill.";
//   report.isValid();                                   // true: 9 and 31 characters
//   auto media = co_await BugReportMedia::load(file, intake);   // an attachment or a failure
//
// Characters are user-perceived characters (grapheme clusters) of the text
// trimmed of white space and line breaks at both ends.
//
// Threads: values may be used anywhere; `load` is called on the main thread
// and does all its file work on the intake's worker (reading, decoding,
// shrinking and recompressing), so no file, however slow or large, holds up
// the game; `jpegData` runs on one thread at a time.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "art/store/Bitmap.h"
#include "support/Json.h"
#include "support/Result.h"
#include "support/Task.h"

namespace tarnwick {

class BugReportImageCodec;
struct BugReportIntake;

// One image or one video attached to a report.
struct BugReportMedia {
  // Why a file was refused; `text` is what the form shows.
  enum class Failure {
    unsupported,    // no type, neither image nor movie, or a movie without an accepted header
    tooLarge,       // a movie over kMaxVideoBytes
    unreadable,     // an image that does not decode or stays over kMaxJpegBytes, a file that cannot be read
    notAFile,       // a folder, a pipe, a device or a socket (after following links): nothing is read
    imageTooLarge,  // an image file over kMaxImageFileBytes, or a picture over kMaxImagePixels
  };
  static std::string_view text(Failure failure);

  // The limits, in one place.
  static constexpr int kMaxImageSide = 1600;
  static constexpr std::size_t kMaxJpegBytes = 2 * 1024 * 1024;
  static constexpr std::size_t kMaxVideoBytes = 10 * 1024 * 1024;
  // What an image file may be before it is shrunk: its size is checked
  // before it is read, and its pixel count from its header before it is
  // decoded (a small file can claim a picture of gigabytes). An 8K
  // screenshot (33 megapixels) fits.
  static constexpr std::size_t kMaxImageFileBytes = 50 * 1024 * 1024;
  static constexpr std::uint64_t kMaxImagePixels = 40'000'000;
  static constexpr int kMaxPreviewSide = 240;
  // The JPEG qualities tried in turn until the bytes fit.
  static constexpr std::array<int, 3> kJpegQualities{80, 60, 40};
  // The brands (bytes 8 to 11 of an ISO base media file) a video may carry,
  // compared exactly: case and trailing spaces count.
  static constexpr std::array<std::string_view, 16> kAcceptedBrands{
      "qt  ", "isom", "iso2", "iso3", "iso4", "iso5", "iso6", "iso7",
      "iso8", "iso9", "mp41", "mp42", "avc1", "M4V ", "mmp4", "dash"};

  // The bytes to upload: JPEG for an image, the file's own bytes for a video.
  std::vector<std::uint8_t> data;
  bool isVideo = false;
  // The file's last path component, kept also when an image became JPEG.
  std::string name;
  // The recompressed image, or a video's first frame; none when no frame
  // could be made. Compared as the same object, not pixel by pixel.
  BitmapRef preview;

  friend bool operator==(const BugReportMedia&, const BugReportMedia&) = default;

  // The attachment made from the file a player chose or dropped. Never
  // throws; every refusal is a Failure. Called on the main thread; only the
  // type is told there (from the name), the rest happens on the worker.
  static Async<Result<BugReportMedia, Failure>> load(std::filesystem::path file, BugReportIntake intake);

  // JPEG bytes of at most kMaxJpegBytes: the image shrunk to kMaxImageSide on
  // its longer side (never enlarged), laid on white, encoded at each quality
  // of kJpegQualities until it fits. Nothing for a null image or when no
  // quality fits.
  static std::optional<std::vector<std::uint8_t>> jpegData(const BitmapRef& image);
  static std::optional<std::vector<std::uint8_t>> jpegData(const BitmapRef& image, const BugReportImageCodec& codec);
};

struct BugReport {
  // Iterable in this order through `allCategories`; the raw value is what
  // the server receives.
  enum class Category { bug, crash, other };
  static constexpr std::array<Category, 3> allCategories{Category::bug, Category::crash, Category::other};

  static constexpr std::size_t kMinTitleCharacters = 3;
  static constexpr std::size_t kMaxTitleCharacters = 120;
  static constexpr std::size_t kMinMessageCharacters = 10;
  static constexpr std::size_t kMaxMessageCharacters = 4000;

  Category category = Category::bug;
  std::string title;
  std::string message;
  std::optional<BugReportMedia> attachment;

  // True when the trimmed title has 3 to 120 characters and the trimmed
  // message 10 to 4000. The category and the attachment play no part.
  bool isValid() const;
  static bool isValid(const BugReport& report) { return report.isValid(); }

  // The title and message as the upload sends them: trimmed at both ends.
  std::string trimmedTitle() const;
  std::string trimmedMessage() const;

  friend bool operator==(const BugReport&, const BugReport&) = default;
};

// "bug", "crash", "other".
std::string_view rawValue(BugReport::Category category);
// The category of a raw value; none for any other text (also "Bug").
std::optional<BugReport::Category> bugReportCategory(std::string_view rawValue);
// The raw values as JSON names, so a category reads and writes as its text.
std::span<const EnumName<BugReport::Category>> jsonEnumNames(BugReport::Category);

}  // namespace tarnwick
