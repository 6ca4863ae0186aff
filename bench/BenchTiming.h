#pragma once

#include <QElapsedTimer>
#include <QtGlobal>
#include <algorithm>
#include <type_traits>
#include <vector>

// The one way the benchmarks time a row.
namespace bench {

// The timed runs per row: TERVALO_BENCH_REPS when it is a positive number,
// else the benchmark's own default.
inline int runsPerRow(int fallback)
{
    const int runs = qEnvironmentVariableIntValue("TERVALO_BENCH_REPS");
    return runs > 0 ? runs : fallback;
}

// Calls f(i) when f takes the run's number, f() otherwise.
template <class F> void callRun(F &f, int i)
{
    if constexpr (std::is_invocable_v<F &, int>)
        f(i);
    else
        f();
}

// The median, in milliseconds, of `runs` timed calls of `timed`; `before`,
// untimed, runs ahead of each. Either may take the run's number, from 0.
template <class Timed, class Before> double medianMs(int runs, Timed timed, Before before)
{
    std::vector<double> ms;
    QElapsedTimer timer;
    for (int i = 0; i < runs; ++i) {
        callRun(before, i);
        timer.start();
        callRun(timed, i);
        ms.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

template <class Timed> double medianMs(int runs, Timed timed)
{
    return medianMs(runs, timed, [] {});
}

} // namespace bench
