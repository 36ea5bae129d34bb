/*
 * A queued answer serves one question, and takeAsked swaps the log with an empty vector, so no
 * question is handed out twice.
 */
#include "platform/common/RecordingQuestion.hpp"

namespace orv {

bool RecordingQuestion::ask(std::string_view text) {
  bool answer = false;
  if (!answers_.empty()) {
    answer = answers_.front();
    answers_.pop_front();
  }
  asked_.push_back({answer, std::string(text)});
  return answer;
}

std::vector<RecordingQuestion::Asked> RecordingQuestion::takeAsked() {
  std::vector<Asked> asked;
  asked.swap(asked_);
  return asked;
}

}  // namespace orv
