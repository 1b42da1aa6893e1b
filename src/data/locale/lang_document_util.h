#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/services/language.h"
#include "platform/storage/xml.h"

namespace tarvik::Drumo::Locale {

/// Names a language document in the assets: one XML file, given without its extension, or a folder
/// with a file for each topic, which are read as one.
struct TextAsset {
  std::string name;
};

/// Reads and edits language documents, which have this form:
///
///     <data><string id="reload"><text lang="English">Reload</text>...</string>...</data>
namespace LangDocumentUtil {

inline constexpr std::string_view BASE_ELEMENT_NAME = "data";
inline constexpr std::string_view LANG_ELEMENT_NAME = "string";
inline constexpr std::string_view LANG_VALUE_NAME = "text";
inline constexpr std::string_view LANGUAGE_ATTRIBUTE_NAME = "lang";
// Ids reach a query as variables, so that a quote in one cannot change it.
inline constexpr std::string_view NODE_FORMAT = "data/string[@id = $id]";
inline constexpr std::string_view PATH_FORMAT = "data/string[@id = $id]/text[@lang = $lang]";
inline constexpr std::string_view FILENAME_PATH_FORMAT = "{0}.xml";
inline constexpr std::string_view DefaultXmlRaw =
    R"(<?xml version="1.0" encoding="utf-8"?><data></data>)";

/// A missing or malformed file raises a `FatalError`.
XmlDocument LoadFile(const TextAsset& asset);
std::optional<std::string> GetValueFrom(const XmlDocument& doc, std::string_view id, Language lang);
bool ContainsValue(const XmlDocument& doc, std::string_view id);

// The rest is for those who write the texts.

enum class FileMode { CREATE, REWRITE };
using Translations = std::vector<std::pair<Language, std::string>>;

/// None when there is no such document.
std::optional<XmlDocument> LoadFile(std::string_view fileName);
/// The game never writes its assets: these only say so in the log.
void SaveFile(const XmlDocument& doc, std::string_view fileName, FileMode mode,
              bool usedAbsolutePath);
void SaveFile(const XmlDocument& doc, const TextAsset& asset, FileMode mode, bool saveBackup);
/// A document with one sample entry.
XmlDocument DefaultXml();

/// Replaces or makes the entry, as the document's first.
void WriteValue(XmlDocument& doc, std::string_view id, const Translations& translations);
/// False when there is no such entry.
bool DeleteValue(XmlDocument& doc, std::string_view id);
/// Takes the translations that are not offered out of entries with too many or too few, and gives
/// the number of entries changed.
int CleanDocument(XmlDocument& doc, const TextAsset& asset);

std::vector<std::string> GetAllValues(const XmlDocument& doc);
/// The ids with fewer translations than there are languages.
std::vector<std::string> GetNonLocalizedValues(const XmlDocument& doc);
/// The ids with too many or too few translations, or with an empty one.
std::vector<std::string> GetConflictValues(const XmlDocument& doc);
/// The choices of an entry picker: a new entry, then those there are.
std::vector<std::string> GetElements(const std::optional<XmlDocument>& doc);

}  // namespace LangDocumentUtil
}  // namespace tarvik::Drumo::Locale
