// Uses zk as a program outside the library would, by the prefixed spelling,
// beside a vector.hpp of its own; exits non-zero on any wrong result.
#include <cstddef>
#include <cstdio>
#include <string>

#include <zk/headers/map.hpp>
#include <zk/headers/stack.hpp>
#include <zk/headers/vector.hpp>

#include "vector.hpp"

// In bare_names.cpp, which includes zk by the bare names.
long stack_sum(long n);

int main() {
	zk::vector<long> squares;
	for (long i = 0; i < 10; ++i)
		squares.push_back(i * i);
	long sum = 0;
	for (zk::vector<long>::const_iterator it = squares.begin(); it != squares.end(); ++it)
		sum += *it;

	zk::map<std::string, std::size_t> lengths;
	const char* const words[] = {"pear", "fig", "banana", "fig"};
	for (std::size_t i = 0; i < sizeof words / sizeof words[0]; ++i)
		lengths[words[i]] = std::string(words[i]).size();
	std::string order;
	for (zk::map<std::string, std::size_t>::const_iterator it = lengths.begin(); it != lengths.end(); ++it)
		order += it->first + " ";

	zk::stack<consumer::vector> points;
	const consumer::vector a = {3, 4};
	points.push(a);
	const long own = consumer::dot(points.top(), a);

	const long stacked = stack_sum(4);

	if (sum != 285 || squares.size() != 10 || lengths.size() != 3 || lengths["banana"] != 6 ||
	    order != "banana fig pear " || own != 25 || stacked != 10) {
		std::fprintf(stderr, "zk gave wrong results: sum %ld, order '%s', dot %ld, stack %ld\n", sum,
		             order.c_str(), own, stacked);
		return 1;
	}
	return 0;
}
