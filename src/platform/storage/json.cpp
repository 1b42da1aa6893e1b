/*
 * Reads JSON into typed values and turns `JsonValue` into JSON text. A `Json` is a pointer into a
 * parsed tree, with its path and a share in the document; stepping to a field or an entry makes
 * another one. A missing field and a null both have no node, which the checks let pass and the
 * `As` readers refuse through `Expect`. Errors end in `Fail`, which adds the source and the path,
 * except those of parsing, which have no path yet.
 */
#include "platform/storage/json.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <charconv>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/core/format.h"
#include "platform/storage/assets.h"

namespace tarvik {
namespace {

using Tree = nlohmann::ordered_json;

/// The tree at `place`, which must be there and be what `isKind` looks for.
const Tree& Expect(const Json& place, const void* node, bool (Tree::*isKind)() const noexcept,
                   std::string_view kind) {
  // `Fail` does not return, so the lines below can count on a node of the right kind.
  if (!node) place.Fail(Format("is missing; expected {0}", kind));
  const Tree& tree = *static_cast<const Tree*>(node);
  if (!(tree.*isKind)()) place.Fail(Format("expected {0}", kind));
  return tree;
}

template <class Vector>
Vector VectorAt(const Json& place) {
  // Entries are read before they are counted, so a wrong one is reported under its own index.
  const std::vector<float> numbers = place.ListOf<float>();
  if (std::ssize(numbers) != Vector::length()) {
    place.Fail(Format("expected {0} numbers", Vector::length()));
  }
  Vector vector;
  for (int axis = 0; axis < Vector::length(); ++axis) vector[axis] = numbers[axis];
  return vector;
}

/// The double that prints as `number` does: 0.1f widened as it is would be 0.10000000149011612.
double Widened(float number) {
  // The shortest form of a float fits with room to spare, so the error code of `to_chars` is not
  // needed.
  std::array<char, 32> digits;
  const char* end = std::to_chars(digits.begin(), digits.end(), number).ptr;
  double wide = number;
  std::from_chars(digits.data(), end, wide);
  return wide;
}

// A visitor for the variant in `JsonValue`. Lists and objects visit their own entries with it
// again; floats have an overload so that they go through `Widened`.
struct TreeOf {
  Tree operator()(const auto& plain) const { return plain; }
  Tree operator()(float number) const { return Widened(number); }
  Tree operator()(const JsonValue::Array& items) const {
    // Starting from an explicit array makes an empty list come out as [] and not as null. The
    // object below does the same for {}.
    Tree tree = Tree::array();
    for (const JsonValue& item : items) tree.push_back(std::visit(*this, item.value));
    return tree;
  }
  Tree operator()(const JsonValue::Object& fields) const {
    Tree tree = Tree::object();
    // When a name occurs twice, the later value replaces the earlier one in its place.
    for (const auto& [name, field] : fields) tree[name] = std::visit(*this, field.value);
    return tree;
  }
};

const void* UnlessNull(const Tree& tree) { return tree.is_null() ? nullptr : &tree; }

}  // namespace

// Each `Json` shares ownership of this, which keeps its node pointer valid even after the `Json`
// it came from is gone. The tree must not change once `Parse` has returned.
struct Json::Document {
  std::string source;
  Tree tree;
};

Json::Json(std::shared_ptr<const Document> document, const void* node, std::string path)
    : document(std::move(document)), node(node), path(std::move(path)) {}

Json Json::LoadAsset(std::string_view name) { return Parse(Assets::ReadText(name), name); }

Json Json::Parse(std::string_view text, std::string_view source) {
  const auto document = std::make_shared<Document>();
  document->source = source;
  try {
    document->tree = Tree::parse(text);
  } catch (const Tree::exception& failure) {
    // This views text inside `failure`, so it must be used before the handler ends. Without a
    // bracket, `find` gives `npos`, adding 1 wraps to 0, and the whole message is kept.
    const std::string_view message = failure.what();
    // The message opens with the library's own error number in brackets.
    throw JsonError(Format("{0}:{1}", source, message.substr(message.find(']') + 1)));
  }
  return {document, UnlessNull(document->tree), ""};
}

// A missing field is no error here, but asking a missing place for a field is: in `a["b"]["c"]`,
// an absent "b" fails at the second step.
Json Json::operator[](std::string_view field) const {
  const Tree& object = Expect(*this, node, &Tree::is_object, "an object");
  const auto found = object.find(std::string(field));
  // Below "cars[2]", the field "cost" gets the path "cars[2].cost"; at the root it is just "cost".
  return {document, found == object.end() ? nullptr : UnlessNull(*found),
          Format(path.empty() ? "{1}" : "{0}.{1}", path, field)};
}

bool Json::IsText() const { return node && static_cast<const Tree*>(node)->is_string(); }

template <>
bool Json::As() const {
  return Expect(*this, node, &Tree::is_boolean, "true or false");
}

template <>
std::string Json::As() const {
  return Expect(*this, node, &Tree::is_string, "a text");
}

template <>
double Json::As() const {
  // Whole numbers count as well, so 3 reads as 3.0.
  return Expect(*this, node, &Tree::is_number, "a number");
}

template <>
float Json::As() const {
  // The largest float prints as a decimal slightly above itself.
  const double number = Between(Widened(-FLT_MAX), Widened(FLT_MAX)).As<double>();
  // A number between the largest float and its printed form has passed the check, and is brought
  // back into range before the cast.
  return static_cast<float>(std::clamp<double>(number, -FLT_MAX, FLT_MAX));
}

template <>
int64_t Json::As() const {
  // A number written with a fraction is refused even when it is whole, as 2.0 is.
  const Tree& number = Expect(*this, node, &Tree::is_number_integer, "a whole number");
  // The library keeps numbers from 0 up as unsigned, so one above 9223372036854775807 would turn
  // negative in the conversion.
  if (number.is_number_unsigned() && !std::in_range<int64_t>(number.get<uint64_t>())) {
    Fail("is too large");
  }
  return number;
}

template <>
int Json::As() const {
  // The range is checked before the cast can cut anything off: 2147483648 is refused. 1.5 passes
  // `Between` but fails as a whole number.
  return static_cast<int>(Between(INT32_MIN, INT32_MAX).As<int64_t>());
}

template <>
Vec2 Json::As() const {
  return VectorAt<Vec2>(*this);
}

template <>
Vec3 Json::As() const {
  return VectorAt<Vec3>(*this);
}

template <>
Color Json::As() const {
  std::string text = As<std::string>();
  // Without an alpha part the colour is opaque.
  if (text.size() == 7) text += "FF";
  const char* end = text.data() + text.size();
  uint32_t rgba = 0;
  // Parsing must reach the end of the text: in "#12345G78" it stops at the G, and the colour is
  // refused.
  if (text.size() != 9 || text[0] != '#' || std::from_chars(&text[1], end, rgba, 16).ptr != end) {
    Fail("expected a colour, as #RRGGBB or #RRGGBBAA");
  }
  // "#336699CC" splits into 0x336699 and 0xCC, which is 204 / 255 = 0.8 alpha.
  return Color::Hex(rgba >> 8, (rgba & 255) / 255.f);
}

// `OneOf` uses the result as an index into its choices, so it must follow the order of `names`.
// For a repeated name the first one counts.
size_t Json::IndexAmong(const std::vector<std::string_view>& names) const {
  const auto found = std::ranges::find(names, As<std::string>());
  if (found == names.end()) {
    std::string problem = "expected one of:";
    for (std::string_view name : names) problem += Format(" {0}", name);
    Fail(problem);
  }
  return found - names.begin();
}

std::vector<Json> Json::Items() const {
  std::vector<Json> items;
  for (const Tree& item : Expect(*this, node, &Tree::is_array, "a list")) {
    // The size before the push is the entry's index. A null entry is kept as a missing place, so
    // those after it keep their numbers.
    items.push_back({document, UnlessNull(item), Format("{0}[{1}]", path, items.size())});
  }
  return items;
}

std::vector<std::pair<std::string, Json>> Json::Fields() const {
  std::vector<std::pair<std::string, Json>> fields;
  for (const auto& field : Expect(*this, node, &Tree::is_object, "an object").items()) {
    // Going through `operator[]` gives each field its path and makes a null one count as missing.
    fields.emplace_back(field.key(), (*this)[field.key()]);
  }
  return fields;
}

const Json& Json::AtLeast(double lowest) const { return Between(lowest, DBL_MAX); }

// Both bounds are allowed values. A missing place passes, but one that is not a number fails in
// `As`. Returning the place itself lets a check be followed by `As` or `Or`.
const Json& Json::Between(double lowest, double highest) const {
  if (!Exists()) return *this;
  if (As<double>() < lowest) Fail(Format("must be at least {0}", lowest));
  if (As<double>() > highest) Fail(Format("must be at most {0}", highest));
  return *this;
}

const Json& Json::Positive() const {
  if (Exists() && As<double>() <= 0) Fail("must be above 0");
  return *this;
}

const Json& Json::NotEmpty() const {
  if (Exists() && Items().empty()) Fail("needs at least one entry");
  return *this;
}

const Json& Json::AllowOnly(std::initializer_list<std::string_view> fields) const {
  if (!Exists()) return *this;
  for (const auto& [name, field] : Fields()) {
    // The error is raised at the field itself, so its path shows the unknown name.
    if (std::ranges::find(fields, name) == fields.end()) field.Fail("is not a known field");
  }
  return *this;
}

void Json::Fail(std::string_view problem) const {
  throw JsonError(
      Format(path.empty() ? "{0}: {2}" : "{0}: {1}: {2}", document->source, path, problem));
}

std::string JsonValue::Text() const {
  // Invalid UTF-8 is replaced by U+FFFD, where the library's default would be to throw.
  return std::visit(TreeOf(), value).dump(-1, ' ', false, Tree::error_handler_t::replace);
}

}  // namespace tarvik
