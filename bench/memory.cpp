// The game's private memory over a session on the headless host at 1080x1920: the title screen, the
// first Master stage, stage 27 and the stage screen after 45 and after 150 stages played through the
// host (taps on cells and keys, pencil marks, hints, scratch-pad strokes, trips to the lobby), each of
// the last two after 8 s at rest. Each point reports the process's Private_Dirty (/proc/self/smaps, by
// kind of mapping) and what holds it: malloc's heap, the painted frame, the painter's rasters and
// pictures, laid-out texts, the fonts, the store's SQLite memory, the decoded quiz set and the display
// tree. The figures are this bench process's own (it carries the test support besides the game);
// compare them between builds, not with the game's.
//
// With QUIZCUBE_MEMORY_SESSION=FILE the session's input is written to FILE in design units ("wait MS",
// "tap X Y", "down X Y", "move X Y", "up X Y", and "mark POINT" where a point is reported), for
// bench/memory_xvfb.sh to play into the game's window.
#include <benchmark/benchmark.h>
#include <cairo.h>
#include <malloc.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "GameConfig.h"
#include "QuizCube.h"
#include "base/SectionAll.h"
#include "button/BtnBack.h"
#include "button/BtnHint.h"
#include "button/BtnMaster.h"
#include "button/BtnMemo.h"
#include "button/BtnMemo2.h"
#include "button/BtnNoteDown.h"
#include "button/BtnNoteUp.h"
#include "button/BtnNumberMemo.h"
#include "button/BtnNumberSelect.h"
#include "button/BtnStageCube.h"
#include "db/QuizDB.h"
#include "handler/KVRMusicHandler.h"
#include "item/NumberCube.h"
#include "runtime/audio/SilentAudio.h"
#include "runtime/clip/ClipLibrary.h"
#include "runtime/headless/HeadlessHost.h"
#include "runtime/memory/Heap.h"
#include "runtime/render/IdleTrim.h"
#include "runtime/render/Painter.h"
#include "runtime/store/ResourceRoot.h"
#include "runtime/text/FontRegistry.h"
#include "runtime/text/TextLayoutCache.h"
#include "runtime/time/Scheduler.h"
#include "section/GameSections.h"
#include "support/SectionTree.h"
#include "support/StageDriver.h"
#include "support/TempFolder.h"
#include "ui/GameHintPanel.h"
#include "ui/GameNotePanel.h"
#include "ui/HowToPlayPanel.h"
#include "ui/GamePassPanel.h"
#include "ui/RatePanel.h"

namespace {

constexpr int kWidth = 1080, kHeight = 1920;
constexpr double kScale = kHeight / 1280.0;
constexpr double kFrameMs = 100;  // the clock moves on in steps of this, a paint after each
constexpr int kStages = 150;
constexpr int kMidStages = 45;  // a point of its own, after a rest as at the end

// Private_Dirty of this process in kB, by kind of mapping.
struct PrivateMemory {
  long heap = 0, anonymous = 0, files = 0, stack = 0;
  long total() const { return heap + anonymous + files + stack; }
};

PrivateMemory readPrivateMemory() {
  PrivateMemory m;
  std::ifstream smaps("/proc/self/smaps");
  std::string line, name;
  while (std::getline(smaps, line)) {
    if (line.empty()) continue;
    if (std::isxdigit(static_cast<unsigned char>(line[0])) && line.find('-') < line.find(' ')) {
      // "start-end perms offset dev inode [path]"
      std::istringstream fields(line);
      std::string range, perms, offset, dev, inode;
      fields >> range >> perms >> offset >> dev >> inode;
      name.clear();
      std::getline(fields >> std::ws, name);
      continue;
    }
    if (line.rfind("Private_Dirty:", 0) != 0) continue;
    const long kb = std::stol(line.substr(14));
    if (name == "[heap]") {
      m.heap += kb;
    } else if (name == "[stack]") {
      m.stack += kb;
    } else if (name.empty() || name[0] == '[') {
      m.anonymous += kb;
    } else {
      m.files += kb;
    }
  }
  return m;
}

// Nodes in the display tree under `node`, itself included.
std::size_t nodesUnder(const rt::Node& node) {
  std::size_t n = 1;
  if (const auto* box = dynamic_cast<const rt::Container*>(&node))
    for (const auto& child : box->children()) n += nodesUnder(*child);
  return n;
}

// The heap bytes one decoded record holds: the record, its control block and its four arrays.
std::size_t recordBytes(const Quiz& q) {
  return sizeof(Quiz) + 32 +
         sizeof(int) * (q.arNumber().capacity() + q.arOperator().capacity() + q.arAnswer().capacity() +
                        q.arQuestion().capacity());
}

// The game on a headless 1080x1920 host with every section of its own, a store in a fresh folder and
// a painter that paints after every input and every step of the clock, as the desktop host does.
class Session {
  // First, so that everything after it keeps its store there.
  TempFolder folder_{TempFolder::Use::DataFolder};

 public:
  Session() {
    if (const char* path = std::getenv("QUIZCUBE_MEMORY_SESSION"); path && *path) input_.open(path);
    rt::Heap::configure();
    rt::Audio::install(std::make_shared<rt::SilentAudio>());
    rt::ClipLibrary::instance().load(rt::resourcePath("resource/clips"));
    GameSections::fnRegisterAll();
    host.stage().addChild(app);
    host.resize(kWidth, kHeight);
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
    paint();
  }
  ~Session() {
    host.stage().removeChild(*app);
    host.advance(0);
    cairo_surface_destroy(surface_);
    KVRMusicHandler::fnGetInstance().fnDestory();
  }

  // Lets the clock run for ms, painting after each step.
  void run(double ms) {
    if (input_) input_ << "wait " << ms << "\n";
    for (double left = ms; left > 0; left -= kFrameMs) {
      host.advance(std::min(kFrameMs, left));
      paint();
    }
  }
  bool tap(const std::shared_ptr<rt::Node>& node) {
    const auto p = node ? driver.tapPoint(*node) : std::nullopt;
    if (!p) return false;
    press("down", *p);
    host.pointerDown(p->x, p->y);
    press("up", *p);
    host.pointerUp(p->x, p->y);
    paint();
    return true;
  }
  // A stroke of `steps` moves from `from` to `to`, in stage pixels.
  void stroke(rt::Point from, rt::Point to, int steps) {
    press("down", from);
    host.pointerDown(from.x, from.y);
    for (int i = 1; i <= steps; ++i) {
      const rt::Point p{from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps};
      press("move", p);
      host.pointerMove(p.x, p.y);
      paint();
    }
    press("up", to);
    host.pointerUp(to.x, to.y);
    paint();
  }

  std::shared_ptr<rt::Node> section() const { return currentSection(app); }
  template <class T>
  std::shared_ptr<T> shown() const {
    return shownIn<T>(section());
  }

  // One row of the holders' table.
  void report(const std::string& point) {
    if (input_) input_ << "mark " << point << "\n";
    const PrivateMemory m = readPrivateMemory();
    const struct mallinfo2 heap = mallinfo2();
    const rt::Painter::Held held = painter_.held();
    sqlite3_int64 sqlNow = 0, sqlPeak = 0;
    sqlite3_status64(SQLITE_STATUS_MEMORY_USED, &sqlNow, &sqlPeak, 0);
    std::size_t quizBytes = 0, records = 0;
    for (int i = 1; auto q = QuizDB::fnGetInstance().fnGetQuiz(i); ++i, ++records) quizBytes += recordBytes(*q);
    const long frame = static_cast<long>(cairo_image_surface_get_stride(surface_)) * kHeight;
    std::printf(
        "%-14s %7.1f  %6.1f %6.1f %6.1f %5.1f | %6.1f %6.1f %6.1f | %5.1f %3zu %5.1f %2zu | %5zu %-3s | %5.2f | %3zu %5.2f "
        "%5.1f | %5zu\n",
        point.c_str(), m.total() / 1024.0, m.heap / 1024.0, m.anonymous / 1024.0, m.files / 1024.0, m.stack / 1024.0,
        heap.uordblks / 1048576.0, heap.fordblks / 1048576.0, heap.hblkhd / 1048576.0, frame / 1048576.0, held.rasters,
        held.rasterBytes / 1048576.0, held.pictures, rt::TextLayoutCache::instance().size(),
        rt::FontRegistry::instance().chineseOpen() ? "yes" : "no", sqlNow / 1048576.0, records, quizBytes / 1048576.0,
        GameConfig::stage_QuizJSON.size() / 1024.0, nodesUnder(host.stage()));
    std::fflush(stdout);
    figures_.emplace_back(point, m.total() / 1024.0);
  }
  static void header() {
    std::printf(
        "%-14s %7s  %6s %6s %6s %5s | %6s %6s %6s | %5s %3s %5s %2s | %5s %-3s | %5s | %3s %5s %5s | %5s\n"
        "%-14s %7s  %6s %6s %6s %5s | %6s %6s %6s | %5s %3s %5s %2s | %5s %-3s | %5s | %3s %5s %5s | %5s\n",
        "", "private", "heap", "anon", "libs", "stack", "malloc", "free", "mmap", "frame", "ras", "raster", "pi",
        "texts", "cjk", "store", "quiz", "quiz", "text", "nodes", "point", "MB", "MB", "MB", "MB", "MB", "in use",
        "in heap", "MB", "MB", "#", "MB", "#", "#", "font", "MB", "#", "MB", "kB", "#");
  }
  const std::vector<std::pair<std::string, double>>& figures() const { return figures_; }

  rt::HeadlessHost host{kWidth, kHeight};
  StageDriver driver{host};
  std::shared_ptr<QuizCube> app = std::make_shared<QuizCube>();

 private:
  // Paints what changed, then waits as the desktop host does: at a wait for input or for a timer a
  // while off, what the host gives back is given back here too.
  void paint() {
    if (painter_.paint(host.stage(), surface_)) idle_.painted();
    idle_.beforeWait(painter_, rt::Scheduler::instance().msUntilNext());
  }
  void press(const char* kind, rt::Point p) {
    if (input_) input_ << kind << " " << p.x / kScale << " " << p.y / kScale << "\n";
  }

  rt::Painter painter_;
  rt::IdleTrim idle_;
  cairo_surface_t* surface_ = nullptr;
  std::ofstream input_;
  std::vector<std::pair<std::string, double>> figures_;
};

template <class T>
std::shared_ptr<T> keyFor(const Session& s, int digit) {
  if (auto section = s.section())
    for (const auto& key : nodesOf<T>(*section))
      if (key->m_nValue == digit && StageDriver::isShown(*key)) return key;
  return nullptr;
}

std::vector<std::shared_ptr<NumberCube>> blanks(const Session& s) {
  std::vector<std::shared_ptr<NumberCube>> out;
  if (auto section = s.section())
    for (const auto& cell : nodesOf<NumberCube>(*section))
      if (cell->m_bCanSelect) out.push_back(cell);
  std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->m_nCubeIndex < b->m_nCubeIndex; });
  return out;
}

// The memo switch on show (the bar shows one of its two faces).
std::shared_ptr<rt::Node> memoSwitch(const Session& s) {
  if (auto on = s.shown<BtnMemo>()) return on;
  return s.shown<BtnMemo2>();
}

// Opens stage `index` from the lobby on show and lets the board's reveal run.
bool openFromLobby(Session& s, int index) {
  if (auto section = s.section())
    for (const auto& cube : nodesOf<BtnStageCube>(*section))
      if (cube->m_nNumber == index && s.tap(cube)) {
        s.run(3000);
        return true;
      }
  return false;
}

// Plays the stage on show to its pass: pencil marks on some stages, a hint on every fifth, scratch-pad
// strokes on every sixth; then the pass panel (and the rating prompt, when it comes) is tapped on.
bool playStage(Session& s, int stage) {
  // The first stage of a first launch shows how to play; its second page closes it.
  if (auto howTo = s.shown<HowToPlayPanel>()) {
    s.tap(StageDriver::find(*howTo, "btn_right"));
    s.run(600);
    s.tap(StageDriver::find(*howTo, "btn_close"));
    s.run(600);
  }
  auto cells = blanks(s);
  if (cells.empty()) return false;
  const auto& digits = GameConfig::stage_quiz->arNumber();
  if (stage % 6 == 0) {
    s.tap(s.shown<BtnNoteUp>());
    s.run(400);
    if (auto pad = s.shown<GameNotePanel>()) {
      const rt::Rect b = pad->getBounds(&s.host.stage());
      const double y = b.y + b.height * 0.45;
      s.stroke({b.x + b.width * 0.2, y}, {b.x + b.width * 0.7, y + 60}, 12);
      s.stroke({b.x + b.width * 0.3, y + 90}, {b.x + b.width * 0.6, y - 40}, 12);
    }
    s.tap(s.shown<BtnNoteDown>());
    s.run(400);
  }
  const bool hint = stage % 5 == 0 && GameConfig::coinRecord.m_nCoinAmount() >= 100 && cells.size() > 1;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const auto& cell = cells[i];
    if (!s.tap(cell)) return false;
    if (stage % 3 == 0 && i < 2) {
      s.tap(memoSwitch(s));
      for (int d : {digits.at(static_cast<std::size_t>(cell->m_nCubeIndex)), 1 + stage % 9}) s.tap(keyFor<BtnNumberMemo>(s, d));
      s.tap(memoSwitch(s));
    }
    if (hint && i + 1 == cells.size()) {
      s.tap(s.shown<BtnHint>());
      s.run(400);
      if (auto panel = s.shown<GameHintPanel>()) s.tap(StageDriver::find(*panel, "btn_yes"));
      s.run(600);
      continue;
    }
    if (!s.tap(keyFor<BtnNumberSelect>(s, digits.at(static_cast<std::size_t>(cell->m_nCubeIndex))))) return false;
  }
  s.run(1500);
  if (auto rate = s.shown<RatePanel>()) {
    s.tap(StageDriver::find(*rate, "btn_wait"));
    s.run(800);
  }
  if (!s.tap(s.shown<GamePassPanel>())) return false;
  s.run(1200 + 3000);
  return true;
}

void BM_PrivateMemoryOverASession(benchmark::State& state) {
  for (auto _ : state) {
    Session s;
    Session::header();
    s.run(8000);
    s.report("title");
    s.tap(StageDriver::find(s.host.stage(), "btn_play"));
    s.run(1000);
    s.tap(s.shown<BtnMaster>());
    s.run(1000);
    if (!openFromLobby(s, 1)) {
      state.SkipWithError("the Master lobby did not open stage 1");
      break;
    }
    s.report("Master stage 1");
    bool ok = true;
    for (int stage = 1; stage <= kStages && ok; ++stage) {
      ok = playStage(s, stage);
      if (ok && stage == kMidStages) {
        s.run(8000);
        s.report("after " + std::to_string(stage));
      }
      if (ok && stage % 9 == 0 && stage < kStages) {
        ok = s.tap(s.shown<BtnBack>());
        s.run(1000);
        ok = ok && openFromLobby(s, stage + 1);
      }
      if (stage == 27) s.report("stage 27");
      if (!ok) state.SkipWithError(("stage " + std::to_string(stage) + " did not play to its pass").c_str());
    }
    if (!ok) break;
    s.run(8000);
    s.report("after " + std::to_string(kStages));
    for (const auto& [point, mb] : s.figures()) state.counters[point + " MB"] = mb;
  }
}
BENCHMARK(BM_PrivateMemoryOverASession)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
