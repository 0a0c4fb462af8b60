// quizgen: writes the game's eleven quiz sets into data/quiz/ from a fixed seed.
//
// The sets are generated once and committed. Stored progress is keyed by stage index, so a
// committed set must never be regenerated with different content: run this only to write a set
// that does not exist yet, or to confirm that the committed files come out byte for byte the same.
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "CurveSet.h"
#include "EasySet.h"
#include "InfernoSet.h"
#include "QuizWriter.h"
#include "SetFigures.h"
#include "Special1Set.h"
#include "Special2Set.h"

namespace {

constexpr std::uint64_t kSeed = 20261227;

// Each set draws from its own stream, so that one set comes out the same whichever others run.
std::uint64_t seedOf(const std::string& name) {
  std::uint64_t h = 1469598103934665603ULL;  // FNV-1a
  for (unsigned char c : name) h = (h ^ c) * 1099511628211ULL;
  return kSeed ^ h;
}

struct Builder {
  std::string name;
  std::function<QuizSet(QuizRandom&)> build;
};

std::vector<Builder> builders() {
  std::vector<Builder> all = {
      {"Easy", EasySet::fnBuild},
      {"Inferno", InfernoSet::fnBuild},
      {"Special1", Special1Set::fnBuild},
      {"Special2", Special2Set::fnBuild},
  };
  for (const CurveSet& c : CurveSet::fnAll())
    all.push_back({c.name, [&c](QuizRandom& rng) { return c.fnBuild(rng); }});
  return all;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{
      "Writes the eleven quiz sets (data/quiz/<Name>.json) from a fixed seed.\n"
      "The committed sets must not be regenerated with different content: stored progress is\n"
      "keyed by stage index, so changed stages would break every player's saved progress."};
  std::string out = QUIZGEN_DEFAULT_OUT;
  std::vector<std::string> only;
  app.add_option("--out", out, "folder the files are written to")->capture_default_str();
  app.add_option("--only", only, "write only these sets (Easy, Inferno, Special1, ..., Special3)");
  CLI11_PARSE(app, argc, argv);

  const std::set<std::string> wanted(only.begin(), only.end());
  const auto start = std::chrono::steady_clock::now();
  for (const Builder& b : builders()) {
    if (!wanted.empty() && !wanted.contains(b.name)) continue;
    const auto t0 = std::chrono::steady_clock::now();
    QuizRandom rng(seedOf(b.name));
    QuizSet set;
    try {
      set = b.build(rng);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "quizgen: %s\n", e.what());
      return 1;
    }
    const std::string path = out + "/" + set.name + ".json";
    std::ofstream file(path, std::ios::binary);
    file << QuizWriter::fnWrite(set);
    if (!file.flush()) {
      std::fprintf(stderr, "quizgen: cannot write %s\n", path.c_str());
      return 1;
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    const int n = static_cast<int>(set.stages.size());
    const SetFigures figures = SetFigures::fnOf(set.stages, 2);
    std::printf("%-9s %4d stages, %4d with one solution  %8.1f ms  %s\n", set.name.c_str(), n,
                figures.fnUnique(1, n), ms, path.c_str());
  }
  const double total = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("all done in %.2f s\n", total);
  return 0;
}
