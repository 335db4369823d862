/*
 * Times a piece of work in milliseconds and picks percentiles and medians out of repeated samples.
 */
#pragma once

#include <QElapsedTimer>

#include <algorithm>
#include <vector>

namespace Bench {

template <class Work>
double Milliseconds(Work&& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

/// The sample that `share` of all are at or below.
inline double Percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    // Of 5 samples, a share of 0.5 gives ceil(2.5) - 1 = 2, the third smallest. With no samples
    // the index wraps round and at() throws.
    return samples.at(static_cast<std::size_t>(std::ceil(share * static_cast<double>(samples.size()))) - 1);
}

template <class Sample>
double MedianOf(int count, Sample&& sample) {
    std::vector<double> samples(count);
    std::ranges::generate(samples, sample);
    return Percentile(samples, 0.5);
}

} // namespace Bench
