// Writes a C++ source that holds a file's bytes as a constant array, for resources compiled into the binary.
// Usage: kv_embed SYMBOL INPUT OUTPUT
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: kv_embed SYMBOL INPUT OUTPUT\n";
    return 2;
  }
  const std::string symbol = argv[1];
  std::ifstream in(argv[2], std::ios::binary);
  if (!in) {
    std::cerr << "kv_embed: cannot read " << argv[2] << "\n";
    return 1;
  }
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::ofstream out(argv[3], std::ios::binary | std::ios::trunc);
  out << "#include <cstddef>\n"
      << "extern const unsigned char " << symbol << "[];\n"
      << "extern const std::size_t " << symbol << "_size;\n"
      << "alignas(16) const unsigned char " << symbol << "[] = {\n";
  char buf[8];
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    std::snprintf(buf, sizeof buf, "%u,", static_cast<unsigned>(bytes[i]));
    out << buf;
    if (i % 32 == 31) out << '\n';
  }
  out << "0};\nconst std::size_t " << symbol << "_size = " << bytes.size() << ";\n";
  return out ? 0 : 1;
}
