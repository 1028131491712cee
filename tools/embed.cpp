// Build tool: turns script files into C++ string literals with CRLF line ends.
// Usage: embed OUT.cpp PIECE...   Defines quarn_script_pieces[] and quarn_script_piece_count.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

static std::string literal(const std::string& text) {
  std::string out = "\"";
  size_t since_break = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '\r') continue;  // normalised to CRLF below
    if (c == '\n') {
      out += "\\r\\n\"\n\"";
      since_break = 0;
      continue;
    }
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c == '?') {
      out += "\\?";  // no trigraphs
    } else if (c < 32 || c >= 127) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\%03o", c);
      out += buf;
    } else {
      out += static_cast<char>(c);
    }
    if (++since_break > 4000) {
      out += "\"\n\"";
      since_break = 0;
    }
  }
  return out + "\"";
}

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: embed OUT.cpp PIECE...\n");
    return 2;
  }
  std::ofstream out(argv[1], std::ios::binary);
  if (!out) {
    std::fprintf(stderr, "embed: cannot write %s: %s\n", argv[1], std::strerror(errno));
    return 1;
  }
  out << "// Generated from src/launcher/script: do not edit.\n#include <cstddef>\n";
  out << "extern const char* const quarn_script_pieces[];\nextern const std::size_t quarn_script_piece_count;\n";
  out << "const char* const quarn_script_pieces[] = {\n";
  for (int i = 2; i < argc; ++i) {
    std::ifstream in(argv[i], std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "embed: cannot read %s: %s\n", argv[i], std::strerror(errno));
      return 1;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    out << literal(text) << ",\n";
  }
  out << "nullptr};\nconst std::size_t quarn_script_piece_count = " << (argc - 2) << ";\n";
  out.close();
  if (!out) {
    std::fprintf(stderr, "embed: writing %s failed\n", argv[1]);
    return 1;
  }
  return 0;
}
