#pragma once
// --mark-lines: the script handed to the runner a character at a time, and a mark written to
// the runner's output as it starts to read each line ("\x1e" and the line's number). The
// runner writes a line's output before it reads the next, so what stands between mark N and
// the next mark is line N's own output: the scenarios' checks match each command's expected
// lines against that command's output alone.

#include <ostream>
#include <streambuf>

namespace orv::headless {

class LineMarks : public std::streambuf {
 public:
  LineMarks(std::streambuf& script, std::ostream& out) : script_(script), out_(out) {}

 protected:
  // Unbuffered: every character is taken from the script as the runner asks for it.
  int_type underflow() override { return script_.sgetc(); }
  int_type uflow() override {
    const int_type c = script_.sbumpc();
    if (traits_type::eq_int_type(c, traits_type::eof())) return c;
    if (atLineStart_) out_ << '\x1e' << ++line_ << '\n';
    atLineStart_ = traits_type::to_char_type(c) == '\n';
    return c;
  }

 private:
  std::streambuf& script_;
  std::ostream& out_;
  bool atLineStart_ = true;
  long line_ = 0;
};

}  // namespace orv::headless
