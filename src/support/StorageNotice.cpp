#include "support/StorageNotice.h"

#include <cstdio>

namespace tarnwick {

StorageNotice::StorageNotice(PreferencesStore& store, StoreOpening opening)
    : store_(store),
      opening_(std::move(opening)),
      waitingForFirstWrite_(opening_.outcome == StoreOpening::Outcome::readOnly) {
  writes_ = store_.writeFailure().observe([this] { refresh(); });
  refresh();
}

std::optional<std::string> StorageNotice::openingText(const StoreOpening& opening) {
  const std::string file = opening.file.empty() ? std::string("the preferences file") : opening.file.string();
  switch (opening.outcome) {
    case StoreOpening::Outcome::opened:
      return std::nullopt;
    case StoreOpening::Outcome::setAside:
      return "The saved game in " + file + " could not be read (" + opening.cause + "). It was kept as " +
             opening.asideFile.string() + " and a new game began.";
    case StoreOpening::Outcome::readOnly:
      return "Progress is not being saved: " + file + " cannot be written (" + opening.cause +
             "). The game goes on from it and saves as soon as it can.";
    case StoreOpening::Outcome::unopenable:
      return "Progress is not being saved: " + file + " could not be opened (" + opening.cause +
             "). The file is left as it was.";
  }
  return std::nullopt;
}

std::string StorageNotice::writeFailureText(const std::filesystem::path& file, const PreferencesError& error) {
  const std::string cause = error.cause.empty() ? error.message : error.cause;
  if (file.empty()) return "Progress cannot be saved (" + cause + ").";
  return "Progress cannot be saved to " + file.string() + " (" + cause + ").";
}

void StorageNotice::refresh() {
  const auto& failure = store_.writeFailure().peek();
  if (failure) {
    // The opening's own line stands until the store has written once; it
    // was said on the standard error when the store opened.
    if (waitingForFirstWrite_) {
      writeFailing_ = true;
      text_.set(openingText(opening_));
      return;
    }
    const std::string line = writeFailureText(opening_.file, *failure);
    if (!writeFailing_) std::fprintf(stderr, "tarnwick: %s\n", line.c_str());
    writeFailing_ = true;
    text_.set(line);
    return;
  }
  if (waitingForFirstWrite_ && writeFailing_) waitingForFirstWrite_ = false;
  writeFailing_ = false;
  text_.set(waitingForFirstWrite_ || opening_.outcome != StoreOpening::Outcome::readOnly ? openingText(opening_)
                                                                                         : std::nullopt);
}

}  // namespace tarnwick
