// The measured operations, written once for every side. An ops_*.cpp names
// its containers in an unnamed namespace and then includes this file:
//
//   map_type                      a map from int to int (value_type from two ints)
//   int_vector, string_vector     vectors of int and std::string, when
//                                 ZKB_VECTORS is 1
//   ZKB_SIDE, ZKB_SIDE_NAME       the zkb_side table to define and its label
//
// The code is C++98 and uses nothing beyond what the standard containers
// of C++98 offer, so the four sides run literally the same source. All of
// it has internal linkage, apart from the table.
//
// Each operation is a function of its own that is never inlined into
// side_run, and its counts and positions are arguments that come from the
// input at run time (n from the command line, the insertion runs from
// zkb_input::chunk, positions from the container's size). A call site of
// constants (one element at the front, the only call of a member in the
// file) lets the compiler fold the container's code down to that one case,
// and the count would then be that of a program no caller writes.
#include <cstddef>
#include <cstdio>
#include <string>

#include "ops.hpp"

#ifndef ZKB_VECTORS
#define ZKB_VECTORS 1
#endif

namespace {

#define ZKB_MEASURED __attribute__((noinline))

struct state {
	int op;
	zkb_input in;
	map_type* map;  // what the map operations read or consume
	map_type* copy;
#if ZKB_VECTORS
	int_vector* ints;  // likewise for the vector operations
	int_vector* ints_copy;
	std::string* strings;  // the elements the string vectors are made of
	string_vector* strs;
	string_vector* strs_copy;
#endif
};

ZKB_MEASURED void map_fill(map_type& m, const int* keys, std::size_t n) {
	for (std::size_t i = 0; i < n; ++i)
		m.insert(map_type::value_type(keys[i], keys[i]));
}

ZKB_MEASURED unsigned long map_find(const map_type& m, const int* keys, std::size_t n) {
	unsigned long sum = 0;
	for (std::size_t i = 0; i < n; ++i) {
		map_type::const_iterator it = m.find(keys[i]);
		if (it != m.end())
			sum += static_cast<unsigned long>(it->second) + 1;
	}
	return sum;
}

ZKB_MEASURED unsigned long map_lower_bound(const map_type& m, const int* keys, std::size_t n) {
	unsigned long sum = 0;
	for (std::size_t i = 0; i < n; ++i) {
		map_type::const_iterator it = m.lower_bound(keys[i]);
		if (it != m.end())
			sum += static_cast<unsigned long>(it->first);
	}
	return sum;
}

ZKB_MEASURED unsigned long map_iterate(const map_type& m) {
	unsigned long sum = 0;
	for (map_type::const_iterator it = m.begin(); it != m.end(); ++it)
		sum += static_cast<unsigned long>(it->first) + static_cast<unsigned long>(it->second);
	return sum;
}

ZKB_MEASURED unsigned long map_erase(map_type& m, const int* keys, std::size_t n) {
	unsigned long erased = 0;
	for (std::size_t i = 0; i < n; ++i)
		erased += m.erase(keys[i]);
	return erased * 2 + m.size();
}

ZKB_MEASURED map_type* map_copy(const map_type& m) {
	return new map_type(m);
}

ZKB_MEASURED void map_clear(map_type& m) {
	m.clear();
}

#if ZKB_VECTORS
// Long enough to live on the heap under any small-string optimisation:
// copying one allocates, as it does for most strings a program keeps.
std::string make_string(int key) {
	char buf[48];
	std::sprintf(buf, "a string element, number %010d", key);
	return std::string(buf);
}

template <class Vector, class T>
ZKB_MEASURED void vector_push_back(Vector& v, const T* src, std::size_t n) {
	for (std::size_t i = 0; i < n; ++i)
		v.push_back(src[i]);
}

template <class Vector, class T>
ZKB_MEASURED void vector_insert_front(Vector& v, const T* src, std::size_t n) {
	for (std::size_t i = 0; i < n; ++i)
		v.insert(v.begin(), src[i]);
}

// The in-place insertions: n elements into the middle of a vector that
// holds n and has room for 2n, one at a time or `chunk` at a time (the
// last run takes what is left).
template <class Vector>
ZKB_MEASURED void vector_insert_middle(Vector& v, const int* src, std::size_t n) {
	for (std::size_t i = 0; i < n; ++i)
		v.insert(v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), src[i]);
}

template <class Vector>
ZKB_MEASURED void vector_insert_n_middle(Vector& v, const int* src, std::size_t n, std::size_t chunk) {
	for (std::size_t done = 0; done < n; done += chunk) {
		const std::size_t count = chunk < n - done ? chunk : n - done;
		v.insert(v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), count, src[done]);
	}
}

template <class Vector>
ZKB_MEASURED void vector_insert_range_middle(Vector& v, const int* src, std::size_t n, std::size_t chunk) {
	for (std::size_t done = 0; done < n; done += chunk) {
		const std::size_t count = chunk < n - done ? chunk : n - done;
		v.insert(v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), src + done, src + done + count);
	}
}

// n elements at once into the middle of a vector that holds n and has no
// room to spare.
template <class Vector>
ZKB_MEASURED void vector_insert_range_grow(Vector& v, const int* src, std::size_t n) {
	v.insert(v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), src, src + n);
}

template <class Vector>
ZKB_MEASURED Vector* vector_copy(const Vector& v) {
	return new Vector(v);
}

// What an insertion left, sampled at both ends and two places between.
template <class Vector>
unsigned long vector_sample_ints(const Vector& v) {
	const std::size_t size = v.size();
	return size + static_cast<unsigned long>(v.front()) + static_cast<unsigned long>(v[size / 3]) +
	       static_cast<unsigned long>(v[size / 2]) + static_cast<unsigned long>(v.back());
}

template <class Vector>
ZKB_MEASURED unsigned long vector_iterate_ints(const Vector& v) {
	unsigned long sum = 0;
	for (typename Vector::const_iterator it = v.begin(); it != v.end(); ++it)
		sum += static_cast<unsigned long>(*it);
	return sum;
}

// Reads each string's length and its last character, so that every
// element's heap buffer is visited.
template <class Vector>
ZKB_MEASURED unsigned long vector_iterate_strings(const Vector& v) {
	unsigned long sum = 0;
	for (typename Vector::const_iterator it = v.begin(); it != v.end(); ++it)
		sum += it->size() + static_cast<unsigned char>((*it)[it->size() - 1]);
	return sum;
}
#endif

int side_supports(int op) {
#if ZKB_VECTORS
	return op >= 0 && op < ZKB_OP_COUNT;
#else
	return op >= 0 && op <= ZKB_MAP_CLEAR;
#endif
}

void* side_prepare(int op, const zkb_input* in) {
	if (!side_supports(op))
		return 0;
	state* s = new state();
	s->op = op;
	s->in = *in;
	const std::size_t n = in->n;
	switch (op) {
	case ZKB_MAP_INSERT:
	case ZKB_MAP_ERASE:
	case ZKB_MAP_CLEAR:
		s->map = new map_type();
		break;
	case ZKB_MAP_FIND_HIT:
	case ZKB_MAP_FIND_MISS:
	case ZKB_MAP_LOWER_BOUND:
	case ZKB_MAP_ITERATE:
	case ZKB_MAP_COPY:
		s->map = new map_type();
		map_fill(*s->map, in->keys, n);
		break;
#if ZKB_VECTORS
	case ZKB_VEC_INT_PUSH_BACK:
	case ZKB_VEC_INT_INSERT_FRONT:
	case ZKB_VEC_INT_INSERT_MIDDLE:
	case ZKB_VEC_INT_INSERT_N_MIDDLE:
	case ZKB_VEC_INT_INSERT_RANGE_MIDDLE:
	case ZKB_VEC_INT_INSERT_RANGE_GROW:
		s->ints = new int_vector();
		break;
	case ZKB_VEC_INT_COPY:
	case ZKB_VEC_INT_ITERATE:
		s->ints = new int_vector();
		for (std::size_t i = 0; i < n; ++i)
			s->ints->push_back(in->keys[i]);
		break;
	case ZKB_VEC_STR_PUSH_BACK:
	case ZKB_VEC_STR_INSERT_FRONT:
		s->strings = new std::string[n];
		for (std::size_t i = 0; i < n; ++i)
			s->strings[i] = make_string(in->keys[i]);
		s->strs = new string_vector();
		break;
	case ZKB_VEC_STR_COPY:
	case ZKB_VEC_STR_ITERATE:
		s->strs = new string_vector();
		for (std::size_t i = 0; i < n; ++i)
			s->strs->push_back(make_string(in->keys[i]));
		break;
#endif
	}
	return s;
}

void side_setup(void* p) {
	state* s = static_cast<state*>(p);
	const std::size_t n = s->in.n;
	switch (s->op) {
	case ZKB_MAP_ERASE:
	case ZKB_MAP_CLEAR:
		map_fill(*s->map, s->in.keys, n);
		break;
#if ZKB_VECTORS
	// The vectors that are inserted into hold the keys in insertion order,
	// with room for as many again, or with none to spare.
	case ZKB_VEC_INT_INSERT_MIDDLE:
	case ZKB_VEC_INT_INSERT_N_MIDDLE:
	case ZKB_VEC_INT_INSERT_RANGE_MIDDLE:
	case ZKB_VEC_INT_INSERT_RANGE_GROW:
		s->ints->reserve(s->op == ZKB_VEC_INT_INSERT_RANGE_GROW ? n : 2 * n);
		for (std::size_t i = 0; i < n; ++i)
			s->ints->push_back(s->in.keys[i]);
		break;
#endif
	}
}

unsigned long side_run(void* p) {
	state* s = static_cast<state*>(p);
	const std::size_t n = s->in.n;
	switch (s->op) {
	case ZKB_MAP_INSERT:
		map_fill(*s->map, s->in.keys, n);
		return s->map->size();
	case ZKB_MAP_FIND_HIT:
		return map_find(*s->map, s->in.hits, n);
	case ZKB_MAP_FIND_MISS:
		return map_find(*s->map, s->in.misses, n) + n;
	case ZKB_MAP_LOWER_BOUND:
		return map_lower_bound(*s->map, s->in.misses, n);
	case ZKB_MAP_ITERATE:
		return map_iterate(*s->map);
	case ZKB_MAP_ERASE:
		return map_erase(*s->map, s->in.hits, n);
	case ZKB_MAP_COPY:
		s->copy = map_copy(*s->map);
		return s->copy->size();
	case ZKB_MAP_CLEAR:
		map_clear(*s->map);
		return s->map->empty() ? n : 0;
#if ZKB_VECTORS
	case ZKB_VEC_INT_PUSH_BACK:
		vector_push_back(*s->ints, s->in.keys, n);
		return s->ints->size() + static_cast<unsigned long>(s->ints->back());
	case ZKB_VEC_INT_INSERT_FRONT:
		vector_insert_front(*s->ints, s->in.keys, n);
		return s->ints->size() + static_cast<unsigned long>(s->ints->front());
	case ZKB_VEC_INT_INSERT_MIDDLE:
		vector_insert_middle(*s->ints, s->in.hits, n);
		return vector_sample_ints(*s->ints);
	case ZKB_VEC_INT_INSERT_N_MIDDLE:
		vector_insert_n_middle(*s->ints, s->in.hits, n, s->in.chunk);
		return vector_sample_ints(*s->ints);
	case ZKB_VEC_INT_INSERT_RANGE_MIDDLE:
		vector_insert_range_middle(*s->ints, s->in.hits, n, s->in.chunk);
		return vector_sample_ints(*s->ints);
	case ZKB_VEC_INT_INSERT_RANGE_GROW:
		vector_insert_range_grow(*s->ints, s->in.hits, n);
		return vector_sample_ints(*s->ints);
	case ZKB_VEC_INT_COPY:
		s->ints_copy = vector_copy(*s->ints);
		return s->ints_copy->size() + static_cast<unsigned long>(s->ints_copy->back());
	case ZKB_VEC_INT_ITERATE:
		return vector_iterate_ints(*s->ints);
	case ZKB_VEC_STR_PUSH_BACK:
		vector_push_back(*s->strs, s->strings, n);
		return s->strs->size() + s->strs->back().size();
	case ZKB_VEC_STR_INSERT_FRONT:
		vector_insert_front(*s->strs, s->strings, n);
		return s->strs->size() + s->strs->front().size();
	case ZKB_VEC_STR_COPY:
		s->strs_copy = vector_copy(*s->strs);
		return s->strs_copy->size() + s->strs_copy->back().size();
	case ZKB_VEC_STR_ITERATE:
		return vector_iterate_strings(*s->strs);
#endif
	}
	return 0;
}

// The containers that run filled are replaced by new empty ones, so that
// each run starts from a container that has never held anything.
void side_teardown(void* p) {
	state* s = static_cast<state*>(p);
	switch (s->op) {
	case ZKB_MAP_INSERT:
		delete s->map;
		s->map = new map_type();
		break;
	case ZKB_MAP_COPY:
		delete s->copy;
		s->copy = 0;
		break;
#if ZKB_VECTORS
	case ZKB_VEC_INT_PUSH_BACK:
	case ZKB_VEC_INT_INSERT_FRONT:
	case ZKB_VEC_INT_INSERT_MIDDLE:
	case ZKB_VEC_INT_INSERT_N_MIDDLE:
	case ZKB_VEC_INT_INSERT_RANGE_MIDDLE:
	case ZKB_VEC_INT_INSERT_RANGE_GROW:
		delete s->ints;
		s->ints = new int_vector();
		break;
	case ZKB_VEC_INT_COPY:
		delete s->ints_copy;
		s->ints_copy = 0;
		break;
	case ZKB_VEC_STR_PUSH_BACK:
	case ZKB_VEC_STR_INSERT_FRONT:
		delete s->strs;
		s->strs = new string_vector();
		break;
	case ZKB_VEC_STR_COPY:
		delete s->strs_copy;
		s->strs_copy = 0;
		break;
#endif
	}
}

void side_release(void* p) {
	state* s = static_cast<state*>(p);
	delete s->map;
	delete s->copy;
#if ZKB_VECTORS
	delete s->ints;
	delete s->ints_copy;
	delete[] s->strings;
	delete s->strs;
	delete s->strs_copy;
#endif
	delete s;
}

}  // namespace

extern const zkb_side ZKB_SIDE = {ZKB_SIDE_NAME,  side_supports, side_prepare, side_setup,
                                  side_run,       side_teardown, side_release};
