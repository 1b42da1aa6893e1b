#pragma once

#include <type_traits>

#include "content/screens/kit/theme.h"
#include "platform/input/keys.h"
#include "platform/ui/widget.h"

namespace tarvik {

class Control;

/// Makes a key press the control, and shows the key on it.
void GiveShortcut(Control& control, Key key);

/// What a builder of the kit gives back: a new object and its main component, for use while the
/// screen is being built. `->` reaches the component. It passes for the object, the component or a
/// `Ref` to either, and its own operations chain:
///
///     hud.ammoText = Label(row, "Ammo", {}, TextStyle::Number).Width(120).Align(Anchor::kRight);
template <class T>
class Piece {
 public:
  Piece(T& part) : Piece(part.Object(), part) {}
  Piece(SceneObject& root, T& part) : root(&root), part(&part) {}

  T* operator->() const { return part; }
  T& operator*() const { return *part; }
  SceneObject& Object() const { return *root; }
  Widget& Box() const { return Widget::Of(*root); }
  operator SceneObject&() const { return *root; }
  operator T&() const { return *part; }
  operator Ref<SceneObject>() const { return *root; }
  template <class Base>
  requires std::is_base_of_v<Base, T>
  operator Ref<Base>() const { return *part; }

  /// Adds a component to the object.
  template <class Other, class... Args>
  Other& Add(Args&&... args) const {
    return root->Add<Other>(std::forward<Args>(args)...);
  }

  // Size. Without one, a piece takes what its content needs and the breadth of its row or column.
  Piece Size(float width, float height) const { return After(Box().SetSize({width, height})); }
  Piece Width(float width) const { return Size(width, Box().CurrentPlacement().size.y); }
  Piece Height(float height) const { return Size(Box().CurrentPlacement().size.x, height); }
  /// Takes a share of the spare length of its row or column.
  Piece Grow(float share = 1) const { return After(Box().SetGrow(share)); }

  // Place. These take it out of its parent's row or column.
  /// To a corner, an edge or the centre of its parent, the theme's margin and `inward` further from
  /// the edges. On a centred axis `inward` counts right or up.
  Piece Pin(Vec2 anchor, Vec2 inward = {0, 0}) const {
    const Vec2 side = 1.f - 2.f * anchor;
    return At(anchor, side * (Theme::kMargin + inward) + (1.f - glm::abs(side)) * inward);
  }
  /// The same with no margin, `offset` to the right and up.
  Piece At(Vec2 anchor, Vec2 offset = {0, 0}) const {
    return After(Box().SetFloating(true).SetAnchor(anchor, offset));
  }
  Piece Fill(Insets insets = {}) const { return After(Box().SetFloating(true).Stretch(insets)); }

  Piece Hidden() const { return After(root->SetActive(false)); }
  /// Of a label, a symbol or a shape.
  Piece Tint(Color color) const { return After(part->color = color); }
  /// Of a label's text, or of the children of a row, column or grid.
  Piece Align(Vec2 anchor) const { return After(part->alignment = anchor); }
  // Of a row, column or grid.
  Piece Gap(float gap) const { return After(part->spacing = gap); }
  Piece Pad(Insets padding) const { return After(part->padding = padding); }
  /// Children keep to the breadth that they need.
  Piece Snug() const { return After(part->fillAcross = false); }
  /// Of a control.
  Piece Shortcut(Key key) const {
    GiveShortcut(*part, key);
    return *this;
  }

 private:
  Piece After(const auto& /*step*/) const { return *this; }

  SceneObject* root;
  T* part;
};

}  // namespace tarvik
