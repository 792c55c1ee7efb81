/*
 * Times one snapping solve of a dragged rectangle against two generated crowds, one scattered over
 * the slide and one packed into a single row. Each benchmark builds its rectangles, wraps them in
 * a fixed request and hands that to a shared loop. The request is complete before timing starts,
 * so the loop measures solving and not setup.
 */
#include "bench/FrameShare.h"
#include "model/canvas/SnapSolver.h"

#include <benchmark/benchmark.h>

#include <random>

namespace qm {
namespace {

using Axis = SlideGuide::Axis;

QList<SlideGuide> guides(int count)
{
    QList<SlideGuide> result;
    for (int i = 0; i < count; ++i) {
        const Axis axis = i % 2 == 0 ? Axis::Vertical : Axis::Horizontal;
        const double length = axis == Axis::Vertical ? 1920 : 1080;
        // Multiplying by the double first keeps the division from truncating. For 20 guides the
        // divisor is 11, so the vertical ones run from about 174.5 to 1745.5 and none lands on a
        // slide edge.
        result.append({ModelID<SlideGuide>::generate(), axis, length * (i / 2 + 1) / (count / 2 + 1)});
    }
    return result;
}

// Layers of assorted sizes scattered over the slide, the same every run.
QList<SlideRect> scattered(int count)
{
    std::mt19937 random(20240601);
    std::uniform_real_distribution<double> x(0, 1800);
    std::uniform_real_distribution<double> y(0, 980);
    std::uniform_real_distribution<double> size(20, 400);
    QList<SlideRect> result;
    for (int i = 0; i < count; ++i) {
        result.append({x(random), y(random), size(random), size(random) / 2});
    }
    return result;
}

// Every layer in the moved layer's row: the most pairs equal spacing has to weigh.
QList<SlideRect> oneRow(int count)
{
    QList<SlideRect> result;
    for (int i = 0; i < count; ++i) {
        // Each layer is 6 wide on a 9.6 step, which leaves gaps of 3.6. All of them cross the
        // moved layer's vertical range of 448.2 to 538.2.
        result.append({double(i) * 9.6, 400 + double(i % 7) * 10, 6, 200});
    }
    return result;
}

SnapSolver::MoveRequest move(QList<SlideRect> others)
{
    SnapSolver::MoveRequest request;
    request.moving = {{880, 470, 160, 90}};
    request.offset = {37.3, -21.8};
    request.others = std::move(others);
    request.slideSize = {1920, 1080};
    request.guides = guides(20);
    request.gridSpacing = 40;
    request.threshold = 6;
    return request;
}

void solve(benchmark::State& state, const SnapSolver::MoveRequest& request)
{
    // Solved once untimed, to report how much the request yields.
    const SnapResult first = SnapSolver::solveMove(request);
    state.counters["lines"] = double(first.lines.size());
    state.counters["spacings"] = double(first.spacings.size());
    const bench::FrameShare share(state, 120, 0.05);
    for (auto _ : state) {
        SnapResult result = SnapSolver::solveMove(request);
        benchmark::DoNotOptimize(result);
    }
}

// One pointer move of one layer among 200 others and 20 guides, with the grid on.
void BM_SnapSolverMoveAmongScatteredLayers(benchmark::State& state)
{
    solve(state, move(scattered(int(state.range(0)))));
}
BENCHMARK(BM_SnapSolverMoveAmongScatteredLayers)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_SnapSolverMoveInACrowdedRow(benchmark::State& state)
{
    solve(state, move(oneRow(int(state.range(0)))));
}
BENCHMARK(BM_SnapSolverMoveInACrowdedRow)->Arg(200)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace qm
