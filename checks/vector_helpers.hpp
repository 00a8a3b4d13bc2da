#ifndef ZK_CHECKS_VECTOR_HELPERS_HPP
#define ZK_CHECKS_VECTOR_HELPERS_HPP

// The small helpers the vector checks share: a vector's elements and its
// whole state, vectors built with an exact capacity, and what an operation
// threw, as text.

#include <cstddef>
#include <initializer_list>
#include <new>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "vector.hpp"

typedef zk::vector<std::string> strings;
typedef std::vector<std::string> texts;

// The elements in order.
template <class V>
std::vector<typename V::value_type> contents(const V& v) {
	return std::vector<typename V::value_type>(v.begin(), v.end());
}

// Everything a refused operation must leave as it was: contents, size,
// capacity and the block itself.
template <class V>
std::string state_of(const V& v) {
	std::ostringstream out;
	out << "size " << v.size() << ", capacity " << v.capacity() << ", block "
	    << static_cast<const void*>(v.begin()) << ":";
	for (typename V::const_iterator it = v.begin(); it != v.end(); ++it)
		out << ' ' << *it;
	return out.str();
}

// A vector of `items` in a block of exactly `capacity` slots, if that is
// at least as many; below, the block grows as push_back grows it. (What is
// returned is the very vector built: a copy's capacity would be its size.)
template <class T>
zk::vector<T> holding(const std::vector<T>& items, std::size_t capacity) {
	zk::vector<T> v;
	v.reserve(capacity);
	for (std::size_t i = 0; i < items.size(); ++i)
		v.push_back(items[i]);
	return v;
}

inline zk::vector<int> holding(std::initializer_list<int> items, std::size_t capacity) {
	return holding(std::vector<int>(items), capacity);
}

// The decimal texts 1, 2, ... size in a block of exactly `capacity` slots.
inline strings numbered(std::size_t size, std::size_t capacity) {
	texts items;
	for (std::size_t i = 1; i <= size; ++i)
		items.push_back(std::to_string(i));
	return holding(items, capacity);
}

// Long enough that std::string keeps it on the heap, where a read after
// its destruction is caught.
inline std::string heap_text(char c) {
	return std::string(40, c);
}

// What an operation threw, as text, so that a wrong kind of exception
// fails the expectation instead of the whole test.
template <class Fn>
std::string error_of(Fn fn) {
	try {
		fn();
	} catch (const std::length_error& e) {
		return std::string("length_error: ") + e.what();
	} catch (const std::out_of_range& e) {
		return std::string("out_of_range: ") + e.what();
	} catch (const std::bad_alloc&) {
		return "bad_alloc";
	} catch (...) {
		return "another exception";
	}
	return "nothing thrown";
}

#endif
