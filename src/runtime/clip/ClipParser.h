#pragma once
// Compiles a clip file's symbols from JSON with the style sheet. Faults are traced with the file,
// the symbol and the element's path; a faulty element is left out, a symbol whose own fields are
// faulty is left out whole. Placed symbols are linked later, by the library.
#include <string>
#include <vector>

#include "runtime/clip/ClipJson.h"
#include "runtime/clip/ClipStyle.h"
#include "runtime/clip/ClipSymbol.h"

namespace rt {

class ClipParser {
 public:
  // Each fault traced adds one to `faults`.
  ClipParser(const ClipStyle& style, std::string file, int& faults)
      : style_(style), file_(std::move(file)), faults_(faults) {}

  // The symbols of one document: {"symbols": {"QX_Name": {...}, ...}}.
  std::vector<ClipSymbol> parse(const ClipJson::Value& document) const;

 private:
  ClipSymbol symbol(const std::string& name, const ClipJson::Value& v) const;
  // Appends the elements one JSON element makes (a "lang" element makes one per language).
  void items(const ClipJson::Value& list, const std::string& where, bool topLevel, int frames,
             std::vector<ClipItem>& out) const;
  void item(const ClipJson::Value& v, const std::string& where, bool topLevel, int frames,
            std::vector<ClipItem>& out) const;
  void trace(const std::string& what) const;

  const ClipStyle& style_;
  std::string file_;
  int& faults_;
};

}  // namespace rt
