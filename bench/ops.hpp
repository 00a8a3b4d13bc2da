// The boundary between the benchmark harness and the measured operations.
//
// Each side (zk, the standard library as C++98 and as C++17, Boost's AVL
// map) is built from ops_impl.hpp into a shared library of its own that
// exports nothing but its zkb_side table. Keeping the sides in separate
// libraries matters: std::map<int, int> compiled as C++98 and as C++17
// instantiate the same templates under the same names, and in one link the
// linker would keep only one copy of each for both.
//
// Only plain types cross this boundary (ints, counts, opaque pointers and
// checksums), so the harness may be built with any standard.
#ifndef ZKB_OPS_HPP
#define ZKB_OPS_HPP

#include <cstddef>

enum zkb_op {
	ZKB_MAP_INSERT,
	ZKB_MAP_FIND_HIT,
	ZKB_MAP_FIND_MISS,
	ZKB_MAP_LOWER_BOUND,
	ZKB_MAP_ITERATE,
	ZKB_MAP_ERASE,
	ZKB_MAP_COPY,
	ZKB_MAP_CLEAR,
	ZKB_VEC_INT_PUSH_BACK,
	ZKB_VEC_INT_INSERT_FRONT,
	ZKB_VEC_INT_INSERT_MIDDLE,
	ZKB_VEC_INT_INSERT_N_MIDDLE,
	ZKB_VEC_INT_INSERT_RANGE_MIDDLE,
	ZKB_VEC_INT_INSERT_RANGE_GROW,
	ZKB_VEC_INT_COPY,
	ZKB_VEC_INT_ITERATE,
	ZKB_VEC_STR_PUSH_BACK,
	ZKB_VEC_STR_INSERT_FRONT,
	ZKB_VEC_STR_COPY,
	ZKB_VEC_STR_ITERATE,
	ZKB_OP_COUNT
};

// The same n keys three ways, owned by the harness for as long as any
// state made from them lives.
struct zkb_input {
	const int* keys;    // the key set (even numbers 0 .. 2n-2), shuffled: insertion order
	const int* hits;    // the same keys, shuffled again: lookup and erase order
	const int* misses;  // the odd numbers 1 .. 2n-1, shuffled: absent keys
	std::size_t n;
	std::size_t chunk;  // how many elements one count or range insertion adds
};

// One operation runs as prepare, then any number of setup, run, teardown
// rounds, then release. Only run is measured; it returns a checksum that
// every side must agree on.
struct zkb_side {
	const char* name;
	int (*supports)(int op);
	// Builds what `op` reads (for example the map that find searches).
	void* (*prepare)(int op, const zkb_input* in);
	// Brings back what the previous run consumed (refills the map that
	// erase emptied); nothing for operations that only read.
	void (*setup)(void* state);
	unsigned long (*run)(void* state);
	// Disposes of what run made (the copy, the filled vector).
	void (*teardown)(void* state);
	void (*release)(void* state);
};

extern const zkb_side zkb_side_zk;
extern const zkb_side zkb_side_std98;
extern const zkb_side zkb_side_std17;
extern const zkb_side zkb_side_boost;

#endif
