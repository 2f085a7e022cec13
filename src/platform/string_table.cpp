// Parses the embedded string table once, on first use.
#include "platform/string_table.h"

#include <charconv>
#include <string_view>
#include <unordered_map>

#include "util/text_encoding.h"

namespace zor {
namespace resources {
extern const unsigned char kStringTableData[];
extern const std::size_t kStringTableSize;
}  // namespace resources

namespace {

// A backslash followed by r, n or t becomes that control character. Before any other character the
// backslash is dropped, so "\\" gives one backslash. A backslash that ends the text is kept as it
// is.
std::string Unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    switch (text[++i]) {
      case 'r':
        out += '\r';
        break;
      case 'n':
        out += '\n';
        break;
      case 't':
        out += '\t';
        break;
      default:
        out += text[i];
        break;
    }
  }
  return out;
}

// Each entry is a line "id<TAB>text", and a trailing "\r" is removed first. Empty lines, lines
// starting with '#', lines without a tab and lines whose id does not parse are skipped. If an id
// appears twice, the later line wins.
std::unordered_map<int, std::string> ParseTable() {
  std::unordered_map<int, std::string> table;
  const std::string_view data(reinterpret_cast<const char*>(resources::kStringTableData),
                              resources::kStringTableSize);
  std::size_t start = 0;
  while (start < data.size()) {
    std::size_t end = data.find('\n', start);
    if (end == std::string_view::npos) end = data.size();
    std::string_view line = data.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos) continue;
    int id = 0;
    if (std::from_chars(line.data(), line.data() + tab, id).ec != std::errc()) continue;
    table[id] = Unescape(line.substr(tab + 1));
  }
  return table;
}

const std::unordered_map<int, std::string>& Table() {
  // Parsed once, on the first lookup; a function-local static is initialised exactly once, even
  // across threads.
  static const std::unordered_map<int, std::string> table = ParseTable();
  return table;
}

}  // namespace

const std::string& LoadString(int id) {
  // An unknown id returns a reference to a static empty string, so the returned reference never
  // dangles.
  static const std::string empty;
  const auto& table = Table();
  const auto it = table.find(id);
  return it == table.end() ? empty : it->second;
}

bool HasString(int id) {
  return Table().count(id) != 0;
}

std::string LoadStringWindows1252(int id) {
  return Utf8ToWindows1252(LoadString(id));
}

}  // namespace zor
