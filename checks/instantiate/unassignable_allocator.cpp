// An allocator that can be copied but not assigned, as the allocator
// requirements allow and the standard containers accept from C++98 on: it
// holds a reference to the arena its blocks come from. Growth, copies and
// assignments of the containers must therefore never assign (or swap) an
// allocator; a container assigned from another keeps its own. Swapping two
// containers whose allocators compare equal needs no exchange of them
// either, and is run from C++11 on, where propagate_on_container_swap says
// that none is wanted. Every block must go back to the arena that gave it,
// with its size, by the end.
#include <cstddef>
#include <cstdio>
#include <functional>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "expect.hpp"
#include "map.hpp"
#include "stack.hpp"
#include "tree_invariants.hpp"
#include "vector.hpp"

namespace {

// Hands out blocks from the heap and keeps a ledger of those still out.
class arena {
public:
	arena() : handed_out(0), returned(0), foreign(0) {}

	void* take(std::size_t bytes) {
		void* p = ::operator new(bytes);
		_live[p] = bytes;
		++handed_out;
		return p;
	}

	// A block this arena did not hand out, or not with this size, is
	// counted and left alone: it is not this arena's to release.
	void give_back(void* p, std::size_t bytes) {
		std::map<void*, std::size_t>::iterator it = _live.find(p);
		if (it == _live.end() || it->second != bytes) {
			++foreign;
			return;
		}
		_live.erase(it);
		++returned;
		::operator delete(p);
	}

	std::size_t outstanding() const { return _live.size(); }

	long handed_out;
	long returned;
	long foreign;  // given back here, but not handed out so

private:
	std::map<void*, std::size_t> _live;

	arena(const arena&);
	arena& operator=(const arena&);
};

template <class T>
class arena_alloc {
public:
	typedef T value_type;
	typedef T* pointer;
	typedef const T* const_pointer;
	typedef T& reference;
	typedef const T& const_reference;
	typedef std::size_t size_type;
	typedef std::ptrdiff_t difference_type;
	template <class U>
	struct rebind {
		typedef arena_alloc<U> other;
	};

	explicit arena_alloc(arena& source) : _arena(source) {}
	arena_alloc(const arena_alloc& other) : _arena(other._arena) {}
	template <class U>
	arena_alloc(const arena_alloc<U>& other) : _arena(other.source()) {}

	arena& source() const { return _arena; }

	pointer allocate(size_type n, const void* = 0) { return static_cast<pointer>(_arena.take(n * sizeof(T))); }
	void deallocate(pointer p, size_type n) { _arena.give_back(p, n * sizeof(T)); }
	void construct(pointer p, const T& v) { ::new (static_cast<void*>(p)) T(v); }
	void destroy(pointer p) { p->~T(); }
	size_type max_size() const { return static_cast<size_type>(-1) / sizeof(T); }

	template <class U>
	bool operator==(const arena_alloc<U>& other) const {
		return &_arena == &other.source();
	}
	template <class U>
	bool operator!=(const arena_alloc<U>& other) const {
		return !(*this == other);
	}

private:
	arena& _arena;

	// Copyable, not assignable: never defined.
	arena_alloc& operator=(const arena_alloc&);
};

// ---- vector --------------------------------------------------------------------

typedef zk::vector<int, arena_alloc<int> > vec;
typedef std::vector<int> model;

bool same(const vec& v, const model& m) {
	if (v.size() != m.size() || v.capacity() < v.size())
		return false;
	for (std::size_t i = 0; i < m.size(); ++i)
		if (v[i] != m[i])
			return false;
	return true;
}

bool from(const vec& v, const arena& a) {
	return &v.get_allocator().source() == &a;
}

// A vector of the same elements with no room to spare.
void full_copy(vec& out, const vec& v) {
	out.reserve(v.size());
	out.insert(out.end(), v.begin(), v.end());
}

// Each step is done to the vector and to a std::vector, which must then
// hold the same.
void vector_growth_and_insertion(arena& a) {
	vec v((arena_alloc<int>(a)));
	model m;
	for (int k = 0; k < 20; ++k) {
		v.push_back(k);
		m.push_back(k);
	}
	EXPECT(same(v, m) && from(v, a));

	// Each form of insert into a full block, which grows, and into v, which
	// has room.
	v.reserve(v.size() + 16);
	vec full((arena_alloc<int>(a)));
	full_copy(full, v);
	EXPECT(full.capacity() == full.size());
	full.insert(full.begin() + 3, -1);
	v.insert(v.begin() + 3, -1);
	m.insert(m.begin() + 3, -1);
	EXPECT(same(full, m) && same(v, m) && from(full, a));

	vec full_for_count((arena_alloc<int>(a)));
	full_copy(full_for_count, v);
	full_for_count.insert(full_for_count.begin() + 1, 4, -2);
	v.insert(v.begin() + 1, 4, -2);
	m.insert(m.begin() + 1, 4, -2);
	EXPECT(same(full_for_count, m) && same(v, m));

	const int range[] = {100, 101, 102};
	vec full_for_range((arena_alloc<int>(a)));
	full_copy(full_for_range, v);
	full_for_range.insert(full_for_range.end() - 2, range, range + 3);
	v.insert(v.end() - 2, range, range + 3);
	m.insert(m.end() - 2, range, range + 3);
	EXPECT(same(full_for_range, m) && same(v, m));

	v.resize(10);
	m.resize(10);
	EXPECT(same(v, m));
	v.resize(v.capacity() + 5, 7);
	m.resize(v.size(), 7);
	EXPECT(same(v, m));
	v.reserve(4 * v.capacity());
	EXPECT(same(v, m) && v.capacity() >= 4 * m.size());
	v.erase(v.begin() + 2, v.begin() + 5);
	m.erase(m.begin() + 2, m.begin() + 5);
	v.pop_back();
	m.pop_back();
	EXPECT(same(v, m) && from(v, a));
}

void vector_copies_and_assignment(arena& a, arena& b) {
	vec v((arena_alloc<int>(a)));
	model m;
	for (int k = 0; k < 9; ++k) {
		v.push_back(3 * k);
		m.push_back(3 * k);
	}

	const vec copy(v);
	EXPECT(same(copy, m) && from(copy, a) && copy.get_allocator() == v.get_allocator());

	// Over a shorter one, a longer one, an empty one: each of b keeps b.
	for (std::size_t kept = 0; kept < 3; ++kept) {
		vec target((arena_alloc<int>(b)));
		for (std::size_t k = 0; k < kept * 10; ++k)
			target.push_back(-1);
		target = v;
		EXPECT(same(target, m) && from(target, b));
		const vec& itself = target;
		target = itself;
		EXPECT(same(target, m) && from(target, b));
	}

	vec target((arena_alloc<int>(b)));
	target.assign(m.begin(), m.end());
	EXPECT(same(target, m) && from(target, b));
	target.assign(40, 5);
	model fives(40, 5);
	EXPECT(same(target, fives));
	target.assign(copy.begin(), copy.begin() + 2);
	EXPECT(same(target, model(m.begin(), m.begin() + 2)) && from(target, b));
	const vec counted(6, 2, arena_alloc<int>(b));
	EXPECT(same(counted, model(6, 2)) && from(counted, b));
	const vec ranged(m.begin(), m.end(), arena_alloc<int>(a));
	EXPECT(same(ranged, m) && from(ranged, a));
}

// ---- stack over such a vector ---------------------------------------------------

void stack_over_vector(arena& a, arena& b) {
	typedef zk::stack<int, vec> stack;
	vec seed((arena_alloc<int>(a)));
	seed.push_back(-1);
	stack s(seed);
	for (int k = 0; k < 30; ++k)
		s.push(k);
	EXPECT(s.size() == 31 && s.top() == 29);
	stack copy(s);
	for (int k = 29; k >= 0; --k) {
		if (s.top() != k)
			break;
		s.pop();
	}
	EXPECT(s.size() == 1 && s.top() == -1 && copy.size() == 31 && copy.top() == 29);

	vec other_seed((arena_alloc<int>(b)));
	stack other(other_seed);
	other.push(5);
	other = copy;
	EXPECT(other.size() == 31 && other.top() == 29);
	other.pop();
	EXPECT(other.top() == 28 && !other.empty());
}

// ---- map -------------------------------------------------------------------------

typedef zk::pair<const int, std::string> item;
typedef zk::map<int, std::string, std::less<int>, arena_alloc<item> > dict;
typedef std::map<int, std::string> map_model;

std::string text(int k) {
	return std::string(static_cast<std::size_t>(k % 7 + 1), static_cast<char>('a' + k % 26));
}

bool same(const dict& d, const map_model& m) {
	if (!tree_fault(d).empty()) {
		std::fprintf(stderr, "tree: %s\n", tree_fault(d).c_str());
		return false;
	}
	if (d.size() != m.size())
		return false;
	dict::const_iterator it = d.begin();
	for (map_model::const_iterator mt = m.begin(); mt != m.end(); ++mt, ++it)
		if (it->first != mt->first || it->second != mt->second || d.count(mt->first) != 1)
			return false;
	return it == d.end();
}

bool from(const dict& d, const arena& a) {
	return &d.get_allocator().source() == &a;
}

void map_operations(arena& a, arena& b) {
	dict d((std::less<int>()), arena_alloc<item>(a));
	map_model m;
	for (int i = 0; i < 25; ++i) {
		const int k = i * 7 % 25;
		d.insert(item(k, text(k)));
		m.insert(std::make_pair(k, text(k)));
		EXPECT(same(d, m));
	}
	d[40] = "forty";
	m[40] = "forty";
	d[3] += "!";
	m[3] += "!";
	EXPECT(same(d, m) && from(d, a));

	const dict copy(d);
	const map_model copied(m);
	EXPECT(same(copy, m) && from(copy, a));

	// Over a larger map, a smaller one, an empty one: each of b keeps b.
	for (int kept = 0; kept < 3; ++kept) {
		dict target((std::less<int>()), arena_alloc<item>(b));
		for (int k = 0; k < kept * 20; k += 2)
			target[-k] = "old";
		target = d;
		EXPECT(same(target, m) && from(target, b));
		const dict& itself = target;
		target = itself;
		EXPECT(same(target, m) && from(target, b));
	}

	EXPECT(d.erase(7) == 1 && d.erase(7) == 0);
	m.erase(7);
	EXPECT(same(d, m));
	d.erase(d.begin());
	m.erase(m.begin());
	EXPECT(same(d, m));
	d.erase(d.find(10), d.find(20));
	m.erase(m.find(10), m.find(20));
	EXPECT(same(d, m) && same(copy, copied));
	d.clear();
	EXPECT(d.empty() && tree_fault(d).empty());
}

// ---- swap of containers with equal allocators, from C++11 on ------------------------

void swaps(arena& a) {
#if __cplusplus >= 201103L
	vec v((arena_alloc<int>(a)));
	vec w((arena_alloc<int>(a)));
	model mv, mw;
	for (int k = 0; k < 12; ++k) {
		v.push_back(k);
		mv.push_back(k);
	}
	w.push_back(-5);
	mw.push_back(-5);
	v.swap(w);
	EXPECT(same(v, mw) && same(w, mv) && from(v, a) && from(w, a));
	v.push_back(1);
	mw.push_back(1);
	EXPECT(same(v, mw));

	dict d((std::less<int>()), arena_alloc<item>(a));
	dict e((std::less<int>()), arena_alloc<item>(a));
	map_model md, me;
	for (int k = 0; k < 10; ++k) {
		d[k] = text(k);
		md[k] = text(k);
	}
	e[50] = "fifty";
	me[50] = "fifty";
	d.swap(e);
	EXPECT(same(d, me) && same(e, md) && from(d, a) && from(e, a));
	d[51] = "fifty-one";
	me[51] = "fifty-one";
	EXPECT(same(d, me));
#else
	(void)a;
#endif
}

void all_returned(const arena& a, const char* name) {
	if (a.outstanding() != 0 || a.returned != a.handed_out || a.foreign != 0)
		std::fprintf(stderr, "arena %s: %ld blocks handed out, %ld returned, %lu still out, %ld foreign returns\n",
		             name, a.handed_out, a.returned, static_cast<unsigned long>(a.outstanding()), a.foreign);
	EXPECT(a.handed_out > 0 && a.outstanding() == 0 && a.returned == a.handed_out && a.foreign == 0);
}

}  // namespace

int main() {
	arena a, b;
	vector_growth_and_insertion(a);
	vector_copies_and_assignment(a, b);
	stack_over_vector(a, b);
	map_operations(a, b);
	swaps(a);
	all_returned(a, "a");
	all_returned(b, "b");
	return expectations_result();
}
