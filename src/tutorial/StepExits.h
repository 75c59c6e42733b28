#pragma once

// The exits of the lessons that set the table up for the next one: the sign lesson, the
// partner's lesson and the counter-call lesson. Plain functions on the tutorial root.
namespace zibs::tuto {

class GameTable;

// Into the sign lesson: the timer stops with its count hidden, only the sign button works.
void leaveStep3(GameTable& t);
// Into the partner's lesson: the calls work, and the partner's deal is dealt.
void leaveStep6(GameTable& t);
// Into the counter-call lesson: only the counter call works, on a shuffled deal.
void leaveStep9(GameTable& t);

}  // namespace zibs::tuto
