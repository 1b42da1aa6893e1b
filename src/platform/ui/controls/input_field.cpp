/*
 * Edits one line of text, with the caret counted in decoded characters rather than bytes.
 * `BeginEditing` notes the old text, `OnLateFrame` feeds the keyboard in while the editing lasts,
 * and `EndEditing` reports the result. Each change of text goes through `SetText`, which filters
 * and cuts it, and `Show` brings label, caret and placeholder into line.
 */
#include "platform/ui/controls/input_field.h"

#include <algorithm>

#include "platform/ui/detail/pointers.h"
#include "platform/ui/detail/utf8.h"

namespace tarvik {
namespace {

constexpr float kBlinkPeriod = 1;  // seconds
constexpr float kCaretRoom = 4;    // canvas units

int CountCharacters(const std::string& text) { return static_cast<int>(DecodeUtf8(text).size()); }

bool IsPrintable(char32_t code) { return code >= ' ' && code != 0x7F; }

}  // namespace

void InputField::SetText(std::string text) {
  std::u32string characters = DecodeUtf8(text);
  std::erase_if(characters, [](char32_t code) { return !IsPrintable(code); });
  if (characterLimit > 0) characters = characters.substr(0, characterLimit);
  text = EncodeUtf8(characters);
  // Compared after the filter and the limit, so input that they remove entirely raises nothing.
  if (text == value) return;
  value = text;
  caretIndex = std::min(caretIndex, CountCharacters(value));
  Show();
  // Passes the local copy: a listener may call `SetText` and change `value` during the event.
  onValueChanged.Raise(text);
}

void InputField::BeginEditing() {
  if (editing || !IsInteractable()) return;
  // The others end first, since ending one switches typing off and would undo the
  // `SetTyping(true)` below.
  for (const Ref<InputField>& other : FindAll<InputField>()) other->EndEditing();
  editing = true;
  cancelled = false;
  valueBefore = value;
  caretIndex = CountCharacters(value);
  deafFrame = Time::FrameCount();
  blinkStart = Time::RealNow();
  Input::SetTyping(true);
  Show();
}

void InputField::EndEditing() {
  if (!editing) return;
  // Cleared before the event, so a nested call returns at once.
  editing = false;
  Input::SetTyping(false);
  Show();
  onEndEdit.Raise(std::string(value));
}

void InputField::OnEnable() {
  Control::OnEnable();
  Show();
}

void InputField::OnDisable() {
  Control::OnDisable();
  EndEditing();
}

// Late, so that for the rest of the game the key that ends the editing is still typing.
void InputField::OnLateFrame() {
  if (!editing) return;
  if (!IsInteractable()) return EndEditing();
  if (Time::FrameCount() != deafFrame) ReadKeyboard();
  Show();
}

void InputField::OnTap(const PointerEvent& pointer) {
  onUsed.Raise();
  const bool placesCaret = editing && label;
  BeginEditing();
  // A finger types nothing, so keys of this same frame may count.
  if (pointer.id != Pointers::kKeyPointer) deafFrame = -1;
  if (!placesCaret) return;
  const float x = label->Box().ScreenToLocal(pointer.position).x;
  const auto gap = [&](int index) { return glm::abs(label->CaretPosition(index).x - x); };
  const int length = CountCharacters(value);
  // Steps right while the next gap is no farther. With gaps at 0, 10 and 20, a touch at 14 stops
  // at index 1, and one at 15 goes on to 2.
  for (caretIndex = 0; caretIndex < length && gap(caretIndex + 1) <= gap(caretIndex);) ++caretIndex;
}

void InputField::ReadKeyboard() {
  if (Input::WasPressed(Key::Escape)) {
    // Set before the text is restored, so listeners to either event can already see it.
    cancelled = true;
    SetText(valueBefore);
    return EndEditing();
  }
  std::u32string text = DecodeUtf8(value);
  const auto length = [&] { return static_cast<int>(text.size()); };
  int at = caretIndex + Input::WasPressed(Key::Right) - Input::WasPressed(Key::Left);
  if (Input::WasPressed(Key::Home)) at = 0;
  if (Input::WasPressed(Key::End)) at = length();
  // Keeps `erase` and `insert` within the text, where a position past the end would throw.
  at = std::clamp(at, 0, length());
  if (Input::WasPressed(Key::Delete)) text.erase(at, 1);

  const std::u32string typed = DecodeUtf8(Input::TypedText());
  // What was typed after the return key is dropped; without one, `npos` keeps it all.
  const size_t lineEnd = typed.find(U'\n');
  for (const char32_t code : typed.substr(0, lineEnd)) {
    if (code == '\b' && at > 0) text.erase(--at, 1);
    const bool hasRoom = characterLimit <= 0 || length() < characterLimit;
    if (IsPrintable(code) && hasRoom) text.insert(at++, 1, code);
  }
  if (at != caretIndex) blinkStart = Time::RealNow();
  // Set before `SetText`, which draws the caret from it.
  caretIndex = at;
  SetText(EncodeUtf8(text));
  if (lineEnd != typed.npos) EndEditing();
}

void InputField::Show() {
  if (placeholder) placeholder->SetActive(value.empty());
  if (caret) {
    caret->SetActive(editing &&
                     Repeat(Time::RealNow() - blinkStart, kBlinkPeriod) < kBlinkPeriod / 2);
  }
  if (!label) return;
  label->markup = false;
  label->SetText(value);
  Widget& line = label->Box();
  if (!editing) {
    line.SetOffset({0, 0});
    return;
  }
  const float x = label->CaretPosition(caretIndex).x - line.LocalRect().x;
  const float window = Widget::Of(label->Object().Parent()).Size().x - kCaretRoom;
  // In a window of 196 units, a caret at 250 moves the line by -54; one at 100 leaves it at 0.
  line.SetOffset({glm::min(0.f, window - x), 0});
  if (caret) Widget::Of(caret).SetAnchor(Anchor::kLeft, {x, 0});
}

}  // namespace tarvik
