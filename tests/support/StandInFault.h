#pragma once
// A fault that the stand-in tournament server shows in its replies to one exchange, as a real server
// may: late, dropped mid-reply, another status or code, the code as text, numbers as text and text
// as numbers, fields left out or null, a body that is no JSON.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

struct StandInFault {
  int delayMs = 0;                // real time before the answer (past the 3000 ms time-out: late)
  bool drop = false;              // the status line and headers, then the connection closes
  int status = 200;               // the HTTP status
  std::optional<int> code;        // the body's "code" in place of the one the server meant
  bool codeAsText = false;        // "code" as its decimal text
  bool numbersAsText = false;     // every other number as its decimal text
  bool textAsNumbers = false;     // every text that reads as a whole number as that number
  bool notJson = false;           // a body that is no JSON at all
  std::vector<std::string> missing;  // dotted paths ("configs.stage", "rows.0.time") left out
  std::vector<std::string> nulls;    // dotted paths sent as null
  nlohmann::json set = nlohmann::json::object();  // top-level members sent with these values instead
  int times = -1;                 // how many replies it spoils before it ends; -1 for every one

  // The body as the fault turns the server's reply.
  std::string body(nlohmann::json reply) const;
};
