// zk by the bare names, the other spelling zk::zk offers: none of these
// clashes with a header of the consumer's own.
#include "map.hpp"
#include "stack.hpp"

long stack_sum(long n) {
	zk::stack<long> s;
	for (long i = 1; i <= n; ++i)
		s.push(i);
	zk::map<long, long> seen;
	long sum = 0;
	while (!s.empty()) {
		sum += s.top();
		seen[s.top()] = sum;
		s.pop();
	}
	return seen.size() == static_cast<zk::map<long, long>::size_type>(n) ? sum : -1;
}
