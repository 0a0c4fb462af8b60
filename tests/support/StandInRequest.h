#pragma once
// A request as a stand-in server received it.
#include <map>
#include <string>

struct StandInRequest {
  std::string method;
  std::string target;  // as sent, percent-encoding and query included
  std::string path;    // the target's path, decoded
  std::multimap<std::string, std::string> headers;  // names as sent
  std::string body;

  // The first value of the header, its name in any case; empty when absent.
  std::string header(const std::string& name) const;
};
