/*
 * Turns a folder of SVG sources into self-contained drawings and text files. Each source is parsed
 * once, takes over the tables, definitions and styles of the files it uses, and is expanded only
 * after that, because repeats look tables up by name. Expansion walks the tree with repeat and
 * copy calling each other, and carries a Scope of the rows in force. Drawings are then cut out of
 * the expanded tree, each with just the definitions it refers to. Trouble is thrown as an
 * exception and ends the whole read.
 */
#include "art_folder.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

#include "formula.h"

namespace bake {
namespace {

namespace fs = std::filesystem;
using Table = std::vector<Scope>;

// An empty or missing attribute gives no words, which the callers take as "uses nothing" or "not
// repeated".
std::vector<std::string> wordsOf(const std::string& text) {
  std::istringstream stream(text);
  std::vector<std::string> words;
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

// The raw format adds no indentation or line breaks, so no white space appears that the source did
// not have.
std::string textOf(pugi::xml_node node) {
  std::ostringstream text;
  node.print(text, "", pugi::format_raw);
  return text.str();
}

// The character data under a node, without the markup.
std::string contentOf(pugi::xml_node node) {
  // An element's own value is empty, so the text comes from the nodes below it, in document order.
  std::string content = node.value();
  for (const pugi::xml_node child : node.children()) content += contentOf(child);
  return content;
}

// Lets each row see the rows around it as "name.next.x", "name.prev.x" and "name.prev.prev.x"; the ends repeat.
void linkRows(Table& table, const std::string& name) {
  // Values are read from this untouched copy. Read from the table itself, row 1 would find the
  // links just added to row 0 and gain columns such as "name.prev.next.x".
  const Table alone = table;
  const int last = static_cast<int>(table.size()) - 1;
  for (int row = 0; row <= last; ++row) {
    // In a table of three rows, ".next" of row 2 clamps 3 to 2, and ".prev.prev" of row 1 clamps
    // -1 to 0. An empty table never gets here, as last is then -1.
    for (const auto& [link, step] : {std::pair{".next", 1}, {".prev", -1}, {".prev.prev", -2}}) {
      for (const auto& [column, value] : alone[std::clamp(row + step, 0, last)]) {
        // Every column starts with the table's name, so "side.x" becomes "side.next.x", and the
        // bare "side", which holds the id, becomes "side.next".
        table[row][name + link + column.substr(name.size())] = value;
      }
    }
  }
}

// The ids that a piece of SVG points at with href="#id" or url(#id).
std::vector<std::string> referencesIn(const std::string& svg) {
  // An id is listed as often as it is used; appendDefinitions drops the repeats.
  std::vector<std::string> ids;
  for (const std::string_view opening : {"href=\"#", "url(#"}) {
    for (size_t at = svg.find(opening); at != std::string::npos; at = svg.find(opening, at)) {
      at += opening.size();
      ids.push_back(svg.substr(at, svg.find_first_of("\")", at) - at));
    }
  }
  return ids;
}

// One source file with its repeats written out, and with the tables and definitions of the files that it uses.
class Source {
 public:
  // Throws if the file is missing or malformed, so a Source that exists has been parsed.
  explicit Source(const fs::path& file) {
    if (const auto result = original_.load_file(file.c_str()); !result) {
      throw std::runtime_error(fmt::format("{} at byte {}", result.description(), result.offset));
    }
  }

  std::vector<std::string> uses() const { return wordsOf(original_.child("svg").attribute("data-uses").value()); }

  // Insert keeps what is already there, so of two used files that share a name, the one listed
  // first wins. The file's own tables and definitions are assigned later, in expand, and replace
  // inherited ones.
  void inherit(const Source& used) {
    tables_.insert(used.tables_.begin(), used.tables_.end());
    definitions_.insert(used.definitions_.begin(), used.definitions_.end());
    styles_.insert(used.styles_.begin(), used.styles_.end());
  }

  // Tables come first, since any data-each may name one. Styles are kept as written, because
  // fillIn would take the braces of CSS for formulas. Definitions are gathered from the expanded
  // tree, so ids built from row values are found too.
  void expand() {
    const pugi::xml_node root = original_.child("svg");
    for (const auto& table : root.select_nodes("metadata/table")) readTable(table.node());
    for (const pugi::xml_node child : root.children()) {
      if (std::string_view(child.name()) == "style") {
        styles_.insert(textOf(child));
      } else if (std::string_view(child.name()) != "metadata") {
        repeat(child, expanded_, {}, wordsOf(child.attribute("data-each").value()));
      }
    }
    for (const auto& found : expanded_.select_nodes("defs/*[@id]")) {
      definitions_[found.node().attribute("id").value()] = textOf(found.node());
    }
  }

  // Looks only at this file's own expanded tree, which inherit does not pass on, so a used file's
  // drawings are not collected again by its users.
  void appendTo(Art& art) const {
    for (const auto& found : expanded_.select_nodes("//svg[@data-out]"))
      art.drawings.push_back(drawingOf(found.node()));
    for (const pugi::xml_node file : expanded_.children("file")) {
      art.textFiles[file.attribute("data-out").value()] = contentOf(file) + '\n';
    }
  }

 private:
  void readTable(pugi::xml_node node) {
    const std::string name = node.attribute("name").value();
    // An inherited table of the same name is replaced as a whole, not added to.
    Table& table = tables_[name] = {};
    for (const pugi::xml_node row : node.children("row")) {
      Scope& values = table.emplace_back();
      // The row comes second so that its attributes overwrite the defaults.
      for (const pugi::xml_node holder : {node, row}) {  // The table's own attributes are its rows' defaults.
        for (const auto column : holder.attributes()) values[name + "." + column.name()] = column.value();
      }
      values[name] = row.attribute("id").value();
    }
    if (node.attribute("data-linked").as_bool()) linkRows(table, name);
  }

  // The rows of a named table, or of a range such as "n:1..14".
  Table rowsOf(const std::string& what) const {
    // A table whose name matches the whole text goes before a range.
    if (const auto table = tables_.find(what); table != tables_.end()) return table->second;
    const size_t colon = what.find(':');
    const size_t dots = what.find("..");
    if (colon == std::string::npos || dots == std::string::npos) throw std::runtime_error("no table " + what);
    Table rows;
    // For "n:1..14" the first stoi reads "1..14" and stops at the dots, giving 1; the second reads
    // "14". Both ends are included, and "n:3..2" gives no rows, so nothing is written.
    for (int n = std::stoi(what.substr(colon + 1)); n <= std::stoi(what.substr(dots + 2)); ++n) {
      rows.push_back({{what.substr(0, colon), std::to_string(n)}});
    }
    return rows;
  }

  // The first table is the outermost loop. Its name is filled in with the rows chosen so far, so
  // "side n:1..{side.count}" can count differently for each side. The list was split at white
  // space, so a formula in it must contain none.
  void repeat(pugi::xml_node from, pugi::xml_node into, const Scope& scope, std::vector<std::string> tables) const {
    if (tables.empty()) return copy(from, into, scope);
    Table rows = rowsOf(fillIn(tables.front(), scope));
    tables.erase(tables.begin());
    for (Scope& row : rows) {
      // Insert does not overwrite, so an inner row hides an outer value of the same name.
      row.insert(scope.begin(), scope.end());
      repeat(from, into, row, tables);
    }
  }

  void copy(pugi::xml_node from, pugi::xml_node into, const Scope& scope) const {
    if (from.type() == pugi::node_pcdata) {
      into.append_child(pugi::node_pcdata).set_value(fillIn(from.value(), scope).c_str());
      return;
    }
    // Tested once for each copy, with that copy's row: "n != 3" on an element repeated over
    // "n:1..4" leaves three. A refused element is skipped with all its children, whose formulas
    // are then never worked out.
    if (const auto condition = from.attribute("data-if"); condition && evaluate(condition.value(), scope) == 0) return;
    pugi::xml_node element = into.append_child(from.name());
    for (const auto attribute : from.attributes()) {
      const std::string_view name = attribute.name();
      if (name == "data-each" || name == "data-if") continue;
      element.append_attribute(attribute.name()) = fillIn(attribute.value(), scope).c_str();
    }
    for (const auto child : from.children()) {
      // Children go back through repeat, so a nested data-each sees the rows of the elements
      // around it.
      repeat(child, element, scope, wordsOf(child.attribute("data-each").value()));
    }
  }

  // Only the definitions that a picture needs go into it, so that it is baked again only when they change.
  void appendDefinitions(const std::string& user, std::set<std::string>& seen, std::string& defs) const {
    for (const std::string& id : referencesIn(user)) {
      // An id that the text defines itself needs no copy. The seen set keeps a definition from
      // being added twice and ends the recursion when definitions refer to each other in a circle.
      if (user.find(fmt::format(" id=\"{}\"", id)) != std::string::npos || !seen.insert(id).second) continue;
      const auto definition = definitions_.find(id);
      if (definition == definitions_.end()) throw std::runtime_error("nothing has the id " + id);
      defs += definition->second;
      appendDefinitions(definition->second, seen, defs);
    }
  }

  Drawing drawingOf(pugi::xml_node node) const {
    Drawing drawing{.name = node.attribute("data-out").value(),
                    .sheet = node.attribute("data-sheet").value(),
                    .width = node.attribute("width").as_double(),
                    .height = node.attribute("height").as_double(),
                    .density = node.attribute("data-density").as_double(2)};
    // A missing width or height reads as 0 and is refused here.
    if (drawing.width <= 0 || drawing.height <= 0) throw std::runtime_error(drawing.name + " has no size");
    std::string content;
    // Styles are part of the content before references are collected, so a definition that only a
    // style points at is included as well.
    for (const std::string& style : styles_) content += style;
    for (const pugi::xml_node child : node.children()) content += textOf(child);
    std::set<std::string> seen;
    std::string defs;
    appendDefinitions(content, seen, defs);
    const std::string wholePicture = fmt::format("0 0 {} {}", drawing.width, drawing.height);
    // Without a viewBox, a drawing of 120 by 80 gets "0 0 120 80". Turning the aspect ratio off
    // makes the picture fill its rectangle even where rounding to whole pixels alters the
    // proportions slightly.
    drawing.svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{}" preserveAspectRatio="none"><defs>{}</defs>{}</svg>)",
        node.attribute("viewBox").as_string(wholePicture.c_str()), defs, content);
    return drawing;
  }

  pugi::xml_document original_;
  pugi::xml_document expanded_;
  std::map<std::string, Table> tables_;
  std::map<std::string, std::string> definitions_;
  std::set<std::string> styles_;
};

// A file is parsed only when its name is new. It enters the map before its uses are loaded, so
// files that name each other do not recurse for ever; the second sees what the first holds so far.
// References into a std::map stay valid while the nested calls insert more.
const Source& load(const fs::path& folder, const std::string& name, std::map<std::string, Source>& sources) {
  const auto [entry, isNew] = sources.try_emplace(name, folder / name);
  Source& source = entry->second;
  if (isNew) {
    for (const std::string& used : source.uses()) source.inherit(load(folder, used, sources));
    source.expand();
  }
  return source;
}

}  // namespace

Art readArtFolder(const fs::path& folder) {
  // The sorted set makes the order of drawings, and with it the layout of sheets, independent of
  // how the system lists directories. The names are relative to the folder, as those in data-uses
  // must be.
  std::set<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.path().extension() == ".svg") names.insert(entry.path().lexically_relative(folder));
  }
  std::map<std::string, Source> sources;
  Art art;
  for (const std::string& name : names) {
    try {
      load(folder, name, sources).appendTo(art);
    } catch (const std::exception& error) {
      // Names the file that the loop was loading, even when the trouble lies in one that it uses.
      throw std::runtime_error(fmt::format("{}: {}", name, error.what()));
    }
  }
  // Baking groups single drawings by name, so two with one name would end up side by side in one
  // image.
  std::set<std::string> drawn;
  for (const Drawing& drawing : art.drawings) {
    if (!drawn.insert(drawing.name).second) throw std::runtime_error(drawing.name + " is drawn twice");
  }
  return art;
}

}  // namespace bake
