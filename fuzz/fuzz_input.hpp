#ifndef ZK_FUZZ_INPUT_HPP
#define ZK_FUZZ_INPUT_HPP

// What both fuzz targets share: the reading of the fuzzer's bytes, and the
// abort on the first difference from the standard container.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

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

}  // namespace fuzzing

#endif
