// What the timing harness and the instruction counter share: the
// operations and their sizes, the inputs, the sides and the heap set-up.
#ifndef ZKB_HARNESS_HPP
#define ZKB_HARNESS_HPP

#include <malloc.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "ops.hpp"

namespace zkb {

struct op_info {
	int op;
	const char* name;
	// Consumes or produces state, so each run needs an untimed setup or
	// teardown around it and is timed by hand; the others simply repeat.
	bool consuming;
	std::vector<std::size_t> sizes;        // timed
	std::vector<std::size_t> count_sizes;  // under callgrind
};

inline const std::vector<op_info>& ops() {
	const std::vector<std::size_t> big = {1000, 100000, 1000000};
	const std::vector<std::size_t> counted = {1000, 100000};
	// Inserting at the front or in the middle is quadratic.
	const std::vector<std::size_t> front = {1000, 10000};
	static const std::vector<op_info> all = {
	    {ZKB_MAP_INSERT, "map_insert", true, big, counted},
	    {ZKB_MAP_FIND_HIT, "map_find_hit", false, big, counted},
	    {ZKB_MAP_FIND_MISS, "map_find_miss", false, big, counted},
	    {ZKB_MAP_LOWER_BOUND, "map_lower_bound", false, big, counted},
	    {ZKB_MAP_ITERATE, "map_iterate", false, big, counted},
	    {ZKB_MAP_ERASE, "map_erase", true, big, counted},
	    {ZKB_MAP_COPY, "map_copy", true, big, counted},
	    {ZKB_MAP_CLEAR, "map_clear", true, big, counted},
	    {ZKB_VEC_INT_PUSH_BACK, "vec_int_push_back", true, big, counted},
	    {ZKB_VEC_INT_INSERT_FRONT, "vec_int_insert_front", true, front, front},
	    {ZKB_VEC_INT_INSERT_MIDDLE, "vec_int_insert_middle", true, front, front},
	    {ZKB_VEC_INT_INSERT_N_MIDDLE, "vec_int_insert_n_middle", true, front, front},
	    {ZKB_VEC_INT_INSERT_RANGE_MIDDLE, "vec_int_insert_range_middle", true, front, front},
	    {ZKB_VEC_INT_INSERT_RANGE_GROW, "vec_int_insert_range_grow", true, big, counted},
	    {ZKB_VEC_INT_COPY, "vec_int_copy", true, big, counted},
	    {ZKB_VEC_INT_ITERATE, "vec_int_iterate", false, big, counted},
	    {ZKB_VEC_STR_PUSH_BACK, "vec_str_push_back", true, big, counted},
	    {ZKB_VEC_STR_INSERT_FRONT, "vec_str_insert_front", true, front, front},
	    {ZKB_VEC_STR_COPY, "vec_str_copy", true, big, counted},
	    {ZKB_VEC_STR_ITERATE, "vec_str_iterate", false, big, counted},
	};
	return all;
}

inline const op_info* find_op(const char* name) {
	for (const op_info& o : ops())
		if (std::strcmp(o.name, name) == 0)
			return &o;
	return nullptr;
}

inline const std::vector<const zkb_side*>& sides() {
	static const std::vector<const zkb_side*> all = {
	    &zkb_side_zk,
	    &zkb_side_std98,
#if ZKB_HAVE_BOOST
	    &zkb_side_boost,
#endif
	    &zkb_side_std17,
	};
	return all;
}

inline const zkb_side* find_side(const char* name) {
	for (const zkb_side* s : sides())
		if (std::strcmp(s->name, name) == 0)
			return s;
	return nullptr;
}

// The keys of one size: even numbers in a fixed-seed shuffled order, the
// same keys in another order, and the odd numbers between them. The count
// and range insertions add 8 elements at a time.
class inputs {
public:
	explicit inputs(std::size_t n) : _keys(new int[n]), _hits(new int[n]), _misses(new int[n]) {
		for (std::size_t i = 0; i < n; ++i) {
			_keys[i] = _hits[i] = static_cast<int>(2 * i);
			_misses[i] = static_cast<int>(2 * i + 1);
		}
		shuffle(_keys.get(), n, 1);
		shuffle(_hits.get(), n, 2);
		shuffle(_misses.get(), n, 3);
		_in.keys = _keys.get();
		_in.hits = _hits.get();
		_in.misses = _misses.get();
		_in.n = n;
		_in.chunk = 8;
	}
	const zkb_input* get() const { return &_in; }

private:
	// Fisher-Yates on mt19937, spelled out so that the order is the same
	// with any standard library.
	static void shuffle(int* a, std::size_t n, std::uint32_t seed) {
		std::mt19937 rng(seed);
		for (std::size_t i = n; i > 1; --i) {
			const std::size_t j = static_cast<std::size_t>(rng() % i);
			const int t = a[i - 1];
			a[i - 1] = a[j];
			a[j] = t;
		}
	}

	std::unique_ptr<int[]> _keys, _hits, _misses;
	zkb_input _in;
};

// All memory comes from glibc's main heap and none goes back: no block is
// given its own mapping (which would be unmapped on free and faulted in
// afresh on the next use) and the top of the heap is never trimmed.
inline void heap_configure() {
	mallopt(M_MMAP_MAX, 0);
	mallopt(M_TRIM_THRESHOLD, -1);
}

// Grows the heap by `bytes` and writes to every page of it once, then
// frees it back into the heap's top. With heap_configure() in force the
// pages stay mapped, so later allocations, however large, find them
// already faulted in and a timing never includes first-touch page faults.
inline void heap_warm(std::size_t bytes) {
	volatile char* block = static_cast<char*>(std::malloc(bytes));
	if (!block)
		std::abort();
	for (std::size_t i = 0; i < bytes; i += 4096)
		block[i] = 1;
	std::free(const_cast<char*>(block));
}

// Returns the small blocks that frees have left in the allocator's fast
// lists to the heap, where they merge with their neighbours and the top
// (a large request does that in glibc). Each set-up then allocates from a
// settled heap rather than from whatever order the previous run freed in.
inline void heap_settle() {
	void* volatile block = std::malloc(std::size_t(1) << 20);
	std::free(block);
}

}  // namespace zkb

#endif
