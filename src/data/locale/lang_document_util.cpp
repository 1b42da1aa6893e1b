/*
 * Reads language documents into one XML tree, and looks up, edits or lists its entries by id.
 * Loading copies the entries of every file under a fresh root, and the functions that list ids
 * share `IdsWhere`, each with its own test of an entry's translations. How many translations an
 * entry should have comes from `LocalizationSettings`. Edits change only the document in memory,
 * since both forms of `SaveFile` just write to the log.
 */
#include "data/locale/lang_document_util.h"

#include <algorithm>

#include "data/locale/localization_settings.h"
#include "platform/core/errors.h"
#include "platform/core/log.h"
#include "platform/storage/assets.h"

namespace tarvik::Drumo::Locale::LangDocumentUtil {
namespace {

constexpr std::string_view kId = "id";
constexpr std::string_view kCannotSave = "Saving lang data available only in OmbrelEditor";

XmlNode RootOf(const XmlDocument& doc) { return doc.Top().Select(BASE_ELEMENT_NAME); }

XmlNode EntryOf(const XmlDocument& doc, std::string_view id) {
  return doc.Top().Select(NODE_FORMAT, {{kId, id}});
}

XmlDocument EmptyDocument() { return XmlDocument::Parse(DefaultXmlRaw, "the empty document"); }

size_t LanguageCount() { return LocalizationSettings::GetSettings().languages.size(); }

// Fails both for a name that is no known language and for a known language that the settings do
// not list.
bool IsOffered(XmlNode translation) {
  const auto language = LanguageNamed(translation.Attribute(LANGUAGE_ATTRIBUTE_NAME).value_or(""));
  return language && LocalizationSettings::GetSettings().IndexOf(*language) >= 0;
}

/// The ids of the entries whose translations `matches` accepts.
std::vector<std::string> IdsWhere(const XmlDocument& doc,
                                  bool (*matches)(const std::vector<XmlNode>&)) {
  std::vector<std::string> ids;
  for (XmlNode entry : RootOf(doc).Children()) {
    const std::optional<std::string> id = entry.Attribute(kId);
    if (id && matches(entry.Children())) ids.push_back(*id);
  }
  return ids;
}

// A single file wins over a folder: `Lang/LangData` is first tried as `Lang/LangData.xml`. The
// list is empty when neither exists, and also when the folder has no XML files.
std::vector<std::string> FilesOf(std::string_view name) {
  const std::string single = Format(FILENAME_PATH_FORMAT, name);
  if (Assets::Exists(single)) return {single};
  return Assets::Exists(name) ? Assets::List(name, ".xml") : std::vector<std::string>();
}

}  // namespace

XmlDocument LoadFile(const TextAsset& asset) {
  // The name is a string, so this calls the overload below, which returns none for a missing
  // document, and not itself.
  const std::optional<XmlDocument> doc = LoadFile(asset.name);
  if (!doc) throw FatalError(Format("{0}: the language document is missing", asset.name));
  return *doc;
}

std::optional<XmlDocument> LoadFile(std::string_view fileName) {
  const std::vector<std::string> files = FilesOf(fileName);
  if (files.empty()) return std::nullopt;
  const XmlDocument whole = EmptyDocument();
  XmlNode wholeRoot = RootOf(whole);
  for (const std::string& file : files) {
    const XmlDocument topic = XmlDocument::LoadAsset(file);
    const XmlNode root = RootOf(topic);
    if (!root) throw FatalError(Format("{0}: the root must be <{1}>", file, BASE_ELEMENT_NAME));
    // Entries keep the order of the files, and an id that occurs in two of them is not merged:
    // both entries are copied.
    for (XmlNode entry : root.Children()) wholeRoot.AppendCopy(entry);
  }
  return whole;
}

std::optional<std::string> GetValueFrom(const XmlDocument& doc, std::string_view id,
                                        Language lang) {
  // None means that the entry or this translation is absent. A translation that is there but empty
  // comes back as empty text, so callers must test for both.
  const XmlNode text = doc.Top().Select(PATH_FORMAT, {{kId, id}, {"lang", NameOf(lang)}});
  return text ? std::optional(text.Text()) : std::nullopt;
}

bool ContainsValue(const XmlDocument& doc, std::string_view id) {
  return static_cast<bool>(EntryOf(doc, id));
}

void SaveFile(const XmlDocument&, std::string_view, FileMode, bool) { Log::Info(kCannotSave); }

void SaveFile(const XmlDocument&, const TextAsset&, FileMode, bool) { Log::Info(kCannotSave); }

XmlDocument DefaultXml() {
  XmlDocument doc = EmptyDocument();
  Log::Info(doc.Markup());
  WriteValue(doc, "hello_world", {{Language::English, "Hello, world!"}});
  return doc;
}

void WriteValue(XmlDocument& doc, std::string_view id, const Translations& translations) {
  // Without this, writing an id that exists would leave the old entry beside the new one.
  DeleteValue(doc, id);
  XmlNode entry = RootOf(doc).Prepend(LANG_ELEMENT_NAME).SetAttribute(kId, id);
  for (const auto& [language, text] : translations) {
    entry.Append(LANG_VALUE_NAME)
        .SetAttribute(LANGUAGE_ATTRIBUTE_NAME, NameOf(language))
        .SetText(text);
  }
}

bool DeleteValue(XmlDocument& doc, std::string_view id) {
  XmlNode entry = EntryOf(doc, id);
  if (!entry) return false;
  entry.Remove();
  return true;
}

int CleanDocument(XmlDocument& doc, const TextAsset& asset) {
  int cleaned = 0;
  for (XmlNode entry : RootOf(doc).Children()) {
    std::vector<XmlNode> strays = entry.Children();
    // Only the count is compared here. With three languages offered, an entry with three
    // translations is passed over, while one with two or four is searched for strays.
    if (strays.size() == LanguageCount()) continue;
    // Drops the offered translations from this separate list, not from the document, so what is
    // left is exactly what the next line removes.
    std::erase_if(strays, IsOffered);
    for (XmlNode stray : strays) stray.Remove();
    if (!strays.empty()) ++cleaned;
  }
  SaveFile(doc, asset, FileMode::REWRITE, true);
  return cleaned;
}

std::vector<std::string> GetAllValues(const XmlDocument& doc) {
  return IdsWhere(doc, [](const auto&) { return true; });
}

std::vector<std::string> GetNonLocalizedValues(const XmlDocument& doc) {
  return IdsWhere(doc, [](const auto& texts) { return texts.size() < LanguageCount(); });
}

std::vector<std::string> GetConflictValues(const XmlDocument& doc) {
  // Stricter than the test above: with three languages, four translations are a conflict but do
  // not count as non-localized, and neither do three of which one is empty.
  return IdsWhere(doc, [](const auto& texts) {
    return texts.size() != LanguageCount() ||
           std::ranges::any_of(texts, [](XmlNode text) { return text.Text().empty(); });
  });
}

std::vector<std::string> GetElements(const std::optional<XmlDocument>& doc) {
  std::vector<std::string> choices = {"< CREATE NEW >"};
  if (!doc) return choices;
  for (XmlNode entry : RootOf(*doc).Children()) {
    // Takes whichever attribute comes first, without asking for the id by name. `WriteValue` sets
    // only the id, so for its entries the two are the same.
    if (const auto value = entry.FirstAttribute()) choices.push_back(*value);
  }
  return choices;
}

}  // namespace tarvik::Drumo::Locale::LangDocumentUtil
