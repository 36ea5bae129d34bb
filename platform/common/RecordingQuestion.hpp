#pragma once
// The recording platform's Question: answers yes/no questions from a queue (no when it is
// empty) and remembers them, for the script runner's answer and questions commands.

#include <deque>
#include <string>
#include <vector>

#include "Orvanelle.hpp"

namespace orv {

class RecordingQuestion : public Question {
 public:
  struct Asked {
    bool answer;
    std::string text;
  };
  void queueAnswer(bool yes) { answers_.push_back(yes); }
  // The questions asked since the last call, oldest first.
  std::vector<Asked> takeAsked();
  bool ask(std::string_view text) override;

 private:
  std::deque<bool> answers_;
  std::vector<Asked> asked_;
};

}  // namespace orv
