/*
 * Builds one opponent's figure and puts an OpponentLook on it, so that tests can pose it and play
 * its signs without opening a table. The constructor makes the sign animations, then the figure,
 * then the look that works on both. Tests that keep their own tree or figure call the two static
 * helpers instead.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/AnimationPlayer.h"
#include "engine/SceneTree.h"
#include "players/look/FigureBuilder.h"
#include "players/look/OpponentLook.h"

// One opponent figure of a pair at seat 1 or 3 in a tree of its own, with an animation
// player holding the four sign animations as the table screen makes them.
struct LookFixture {
    // Members are built in this order: the references below point to nodes added to this tree, so
    // it comes first. The look comes last and is therefore destroyed before them.
    engine::SceneTree tree;
    engine::Node& scene = tree.root().add<engine::Node>("Scene");
    engine::Node* figure = nullptr;
    engine::AnimationPlayer& signs = tree.root().add<engine::AnimationPlayer>("Signs");
    engine::Node& body = scene.add<engine::Node>("Body");
    engine::Node& arm = scene.add<engine::Node>("Arm");
    engine::Node& head1 = scene.add<engine::Node>("Head1");
    engine::Node& head2 = scene.add<engine::Node>("Head2");
    std::unique_ptr<zibs::look::OpponentLook> look;

    LookFixture(int pair, int seat) {
        makeSigns(signs);
        figure = &scene.addChild(zibs::look::buildFigure(
            "Player" + std::to_string(pair) + std::to_string(seat), pair, seat));
        // The callback captures this fixture's address, so the fixture must stay where it is while
        // the look can still call it.
        look = makeLook(*figure, pair, seat, signs, [this](const std::string& name) {
            return name == "@Corps"   ? &body
                   : name == "@Bras"  ? &arm
                   : name == "@Head1" ? &head1
                   : name == "@Head2" ? &head2
                                      : nullptr;
        });
    }
    static void makeSigns(engine::AnimationPlayer& p) {
        for (int n = 1; n <= 4; ++n) p.animation("Signe" + std::to_string(n)).length = 1.2;
    }
    static std::unique_ptr<zibs::look::OpponentLook> makeLook(
        engine::Node& figure, int pair, int seat, engine::AnimationPlayer& signs,
        std::function<engine::Node*(const std::string&)> tableNode = {}) {
        zibs::look::SeatFigure s;
        s.figure = &figure;
        s.pair = pair;
        s.mirrored = seat == 3;
        s.tableNode = std::move(tableNode);
        return std::make_unique<zibs::look::OpponentLook>(s, signs);
    }
    // The result of child is dereferenced unchecked, so the name must be that of an existing part.
    engine::Node& part(const std::string& name) { return *figure->child(name); }
};
