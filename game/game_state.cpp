/*
 * Turns a saved JSON record into a game state that fits the scene, and a state back into a record.
 * Reader goes through the parts in a fixed order: the version decides whether the rest is read at
 * all, and the open areas come before the hangers because they settle which rows are locked. Bad
 * values are replaced or dropped and reported as problems, so one of them does not stop the
 * reading. Toys whose place does not exist are collected on the way and placed at the end, when
 * the free places are known.
 */
#include "game/game_state.h"

#include <algorithm>
#include <limits>

namespace clackworks {
namespace {

using nlohmann::json;

// Accepts only JSON integers that fit into signed 64 bits. 7 gives 7, while 7.0, "7" and true give
// nothing, because the library keeps them as other types.
std::optional<int64_t> WholeNumber(const json& value) {
  // Has to come first: is_number_integer is true for unsigned values as well, and 2^63 read as a
  // signed number would come out negative.
  if (value.is_number_unsigned()) {
    const auto n = value.get<std::uint64_t>();
    if (n > static_cast<std::uint64_t>(std::numeric_limits<int64_t>::max())) return std::nullopt;
    return static_cast<int64_t>(n);
  }
  if (value.is_number_integer()) return value.get<int64_t>();
  return std::nullopt;
}

// A stored value as a warning names it: short values as written, others by their kind.
std::string Shown(const json& value) {
  if (value.is_structured()) return std::string("an ") + value.type_name();
  // The replace handler substitutes invalid UTF-8; the default one would throw while the warning
  // is being built.
  std::string text = value.dump(-1, ' ', false, json::error_handler_t::replace);
  return text.size() <= 40 ? text : text.substr(0, 37) + "...";
}

// Empty slots are written as null so that the others keep their index: an empty slot followed by
// level 3 becomes [null, 3].
json SlotsToJson(const std::vector<GameState::Slot>& slots) {
  json out = json::array();
  for (const GameState::Slot& slot : slots) out.push_back(slot ? json(*slot) : json(nullptr));
  return out;
}

// The reading of one record: the parts in order, with the toys that need another place.
class Reader {
 public:
  Reader(const json& record, const GameStateShape& shape, GameStateRead& out)
      : record_(record), shape_(shape), out_(out) {}

  void Run() {
    if (!record_.is_object()) {
      Problem("the record is not an object; nothing read");
      return;
    }
    if (!ReadVersion()) return;
    ReadSavedAt();
    ReadPrice();
    ReadCounters();
    ReadOpenAreas();
    ReadCells();
    ReadHangers();
    PlaceHomeless();
  }

 private:
  void Problem(std::string text) { out_.problems.push_back(std::move(text)); }
  // The pointer leads into the record itself and is valid only as long as the record is.
  const json* Part(const char* key) const {
    auto found = record_.find(key);
    return found == record_.end() ? nullptr : &*found;
  }

  // The part under `key` when it is a list (or, with kObject, an object); null when it is absent,
  // and null with the problem "<key> is not a list; <otherwise>" when it has another shape.
  enum class Shape { kList, kObject };
  const json* PartShaped(const char* key, Shape shape, const char* otherwise) {
    const json* part = Part(key);
    if (!part) return nullptr;
    if (shape == Shape::kList ? part->is_array() : part->is_object()) return part;
    Problem(std::string(key) + (shape == Shape::kList ? " is not a list; " : " is not an object; ") +
            otherwise);
    return nullptr;
  }

  bool ReadVersion() {
    const json* part = Part("version");
    const std::optional<int64_t> version = part ? WholeNumber(*part) : std::nullopt;
    // Only a higher version stops the reading. A version that is missing, malformed or below 1 is
    // reported and the parts are still read.
    if (version && *version > GameState::kVersion) {
      out_.outcome = GameStateRead::Outcome::Newer;
      out_.version = *version;
      return false;
    }
    if (!version || *version < 1)
      Problem("no valid version; read as version " + std::to_string(GameState::kVersion));
    return true;
  }

  void ReadSavedAt() {
    const json* part = Part("savedAt");
    if (!part) return;
    if (std::optional<int64_t> at = WholeNumber(*part)) out_.state.savedAt = *at;
    else Problem("savedAt is not a whole number; no time away");
  }

  void ReadPrice() {
    const json* part = Part("costPrice");
    if (!part) return;
    const std::optional<int64_t> price = WholeNumber(*part);
    // Only the upper limit is tested here, as values below the 32-bit range fall into the next
    // branch. With a starting price of 20, 12 becomes 20, 28 stays, and 3000000000 leaves the
    // price unset.
    if (!price || *price > std::numeric_limits<int32_t>::max()) {
      Problem("costPrice is not a 32-bit whole number; the starting price stays");
    } else if (*price < shape_.startPrice) {
      Problem("costPrice " + std::to_string(*price) + " is below the starting price; set to " +
              std::to_string(shape_.startPrice));
      out_.state.costPrice = shape_.startPrice;
    } else {
      out_.state.costPrice = static_cast<int32_t>(*price);
    }
  }

  void ReadCounters() {
    const json* part = PartShaped("counters", Shape::kObject, "counting from 0");
    if (!part) return;
    // Each counter is judged alone: a bad one is reported and a missing one is not, both keep
    // their initial value, and the others are still read.
    GameState::Counters counters;
    auto read = [&](const char* key, int64_t& into) {
      auto found = part->find(key);
      if (found == part->end()) return;
      const std::optional<int64_t> n = WholeNumber(*found);
      if (n && *n >= 0) into = *n;
      else Problem(std::string("counters.") + key + " is not a count; set to 0");
    };
    read("clacks", counters.clacks);
    read("purchases", counters.purchases);
    read("merges", counters.merges);
    read("unlocks", counters.unlocks);
    out_.state.counters = counters;
  }

  void ReadOpenAreas() {
    const json* part = PartShaped("openAreas", Shape::kList, "every area stays locked");
    if (!part) return;
    std::vector<int32_t> open;
    for (const json& entry : *part) {
      const std::optional<int64_t> level = WholeNumber(entry);
      // Compared in 64 bits, before the cast below, so a number past the 32-bit range cannot wrap
      // into the level of an existing area.
      const bool known =
          level && std::any_of(shape_.areas.begin(), shape_.areas.end(),
                               [&](const GameStateShape::Area& a) { return a.areaLevel == *level; });
      if (!known) {
        Problem("openAreas names " + Shown(entry) + ", an area the scene does not have; dropped");
      } else if (std::find(open.begin(), open.end(), *level) == open.end()) {
        // Reached only by a level not yet in the list: with areas 2 and 3 in the scene, [2, 2, 3]
        // becomes [2, 3], and the repeat is not reported.
        open.push_back(static_cast<int32_t>(*level));
      }
    }
    out_.state.openAreas = open;
  }

  // When openAreas was missing or not a list, every area counts as locked.
  bool AreaOpen(int32_t areaLevel) const {
    const std::optional<std::vector<int32_t>>& open = out_.state.openAreas;
    return open && std::find(open->begin(), open->end(), areaLevel) != open->end();
  }
  // A row is open unless an area that stays locked hides it.
  bool RowOpen(int row) const {
    // A row named by several areas needs all of them open; a row that no area names is open from
    // the start.
    for (const GameStateShape::Area& area : shape_.areas)
      if (area.row == row && !AreaOpen(area.areaLevel)) return false;
    return true;
  }

  // One place's entry: empty, a level (clamped into the level table), or a wrong type (empty).
  GameState::Slot ReadSlot(const json& entry, const std::string& where) {
    if (entry.is_null()) return std::nullopt;
    const std::optional<int64_t> level = WholeNumber(entry);
    if (!level) {
      // Such a number is still a level, only far too high, so the toy is kept at the last level.
      if (entry.is_number_unsigned()) {  // past the 64-bit range
        Problem(where + ": level " + Shown(entry) + " is out of range; set to " +
                std::to_string(shape_.lastLevel));
        return shape_.lastLevel;
      }
      Problem(where + ": " + Shown(entry) + " is not a level; the toy is dropped");
      return std::nullopt;
    }
    // With a last level of 9, 12 becomes 9 and -1 becomes 0. std::clamp requires lastLevel to be
    // at least 0.
    const int64_t clamped = std::clamp<int64_t>(*level, 0, shape_.lastLevel);
    if (clamped != *level)
      Problem(where + ": level " + std::to_string(*level) + " is not in the level table; set to " +
              std::to_string(clamped));
    return static_cast<int32_t>(clamped);
  }

  void ReadCells() {
    const json* part = PartShaped("cells", Shape::kList, "the board stays as it is");
    if (!part) return;
    // Sized by the scene and not by the record: on a board of 4 cells, [1, null] gives a level-1
    // toy and three empty cells.
    std::vector<GameState::Slot> cells(static_cast<std::size_t>(shape_.cellCount));
    // Runs over the whole stored list, even past the end of the board, so toys from a larger board
    // are collected and not lost.
    for (std::size_t i = 0; i < part->size(); ++i) {
      const std::string where = "cell " + std::to_string(i);
      const GameState::Slot slot = ReadSlot((*part)[i], where);
      if (i < cells.size()) {
        cells[i] = slot;
      } else if (slot) {
        Homeless(*slot, where + " is not on the board");
      }
    }
    out_.state.cells = cells;
  }

  void ReadHangers() {
    const json* part = PartShaped("hangers", Shape::kList, "the hangers stay as they are");
    if (!part) return;
    std::vector<std::vector<GameState::Slot>> rows;
    // Starts with every slot of the scene empty, so rows or slots that the record lacks stay
    // empty.
    for (int count : shape_.slotsPerRow) rows.emplace_back(static_cast<std::size_t>(count));
    for (std::size_t r = 0; r < part->size(); ++r) {
      const json& row = (*part)[r];
      const std::string rowName = "hanger row " + std::to_string(r);
      if (!row.is_array()) {
        Problem(rowName + " is not a list; the row is empty");
        // The bad row still uses up its index, so the rows after it keep their places.
        continue;
      }
      const bool known = r < rows.size();
      const bool open = known && RowOpen(static_cast<int>(r));
      for (std::size_t s = 0; s < row.size(); ++s) {
        const std::string where = rowName + " slot " + std::to_string(s);
        const GameState::Slot slot = ReadSlot(row[s], where);
        if (!slot) continue;
        // The order of the tests matters: rows[r] may be indexed only when the row is known. A toy
        // saved in a locked row has to move even though its slot exists.
        if (known && open && s < rows[r].size()) rows[r][s] = slot;
        else Homeless(*slot, where + (known && !open ? " is in a locked row" : " is not in the scene"));
      }
    }
    out_.state.hangers = rows;
  }

  void Homeless(int32_t level, std::string why) { homeless_.push_back({level, std::move(why)}); }

  // Toys whose place the scene does not have go to free board cells, then to free open slots.
  void PlaceHomeless() {
    if (homeless_.empty()) return;
    // FreePlace dereferences the cells, so a board that was absent or unreadable is created empty
    // here. The state then has cells although none were read.
    if (!out_.state.cells) out_.state.cells.emplace(static_cast<std::size_t>(shape_.cellCount));
    for (const auto& [level, why] : homeless_) {
      // Toys are served in the order they were read, and each place is filled before the next
      // search. With one free cell and two toys, the first gets the cell and the second an open
      // slot, or is dropped if there is none.
      if (GameState::Slot* free = FreePlace()) {
        *free = level;
        Problem(why + "; its toy moved to a free place");
      } else {
        Problem(why + "; no free place for its toy, dropped");
      }
    }
  }

  // Gives the free place with the lowest index, and null when board and open rows are full. The
  // pointer leads into out_.state, so the lists must not be resized while it is in use.
  GameState::Slot* FreePlace() {
    for (GameState::Slot& cell : *out_.state.cells)
      if (!cell) return &cell;
    if (!out_.state.hangers) return nullptr;
    for (std::size_t r = 0; r < out_.state.hangers->size(); ++r) {
      if (!RowOpen(static_cast<int>(r))) continue;
      for (GameState::Slot& slot : (*out_.state.hangers)[r])
        if (!slot) return &slot;
    }
    return nullptr;
  }

  struct HomelessToy {
    int32_t level;
    std::string why;
  };
  // The Reader only refers to the record, the shape and the result, so all three must outlive it.
  const json& record_;
  const GameStateShape& shape_;
  GameStateRead& out_;
  std::vector<HomelessToy> homeless_;
};

}  // namespace

// Writes only the fields that are set: an unset one is left out, while an empty list is written as
// [].
json GameState::ToRecord() const {
  json record = {{"version", kVersion}};
  if (savedAt) record["savedAt"] = *savedAt;
  if (costPrice) record["costPrice"] = *costPrice;
  if (counters) {
    record["counters"] = {{"clacks", counters->clacks},
                          {"purchases", counters->purchases},
                          {"merges", counters->merges},
                          {"unlocks", counters->unlocks}};
  }
  if (openAreas) record["openAreas"] = *openAreas;
  if (cells) record["cells"] = SlotsToJson(*cells);
  if (hangers) {
    json rows = json::array();
    for (const std::vector<Slot>& row : *hangers) rows.push_back(SlotsToJson(row));
    record["hangers"] = rows;
  }
  return record;
}

// The caller has to look at the outcome as well as the problems, since a newer version is reported
// only through the outcome.
GameStateRead ReadGameState(const json& record, const GameStateShape& shape) {
  GameStateRead out;
  Reader(record, shape, out).Run();
  return out;
}

// The problems "a" and "b" give "game state: a; b"; an empty list gives just the heading.
std::string GameStateWarning(const std::vector<std::string>& problems) {
  std::string line = "game state:";
  for (std::size_t i = 0; i < problems.size(); ++i) line += (i ? "; " : " ") + problems[i];
  return line;
}

// Does a full reading and throws the state away. A record of a newer version also gives true, as
// it adds no problem. The text in problem is written only when the result is false.
bool CheckGameStateRecord(const json& record, const GameStateShape& shape, std::string& problem) {
  const GameStateRead read = ReadGameState(record, shape);
  if (read.problems.empty()) return true;
  problem = GameStateWarning(read.problems);
  return false;
}

}  // namespace clackworks
