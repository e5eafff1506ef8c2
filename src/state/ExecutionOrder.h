// The execution orders (lower runs first in every per-frame and per-step pass) that the round's
// rules depend on. Behaviours that take part declare `static constexpr int ExecutionOrder = ...`
// with one of these; everything else runs at the default 0.
#pragma once

namespace exec_order {
// HealthScript / HealthScriptEM: the round-end check must see the kill count before LevelsScript
// resets it in the frame the target is reached.
inline constexpr int kHealth = -200;
// LevelsScript: after the health check (any value above kHealth and below 0).
inline constexpr int kLevels = -100;
// The round interface (MainSceneCanvas): after the health check, so it can hide again the lost
// panel the check just showed while a rewarded continue is pending.
inline constexpr int kRoundInterface = -50;
// AdsManager: after the health check, so the interstitial rule sees a panel opened this frame.
inline constexpr int kAdverts = -40;
// Clamp: last of the after-all pass, so it sees every move of the frame.
inline constexpr int kClamp = 10000;
}  // namespace exec_order
