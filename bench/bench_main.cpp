// Times every operation on every side with Google Benchmark.
//
//   zk_bench [--zkb_rounds=N] [--zkb_min_time=SECONDS] [Google Benchmark flags]
//
// Benchmarks are named OPERATION/SIDE/N/round:R. For each operation and
// size, the sides take turns, one round each at a time, N rounds (3 unless
// told): on a shared machine the speed of memory drifts over seconds, and
// alternating keeps that drift from falling on one side. The median of a
// side's rounds is its time.
//
// Before anything is timed, every side runs every operation at the
// smallest size and must return the same checksum as zk, or the program
// stops.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "harness.hpp"

namespace {

std::map<std::size_t, std::unique_ptr<zkb::inputs>> all_inputs;

const zkb_input* inputs_of(std::size_t n) {
	std::unique_ptr<zkb::inputs>& in = all_inputs[n];
	if (!in)
		in.reset(new zkb::inputs(n));
	return in->get();
}

// The states of the operation and size being run, one per side. Google
// Benchmark calls a benchmark's function more than once (to choose an
// iteration count, then to measure), and the rounds of the sides alternate;
// preparing each side once keeps a million-node map from being rebuilt for
// every call.
struct prepared {
	int op = -1;
	std::size_t n = 0;
	std::map<const zkb_side*, void*> states;
} current;

void release_current() {
	for (const auto& s : current.states)
		s.first->release(s.second);
	current = prepared();
}

void* acquire(const zkb_side* side, int op, std::size_t n) {
	if (current.op != op || current.n != n)
		release_current();
	current.op = op;
	current.n = n;
	void*& state = current.states[side];
	if (!state) {
		zkb::heap_settle();
		state = side->prepare(op, inputs_of(n));
	}
	return state;
}

void run_benchmark(benchmark::State& st, const zkb_side* side, const zkb::op_info* op, std::size_t n) {
	void* s = acquire(side, op->op, n);
	if (op->consuming) {
		// Timed by hand around run() alone: the set-up (refilling the map
		// that erase or clear empties) and the teardown (destroying what
		// insert, push_back or copy made) stay out, at the cost of two
		// clock reads per run.
		for (auto _ : st) {
			zkb::heap_settle();
			side->setup(s);
			const auto t0 = std::chrono::steady_clock::now();
			const unsigned long sum = side->run(s);
			const auto t1 = std::chrono::steady_clock::now();
			benchmark::DoNotOptimize(sum);
			side->teardown(s);
			st.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
		}
	} else {
		for (auto _ : st)
			benchmark::DoNotOptimize(side->run(s));
	}
	st.SetItemsProcessed(static_cast<std::int64_t>(st.iterations() * n));
}

unsigned long run_once(const zkb_side* side, int op, std::size_t n) {
	void* s = side->prepare(op, inputs_of(n));
	side->setup(s);
	const unsigned long first = side->run(s);
	side->teardown(s);
	// A second round checks that setup and teardown restore the state.
	side->setup(s);
	const unsigned long second = side->run(s);
	side->teardown(s);
	side->release(s);
	return first == second ? first : ~first;
}

bool verify() {
	bool ok = true;
	for (const zkb::op_info& op : zkb::ops()) {
		const std::size_t n = op.sizes.front();
		const unsigned long expected = run_once(&zkb_side_zk, op.op, n);
		for (const zkb_side* side : zkb::sides()) {
			if (!side->supports(op.op))
				continue;
			const unsigned long got = run_once(side, op.op, n);
			if (got != expected) {
				std::fprintf(stderr, "%s/%s/%zu: checksum %lu, zk has %lu\n", op.name, side->name, n, got,
				             expected);
				ok = false;
			}
		}
	}
	return ok;
}

}  // namespace

int main(int argc, char** argv) {
	double min_time = 0.1;
	int rounds = 3;
	int kept = 1;
	for (int i = 1; i < argc; ++i) {
		const char time_flag[] = "--zkb_min_time=";
		const char rounds_flag[] = "--zkb_rounds=";
		if (std::strncmp(argv[i], time_flag, sizeof time_flag - 1) == 0)
			min_time = std::atof(argv[i] + sizeof time_flag - 1);
		else if (std::strncmp(argv[i], rounds_flag, sizeof rounds_flag - 1) == 0)
			rounds = std::atoi(argv[i] + sizeof rounds_flag - 1);
		else
			argv[kept++] = argv[i];
	}
	argc = kept;

	zkb::heap_configure();
	for (const zkb::op_info& op : zkb::ops())
		for (std::size_t n : op.sizes)
			inputs_of(n);
	// More than the most that one operation holds at once: the states of
	// all sides, say four maps of a million nodes, or three sets of a
	// million strings with a vector of them and its copy.
	zkb::heap_warm(std::size_t(1) << 30);
	// Checking also runs every operation's code and memory once before the
	// timing starts.
	if (!verify())
		return 1;

	// Each round starts with another side, so that no side is always the
	// one that runs first, right after a preparation or another operation.
	const std::vector<const zkb_side*>& sides = zkb::sides();
	for (const zkb::op_info& op : zkb::ops())
		for (std::size_t n : op.sizes)
			for (int round = 1; round <= rounds; ++round)
				for (std::size_t k = 0; k < sides.size(); ++k) {
					const zkb_side* side = sides[(k + static_cast<std::size_t>(round - 1)) % sides.size()];
					if (!side->supports(op.op))
						continue;
					const std::string name = std::string(op.name) + "/" + side->name + "/" + std::to_string(n) +
					                         "/round:" + std::to_string(round);
					benchmark::internal::Benchmark* b =
					    benchmark::RegisterBenchmark(name.c_str(), run_benchmark, side, &op, n);
					b->Unit(benchmark::kMicrosecond)->MinTime(min_time);
					if (op.consuming)
						b->UseManualTime();
				}

	benchmark::Initialize(&argc, argv);
	if (benchmark::ReportUnrecognizedArguments(argc, argv))
		return 1;
	benchmark::RunSpecifiedBenchmarks();
	release_current();
	benchmark::Shutdown();
	return 0;
}
