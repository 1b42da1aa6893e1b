#pragma once

/// Everything that screens are described with. A scene that shows labels also needs a
/// `Drumo::Locale::LangManager`.
///
///     const auto screen = ScreenCanvas("Hud");
///     hud.moneyText = Readout(screen, "Money", Icon::Coins).Pin(Anchor::kTopLeft);
///     const auto actions = Row(screen, "Actions").Pin(Anchor::kBottomRight);
///     IconButton(actions, "Reload", Icon::Refresh)
///         .Shortcut(Key::R)
///         ->onClick.Add(hud, &FPSCanvas::OnReloadPressed);
///
///     const Window pause = Dialog(screen, "Pause", "pause_title");
///     Switch(pause.body, "Music", "music")->onValueChanged.Add(music, &Music::SetOn);
///     TextButton(pause.body, "Resume", "resume", Look::Primary, Icon::Play)
///         ->onClick.Add(pause.group, &GUIGroup::Hide);

#include "content/screens/kit/containers.h"
#include "content/screens/kit/controls.h"
#include "content/screens/kit/displays.h"
#include "content/screens/kit/theme.h"
#include "content/screens/kit/windows.h"
