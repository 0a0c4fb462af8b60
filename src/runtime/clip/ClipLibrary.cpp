/*
 * Loads a folder of clip files into a table of symbols, links the symbols that place one another
 * and builds display clips from them on request. Loading has a fixed order: the style sheet, which
 * the parser needs, then the files, then link(), which sets the target pointers and removes
 * placements that cannot be built. build() and buildItem() then call each other down the
 * placements and rely on that clean-up. Clips with several frames make their elements late, so
 * they share ownership of the symbol table.
 */
#include "runtime/clip/ClipLibrary.h"

#include <algorithm>
#include <fstream>
#include <set>

#include "runtime/clip/ClipParser.h"
#include "runtime/display/Shape.h"
#include "runtime/display/TextField.h"
#include "runtime/store/ResourceRoot.h"
#include "runtime/trace/Trace.h"

namespace rt {

namespace {

// Reads a JSON file; traces and gives nothing when it cannot be read or parsed.
std::optional<ClipJson::Value> readJson(const std::filesystem::path& path, int& faults) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    ++faults;
    tracef("clips: cannot read ", path.string());
    return std::nullopt;
  }
  // The last argument turns exceptions off, so a syntax error comes back as a discarded value.
  ClipJson::Value doc = ClipJson::Value::parse(in, nullptr, false);
  if (doc.is_discarded()) {
    ++faults;
    tracef("clips: ", path.filename().string(), ": not valid JSON");
    return std::nullopt;
  }
  return doc;
}

// Depth-first walk over the symbols placed in symbols; a placement that leads back to a symbol on
// the walk's path closes a cycle and is removed.
class CycleBreaker {
 public:
  CycleBreaker(std::map<std::string, ClipSymbol, std::less<>>& symbols, int& faults)
      : symbols_(symbols), faults_(faults) {}

  void run() {
    for (auto& [name, s] : symbols_) visit(s);
  }

 private:
  // No mark means not reached yet, Open means on the current path, and Done means that everything
  // placed below has been checked.
  enum class Mark { Open, Done };

  void visit(ClipSymbol& s) {
    // A symbol placed in many spots is walked once.
    if (marks_.count(&s)) return;
    marks_[&s] = Mark::Open;
    path_.push_back(&s);
    walk(s, s.items);
    path_.pop_back();
    marks_[&s] = Mark::Done;
  }

  void walk(const ClipSymbol& owner, std::vector<ClipItem>& items) {
    for (auto it = items.begin(); it != items.end();) {
      // Placements inside a group belong to the same owner and can close a cycle just as well.
      if (it->kind == ClipItem::Kind::Group) walk(owner, it->children);
      if (it->kind != ClipItem::Kind::Use || !it->target) {
        ++it;
        continue;
      }
      // The target is an entry of the same modifiable table; visiting it may remove some of its
      // items.
      auto* target = const_cast<ClipSymbol*>(it->target);
      auto mark = marks_.find(target);
      // If A places B and B places A, the walk opens A, then B, and finds A still open. The trace
      // reads "A -> B -> A", B loses its placement of A, and A keeps B.
      if (mark != marks_.end() && mark->second == Mark::Open) {
        std::string cycle;
        auto from = std::find(path_.begin(), path_.end(), target);
        for (; from != path_.end(); ++from) cycle += (*from)->name + " -> ";
        cycle += target->name;
        ++faults_;
        tracef("clips: ", owner.file, ": ", owner.name, ": cycle of placed symbols ", cycle,
               "; the placement of ", target->name, " is left out");
        it = items.erase(it);
        continue;
      }
      // The target is not on the path, so no outer loop is going through its items, and erasing
      // from them leaves the iterators further up valid.
      visit(*target);
      ++it;
    }
  }

  std::map<std::string, ClipSymbol, std::less<>>& symbols_;
  int& faults_;
  std::map<const ClipSymbol*, Mark> marks_;
  std::vector<const ClipSymbol*> path_;
};

// What a clip's frames are made of: the symbols, kept alive as long as the clip is.
using Keep = std::shared_ptr<const void>;

std::shared_ptr<Clip> build(const ClipSymbol& s, const Keep& keep);

std::shared_ptr<TextField> buildText(const ClipItem& item) {
  const ClipText& t = item.text;
  auto field = std::make_shared<TextField>(t.format);
  field->setMultiline(t.multiline);
  field->setWordWrap(t.multiline);
  field->setText(t.content);
  field->setVerticalAlign(t.valign);
  field->setY(item.y);
  field->setWidth(t.w);
  field->setHeight(t.h);
  return field;
}

// Makes the node for one linked item, with everything placed inside it. The target of a Use is
// followed unchecked, since link() has removed the placements without one.
std::shared_ptr<Node> buildItem(const ClipItem& item, const Keep& keep) {
  std::shared_ptr<Node> node;
  switch (item.kind) {
    case ClipItem::Kind::Shape:
      node = std::make_shared<Shape>(item.drawing);
      node->setY(item.y);
      break;
    case ClipItem::Kind::Text:
      node = buildText(item);
      break;
    case ClipItem::Kind::Use: {
      auto clip = build(*item.target, keep);
      // link() has made sure that the target has this frame.
      if (item.frame > 0) clip->gotoAndStop(item.frame);
      clip->setY(item.y);
      node = clip;
      break;
    }
    case ClipItem::Kind::Group: {
      auto group = std::make_shared<Container>();
      for (const auto& c : item.children) group->addChild(buildItem(c, keep));
      group->setY(item.y);
      node = group;
      break;
    }
  }
  node->setName(item.name);
  node->setX(item.x);
  // From here on, only values that differ from the defaults of ClipItem are set.
  if (item.scaleX != 1) node->setScaleX(item.scaleX);
  if (item.scaleY != 1) node->setScaleY(item.scaleY);
  if (item.rotation != 0) node->setRotation(item.rotation);
  if (item.alpha != 1) node->setAlpha(item.alpha);
  if (!item.visible) node->setVisible(false);
  return node;
}

// A clip's elements are made when a frame they show on first shows (a button's pressed look, a
// strip's other glyphs, a panel's later pages may never show); an element is one node on every
// frame it shows on.
std::shared_ptr<Clip> build(const ClipSymbol& s, const Keep& keep) {
  auto clip = std::make_shared<Clip>();
  // A single frame has nothing to put off, so its elements are made at once.
  if (s.frames == 1) {
    Clip::Frame frame;
    for (const auto& item : s.items) frame.push_back(buildItem(item, keep));
    clip->addFrame(std::move(frame));
    return clip;
  }
  // The callback refers to the symbol by reference, and its copy of keep is what holds that symbol
  // in memory, even after a new load. nodes has one slot for each item, filled on first need: an
  // item on frames 1 to 2 and 4 is made once, shared by those three, and skipped on 3.
  clip->addFrames(s.frames, [&s, keep, nodes = std::vector<std::shared_ptr<Node>>(s.items.size())](int f) mutable {
    Clip::Frame frame;
    for (std::size_t i = 0; i < s.items.size(); ++i) {
      if (!s.items[i].showsOn(f)) continue;
      if (!nodes[i]) nodes[i] = buildItem(s.items[i], keep);
      // Added in item order, whatever order the nodes were made in.
      frame.push_back(nodes[i]);
    }
    return frame;
  });
  return clip;
}

}  // namespace

ClipLibrary& ClipLibrary::instance() {
  static ClipLibrary library;
  return library;
}

void ClipLibrary::ensureLoaded() {
  // An earlier load() of another folder counts as well, and this one is then not read.
  if (!loaded_) load(resourcePath("resource/clips"));
}

int ClipLibrary::load(const std::filesystem::path& folder) {
  // Set first, so a failed load is not tried again at each lookup.
  loaded_ = true;
  int faults = 0;
  // A new table and not a cleared one, because clips built earlier may still read the old.
  symbols_ = std::make_shared<Symbols>();
  style_ = ClipStyle();

  std::error_code ec;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    const auto& p = entry.path();
    if (entry.is_regular_file() && p.extension() == ".json" && p.filename() != "style.json") files.push_back(p);
  }
  if (ec) {
    tracef("clips: cannot list ", folder.string(), ": ", ec.message());
    return faults + 1;
  }
  // Directory order is not defined; sorting decides which of two symbols with the same name is
  // kept, the one from the earlier file name.
  std::sort(files.begin(), files.end());

  // A missing or broken sheet counts as a fault, and the default style stays.
  if (auto sheet = readJson(folder / "style.json", faults)) style_ = ClipStyle::parse(*sheet, "style.json", faults);

  for (const auto& path : files) {
    auto doc = readJson(path, faults);
    if (!doc) continue;
    std::string file = path.filename().string();
    ClipParser parser(style_, file, faults);
    for (auto& s : parser.parse(*doc)) {
      if (symbols_->count(s.name)) {
        ++faults;
        tracef("clips: ", file, ": ", s.name, " is defined already in ", (*symbols_)[s.name].file,
               "; this one is left out");
        continue;
      }
      // The key is a copy, as the symbol needs its own name later for traces.
      std::string name = s.name;
      symbols_->emplace(std::move(name), std::move(s));
    }
  }
  // Linking waits for all files, since a symbol may place one from a later file.
  return faults + link();
}

int ClipLibrary::link() {
  int faults = 0;
  // Resolve every placement; an unknown symbol or a frame past its last is left out.
  auto resolve = [&](auto& self, const ClipSymbol& owner, std::vector<ClipItem>& items) -> void {
    for (auto it = items.begin(); it != items.end();) {
      if (it->kind == ClipItem::Kind::Group) self(self, owner, it->children);
      if (it->kind == ClipItem::Kind::Use) {
        const ClipSymbol* target = find(it->symbol);
        std::string fault;
        if (!target)
          fault = "places the unknown symbol '" + it->symbol + "'";
        else if (it->frame > target->frames)
          fault = "places " + it->symbol + " on frame " + std::to_string(it->frame) + " of its " +
                  std::to_string(target->frames);
        // For a target of three frames, frame 4 is left out, while 3 and 0 pass.
        if (!fault.empty()) {
          ++faults;
          tracef("clips: ", owner.file, ": ", owner.name, ": ", fault, "; left out");
          it = items.erase(it);
          continue;
        }
        // Map entries stay where they are and none is removed, so the pointer holds as long as the
        // table does.
        it->target = target;
      }
      ++it;
    }
  };
  for (auto& [name, s] : *symbols_) resolve(resolve, s, s.items);
  // Follows the targets set above, and must be done before anything is built, because building a
  // cycle could recurse without end.
  CycleBreaker(*symbols_, faults).run();
  return faults;
}

std::shared_ptr<Clip> ClipLibrary::make(std::string_view name) {
  const ClipSymbol* s = symbol(name);
  if (!s) {
    tracef("clips: no symbol '", name, "'; an empty clip stands in");
    auto empty = std::make_shared<Clip>();
    // Callers get a clip with one empty frame and never have to test for null.
    empty->addFrame();
    return empty;
  }
  // Passes a share in the table, for the frames that are made later.
  return build(*s, symbols_);
}

bool ClipLibrary::has(std::string_view name) { return symbol(name) != nullptr; }

const ClipSymbol* ClipLibrary::symbol(std::string_view name) {
  ensureLoaded();
  return find(name);
}

// Looks up without loading, so link() can use it while load() is still running; symbol() loads
// first.
const ClipSymbol* ClipLibrary::find(std::string_view name) const {
  auto it = symbols_->find(name);
  return it == symbols_->end() ? nullptr : &it->second;
}

std::vector<std::string> ClipLibrary::names() {
  ensureLoaded();
  std::vector<std::string> out;
  out.reserve(symbols_->size());
  for (const auto& [name, s] : *symbols_) out.push_back(name);
  return out;
}

}  // namespace rt
