// Tags as small ids. Every tag a game sets or tests is declared once, in its table of tags, before
// the first scene; objects and the scene's tag index keep the id, so comparing a tag or finding the
// objects of one costs no string work. A tag given by its name is looked up among the declared ones,
// and a name never declared is a fault: it throws std::logic_error naming it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class TagId {
 public:
  // "Untagged", the tag of every new object.
  constexpr TagId() = default;

  // The tag of that name, made if it is new: for a table of tags (and a test's own tags).
  static TagId Declare(std::string_view name);
  // The declared tag of that name; throws std::logic_error naming it when there is none.
  static TagId Named(std::string_view name);
  // How many tags are declared, "Untagged" included; ids run from 0 to Count() - 1.
  static size_t Count();
  // The tag of that id (below Count()).
  static TagId OfIndex(size_t index) { return TagId(static_cast<uint16_t>(index)); }

  const std::string& Name() const;
  size_t Index() const { return index_; }
  bool operator==(const TagId&) const = default;

 private:
  explicit TagId(uint16_t index) : index_(index) {}
  uint16_t index_ = 0;
};
