// Sounds that write what played into a shared log, for the model's cues.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/senses/CombatAudioPlayer.h"

namespace tarnwick::testing_model {

class LoggedSound final : public Sound {
 public:
  LoggedSound(std::string name, std::shared_ptr<std::vector<std::string>> log)
      : name_(std::move(name)), log_(std::move(log)) {}
  void setVolume(double) override {}
  void play() override { log_->push_back(name_); }
  void stop() override {}

 private:
  std::string name_;
  std::shared_ptr<std::vector<std::string>> log_;
};

class LoggedLibrary final : public SoundLibrary {
 public:
  std::unique_ptr<Sound> loadResource(std::string_view name, std::string_view) override {
    return std::make_unique<LoggedSound>(std::string(name), log);
  }
  std::unique_ptr<Sound> systemSound(std::string_view name) override {
    return std::make_unique<LoggedSound>(std::string(name), log);
  }
  std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();
};

}  // namespace tarnwick::testing_model
