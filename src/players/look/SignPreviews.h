#pragma once

// The sign popup's previews, made of the game's own gestures: the opponents' candidate
// signs played one after the other on a seat-1 figure of the pair, and the side's four
// signs on four small figures of the partner. The nodes and players are the popup's.

#include <string>

#include "engine/AnimationPlayer.h"

namespace zibs::look {

// How long each candidate sign has in the opponents' preview.
inline constexpr double kCandidateSlot = 1.5;

// Dresses `figure` as pair's seat-1 figure facing the viewer, its head at `headAt` in the
// figure's parent.
void dressPreviewFigure(engine::Node& figure, int pair, engine::Vec2 headAt);
// Makes `animation` on `player` pair's candidate sign n on `figure`, in slot n of four;
// `label` (may be null) is lit while the sign plays.
void buildCandidate(engine::AnimationPlayer& player, const std::string& animation,
                    engine::Node& figure, int pair, int n, engine::Node* label);

// Dresses `figure` as the partner facing the viewer, its head at `headAt` at `scale`.
void dressPreviewPartner(engine::Node& figure, engine::Vec2 headAt, double scale);
// Makes animation "Signe<n>" on `player` the partner's sign n on `figure`.
void buildSidePreview(engine::AnimationPlayer& player, engine::Node& figure, int n);

}  // namespace zibs::look
