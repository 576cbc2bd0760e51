#include "platform/qt/MimeContentTypes.h"

#include <QMimeDatabase>
#include <QMimeType>
#include <QString>
#include <QStringList>

namespace tarnwick::platform {

namespace {

// Whether the type or one it inherits from lies under `media` ("image/").
bool conformsTo(const QMimeType& type, const QString& media) {
  if (type.name().startsWith(media)) return true;
  const QStringList ancestors = type.allAncestors();
  for (const QString& ancestor : ancestors) {
    if (ancestor.startsWith(media)) return true;
  }
  return false;
}

}  // namespace

std::optional<ContentKind> MimeContentTypes::contentKind(const std::filesystem::path& file) const {
  const QMimeDatabase database;
  const QMimeType type =
      database.mimeTypeForFile(QString::fromStdString(file.filename().string()), QMimeDatabase::MatchExtension);
  // The default type (application/octet-stream) is what an unknown name gets.
  if (!type.isValid() || type.isDefault()) return std::nullopt;
  if (conformsTo(type, QStringLiteral("image/"))) return ContentKind::image;
  if (conformsTo(type, QStringLiteral("video/"))) return ContentKind::movie;
  return ContentKind::other;
}

}  // namespace tarnwick::platform
