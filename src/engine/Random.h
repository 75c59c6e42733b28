#pragma once

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace engine {

// The game's one random generator. Game code seeds it from the clock where the rules say
// so; tests fix the seed and lock it so that those reseeds are ignored.
class Random {
  public:
    explicit Random(std::uint64_t seed = 1) : gen_(seed) {}

    void seed(std::uint64_t s) {
        if (!locked_) gen_.seed(s);
    }
    void seedFromClock();
    // Test hook: fixes the sequence and makes later seed() calls no-ops.
    void lock(std::uint64_t s) {
        gen_.seed(s);
        locked_ = true;
    }

    // Uniform real number in [a, b).
    double real(double a, double b) { return std::uniform_real_distribution<double>(a, b)(gen_); }
    // Whole number in [a, b): a uniform real in [a, b) cut to a whole number.
    int whole(int a, int b);
    // A percentage p is met when a whole draw of 1 to 100 is below p.
    bool percent(double p) { return whole(1, 101) < p; }

    template <class T>
    void shuffle(std::vector<T>& v) {
        std::shuffle(v.begin(), v.end(), gen_);
    }
    // Shuffles in place and returns the first element: a uniform pick.
    template <class T>
    T choose(std::vector<T>& v) {
        shuffle(v);
        return v.front();
    }

    std::mt19937_64& generator() { return gen_; }

  private:
    std::mt19937_64 gen_;
    bool locked_ = false;
};

}  // namespace engine
