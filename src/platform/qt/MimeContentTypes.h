// MimeContentTypes: a file's content type told from its name alone.
//
// Files on Linux carry no type of their own, so the attachment intake asks
// the shared MIME database (freedesktop.org's, through QMimeDatabase) what a
// file's name says: "shot.png" is image/png, an image; "clip.mov" is
// video/quicktime, a movie. The contents are never looked at here: the
// intake checks those itself. A name the database does not know (no
// extension, an unknown one) has no type.
//
//   platform::MimeContentTypes types;
//   BugReportIntake intake{.types = &types, ...};
//
// Stateless; safe on any thread once a QCoreApplication exists or not.
#pragma once

#include "bugreport/MediaIntake.h"

namespace tarnwick::platform {

class MimeContentTypes final : public ContentTypeSource {
 public:
  std::optional<ContentKind> contentKind(const std::filesystem::path& file) const override;
};

}  // namespace tarnwick::platform
