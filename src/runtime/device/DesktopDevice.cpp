/*
 * Answers the device questions from the process's surroundings: uname, /proc/self/status and the
 * locale variables, read afresh at each call. Opening an address takes three steps in a fixed
 * order: the text is checked, xdg-open is looked up on PATH, and only then is a process started. A
 * refused address or a missing opener is traced and ends the call there.
 */
#include "runtime/device/DesktopDevice.h"

#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <string_view>
#include <vector>

#include "runtime/trace/Trace.h"

extern char** environ;

namespace rt {
namespace {

// An empty variable counts as unset, so an empty LC_ALL lets language() go on to LC_MESSAGES.
const char* env(const char* name) {
  const char* v = std::getenv(name);
  return (v && *v) ? v : nullptr;
}

// The full path of a program found on PATH, or empty.
std::string findOnPath(const std::string& program) {
  const char* path = env("PATH");
  std::string_view rest = path ? path : "/usr/local/bin:/usr/bin:/bin";
  while (true) {
    const std::size_t colon = rest.find(':');
    // With no colon left the length is npos, which takes the whole rest: the last entry.
    const std::string dir(rest.substr(0, colon));
    // An empty entry, as in "/bin::/usr/bin", traditionally means the working directory; it is
    // skipped.
    if (!dir.empty()) {
      const std::string candidate = dir + "/" + program;
      if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    if (colon == std::string_view::npos) return {};
    rest.remove_prefix(colon + 1);
  }
}

}  // namespace

DesktopDevice::DesktopDevice(double dpi) : m_dpi(dpi) {}

std::string DesktopDevice::manufacturer() const {
  utsname u{};
  if (::uname(&u) == 0) return std::string("Desktop ") + u.sysname;
  return "Desktop";
}

bool DesktopDevice::isDebugger() const {
  std::ifstream status("/proc/self/status");
  std::string line;
  // The label is 10 characters long and is followed by the tracer's process id, 0 for none; atoi
  // skips the tab between. Without /proc nothing is read and the answer is false.
  while (std::getline(status, line))
    if (line.rfind("TracerPid:", 0) == 0) return std::atoi(line.c_str() + 10) != 0;
  return false;
}

std::string DesktopDevice::appVersion() const { return KV_APP_VERSION; }

std::string DesktopDevice::language() const {
  const char* locale = env("LC_ALL");
  if (!locale) locale = env("LC_MESSAGES");
  if (!locale) locale = env("LANG");
  if (!locale) return "en";
  // language[_TERRITORY][.codeset][@modifier]
  std::string_view l(locale);
  // Codeset and modifier go first, so "C.UTF-8" becomes "C" and is caught by the "c" test below.
  l = l.substr(0, l.find_first_of(".@"));
  const std::size_t underscore = l.find('_');
  std::string lang(l.substr(0, underscore));
  std::string territory(underscore == std::string_view::npos ? "" : l.substr(underscore + 1));
  // The cast matters: tolower and toupper are undefined for negative char values.
  for (char& c : lang) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (char& c : territory) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (lang.empty() || lang == "c" || lang == "posix") return "en";
  if (lang == "zh") {
    if (territory == "TW") return "zh-TW";
    if (territory == "HK" || territory == "MO") return "zh-hk";
    return "zh-CN";
  }
  return lang;
}

bool DesktopDevice::isOpenableAddress(const std::string& url) {
  constexpr std::string_view schemes[] = {"http://", "https://", "market://"};
  bool known = false;
  for (std::string_view s : schemes) known = known || (url.size() > s.size() && url.compare(0, s.size(), s) == 0);
  if (!known || url.size() > 2048) return false;
  // Read as unsigned, bytes of non-ASCII characters are 0x80 or more and are refused; such
  // characters must come percent-encoded.
  for (unsigned char c : url)
    if (c <= 0x20 || c >= 0x7f || c == '"' || c == '\'' || c == '\\' || c == '`' || c == '<' || c == '>') return false;
  return true;
}

void DesktopDevice::openAddress(const std::string& url) {
  if (!isOpenableAddress(url)) {
    trace("device: refused to open an address that is not a plain http, https or market address");
    return;
  }
  const std::string opener = findOnPath("xdg-open");
  if (opener.empty()) {
    trace("device: xdg-open is not installed; the address is not opened");
    return;
  }
  // Built before the fork, so the child allocates nothing before execve. The pointers borrow from
  // `opener` and `url`, which must outlive the exec.
  std::vector<char*> argv = {const_cast<char*>(opener.c_str()), const_cast<char*>(url.c_str()), nullptr};
  // Started twice removed, so the opener is never left as our zombie and we wait only for the
  // middle process, which exits at once.
  const pid_t middle = ::fork();
  if (middle < 0) {
    trace("device: cannot start xdg-open");
    return;
  }
  // Both children leave by _exit, which skips the parent's exit handlers and does not flush its
  // copied stdio buffers a second time.
  if (middle == 0) {
    if (::fork() == 0) {
      ::execve(argv[0], argv.data(), environ);
      ::_exit(127);
    }
    ::_exit(0);
  }
  int status = 0;
  // A signal can interrupt the wait; without the retry the middle process could stay a zombie.
  while (::waitpid(middle, &status, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace rt
