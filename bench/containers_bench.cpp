// The containers against their standard counterparts on the hot paths:
// growth, shifting, tree descent, stepping and rebalancing.
#include <benchmark/benchmark.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "map.hpp"
#include "vector.hpp"

namespace {

// Gives each of 0 .. n-1 exactly once, so filling a map from the result never meets a duplicate
// and erasing by it empties the map. The generator is seeded afresh with 7 on each call, so within
// one build both map types get the same order for the same n.
std::vector<int> shuffled_keys(std::size_t n) {
	std::vector<int> keys(n);
	for (std::size_t i = 0; i < n; ++i)
		keys[i] = static_cast<int>(i);
	std::shuffle(keys.begin(), keys.end(), std::mt19937(7));
	return keys;
}

template <class Vector>
void push_back_ints(benchmark::State& state) {
	const int n = static_cast<int>(state.range(0));
	for (auto _ : state) {
		// Starts empty with no reserve, so the time includes each reallocation on the way to n,
		// and the destruction of v.
		Vector v;
		for (int i = 0; i < n; ++i)
			v.push_back(i);
		benchmark::DoNotOptimize(v.data_or_begin());
	}
	state.SetItemsProcessed(state.iterations() * n);
}

// std::vector and zk::vector expose their block differently.
template <class T>
struct std_vec : std::vector<T> {
	// The base depends on T, so its members are found only through this->.
	const T* data_or_begin() const { return this->data(); }
};
template <class T>
struct zk_vec : zk::vector<T> {
	const T* data_or_begin() const { return this->begin(); }
};

// Each insertion shifts the strings already there: n = 2048 moves 2048 * 2047 / 2 = 2096128 of
// them per iteration. Building the temporary string is timed too.
template <class Vector>
void insert_front_strings(benchmark::State& state) {
	const int n = static_cast<int>(state.range(0));
	for (auto _ : state) {
		Vector v;
		for (int i = 0; i < n; ++i)
			v.insert(v.begin(), std::string("a moderately long text value"));
		benchmark::DoNotOptimize(v.data_or_begin());
	}
	state.SetItemsProcessed(state.iterations() * n);
}

template <class Vector>
void insert_count_middle(benchmark::State& state) {
	const int n = static_cast<int>(state.range(0));
	for (auto _ : state) {
		Vector v;
		for (int i = 0; i < n; ++i)
			v.insert(v.begin() + v.size() / 2, 3, i);
		benchmark::DoNotOptimize(v.data_or_begin());
	}
	// Counts calls, not elements: n = 4096 leaves 12288 ints but reports 4096 items per iteration.
	state.SetItemsProcessed(state.iterations() * n);
}

template <class Map>
void map_insert_random(benchmark::State& state) {
	const std::vector<int> keys = shuffled_keys(state.range(0));
	for (auto _ : state) {
		Map m;
		// operator[] first creates the element with a zero value, then the assignment fills it in.
		// The map's destruction also falls inside the timing.
		for (int k : keys)
			m[k] = k;
		benchmark::DoNotOptimize(m.size());
	}
	state.SetItemsProcessed(state.iterations() * keys.size());
}

template <class Map>
void map_find(benchmark::State& state) {
	const std::vector<int> keys = shuffled_keys(state.range(0));
	Map m;
	for (int k : keys)
		m[k] = k;
	// The map is built once, before the timed loop, and the lookups leave it unchanged. Each key
	// is present, so only hits are measured.
	for (auto _ : state)
		for (int k : keys)
			benchmark::DoNotOptimize(m.find(k));
	state.SetItemsProcessed(state.iterations() * keys.size());
}

template <class Map>
void map_lower_bound(benchmark::State& state) {
	const std::vector<int> keys = shuffled_keys(state.range(0));
	Map m;
	for (int k : keys)
		m[2 * k] = k;
	// The stored keys are even and the probes odd, so there is never an exact match: probing 5
	// lands on 6, and the largest probe, 2n-1, gives end().
	for (auto _ : state)
		for (int k : keys)
			benchmark::DoNotOptimize(m.lower_bound(2 * k + 1));
	state.SetItemsProcessed(state.iterations() * keys.size());
}

template <class Map>
void map_iterate(benchmark::State& state) {
	const std::vector<int> keys = shuffled_keys(state.range(0));
	Map m;
	for (int k : keys)
		m[k] = k;
	for (auto _ : state) {
		// For n = 65536 the sum is 2147450880, which just fits a 32-bit long; doubling n would
		// overflow one.
		long sum = 0;
		for (typename Map::iterator it = m.begin(); it != m.end(); ++it)
			sum += it->second;
		benchmark::DoNotOptimize(sum);
	}
	state.SetItemsProcessed(state.iterations() * keys.size());
}

template <class Map>
void map_erase_random(benchmark::State& state) {
	const std::vector<int> keys = shuffled_keys(state.range(0));
	for (auto _ : state) {
		// Filling the map is left out of the time. Erasing follows insertion order, and the map is
		// already empty when it is destroyed with the clock running.
		state.PauseTiming();
		Map m;
		for (int k : keys)
			m[k] = k;
		state.ResumeTiming();
		for (int k : keys)
			m.erase(k);
		benchmark::DoNotOptimize(m.size());
	}
	state.SetItemsProcessed(state.iterations() * keys.size());
}

}  // namespace

BENCHMARK_TEMPLATE(push_back_ints, std_vec<int>)->Arg(1 << 16);
BENCHMARK_TEMPLATE(push_back_ints, zk_vec<int>)->Arg(1 << 16);
// The front and middle insertions take smaller sizes than the rest because their cost grows with
// the square of n. Keep the argument equal within each std and zk pair, or their times no longer
// compare.
BENCHMARK_TEMPLATE(insert_front_strings, std_vec<std::string>)->Arg(1 << 11);
BENCHMARK_TEMPLATE(insert_front_strings, zk_vec<std::string>)->Arg(1 << 11);
BENCHMARK_TEMPLATE(insert_count_middle, std_vec<int>)->Arg(1 << 12);
BENCHMARK_TEMPLATE(insert_count_middle, zk_vec<int>)->Arg(1 << 12);
BENCHMARK_TEMPLATE(map_insert_random, std::map<int, int>)->Arg(1 << 16);
BENCHMARK_TEMPLATE(map_insert_random, zk::map<int, int>)->Arg(1 << 16);
BENCHMARK_TEMPLATE(map_find, std::map<int, int>)->Arg(1 << 16);
BENCHMARK_TEMPLATE(map_find, zk::map<int, int>)->Arg(1 << 16);
BENCHMARK_TEMPLATE(map_lower_bound, std::map<int, int>)->Arg(1 << 16);
BENCHMARK_TEMPLATE(map_lower_bound, zk::map<int, int>)->Arg(1 << 16);
BENCHMARK_TEMPLATE(map_iterate, std::map<int, int>)->Arg(1 << 16);
BENCHMARK_TEMPLATE(map_iterate, zk::map<int, int>)->Arg(1 << 16);
BENCHMARK_TEMPLATE(map_erase_random, std::map<int, int>)->Arg(1 << 16);
BENCHMARK_TEMPLATE(map_erase_random, zk::map<int, int>)->Arg(1 << 16);
