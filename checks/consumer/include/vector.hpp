// The consumer's own vector.hpp, on its own include path: zk's headers of
// the same bare name must neither hide it nor be hidden by it.
#ifndef CONSUMER_VECTOR_HPP
#define CONSUMER_VECTOR_HPP

namespace consumer {

// A point of the plane, which this project calls a vector.
struct vector {
	long x;
	long y;
};

inline long dot(const vector& a, const vector& b) { return a.x * b.x + a.y * b.y; }

}  // namespace consumer

#endif
