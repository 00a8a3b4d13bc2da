/*
 * Forwards each stack operation to one container held by value, so growth and failure behave as
 * that container defines.
 */
#ifndef ZK_STACK_HPP
#define ZK_STACK_HPP

#include "vector.hpp"

namespace zk {

// Last-in first-out adaptor; the top is the back of the container.
template <class T, class Container = zk::vector<T> >
class stack {
public:
	typedef Container container_type;
	typedef typename Container::value_type value_type;
	typedef typename Container::size_type size_type;

	explicit stack(const container_type& cont = container_type()) : c(cont) {}

	bool empty() const { return c.empty(); }
	size_type size() const { return c.size(); }
	value_type& top() { return c.back(); }
	const value_type& top() const { return c.back(); }
	void push(const value_type& x) { c.push_back(x); }
	// Returns nothing, so read top() first; with the default zk::vector both need a non-empty
	// stack, since neither checks.
	void pop() { c.pop_back(); }

protected:
	container_type c;
};

}  // namespace zk

#endif
