/*
 * Turns the command line into a list of bell codes plus a lever flag, synthesizes each as a named
 * sound with SynthesizeBell or SynthesizeLever, and writes every sound as a WAV file into one
 * folder. Options and codes may come in any order. --all adds the codes found in the embedded
 * script and forces the lever sounds on. Every sound is synthesized before the folder is made, and
 * the first file that cannot be written ends the run with exit code 1, leaving any files already
 * written in place.
 */
#include "chimegen/chimegen.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "chimegen/bell.h"
#include "chimegen/lever.h"
#include "chimegen/script_sounds.h"
#include "launcher/launcher.h"

namespace {
constexpr const char* kUsage =
    "Usage: chimegen [-o DIR] [--dong] [--levers] [--all] [CODE ...]\n"
    "  CODE      a bell code such as 1, 2-1 or 5-5-5: writes ding-CODE.wav\n"
    "  --dong    the adjacent box's bell instead: dong-CODE.wav\n"
    "  --levers  lever-normal.wav and lever-reverse.wav\n"
    "  --all     every bell code and lever sound the simulation plays\n"
    "  -o DIR    the folder to write to (default: the current one)\n";

struct Job {
  std::string file;
  WavSound sound;
};

// The whole WAV image is built in memory and written in one call; the stream is checked after
// close, so a failed final flush also counts as a failure.
bool WriteFile(const std::filesystem::path& path, const WavSound& sound) {
  std::string image = MakeWavImage(sound);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(image.data(), static_cast<std::streamsize>(image.size()));
  out.close();
  return static_cast<bool>(out);
}
}  // namespace

int ChimegenMain(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::filesystem::path folder = ".";
  bool dong = false, levers = false, all = false;
  std::vector<std::string> codes;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "-h" || a == "--help") {
      std::fputs(kUsage, stdout);
      return 0;
    } else if (a == "-o") {
      if (i + 1 == args.size()) {
        std::fputs("chimegen: -o needs a folder\n", stderr);
        return 1;
      }
      folder = args[++i];
    } else if (a == "--dong") {
      dong = true;
    } else if (a == "--levers") {
      levers = true;
    } else if (a == "--all") {
      all = true;
    } else if (ParseBellCode(a)) {
      codes.push_back(a);
    } else {
      std::fprintf(stderr, "chimegen: not a bell code or option: '%s'\n%s", a.c_str(), kUsage);
      return 1;
    }
  }
  if (all) {
    ScriptSounds wanted = SoundsInScript(EmbeddedScript());
    codes.insert(codes.end(), wanted.bell_codes.begin(), wanted.bell_codes.end());
    levers = true;
  }
  // With nothing to do the usage goes to stderr with exit code 1, unlike --help, which prints it
  // to stdout and returns 0.
  if (codes.empty() && !levers) {
    std::fputs(kUsage, stderr);
    return 1;
  }
  std::vector<Job> jobs;
  for (const std::string& code : codes) {
    // Each code here passed ParseBellCode, either on the command line or inside SoundsInScript, so
    // the optional holds a value. --dong applies to every code at once: "--dong 2-1" gives
    // dong-2-1.wav.
    jobs.push_back({(dong ? "dong-" : "ding-") + code + ".wav", SynthesizeBell(*ParseBellCode(code), dong)});
  }
  if (levers) {
    jobs.push_back({"lever-normal.wav", SynthesizeLever(false)});
    jobs.push_back({"lever-reverse.wav", SynthesizeLever(true)});
  }
  std::error_code error;
  // The error_code overload keeps a failure here from throwing; a folder that cannot be made shows
  // up as the first write failing below.
  std::filesystem::create_directories(folder, error);
  for (const Job& job : jobs) {
    std::filesystem::path path = folder / job.file;
    if (!WriteFile(path, job.sound)) {
      std::fprintf(stderr, "chimegen: cannot write '%s'\n", path.string().c_str());
      return 1;
    }
  }
  std::printf("chimegen: %zu sound file%s written to %s\n", jobs.size(), jobs.size() == 1 ? "" : "s",
              folder.string().c_str());
  return 0;
}
