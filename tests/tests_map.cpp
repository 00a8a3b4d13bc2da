/*
 * Runs zk::map, and std::map in max_size, through construction, iteration, lookup, insertion,
 * removal and comparison, printing results instead of asserting them. Each test fills its own
 * maps, so none depends on entries left by another; only the boolalpha flag set in
 * relational_operators carries over. delete_structs closes each test because it frees the objects
 * listed in mem_list, which earlier output may still read through pointers. Worked results in the
 * comments assume char keys, where 97 is 'a', and int values.
 */
#include <algorithm>
#include <ios>
#include <map>
#include <memory>

#include "main.hpp"

bool fncomp(char lhs, char rhs) {
	return lhs < rhs;
}

// The type alone fixes the ordering, so a map can default-construct it. Less-than must stay
// strict: keys count as equal when neither sorts first.
struct classcomp {
	bool operator()(const char& lhs, const char& rhs) const { return lhs < rhs; }
};

MAP_TEST(simple) {
	std::cout << SIMPLE_TEST_HEADER;
	zk::map<T, U> mp;
	assign_entry(mp, 97, 10);
	print(mp, "mp");
	delete_structs();
}

MAP_TEST(constructor) {
	std::cout << REFERENCE_HEADER;
	zk::map<T, U> first;
	assign_entry(first, 97, 10);
	assign_entry(first, 98, 30);
	assign_entry(first, 99, 50);
	assign_entry(first, 100, 70);
	// Taken apart so that begin() is called before end().
	typename zk::map<T, U>::iterator first_begin = first.begin();
	typename zk::map<T, U>::iterator first_end = first.end();
	// The range stops before first_end, so second receives all four entries, a to d; third then
	// copies second.
	zk::map<T, U> second(first_begin, first_end);
	zk::map<T, U> third(second);
	zk::map<T, U, classcomp> fourth;
	bool (*fn_pt)(char, char) = fncomp;
	// A function-pointer type names no function, so fn_pt has to be passed; a default-constructed
	// pointer would leave the map nothing to call.
	zk::map<T, U, bool (*)(char, char)> fifth(fn_pt);
	print(first, "first");
	print(second, "second");
	print(third, "third");
	delete_structs();
}

MAP_TEST(operator_assignation) {
	std::cout << REFERENCE_HEADER;
	zk::map<T, U> first;
	zk::map<T, U> second;
	assign_entry(first, 120, 8);
	assign_entry(first, 121, 16);
	assign_entry(first, 122, 32);
	print(first, "first");
	print(second, "second");
	second = first;
	// Emptying first after the copy shows that second holds entries of its own: the sizes are 0
	// and 3.
	first = zk::map<T, U>();
	std::cout << "Size of first: " << first.size() << '\n';
	std::cout << "Size of second: " << second.size() << '\n';
	print(first, "first");
	print(second, "second");
	delete_structs();
}

MAP_TEST(begin) {
	std::cout << REFERENCE_HEADER;
	zk::map<T, U> mymap;
	// b goes in before a, so the order a, b, c seen when iterating comes from the keys, not from
	// insertion.
	assign_entry(mymap, 98, 100);
	assign_entry(mymap, 97, 200);
	assign_entry(mymap, 99, 300);
	print(mymap, "mymap");
	delete_structs();
}

MAP_TEST(end) {
	std::cout << REFERENCE_HEADER;
	zk::map<T, U> mymap;
	assign_entry(mymap, 98, 100);
	assign_entry(mymap, 97, 200);
	assign_entry(mymap, 99, 300);
	print(mymap, "mymap");
	delete_structs();
}

MAP_TEST(rbegin) {
	std::cout << REFERENCE_HEADER;
	zk::map<T, U> mymap;
	assign_entry(mymap, 120, 100);
	assign_entry(mymap, 121, 200);
	assign_entry(mymap, 122, 300);
	typename zk::map<T, U>::reverse_iterator rit;
	// Runs from the largest key down, z 300, y 200, x 100, and stops at rend(), which must not be
	// dereferenced.
	for (rit = mymap.rbegin(); rit != mymap.rend(); ++rit) {
		// Two statements: the value is reached only after the key is written.
		std::cout << rit->first << " => ";
		std::cout << rit->second << '\n';
	}
	delete_structs();
}

MAP_TEST(rend) {
	std::cout << REFERENCE_HEADER;
	zk::map<T, U> mymap;
	assign_entry(mymap, 120, 100);
	assign_entry(mymap, 121, 200);
	assign_entry(mymap, 122, 300);
	typename zk::map<T, U>::reverse_iterator rit;
	for (rit = mymap.rbegin(); rit != mymap.rend(); ++rit) {
		std::cout << rit->first << " => ";
		std::cout << rit->second << '\n';
	}
	delete_structs();
}

MAP_TEST(empty) {
	std::cout << REFERENCE_HEADER;
	zk::map<T, U> mymap;
	assign_entry(mymap, 97, 10);
	assign_entry(mymap, 98, 20);
	assign_entry(mymap, 99, 30);
	// Each pass prints and then removes the smallest key: a, b, c. begin() is called afresh
	// because erasing invalidates the iterator to the removed entry.
	while (!mymap.empty()) {
		std::cout << mymap.begin()->first << " => " << mymap.begin()->second << '\n';
		mymap.erase(mymap.begin());
	}
	delete_structs();
}

MAP_TEST(size) {
	std::cout << REFERENCE_HEADER;
	zk::map<T, U> mymap;
	assign_entry(mymap, 97, 101);
	assign_entry(mymap, 98, 202);
	assign_entry(mymap, 99, 302);
	std::cout << "mymap.size() is " << mymap.size() << '\n';
	print(mymap, "mymap");
	delete_structs();
}

MAP_TEST(max_size) {
	std::cout << REFERENCE_HEADER;
	int i;
	std::map<T, U> mymap;
	if (mymap.max_size() > 1000) {
		for (i = 0; i < 1000; i++) {
			U value = val<U>(0);
			// Not made by val: char keys wrap and repeat every 256 values.
			T key = static_cast<T>(i);
			mymap[key] = value;
		}
		std::cout << "The map contains 1000 elements.\n";
	} else
		std::cout << "The map could not hold 1000 elements.\n";
	delete_structs();
}

MAP_TEST(operator_access) {
	std::cout << REFERENCE_HEADER;
	zk::map<T, U> mymap;
	{
		U value = val<U>(std::string("An element"));
		T key = val<T>(97);
		mymap[key] = value;
	}
	{
		U value = val<U>(std::string("another element"));
		T key = val<T>(98);
		mymap[key] = value;
	}
	{
		// The right-hand access comes first; inserting c leaves b's element
		// where it is, so the reference stays good for the assignment.
		T key_b = val<T>(98);
		U& b_value = mymap[key_b];
		T key_c = val<T>(99);
		mymap[key_c] = b_value;
	}
	std::cout << "mymap['a'] is ";
	std::cout << mymap[val<T>(97)] << '\n';
	std::cout << "mymap['b'] is ";
	std::cout << mymap[val<T>(98)] << '\n';
	std::cout << "mymap['c'] is ";
	std::cout << mymap[val<T>(99)] << '\n';
	std::cout << "mymap['d'] is ";
	// operator[] inserts a missing key with a default value, so this read adds d and the size
	// printed next is 4. A null mystruct pointer is written as NULL.
	std::cout << mymap[val<T>(100)] << '\n';
	std::cout << "mymap now contains " << mymap.size() << " elements.\n";
	delete_structs();
}

MAP_TEST(insert) {
	std::cout << REFERENCE_HEADER;
	zk::map<T, U> mymap;
	// Each element: the key, then the value, then the pair, converted to
	// the map's value_type by insert's parameter.
	{
		T key = val<T>(97);
		U value = val<U>(100);
		mymap.insert(zk::pair<T, U>(key, value));
	}
	{
		T key = val<T>(122);
		U value = val<U>(200);
		mymap.insert(zk::pair<T, U>(key, value));
	}
	zk::pair<typename zk::map<T, U>::iterator, bool> ret;
	{
		T key = val<T>(122);
		U value = val<U>(500);
		// z is already present, so nothing is stored: ret.second is false and ret.first points at
		// the entry that still holds 200, not 500.
		ret = mymap.insert(zk::pair<T, U>(key, value));
	}
	if (ret.second == false) {
		std::cout << "element 'z' already existed";
		std::cout << " with a value of " << ret.first->second << '\n';
	}
	// This position is only a hint for the two insertions below; b and c still land in key order,
	// between a and z.
	typename zk::map<T, U>::iterator it = mymap.begin();
	{
		T key = val<T>(98);
		U value = val<U>(300);
		mymap.insert(it, zk::pair<T, U>(key, value));
	}
	{
		T key = val<T>(99);
		U value = val<U>(400);
		mymap.insert(it, zk::pair<T, U>(key, value));
	}
	zk::map<T, U> anothermap;
	typename zk::map<T, U>::iterator range_first = mymap.begin();
	// The end of a range is left out, so stopping at c gives anothermap just a 100 and b 300.
	typename zk::map<T, U>::iterator range_last = mymap.find('c');
	anothermap.insert(range_first, range_last);
	print(mymap, "mymap");
	print(anothermap, "anothermap");
	delete_structs();
}

MAP_TEST(erase) {
	std::cout << REFERENCE_HEADER;
	zk::map<T, U> mymap;
	typename zk::map<T, U>::iterator it;
	assign_entry(mymap, 97, 10);
	assign_entry(mymap, 98, 20);
	assign_entry(mymap, 99, 30);
	assign_entry(mymap, 100, 40);
	assign_entry(mymap, 101, 50);
	assign_entry(mymap, 102, 60);
	// Erases by iterator (b), by key (c), then by range (e and f), leaving a 10 and d 40. The
	// iterator is looked up again because erasing b invalidated it.
	it = mymap.find(val<T>(98));
	mymap.erase(it);
	mymap.erase(val<T>(99));
	it = mymap.find(val<T>(101));
	mymap.erase(it, mymap.end());
	print(mymap, "mymap");
	delete_structs();
}

MAP_TEST(swap) {
	std::cout << REFERENCE_HEADER;
	zk::map<T, U> foo, bar;
	assign_entry(foo, 120, 100);
	assign_entry(foo, 121, 200);
	assign_entry(bar, 97, 11);
	assign_entry(bar, 98, 22);
	assign_entry(bar, 99, 33);
	foo.swap(bar);
	print(foo, "foo");
	print(bar, "bar");
	delete_structs();
}

MAP_TEST(clear) {
	std::cout << REFERENCE_HEADER;
	zk::map<T, U> mymap;
	assign_entry(mymap, 120, 100);
	assign_entry(mymap, 121, 200);
	assign_entry(mymap, 122, 300);
	print(mymap, "mymap");
	mymap.clear();
	assign_entry(mymap, 97, 1101);
	assign_entry(mymap, 98, 2202);
	print(mymap, "mymap");
	delete_structs();
}

MAP_TEST(key_comp) {
	std::cout << REFERENCE_HEADER;
	zk::map<T, U> mymap;
	typename zk::map<T, U>::key_compare mycomp = mymap.key_comp();
	assign_entry(mymap, 97, 100);
	assign_entry(mymap, 98, 200);
	assign_entry(mymap, 99, 300);
	std::cout << "mymap contains:\n";
	T highest = mymap.rbegin()->first;
	typename zk::map<T, U>::iterator it = mymap.begin();
	// Printing comes before the test, so the highest key is shown too: a and b sort below c and
	// continue, while c is not below itself and stops. The post-increment compares the entry just
	// printed and leaves the iterator at end(), which is not read.
	do {
		std::cout << it->first << " => " << it->second << '\n';
	} while (mycomp((*it++).first, highest));
	std::cout << '\n';
	delete_structs();
}

MAP_TEST(value_comp) {
	std::cout << REFERENCE_HEADER;
	zk::map<T, U> mymap;
	assign_entry(mymap, 120, 1001);
	assign_entry(mymap, 121, 2002);
	assign_entry(mymap, 122, 3003);
	std::cout << "mymap contains:\n";
	// value_comp orders pairs by key alone, so the values play no part and the loop ends after
	// printing z.
	zk::pair<T, U> highest = *mymap.rbegin();
	typename zk::map<T, U>::iterator it = mymap.begin();
	do {
		std::cout << it->first << " => " << it->second << '\n';
	} while (mymap.value_comp()(*it++, highest));
	delete_structs();
}

MAP_TEST(find) {
	std::cout << REFERENCE_HEADER;
	zk::map<T, U> mymap;
	typename zk::map<T, U>::iterator it;
	assign_entry(mymap, 97, 50);
	assign_entry(mymap, 98, 100);
	assign_entry(mymap, 99, 150);
	assign_entry(mymap, 100, 200);
	it = mymap.find(val<T>(98));
	if (it != mymap.end())
		mymap.erase(it);
	std::cout << "elements in mymap:" << '\n';
	// These results are dereferenced unchecked because a, c and d are known to be present; for an
	// absent key find returns end().
	std::cout << "a => " << mymap.find(val<T>(97))->second << '\n';
	std::cout << "c => " << mymap.find(val<T>(99))->second << '\n';
	std::cout << "d => " << mymap.find(val<T>(100))->second << '\n';
	delete_structs();
}

MAP_TEST(count) {
	std::cout << REFERENCE_HEADER;
	zk::map<T, U> mymap;
	assign_entry(mymap, 97, 101);
	assign_entry(mymap, 99, 202);
	assign_entry(mymap, 102, 303);
	// Covers a to g, as 104 is excluded; a, c and f are found. Unlike operator[], count adds no
	// entry for a missing key.
	for (T c = val<T>(97); c < val<T>(104); c++) {
		std::cout << c;
		if (mymap.count(c) > 0)
			std::cout << " is an element of mymap.\n";
		else
			std::cout << " is not an element of mymap.\n";
	}
	delete_structs();
}

MAP_TEST(lower_bound) {
	std::cout << REFERENCE_HEADER;
	zk::map<T, U> mymap;
	typename zk::map<T, U>::iterator itlow, itup;
	assign_entry(mymap, 97, 20);
	assign_entry(mymap, 98, 40);
	assign_entry(mymap, 99, 60);
	assign_entry(mymap, 100, 80);
	assign_entry(mymap, 101, 100);
	// lower_bound(b) gives b itself, while upper_bound(d) gives the first key after d, which is e.
	// Erasing up to e removes b, c and d, leaving a 20 and e 100.
	itlow = mymap.lower_bound(val<T>(98));
	itup = mymap.upper_bound(val<T>(100));
	mymap.erase(itlow, itup);
	print(mymap, "mymap");
	delete_structs();
}

MAP_TEST(upper_bound) {
	std::cout << REFERENCE_HEADER;
	zk::map<T, U> mymap;
	typename zk::map<T, U>::iterator itlow, itup;
	assign_entry(mymap, 97, 20);
	assign_entry(mymap, 98, 40);
	assign_entry(mymap, 99, 60);
	assign_entry(mymap, 100, 80);
	assign_entry(mymap, 101, 100);
	itlow = mymap.lower_bound(val<T>(98));
	itup = mymap.upper_bound(val<T>(100));
	mymap.erase(itlow, itup);
	print(mymap, "mymap");
	delete_structs();
}

MAP_TEST(equal_range) {
	std::cout << REFERENCE_HEADER;
	zk::map<T, U> mymap;
	assign_entry(mymap, 97, 10);
	assign_entry(mymap, 98, 20);
	assign_entry(mymap, 99, 30);
	zk::pair<typename zk::map<T, U>::iterator, typename zk::map<T, U>::iterator> ret;
	// first points at b and second at the next key, c. second is dereferenced below, so the map
	// must hold a key above b; otherwise it would be end().
	ret = mymap.equal_range(val<T>(98));
	std::cout << "lower bound points to: ";
	std::cout << ret.first->first << " => " << ret.first->second << '\n';
	std::cout << "upper bound points to: ";
	std::cout << ret.second->first << " => " << ret.second->second << '\n';
	delete_structs();
}

MAP_TEST(get_allocator) {
	std::cout << REFERENCE_HEADER;
	int psize;
	zk::map<T, U> mymap;
	typename zk::map<T, U>::value_type* p;
	// Raw storage for five pairs: none is constructed, so none is destroyed. deallocate must be
	// given the same count, 5.
	p = mymap.get_allocator().allocate(5);
	psize = static_cast<int>(sizeof(typename zk::map<T, U>::value_type) * 5);
	std::cout << "The allocated array has a size of " << psize << " bytes.\n";
	mymap.get_allocator().deallocate(p, 5);
	delete_structs();
}

MAP_TEST(relational_operators) {
	std::cout << REFERENCE_HEADER;
	zk::map<T, U> alice;
	zk::map<T, U> bob;
	zk::map<T, U> eve;
	assign_entry(alice, 1, 97);
	assign_entry(alice, 2, 98);
	assign_entry(alice, 3, 99);
	assign_entry(bob, 7, 90);
	assign_entry(bob, 8, 89);
	assign_entry(bob, 9, 88);
	assign_entry(bob, 10, 87);
	assign_entry(eve, 1, 97);
	assign_entry(eve, 2, 98);
	assign_entry(eve, 3, 99);
	// Deliberately left set: the report shows booleans as words from here on.
	std::cout << std::boolalpha;
	// Three entries against four cannot be equal. Ordering is lexicographic and the first keys
	// settle it: 1 is below 7, so < and <= are true although values in alice are larger.
	std::cout << "alice == bob returns " << (alice == bob) << '\n';
	std::cout << "alice != bob returns " << (alice != bob) << '\n';
	std::cout << "alice <  bob returns " << (alice < bob) << '\n';
	std::cout << "alice <= bob returns " << (alice <= bob) << '\n';
	std::cout << "alice >  bob returns " << (alice > bob) << '\n';
	std::cout << "alice >= bob returns " << (alice >= bob) << '\n';
	std::cout << '\n';
	// eve holds the same pairs as alice, so ==, <= and >= are true. Pointer values would be
	// compared by address instead.
	std::cout << "alice == eve returns " << (alice == eve) << '\n';
	std::cout << "alice != eve returns " << (alice != eve) << '\n';
	std::cout << "alice <  eve returns " << (alice < eve) << '\n';
	std::cout << "alice <= eve returns " << (alice <= eve) << '\n';
	std::cout << "alice >  eve returns " << (alice > eve) << '\n';
	std::cout << "alice >= eve returns " << (alice >= eve) << '\n';
	delete_structs();
}

MAP_TEST(swap_non_member) {
	std::cout << REFERENCE_HEADER;
	zk::map<T, U> alice;
	zk::map<T, U> bob;
	assign_entry(alice, 1, 97);
	assign_entry(alice, 2, 98);
	assign_entry(alice, 3, 99);
	assign_entry(bob, 7, 90);
	assign_entry(bob, 8, 89);
	assign_entry(bob, 9, 88);
	assign_entry(bob, 10, 87);
	print(alice, "alice");
	print(bob, "bob");
	std::cout << "-- SWAP\n";
	// zk offers no swap for maps: argument lookup lands on the generic std::swap.
	swap(alice, bob);
	print(alice, "alice");
	print(bob, "bob");
	delete_structs();
}
