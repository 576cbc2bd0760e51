// A cloud-save transport in virtual time: every fetch and upload is
// recorded and answered as scripted. An answer may be held open until the
// test releases it, so a test can act while a request is in flight.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "cloudsave/SaveSnapshot.h"
#include "cloudsave/SaveTransport.h"
#include "support/Task.h"

namespace tarnwick::testing {

class FakeSaveTransport final : public SaveSyncTransport {
 public:
  explicit FakeSaveTransport(Scheduler& scheduler) : scheduler_(scheduler) {}

  Async<SaveFetchOutcome> fetch() override {
    ++fetches;
    if (holdFetches) {
      auto [promise, future] = makePromise<SaveFetchOutcome>(scheduler_);
      heldFetches.push_back(promise);
      co_return co_await future;
    }
    co_return fetchAnswer;
  }

  Async<SaveUploadOutcome> upload(SaveUpload upload) override {
    uploads.push_back(upload);
    if (holdUploads) {
      auto [promise, future] = makePromise<SaveUploadOutcome>(scheduler_);
      heldUploads.push_back(promise);
      co_return co_await future;
    }
    if (!uploadAnswers.empty()) {
      SaveUploadOutcome answer = uploadAnswers.front();
      uploadAnswers.pop_front();
      co_return answer;
    }
    co_return SaveUploadOutcome::saved(nextRevision++, Date{});
  }

  // Answers the oldest held request.
  void releaseFetch(SaveFetchOutcome answer) {
    Promise<SaveFetchOutcome> held = heldFetches.front();
    heldFetches.erase(heldFetches.begin());
    held.fulfill(std::move(answer));
  }
  void releaseUpload(SaveUploadOutcome answer) {
    Promise<SaveUploadOutcome> held = heldUploads.front();
    heldUploads.erase(heldUploads.begin());
    held.fulfill(std::move(answer));
  }

  // A server copy whose payload is `snapshot`'s canonical text.
  static ServerSave copyOf(const SaveSnapshot& snapshot, std::int64_t revision, Date updatedAt,
                           std::optional<std::string> deviceName = "Other computer") {
    ServerSave save;
    save.revision = revision;
    save.updatedAt = updatedAt;
    save.deviceId = "other-device";
    save.deviceName = std::move(deviceName);
    const std::string text = snapshot.canonicalText().value();
    save.payload.assign(text.begin(), text.end());
    return save;
  }
  // The server copy this upload would become at `revision`.
  static ServerSave copyOf(const SaveUpload& upload, std::int64_t revision) {
    ServerSave save;
    save.revision = revision;
    save.updatedAt = upload.summary.updatedAt;
    save.deviceId = upload.deviceId;
    save.deviceName = upload.deviceName;
    save.summary = upload.summary;
    save.payload = upload.payload;
    return save;
  }

  SaveFetchOutcome fetchAnswer = SaveFetchOutcome::of(SaveFetchOutcome::Kind::none);
  std::deque<SaveUploadOutcome> uploadAnswers;  // then `saved` at `nextRevision`
  std::int64_t nextRevision = 1;
  bool holdFetches = false;
  bool holdUploads = false;

  int fetches = 0;
  std::vector<SaveUpload> uploads;
  std::vector<Promise<SaveFetchOutcome>> heldFetches;
  std::vector<Promise<SaveUploadOutcome>> heldUploads;

 private:
  Scheduler& scheduler_;
};

}  // namespace tarnwick::testing
