// An element type with a unary operator& of its own, which gives anything
// but the element's address. The vector must find its elements' addresses
// as std::addressof does, never through that operator, wherever it asks
// whether a value it was handed is one of its own elements: push_back, both
// value forms of insert, assign(n, val) and resize(n, val). std::vector
// takes such elements in every revision (from C++11 on the standard asks it
// to). Each operation is run on an element of the vector itself, once with
// the block full, so that it grows, and once with room to spare, in place.
#include <cstddef>
#include <cstdio>

#include "expect.hpp"
#include "vector.hpp"

namespace elements {

// What an element's operator& gives.
struct not_an_address {};

struct own_address {
	int v;

	explicit own_address(int x = 0) : v(x) {}
	not_an_address operator&() const { return not_an_address(); }
};

}  // namespace elements

namespace {

typedef elements::own_address element;
typedef zk::vector<element> vec;

// Every case starts from 0 1 2 3 4.
const std::size_t start_size = 5;

struct own_element_case {
	const char* name;
	void (*run)(vec&);
	int expected[12];
	std::size_t expected_size;
};

void push_back_first(vec& v) {
	v.push_back(v[0]);
}
void push_back_last(vec& v) {
	v.push_back(v[4]);
}
void insert_last_at_begin(vec& v) {
	v.insert(v.begin(), v[4]);
}
void insert_first_in_middle(vec& v) {
	v.insert(v.begin() + 2, v[0]);
}
void insert_at_end(vec& v) {
	v.insert(v.end(), v[1]);
}
void insert_count_of_tail_element(vec& v) {
	v.insert(v.begin() + 1, 3, v[3]);
}
void insert_count_at_end(vec& v) {
	v.insert(v.end(), 2, v[0]);
}
void assign_fewer(vec& v) {
	v.assign(3, v[4]);
}
void assign_more(vec& v) {
	v.assign(8, v[1]);
}
void resize_longer(vec& v) {
	v.resize(8, v[4]);
}
void resize_shorter(vec& v) {
	v.resize(2, v[4]);
}

const own_element_case cases[] = {
    {"push_back(v[0])", push_back_first, {0, 1, 2, 3, 4, 0}, 6},
    {"push_back(v[4])", push_back_last, {0, 1, 2, 3, 4, 4}, 6},
    {"insert(begin(), v[4])", insert_last_at_begin, {4, 0, 1, 2, 3, 4}, 6},
    {"insert(begin() + 2, v[0])", insert_first_in_middle, {0, 1, 0, 2, 3, 4}, 6},
    {"insert(end(), v[1])", insert_at_end, {0, 1, 2, 3, 4, 1}, 6},
    {"insert(begin() + 1, 3, v[3])", insert_count_of_tail_element, {0, 3, 3, 3, 1, 2, 3, 4}, 8},
    {"insert(end(), 2, v[0])", insert_count_at_end, {0, 1, 2, 3, 4, 0, 0}, 7},
    {"assign(3, v[4])", assign_fewer, {4, 4, 4}, 3},
    {"assign(8, v[1])", assign_more, {1, 1, 1, 1, 1, 1, 1, 1}, 8},
    {"resize(8, v[4])", resize_longer, {0, 1, 2, 3, 4, 4, 4, 4}, 8},
    {"resize(2, v[4])", resize_shorter, {0, 1}, 2},
};

bool holds(const vec& v, const int* expected, std::size_t n) {
	if (v.size() != n)
		return false;
	for (std::size_t i = 0; i < n; ++i)
		if (v[i].v != expected[i])
			return false;
	return true;
}

void run(const own_element_case& c, std::size_t capacity) {
	vec v;
	v.reserve(capacity);
	for (std::size_t i = 0; i < start_size; ++i)
		v.push_back(element(static_cast<int>(i)));
	c.run(v);
	if (!holds(v, c.expected, c.expected_size)) {
		std::fprintf(stderr, "%s, from capacity %lu: got", c.name, static_cast<unsigned long>(capacity));
		for (std::size_t i = 0; i < v.size(); ++i)
			std::fprintf(stderr, " %d", v[i].v);
		std::fprintf(stderr, "\n");
	}
	EXPECT(holds(v, c.expected, c.expected_size));
}

}  // namespace

int main() {
	for (std::size_t i = 0; i < sizeof cases / sizeof *cases; ++i) {
		run(cases[i], start_size);
		run(cases[i], 2 * start_size + 2);
	}

	// The rest of what copies elements, which never asks whose they are.
	vec v(3, element(7));
	const element more[] = {element(1), element(2)};
	v.insert(v.begin() + 1, more, more + 2);
	vec copy(v);
	copy.push_back(element(9));
	v = copy;
	const int expected[] = {7, 1, 2, 7, 7, 9};
	EXPECT(holds(v, expected, 6) && holds(copy, expected, 6));
	return expectations_result();
}
