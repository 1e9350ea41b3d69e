/*
 * Turns engine callbacks into tagged text lines, so a test can compare the order of hooks across
 * several components that share one journal.
 */
#pragma once
// A component that writes each hook it sees into a shared journal.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Time.h"

namespace testing_support {

using Journal = std::vector<std::string>;

class Recorder : public engine::Component {
 public:
  Recorder(Journal& j, std::string tag) : journal(j), tag_(std::move(tag)) {}
  void setData(const std::string& d) {
    data = d;
    note("setData");
  }
  std::string data;
  // Held by reference: the journal has to outlive the component, whose onDestroy still writes to
  // it.
  Journal& journal;

 protected:
  void awake() override { note("awake"); }
  void onEnable() override { note("onEnable"); }
  // Carries data, which shows whether setData() ran before start.
  void start() override { note("start(" + data + ")"); }
  void update() override { note("update@" + std::to_string(engine::Time::frameCount())); }
  void lateUpdate() override { note("lateUpdate@" + std::to_string(engine::Time::frameCount())); }
  void onDisable() override { note("onDisable"); }
  void onDestroy() override { note("onDestroy"); }

 private:
  void note(const std::string& what) { journal.push_back(tag_ + ":" + what); }
  std::string tag_;
};

}  // namespace testing_support
