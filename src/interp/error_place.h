// Where an error happened in the files a program runs: the line of the failing command and
// the procedure calls that led to it, worked out from the running evaluations at the moment
// the error starts (their texts are gone once it has travelled out). Off unless a program
// turns it on; while off it costs the evaluator nothing but its chain of sites.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "interp/interp.h"

// A running evaluation: its text and the start of the command it is at. Each evaluation
// links its site in front of the chain for as long as it runs.
struct EvalSite {
  std::string_view text;
  uint32_t offset = 0;
  uint64_t id = 0;  // never handed out twice
  const CallFrame* frame = nullptr;
  const EvalSite* outer = nullptr;
};
extern const EvalSite* quarn_eval_site;  // the innermost running evaluation, or null
extern uint64_t quarn_eval_site_count;   // ids handed out so far

// On: every error notes its places (the script runner turns it on).
extern bool quarn_error_places;

// A script file: its name and, for each line of its prepared text, the line of the file.
struct SourceFile {
  std::string name;
  std::vector<long> lines;
  long file_line(long prepared_line) const;
};
// A line of a file's prepared text.
struct SourcePlace {
  std::shared_ptr<const SourceFile> file;
  long line = 0;
  std::string text() const;  // "NAME:LINE", the line as the file counts it
};

// While alive, `text` (a prepared text about to run) is known to come from `file`.
class RunningSource {
 public:
  RunningSource(std::string_view text, std::shared_ptr<const SourceFile> file);
  ~RunningSource();
  RunningSource(const RunningSource&) = delete;
  RunningSource& operator=(const RunningSource&) = delete;
};

// A text kept to be run later (a procedure body) whose place is known: its runs are placed.
void quarnKeepTextPlace(const char* text, const SourcePlace& place);
void quarnForgetTextPlace(const char* text);
// The place of `word`, a word of the command the innermost evaluation is running, when it
// is written there as it is (a braced body).
std::optional<SourcePlace> quarnPlaceOfWord(std::string_view word);
// The place of the command the innermost evaluation is running.
std::optional<SourcePlace> quarnCurrentPlace();

// The places of an error: its command, then each procedure call (or file run by `source`)
// outwards.
struct ErrorCall {
  std::string proc;  // the procedure, or the file's name
  std::optional<SourcePlace> call;
  bool sourced = false;  // a file run by `source`
};
struct ErrorPlaces {
  std::optional<SourcePlace> where;
  std::vector<ErrorCall> calls;
  std::vector<std::pair<uint64_t, uint32_t>> sites;  // id and offset of each site, outermost first
};
// Notes the places of an error that ends the evaluation at `site`, unless an evaluation
// inside it noted the same error already.
void quarnNoteErrorPlaces(const EvalSite& site);

// A site of a text run without an evaluation of its own (a body's shortcut, a lone command),
// linked in front of the chain for as long as this lives, as an evaluation's would be.
class RunningSite {
 public:
  RunningSite(std::string_view text, uint32_t offset, const CallFrame* frame)
      : site_{text, offset, ++quarn_eval_site_count, frame, quarn_eval_site} {
    quarn_eval_site = &site_;
  }
  ~RunningSite() { quarn_eval_site = site_.outer; }
  RunningSite(const RunningSite&) = delete;
  RunningSite& operator=(const RunningSite&) = delete;
  // The start of the command the text is at.
  uint32_t& offset() { return site_.offset; }
  void at(uint32_t offset) { site_.offset = offset; }
  // Notes the places of an error the text ends with.
  void ended(ReturnCode code) const {
    if ((code == RC_ERROR || code == RC_STOP) && quarn_error_places) [[unlikely]]
      quarnNoteErrorPlaces(site_);
  }

 private:
  EvalSite site_;
};
// The places of the last error noted (empty `where` when none was found).
const ErrorPlaces& quarnLastErrorPlaces();
void quarnForgetErrorPlaces();
