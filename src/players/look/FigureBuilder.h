#pragma once

// Builds a seat's figure as a tree of part sprites from the look tables, dressed in its
// turned pose as every round opens. The caller owns the returned nodes.

#include <memory>
#include <string>

#include "engine/Node.h"

namespace zibs::look {

// The picture of a part of a pair's figure at seat 1 or 3.
std::string partPicture(int pair, int seat, const std::string& part);
// The figure node `name` of pair at seat 1 or 3, hidden, its origin the table's.
std::unique_ptr<engine::Node> buildFigure(const std::string& name, int pair, int seat);
// Gives `figure` the parts of pair at seat 1 or 3 in their turned pose.
void dressFigure(engine::Node& figure, int pair, int seat);
// Pair 9's whole-head drawings that its head sign shows over the figure: the third pose
// (index 1) and the facing pose (index 2) of seat 1 or 3.
std::unique_ptr<engine::Node> buildExtraHead(int seat, int index);

// The partner's figure `Scene/Player2`, facing the human.
void dressPartner(engine::Node& figure);

}  // namespace zibs::look
