#ifndef ZK_FUZZ_INPUT_HPP
#define ZK_FUZZ_INPUT_HPP

// What both fuzz targets share: the reading of the fuzzer's bytes, the run
// of operations on two sides, the abort on the first difference from the
// standard container, and the ledger of the checks' tagged allocators.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "misuse.hpp"
#include "tagged_allocator.hpp"

namespace fuzzing {

inline void fail(const char* what) {
	std::fprintf(stderr, "mismatch: %s\n", what);
	std::abort();
}

inline void require(bool ok, const char* what) {
	if (!ok)
		fail(what);
}

// The bytes as a stream of small values; zero once the input runs out.
class input {
public:
	input(const std::uint8_t* data, std::size_t size) : _p(data), _left(size) {}

	bool empty() const { return _left == 0; }
	unsigned byte() {
		if (_left == 0)
			return 0;
		--_left;
		return *_p++;
	}
	// Keys crowd into a small range so that inserts meet present keys.
	int key() { return static_cast<int>(byte() % 64); }
	// Lengths past the small-string buffer put the values on the heap.
	std::string value() {
		unsigned b = byte();
		return std::string(1 + b % 7 * 4, static_cast<char>('a' + b % 26));
	}

private:
	const std::uint8_t* _p;
	std::size_t _left;
};

// Index positions first <= last in [0, size].
inline void read_range(input& in, std::size_t size, std::size_t& first, std::size_t& last) {
	first = in.byte() % (size + 1);
	last = first + in.byte() % (size - first + 1);
}

// The one ledger of every tagged allocator here. Its limit is small enough
// that the containers reach it, so that one which overlooks the allocator's
// own max_size() asks for more, which aborts, or truncates a count on the
// way in, which require_block() sees.
inline ledger& blocks() {
	static ledger book(200);
	return book;
}

// Unless the allocator keeps no ledger: p is null and count 0, or p is a
// live block that this allocator handed out, of exactly count elements.
template <class Allocator>
void require_block(const Allocator&, const void*, std::size_t, const char*) {}

template <class T>
void require_block(const tagged_allocator<T>& a, const void* p, std::size_t count, const char* what) {
	require(a.book->holds(p, count, a.id), what);
}

// Once every container is gone: every block came back.
inline void require_all_returned() {
	require(blocks().outstanding() == 0, "blocks never returned to the allocator");
}

// Reads the input as operations on two sides, of identities 1 and 2, until
// it runs out: `step` reads one operation and applies it, then `check`
// compares both sides with their models. What the checks' iterators and
// allocators would count as misuse fails the run as a difference does.
template <class Side>
void run_operations(const std::uint8_t* data, std::size_t size, void (*step)(input&, Side&, Side&),
                    void (*check)(Side&, Side&)) {
	misuse_handler = fail;
	input in(data, size);
	Side a(1), b(2);
	while (!in.empty()) {
		step(in, a, b);
		check(a, b);
	}
}

// The six comparisons between the two sides' containers give what they
// give between the models.
template <class Side>
void same_comparisons(const Side& a, const Side& b) {
	require((a.s == b.s) == (a.m == b.m), "==");
	require((a.s != b.s) == (a.m != b.m), "!=");
	require((a.s < b.s) == (a.m < b.m), "<");
	require((a.s <= b.s) == (a.m <= b.m), "<=");
	require((a.s > b.s) == (a.m > b.m), ">");
	require((a.s >= b.s) == (a.m >= b.m), ">=");
}

// What std::swap does to a zk container, which offers no swap of its own:
// it copies through construction and assignment, so that the comparators
// change places but each container keeps its allocator. For a model, whose
// own swap would exchange the allocators too.
template <class Container>
void swap_by_copies(Container& a, Container& b) {
	Container held(a);
	a = b;
	b = held;
}

}  // namespace fuzzing

#endif
