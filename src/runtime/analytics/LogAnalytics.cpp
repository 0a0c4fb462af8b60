/*
 * Turns each hit into one tab-separated line and appends it to the log. The file is opened and
 * closed again for each hit, so no stream is kept between calls, and escaping the fields first is
 * what keeps tabs and line breaks usable as separators.
 */
#include "runtime/analytics/LogAnalytics.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <system_error>

#include "runtime/store/DataDirectory.h"
#include "runtime/trace/Trace.h"

namespace rt {
namespace {

std::string escaped(const std::string& field) {
  std::string out;
  out.reserve(field.size());
  // Unsigned, so bytes from 0x80 up (UTF-8 text) do not turn negative and pass for control
  // characters.
  for (unsigned char c : field) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default:
        if (c < 0x20 || c == 0x7f) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\x%02x", c);
          out += buf;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out;
}

}  // namespace

LogAnalytics::LogAnalytics() : m_file(dataDirectory() / "analytics.log") {}

void LogAnalytics::record(const AnalyticsHit& hit) {
  std::string line;
  if (hit.kind == AnalyticsHit::Kind::ScreenView) {
    line = "screen\t" + escaped(hit.trackingId) + "\t" + escaped(hit.name);
  } else {
    line = "event\t" + escaped(hit.trackingId) + "\t" + escaped(hit.name) + "\t" + escaped(hit.action) + "\t" +
           (hit.label ? escaped(*hit.label) : "") + "\t" + (hit.value ? std::to_string(*hit.value) : "");
  }
  std::error_code ec;
  // A failure here is not checked: opening the file then fails and is traced below.
  if (m_file.has_parent_path()) std::filesystem::create_directories(m_file.parent_path(), ec);
  std::ofstream out(m_file, std::ios::app);
  out << line << '\n';
  // Flushed before the test, so a failed write of buffered text shows too.
  out.flush();
  if (!out) tracef("analytics log not written: ", m_file.string());
}

}  // namespace rt
