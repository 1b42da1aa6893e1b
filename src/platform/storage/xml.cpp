/*
 * Wraps pugixml behind small handles, so that callers see no pugixml type. `Parse` builds the tree
 * that a document's copies share, and `Top` gives the handle from which `Select` and `Children`
 * lead down. A handle holds a bare pointer and keeps nothing alive, so some copy of the document
 * must outlast it. Names and values are copied into strings first, because a view need not end in
 * the zero that pugixml expects.
 */
#include "platform/storage/xml.h"

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>

#include "platform/core/errors.h"
#include "platform/core/format.h"
#include "platform/storage/assets.h"

namespace tarvik {
namespace {

pugi::xml_node Unwrap(void* node) {
  return pugi::xml_node(static_cast<pugi::xml_node_struct*>(node));
}

std::optional<std::string> ValueOf(pugi::xml_attribute attribute) {
  return attribute ? std::optional<std::string>(attribute.value()) : std::nullopt;
}

}  // namespace

std::string XmlNode::Name() const { return Unwrap(node).name(); }

std::string XmlNode::Text() const {
  static const pugi::xpath_query kInnerText("string(.)");
  return kInnerText.evaluate_string(Unwrap(node));
}

std::optional<std::string> XmlNode::Attribute(std::string_view name) const {
  return ValueOf(Unwrap(node).attribute(std::string(name).c_str()));
}

std::optional<std::string> XmlNode::FirstAttribute() const {
  return ValueOf(Unwrap(node).first_attribute());
}

std::vector<XmlNode> XmlNode::Children() const {
  std::vector<XmlNode> children;
  // Text and comments are children too in pugixml, hence the test for elements.
  for (pugi::xml_node child : Unwrap(node)) {
    if (child.type() == pugi::node_element) children.push_back(XmlNode(child.internal_object()));
  }
  return children;
}

XmlNode XmlNode::Select(std::string_view xpath,
                        std::initializer_list<XPathVariable> variables) const {
  pugi::xpath_variable_set values;
  for (const auto& [name, value] : variables) {
    // Bound as a variable, the value is never parsed as XPath, so a quote in it cannot end the
    // query's literal.
    values.set(std::string(name).c_str(), std::string(value).c_str());
  }
  const pugi::xpath_node found = Unwrap(node).select_node(std::string(xpath).c_str(), &values);
  // A query that ends at an attribute gives none, since only the node of a result is read.
  return XmlNode(found.node().internal_object());
}

XmlNode XmlNode::Append(std::string_view name) {
  return XmlNode(Unwrap(node).append_child(std::string(name).c_str()).internal_object());
}

XmlNode XmlNode::Prepend(std::string_view name) {
  return XmlNode(Unwrap(node).prepend_child(std::string(name).c_str()).internal_object());
}

XmlNode XmlNode::AppendCopy(XmlNode original) {
  return XmlNode(Unwrap(node).append_copy(Unwrap(original.node)).internal_object());
}

XmlNode XmlNode::SetAttribute(std::string_view name, std::string_view value) {
  const std::string key(name);
  pugi::xml_attribute attribute = Unwrap(node).attribute(key.c_str());
  // Appending without the lookup would give the element a second attribute of the same name.
  if (!attribute) attribute = Unwrap(node).append_attribute(key.c_str());
  attribute.set_value(std::string(value).c_str());
  return *this;
}

XmlNode XmlNode::SetText(std::string_view text) {
  // Sets the first text directly inside, or adds one; child elements stay, so `Text` may return
  // more than was set here.
  Unwrap(node).text().set(std::string(text).c_str());
  return *this;
}

void XmlNode::Remove() {
  // Frees the whole branch. Only this handle is cleared; copies of it and handles to nodes inside
  // must not be used again.
  Unwrap(node).parent().remove_child(Unwrap(node));
  node = nullptr;
}

struct XmlDocument::Tree : pugi::xml_document {};

XmlDocument XmlDocument::LoadAsset(std::string_view name) {
  return Parse(Assets::ReadText(name), name);
}

XmlDocument XmlDocument::Parse(std::string_view text, std::string_view source) {
  XmlDocument document;
  document.tree = std::make_shared<Tree>();
  const pugi::xml_parse_result result = document.tree->load_buffer(text.data(), text.size());
  if (!result) {
    const auto line = 1 + std::ranges::count(text.substr(0, result.offset), '\n');
    throw FatalError(Format("{0}: line {1}: {2}", source, line, result.description()));
  }
  return document;
}

XmlNode XmlDocument::Top() const { return XmlNode(tree->internal_object()); }

std::string XmlDocument::Markup() const {
  std::ostringstream markup;
  // `print`, unlike pugixml's `save`, adds no XML declaration.
  tree->print(markup, "", pugi::format_raw);
  return markup.str();
}

}  // namespace tarvik
