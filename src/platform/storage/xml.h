#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvik {

/// The value of `$name` in an XPath query. It stays a text, whatever quotes it holds.
struct XPathVariable {
  std::string_view name;
  std::string_view value;
};

/// An element of an `XmlDocument`, good while it is a part of it. The default is none.
class XmlNode {
 public:
  XmlNode() = default;
  explicit operator bool() const { return node != nullptr; }

  std::string Name() const;
  /// All the text inside it, at any depth.
  std::string Text() const;
  std::optional<std::string> Attribute(std::string_view name) const;
  /// The value of the first attribute, whatever its name.
  std::optional<std::string> FirstAttribute() const;
  /// The elements directly inside it.
  std::vector<XmlNode> Children() const;

  /// The first element that the query finds from here, or none. A bad query throws.
  XmlNode Select(std::string_view xpath, std::initializer_list<XPathVariable> variables = {}) const;

  XmlNode Append(std::string_view name);
  XmlNode Prepend(std::string_view name);
  /// `original` may belong to another document.
  XmlNode AppendCopy(XmlNode original);
  XmlNode SetAttribute(std::string_view name, std::string_view value);
  XmlNode SetText(std::string_view text);
  /// Takes it out of its document; it is none afterwards.
  void Remove();

 private:
  friend class XmlDocument;

  explicit XmlNode(void* node) : node(node) {}

  void* node = nullptr;
};

/// A parsed XML text; copies share it. One that is not well formed raises a `FatalError` with its
/// name and line.
class XmlDocument {
 public:
  /// `name` is a file in the assets folder.
  static XmlDocument LoadAsset(std::string_view name);
  /// `source` is what errors call the text.
  static XmlDocument Parse(std::string_view text, std::string_view source);

  /// The node above the outermost element, from which whole paths start.
  XmlNode Top() const;
  /// Without indentation.
  std::string Markup() const;

 private:
  struct Tree;

  XmlDocument() = default;

  std::shared_ptr<Tree> tree;
};

}  // namespace tarvik
