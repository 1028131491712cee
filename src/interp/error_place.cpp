// Placing errors: a site's text is followed outwards (a bracketed command lies inside its
// script; a body written in braces is found again among the words of the command that ran
// it) until a text of a running file or a kept procedure body gives the line.
#include "interp/error_place.h"

#include <algorithm>
#include <unordered_map>

const EvalSite* quarn_eval_site = nullptr;
uint64_t quarn_eval_site_count = 0;
bool quarn_error_places = false;

namespace {
bool inside(std::string_view outer, const char* at) {
  return at >= outer.data() && at <= outer.data() + outer.size();
}

struct ActiveSource {
  std::string_view text;
  std::shared_ptr<const SourceFile> file;
  std::vector<size_t> line_ends;  // offsets of the text's line feeds, found on first use
  bool indexed = false;

  // The site runs this text, or a copy of it (the script cache keeps copies of texts it has seen).
  bool holds(std::string_view site_text) const {
    return inside(text, site_text.data()) || (site_text.size() == text.size() && site_text == text);
  }
  // The offset in this text of byte `offset` of the site's text.
  size_t offset_of(std::string_view site_text, size_t offset) const {
    return inside(text, site_text.data()) ? static_cast<size_t>(site_text.data() - text.data()) + offset : offset;
  }
  long line_at(size_t offset) {
    if (!indexed) {
      for (size_t i = text.find('\n'); i != std::string_view::npos; i = text.find('\n', i + 1)) line_ends.push_back(i);
      indexed = true;
    }
    return 1 + static_cast<long>(std::lower_bound(line_ends.begin(), line_ends.end(), offset) - line_ends.begin());
  }
};

std::vector<ActiveSource>& active_sources() {
  static std::vector<ActiveSource> sources;
  return sources;
}

std::unordered_map<const char*, SourcePlace>& kept_places() {
  static std::unordered_map<const char*, SourcePlace> places;
  return places;
}

ErrorPlaces& last_places() {
  static ErrorPlaces places;
  return places;
}

long lines_before(std::string_view text, size_t offset) {
  offset = std::min(offset, text.size());
  return static_cast<long>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

// Where `text` lies in the text of `site`, looked for from the command the site is at.
size_t position_in(const EvalSite& site, std::string_view text) {
  if (inside(site.text, text.data())) return static_cast<size_t>(text.data() - site.text.data());
  if (text.empty()) return std::string_view::npos;
  return site.text.find(text, site.offset);
}

using Chain = std::vector<const EvalSite*>;  // innermost first

Chain chain_from(const EvalSite* site) {
  Chain chain;
  for (; site; site = site->outer) chain.push_back(site);
  return chain;
}

// The place of byte `offset` of the text of chain[k].
std::optional<SourcePlace> locate(const Chain& chain, size_t k, size_t offset) {
  for (; k < chain.size(); ++k) {
    const EvalSite& site = *chain[k];
    for (ActiveSource& source : active_sources())
      if (source.holds(site.text)) return SourcePlace{source.file, source.line_at(source.offset_of(site.text, offset))};
    const auto kept = kept_places().find(site.text.data());
    if (kept != kept_places().end())
      return SourcePlace{kept->second.file, kept->second.line + lines_before(site.text, offset)};
    if (k + 1 == chain.size()) break;
    const EvalSite& outer = *chain[k + 1];
    const size_t at = position_in(outer, site.text);
    offset = at == std::string_view::npos ? outer.offset : at + offset;
  }
  return std::nullopt;
}

// The file whose whole text the site runs, when it is not the outermost one.
const ActiveSource* sourced_file(const EvalSite& site) {
  const std::vector<ActiveSource>& sources = active_sources();
  for (size_t i = 1; i < sources.size(); ++i)
    if (site.text.size() == sources[i].text.size() && sources[i].holds(site.text)) return &sources[i];
  return nullptr;
}

// A procedure body runs in a frame one level deeper than the site that called it.
bool is_call(const EvalSite& inner, const EvalSite& outer) {
  return inner.frame && outer.frame && inner.frame != outer.frame && inner.frame->level > outer.frame->level;
}
}  // namespace

long SourceFile::file_line(long prepared_line) const {
  if (prepared_line >= 1 && static_cast<size_t>(prepared_line) <= lines.size())
    return lines[static_cast<size_t>(prepared_line) - 1];
  return prepared_line;
}

std::string SourcePlace::text() const {
  return (file ? file->name : std::string("?")) + ":" + std::to_string(file ? file->file_line(line) : line);
}

RunningSource::RunningSource(std::string_view text, std::shared_ptr<const SourceFile> file) {
  active_sources().push_back({text, std::move(file), {}, false});
}

RunningSource::~RunningSource() { active_sources().pop_back(); }

void quarnKeepTextPlace(const char* text, const SourcePlace& place) { kept_places()[text] = place; }

void quarnForgetTextPlace(const char* text) { kept_places().erase(text); }

std::optional<SourcePlace> quarnPlaceOfWord(std::string_view word) {
  if (!quarn_eval_site) return std::nullopt;
  const size_t at = position_in(*quarn_eval_site, word);
  if (at == std::string_view::npos) return std::nullopt;
  return locate(chain_from(quarn_eval_site), 0, at);
}

std::optional<SourcePlace> quarnCurrentPlace() {
  if (!quarn_eval_site) return std::nullopt;
  return locate(chain_from(quarn_eval_site), 0, quarn_eval_site->offset);
}

void quarnNoteErrorPlaces(const EvalSite& site) {
  ErrorPlaces& places = last_places();
  size_t depth = 0;  // sites outside this one
  for (const EvalSite* outer = site.outer; outer; outer = outer->outer) ++depth;
  if (depth < places.sites.size() && places.sites[depth] == std::pair{site.id, site.offset}) return;
  const Chain chain = chain_from(&site);
  places.sites.clear();
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) places.sites.emplace_back((*it)->id, (*it)->offset);
  places.where = locate(chain, 0, site.offset);
  places.calls.clear();
  for (size_t k = 0; k + 1 < chain.size(); ++k)
    if (is_call(*chain[k], *chain[k + 1]))
      places.calls.push_back({chain[k]->frame->proc_name, locate(chain, k + 1, chain[k + 1]->offset)});
    else if (const ActiveSource* file = sourced_file(*chain[k]))
      places.calls.push_back({file->file->name, locate(chain, k + 1, chain[k + 1]->offset), true});
}

const ErrorPlaces& quarnLastErrorPlaces() { return last_places(); }

void quarnForgetErrorPlaces() { last_places() = {}; }
