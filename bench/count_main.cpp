// Runs one operation once, for callgrind to count its instructions.
//
//   zk_bench_count SIDE OPERATION N
//   zk_bench_count --list    the operations and sizes worth counting
//   zk_bench_count --mode    how callgrind is to be told what to count
//
// Only the call to zkb_measured() is counted. With <valgrind/callgrind.h>
// the program switches instrumentation on and off around it (run it with
// --instr-atstart=no); without, `--mode` says so and callgrind is told to
// collect only inside it (--collect-atstart=no --toggle-collect=zkb_measured).
#include <cstdio>
#include <cstdlib>

#include "harness.hpp"

#if ZKB_HAVE_CALLGRIND_H
#include <valgrind/callgrind.h>
#endif

extern "C" __attribute__((noinline)) unsigned long zkb_measured(const zkb_side* side, void* state) {
	return side->run(state);
}

int main(int argc, char** argv) {
	if (argc == 2 && std::strcmp(argv[1], "--mode") == 0) {
		std::puts(ZKB_HAVE_CALLGRIND_H ? "client-requests" : "toggle-collect");
		return 0;
	}
	if (argc == 2 && std::strcmp(argv[1], "--list") == 0) {
		for (const zkb::op_info& o : zkb::ops())
			for (std::size_t n : o.count_sizes)
				std::printf("%s %zu\n", o.name, n);
		return 0;
	}
	const zkb_side* side = argc == 4 ? zkb::find_side(argv[1]) : nullptr;
	const zkb::op_info* op = argc == 4 ? zkb::find_op(argv[2]) : nullptr;
	const std::size_t n = argc == 4 ? std::strtoul(argv[3], nullptr, 10) : 0;
	if (!side || !op || n == 0 || !side->supports(op->op)) {
		std::fprintf(stderr, "usage: %s SIDE OPERATION N (an operation that SIDE offers, N > 0)\n", argv[0]);
		return 2;
	}

	zkb::heap_configure();
	// One round at a small size first, so that lazy binding and first-use
	// initialisation in libc and libstdc++ happen outside the count.
	{
		zkb::inputs small(64);
		void* s = side->prepare(op->op, small.get());
		side->setup(s);
		zkb_measured(side, s);
		side->teardown(s);
		side->release(s);
	}

	// The same sequence as one timed run of zk_bench.
	zkb::inputs in(n);
	zkb::heap_settle();
	void* s = side->prepare(op->op, in.get());
	zkb::heap_settle();
	side->setup(s);
#if ZKB_HAVE_CALLGRIND_H
	CALLGRIND_START_INSTRUMENTATION;
#endif
	const unsigned long sum = zkb_measured(side, s);
#if ZKB_HAVE_CALLGRIND_H
	CALLGRIND_STOP_INSTRUMENTATION;
#endif
	side->teardown(s);
	side->release(s);
	std::printf("%s %s %zu checksum %lu\n", side->name, op->name, n, sum);
	return 0;
}
