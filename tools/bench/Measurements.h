#pragma once

#include "engine/json/Json.h"

/// Each gives its figures by key. They run in processes of their own, so that none sees another's memory or caches.
namespace Bench {

/// commands_per_s, load_10k_ms, load_100k_ms, save_main_loop_ms
Engine::Json MeasureStoryEngine();
/// rss_mb, frame_p99_ms
Engine::Json MeasureReading();
/// growth_mb
Engine::Json MeasureTrips();
/// json_10k_ms, json_100k_ms, put_limit_ms, leaf_put_ms, neighbour_get_ms
Engine::Json MeasureJson();
/// menu_ms, idle_cpu_percent: of the program `quillmere` itself, in real time.
Engine::Json MeasureLaunch();

} // namespace Bench
