// Reads the lines of the interactive shell, with editing and history (libedit).
#pragma once

#include <optional>
#include <string>

class LineReader {
 public:
  // `history_file` is loaded now and written back as lines are added ("" keeps none).
  explicit LineReader(std::string history_file);
  ~LineReader();
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;

  struct Read {
    enum Kind { Line, Interrupted, End } kind = End;
    std::string text;  // the line without its end (Line), what was typed before Ctrl-C (Interrupted)
  };
  // Shows the prompt and reads one line: a line, Ctrl-C (the line is given up), or the end
  // of input (Ctrl-D).
  Read read(const std::string& prompt);
  // Remembers an entry (a whole command, possibly of several lines) for recall.
  void remember(const std::string& entry);

 private:
  std::string history_file_;
};
