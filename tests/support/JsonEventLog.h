#pragma once
// A handler of the JSON library's event interface that writes down every event it is given, one
// line each, so that two readers of one text can be compared event by event. `refuseAt` makes it
// answer false to the event of that number (from 0), as a handler that refuses the text would.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct JsonEventLog {
  std::vector<std::string> events;
  std::size_t refuseAt = static_cast<std::size_t>(-1);

  bool null() { return note("null"); }
  bool boolean(bool value) { return note(value ? "true" : "false"); }
  bool number_integer(std::int64_t value) { return note("int " + std::to_string(value)); }
  bool number_unsigned(std::uint64_t value) { return note("unsigned " + std::to_string(value)); }
  bool number_float(double, const std::string& text) { return note("float " + text); }
  bool string(std::string& value) { return note("string " + value); }
  template <class Binary>
  bool binary(Binary&) {
    return note("binary");
  }
  bool start_object(std::size_t size) { return note("{ " + std::to_string(size)); }
  bool key(std::string& name) { return note("key " + name); }
  bool end_object() { return note("}"); }
  bool start_array(std::size_t size) { return note("[ " + std::to_string(size)); }
  bool end_array() { return note("]"); }
  template <class Exception>
  bool parse_error(std::size_t, const std::string&, const Exception&) {
    events.emplace_back("error");
    return false;
  }

 private:
  bool note(std::string event) {
    events.push_back(std::move(event));
    return events.size() - 1 != refuseAt;
  }
};
