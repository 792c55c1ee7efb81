#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace qm::bench {

// Times the loop by the wall clock, as the benchmark does, and writes its mean beside a
// display frame and the share of it the work may take, so each figure and its budget
// come from the same run.
class FrameShare
{
public:
    FrameShare(benchmark::State& state, int framesPerSecond, double budgetShare)
        : m_state(state)
        , m_framesPerSecond(framesPerSecond)
        , m_budgetShare(budgetShare)
        , m_start(std::chrono::steady_clock::now())
    {}
    FrameShare(const FrameShare&) = delete;
    FrameShare& operator=(const FrameShare&) = delete;
    ~FrameShare()
    {
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - m_start;
        const double perIteration =
                elapsed.count() / double(std::max<benchmark::IterationCount>(1, m_state.iterations()));
        const double frameSeconds = 1.0 / m_framesPerSecond;
        char label[160];
        std::snprintf(
                label,
                sizeof label,
                "%.4f ms = %.3f%% of a %d Hz frame (%.2f ms; budget %.3f ms, %g%%)",
                perIteration * 1000,
                100 * perIteration / frameSeconds,
                m_framesPerSecond,
                frameSeconds * 1000,
                m_budgetShare * frameSeconds * 1000,
                100 * m_budgetShare);
        m_state.SetLabel(label);
    }

private:
    benchmark::State& m_state;
    int m_framesPerSecond;
    double m_budgetShare;
    std::chrono::steady_clock::time_point m_start;
};

} // namespace qm::bench
