/*
 * Drives zk::vector through construction, growth, element access, insertion, removal and
 * comparison, then zk::reverse_iterator over both a vector and a std::map. The tests print sizes,
 * capacities and contents rather than assert them, so a run is judged by its output. Each one
 * builds its own vectors and shares nothing with the others except mem_list, which delete_structs
 * empties as the last step, after all output that might read an element through a pointer. Worked
 * results in the comments are for int elements.
 */
#include <iomanip>
#include <iostream>
#include <map>
#include <string>
#include <utility>

#include "main.hpp"
#include "reverse_iterator.hpp"
#include "vector.hpp"

VECTOR_TEST(constructor) {
	std::cout << REFERENCE_HEADER;
	zk::vector<T> first;
	// With int both arguments have the same type, which a template taking two iterators would
	// match as well. The count-and-value form has to win here, giving four elements of 100.
	zk::vector<T> second(4, val<T>(100));
	zk::vector<T> third(second.begin(), second.end());
	zk::vector<T> fourth(third);
	// One statement per value, so that the mystruct objects are made in order.
	T myints[4];
	myints[0] = val<T>(16);
	myints[1] = val<T>(2);
	myints[2] = val<T>(77);
	myints[3] = val<T>(29);
	zk::vector<T> fifth(myints, myints + 4);
	print(fifth, "fifth");
	delete_structs();
}

VECTOR_TEST(operator_assignation) {
	std::cout << REFERENCE_HEADER;
	zk::vector<T> foo(3, val<T>(0));
	zk::vector<T> bar(5, val<T>(0));
	// bar shrinks from five elements to three and must keep them when foo is replaced by an empty
	// vector on the next line: the sizes are 0 and 3.
	bar = foo;
	foo = zk::vector<T>();
	std::cout << "Size of foo: " << static_cast<int>(foo.size()) << "\n";
	std::cout << "Size of bar: " << static_cast<int>(bar.size()) << "\n";
	std::cout << "\n\x1b[1;35mmore informations\x1b[0m\n\n";
	print(foo, "foo");
	print(bar, "bar");
	delete_structs();
}

VECTOR_TEST(begin) {
	std::cout << REFERENCE_HEADER_COLON;
	zk::vector<T> myvector;
	for (int i = 1; i <= 5; i++)
		myvector.push_back(val<T>(i));
	print(myvector, "myvector");
	delete_structs();
}

VECTOR_TEST(end) {
	std::cout << REFERENCE_HEADER_COLON;
	zk::vector<T> myvector;
	for (int i = 1; i <= 5; i++)
		myvector.push_back(val<T>(i));
	print(myvector, "myvector");
	delete_structs();
}

VECTOR_TEST(rbegin) {
	std::cout << REFERENCE_HEADER_COLON;
	// The five elements have to exist already, because the loop assigns through the iterator and
	// adds nothing. Writing 1 to 5 from the back leaves 5 4 3 2 1.
	zk::vector<T> myvector(5);
	int i = 0;
	typename zk::vector<T>::reverse_iterator rit = myvector.rbegin();
	for (; rit != myvector.rend(); ++rit) {
		++i;
		*rit = val<T>(i);
	}
	print(myvector, "myvector");
	delete_structs();
}

VECTOR_TEST(rend) {
	std::cout << REFERENCE_HEADER_COLON;
	zk::vector<T> myvector(5);
	typename zk::vector<T>::reverse_iterator rit = myvector.rbegin();
	int i = 0;
	// Restarts rit at rbegin(), so its first value above is not relied on; the result is 5 4 3 2
	// 1.
	for (rit = myvector.rbegin(); rit != myvector.rend(); ++rit) {
		++i;
		*rit = val<T>(i);
	}
	print(myvector, "myvector");
	delete_structs();
}

VECTOR_TEST(size) {
	std::cout << REFERENCE_HEADER_COLON;
	zk::vector<T> myarr;
	std::cout << "0. size: " << myarr.size() << "\n";
	for (int i = 0; i < 10; i++)
		myarr.push_back(val<T>(i));
	std::cout << "1. size: " << myarr.size() << "\n";
	// Appends ten copies in one call, taking the size from 10 to 20; pop_back then brings it to
	// 19.
	myarr.insert(myarr.end(), 10, val<T>(100));
	std::cout << "2. size: " << myarr.size() << "\n";
	myarr.pop_back();
	std::cout << "3. size: " << myarr.size() << "\n";
	print(myarr, "myarr");
	delete_structs();
}

VECTOR_TEST(max_size) {
	std::cout << REFERENCE_HEADER_COLON;
	zk::vector<T> myvector;
	for (int i = 0; i < 100; i++)
		myvector.push_back(val<T>(i));
	std::cout << "size: " << myvector.size() << "\n";
	std::cout << "capacity: " << myvector.capacity() << "\n";
	std::cout << "max_size: " << myvector.max_size() << "\n";
	print(myvector, "myvector");
	delete_structs();
}

VECTOR_TEST(resize) {
	std::cout << REFERENCE_HEADER_COLON;
	zk::vector<T> myvector;
	for (int i = 1; i < 10; i++)
		myvector.push_back(val<T>(i));
	// Cuts 1 to 9 down to 1 to 5. The next call adds three elements of 100 to reach 8, and the
	// last adds four default values to reach 12: 1 2 3 4 5 100 100 100 0 0 0 0.
	myvector.resize(5);
	myvector.resize(8, val<T>(100));
	myvector.resize(12);
	print(myvector, "myvector");

	std::cout << "\n\x1b[1;35mtest size and capacity 1 :\x1b[0m\n\n";
	zk::vector<T> vector2;
	std::cout << "size: " << vector2.size() << " - capacity: " << vector2.capacity() << "\n\n";
	std::cout << "assign(10, 1)\n";
	vector2.assign(10, val<T>(1));
	print(vector2, "vector2");
	std::cout << "\n";
	std::cout << "resize(15)\n";
	// If growth doubles the capacity, 10 becomes 20 here. Shrinking to 10 keeps that room, so 19
	// and 20 fit without a new allocation and 21 is the first size to need one.
	vector2.resize(15);
	print(vector2, "vector2");
	std::cout << "\n";
	std::cout << "resize(10)\n";
	vector2.resize(10);
	print(vector2, "vector2");
	std::cout << "\n";
	std::cout << "resize(19)\n";
	vector2.resize(19);
	print(vector2, "vector2");
	std::cout << "\n";
	std::cout << "resize(20)\n";
	vector2.resize(20);
	print(vector2, "vector2");
	std::cout << "\n";
	std::cout << "resize(21)\n";
	vector2.resize(21);
	print(vector2, "vector2");
	std::cout << "\n";

	std::cout << "\n\x1b[1;35mtest size and capacity 2 :\x1b[0m\n\n";
	zk::vector<T> vector3;
	std::cout << "size: " << vector3.size() << " - capacity: " << vector3.capacity() << "\n\n";
	std::cout << "assign(10, 1)\n";
	vector3.assign(10, val<T>(1));
	print(vector3, "vector3");
	std::cout << "\n";
	std::cout << "resize(21)\n";
	// 21 is more than twice 10, so doubling once would not be enough and the requested size has to
	// be taken into account.
	vector3.resize(21);
	print(vector3, "vector3");
	std::cout << "\n";
	delete_structs();
}

VECTOR_TEST(capacity) {
	std::cout << REFERENCE_HEADER_COLON;
	zk::vector<T> myvector;
	for (int i = 0; i < 100; i++)
		myvector.push_back(val<T>(i));
	std::cout << "size: " << static_cast<int>(myvector.size()) << "\n";
	std::cout << "capacity: " << static_cast<int>(myvector.capacity()) << "\n";
	std::cout << "max_size: " << static_cast<int>(myvector.max_size()) << "\n";
	delete_structs();
}

VECTOR_TEST(empty) {
	std::cout << REFERENCE_HEADER_COLON;
	zk::vector<T> myvector;
	int sum = 0;
	for (int i = 1; i <= 10; i++)
		myvector.push_back(val<T>(i));
	while (!myvector.empty()) {
		// back() is read before pop_back() removes the element, and the loop test keeps both from
		// running on an empty vector. The sum of 1 to 10 is 55.
		sum += toi<T>(myvector.back());
		myvector.pop_back();
	}
	std::cout << "total: " << sum << "\n";
	delete_structs();
}

VECTOR_TEST(reserve) {
	std::cout << REFERENCE_HEADER_COLON;
	typename zk::vector<T>::size_type sz;
	zk::vector<T> foo;
	sz = foo.capacity();
	std::cout << "making foo grow:\n";
	for (int i = 0; i < 100; i++) {
		foo.push_back(val<T>(i));
		if (sz != foo.capacity()) {
			sz = foo.capacity();
			std::cout << "capacity changed: " << sz << "\n";
		}
	}
	zk::vector<T> bar;
	// Read before the reservation, so the first push_back reports it.
	sz = bar.capacity();
	bar.reserve(100);
	std::cout << "making bar grow:\n";
	// All 100 elements fit in the reserved room, so the capacity is reported once, while foo
	// reports every step of its growth.
	for (int i = 0; i < 100; i++) {
		bar.push_back(val<T>(i));
		if (sz != bar.capacity()) {
			sz = bar.capacity();
			std::cout << "capacity changed: " << sz << "\n";
		}
	}
	delete_structs();
}

VECTOR_TEST(operator_access) {
	std::cout << REFERENCE_HEADER_COLON;
	zk::vector<T> myvector(10, T());
	typename zk::vector<T>::size_type sz = myvector.size();
	for (unsigned int i = 0; i < sz; i++) {
		// Made before the element is reached; C++98 leaves that order open.
		T value = val<T>(i);
		myvector[i] = value;
	}
	// Reverses in place by exchanging element i with its mirror, 0 with 9, 1 with 8 and so on.
	// Stopping at half the size matters: going on to the end would exchange each pair twice and
	// restore the old order.
	for (unsigned int i = 0; i < sz / 2; i++) {
		T temp = myvector[sz - 1 - i];
		myvector[sz - 1 - i] = myvector[i];
		myvector[i] = temp;
	}
	print(myvector, "myvector");
	delete_structs();
}

VECTOR_TEST(at) {
	std::cout << REFERENCE_HEADER_COLON;
	zk::vector<T> myvector(10, T());
	// The vector already has ten elements, so the index stays in range; at() reaches existing
	// elements and does not extend the vector.
	for (unsigned int i = 0; i < myvector.size(); i++)
		myvector.at(i) = val<T>(i);
	print(myvector, "myvector");
	delete_structs();
}

VECTOR_TEST(front) {
	std::cout << REFERENCE_HEADER_COLON;
	zk::vector<T> myvector;
	myvector.push_back(val<T>(78));
	myvector.push_back(val<T>(16));
	std::cout << "myvector.front() is now " << myvector.front() << "\n";
	print(myvector, "myvector");
	delete_structs();
}

// Reads front(), not back(): its report is the same as front's.

VECTOR_TEST(back) {
	std::cout << REFERENCE_HEADER_COLON;
	zk::vector<T> myvector;
	myvector.push_back(val<T>(78));
	myvector.push_back(val<T>(16));
	std::cout << "myvector.front() is now " << myvector.front() << "\n";
	print(myvector, "myvector");
	delete_structs();
}

VECTOR_TEST(assign) {
	std::cout << REFERENCE_HEADER_COLON;
	zk::vector<T> first;
	zk::vector<T> second;
	zk::vector<T> third;
	first.assign(7, val<T>(100));
	typename zk::vector<T>::iterator it = first.begin() + 1;
	// Leaves out the first and last of the seven elements, so second gets five. The three sizes
	// printed are 7, 5 and 3.
	second.assign(it, first.end() - 1);
	T myints[3];
	myints[0] = val<T>(1776);
	myints[1] = val<T>(7);
	myints[2] = val<T>(4);
	third.assign(myints, myints + 3);
	std::cout << "Size of first: " << static_cast<int>(first.size()) << "\n";
	std::cout << "Size of second: " << static_cast<int>(second.size()) << "\n";
	std::cout << "Size of third: " << static_cast<int>(third.size()) << "\n";

	std::cout << "\n\x1b[1;35mcapacity tests of assignation :\x1b[0m\n\n";
	zk::vector<T> myvector;
	std::cout << "capacity before assignation : " << myvector.capacity() << "\n";
	std::cout << "\nassign 1\n";
	myvector.assign(1, val<T>(12));
	print(myvector, "myvector");
	std::cout << "\nassign 3\n";
	myvector.assign(3, val<T>(12));
	print(myvector, "myvector");
	std::cout << "\nassign 7268\n";
	// assign replaces the contents, so the size becomes 7268, not 7272, and the jump from 3 is far
	// beyond one doubling.
	myvector.assign(7268, val<T>(12));
	print(myvector, "myvector");

	std::cout << "\n\x1b[1;35mtests of iterators :\x1b[0m\n\n";
	zk::vector<T> int_vector_1;
	zk::vector<T> int_vector_2;
	zk::vector<T> int_vector_3;
	zk::vector<T> it_vector;
	std::cout << "\nassign 1\n";
	int_vector_1.assign(1, val<T>(12));
	it_vector.assign(int_vector_1.begin(), int_vector_1.end());
	print(it_vector, "it_vector");
	std::cout << "\nassign 0\n";
	int_vector_2.assign(1, val<T>(6));
	// With one element, end() - 1 equals begin(), so the range is empty and it_vector must drop
	// the element it held.
	it_vector.assign(int_vector_2.begin(), int_vector_2.end() - 1);
	print(it_vector, "it_vector");
	std::cout << "\nassign 266 - 13 - 172 = 81\n";
	int_vector_3.assign(266, val<T>(1));
	// Takes indexes 13 to 93 of 266, which is 81 elements. The source is a different vector, as
	// assign must not read from the one it is replacing.
	it_vector.assign(int_vector_3.begin() + 13, int_vector_3.end() - 172);
	print(it_vector, "it_vector");
	delete_structs();
}

VECTOR_TEST(push_back) {
	std::cout << REFERENCE_HEADER_COLON;
	zk::vector<T> myvector;
	int myint[] = {12434, -2432, 12, 5345, 23, 0, -4, 387, 8432, -934723, 1};
	// Has to match the number of values in myint, since it bounds the reads from that array.
	int size = 11;
	for (int i = 0; i < size; i++) {
		myvector.push_back(val<T>(myint[i]));
		std::cout << "[capacity : " << std::setw(2) << myvector.capacity() << "] " << myvector[i] << "\n";
	}
	print(myvector, "myvector");

	std::cout << "\n\x1b[1;35mbig push back :\x1b[0m\n\n";
	// Continues on the same vector, which already holds 11 elements, so the final size is 72374.
	for (int i = 0; i < 72363; i++) {
		myvector.push_back(val<T>(9));
		std::cout << "[" << i << ":" << myvector.capacity() << "] ";
	}
	std::cout << "  -> size : " << myvector.size() << " , capacity :" << myvector.capacity() << "\n";
	delete_structs();
}

VECTOR_TEST(pop_back) {
	std::cout << REFERENCE_HEADER_COLON;
	zk::vector<T> myvector;
	int sum = 0;
	myvector.push_back(val<T>(100));
	myvector.push_back(val<T>(200));
	myvector.push_back(val<T>(300));
	while (!myvector.empty()) {
		sum += toi<T>(myvector.back());
		myvector.pop_back();
	}
	std::cout << "The elements of myvector add up to " << sum << "\n";

	// The loop above summed 300, 200 and 100 to 600. The size is now 0, but popping elements does
	// not give capacity back.
	std::cout << "\n\x1b[1;35mcheck state :\x1b[0m\n\n";
	std::cout << "size : " << myvector.size() << "\n";
	std::cout << "capacity : " << myvector.capacity() << "\n";
	delete_structs();
}

VECTOR_TEST(insert) {
	std::cout << REFERENCE_HEADER_COLON;
	typename zk::vector<T>::iterator it;

	zk::vector<T> myvector(3, val<T>(100));
	it = myvector.begin();
	// The returned position survives the growth this insertion causes.
	it = myvector.insert(it, val<T>(200));
	// Goes in before the 200 just inserted, giving 300 300 200 100 100 100.
	myvector.insert(it, 2, val<T>(300));
	// Taken again because the insertion may have moved the elements to new storage, which would
	// leave the old iterator invalid.
	it = myvector.begin();
	zk::vector<T> anothervector(2, val<T>(400));
	myvector.insert(it + 2, anothervector.begin(), anothervector.end());
	T myarray[3];
	myarray[0] = val<T>(501);
	myarray[1] = val<T>(502);
	myarray[2] = val<T>(503);
	// The final order is 501 502 503 300 300 400 400 200 100 100 100.
	myvector.insert(myvector.begin(), myarray, myarray + 3);
	print(myvector, "myvector");

	std::cout << "\n\x1b[1;35mtests positions on insert(pos, value) :\x1b[0m\n\n";
	zk::vector<T> myvector2(3, val<T>(100));
	it = myvector2.begin();
	std::cout << "size:" << myvector2.size() << " capacity:" << myvector2.capacity() << "\n";
	// The same value goes in at the front, at the end and at index 2 of three equal vectors: 200
	// 100 100 100, then 100 100 100 200, then 100 100 200 100.
	myvector2.insert(it, val<T>(200));
	print(myvector2, "myvector2");
	zk::vector<T> myvector3(3, val<T>(100));
	it = myvector3.end();
	std::cout << "\nsize:" << myvector3.size() << " capacity:" << myvector3.capacity() << "\n";
	myvector3.insert(it, val<T>(200));
	print(myvector3, "myvector3");
	zk::vector<T> myvector4(3, val<T>(100));
	it = myvector4.begin() + 2;
	std::cout << "\nsize:" << myvector4.size() << " capacity:" << myvector4.capacity() << "\n";
	myvector4.insert(it, val<T>(200));
	print(myvector4, "myvector4");

	std::cout << "\n\x1b[1;35mtests insert(pos, size, value) :\x1b[0m\n\n";
	zk::vector<T> myvector5;
	for (int i = 1; i <= 5; i++)
		myvector5.push_back(val<T>(i * 100));
	it = myvector5.begin() + 1;
	myvector5.insert(it, val<T>(150));
	it = myvector5.end();
	myvector5.insert(it, 2, val<T>(600));
	// Points at the first of the two 600s, so the 550s land ahead of them: 100 150 200 300 400 500
	// 550 550 600 600.
	it = myvector5.end() - 2;
	myvector5.insert(it, 2, val<T>(550));
	print(myvector5, "myvector5");

	std::cout << "\n\x1b[1;35mtests insert(pos, first, last) :\x1b[0m\n\n";
	zk::vector<T> myvector6;
	myvector6.assign(5, val<T>(42));
	it = myvector6.begin() + 2;
	// Copies indexes 3 to 7 of myvector5 and leaves its 600s out. The result is 42 42 300 400 500
	// 550 550 42 42 42.
	myvector6.insert(it, myvector5.begin() + 3, myvector5.end() - 2);
	print(myvector6, "myvector6");
	delete_structs();
}

VECTOR_TEST(erase) {
	std::cout << REFERENCE_HEADER_COLON;
	zk::vector<T> myvector;
	for (int i = 1; i <= 10; i++)
		myvector.push_back(val<T>(i));
	// Index 5 holds 6. Once it is gone, the range erase removes 1, 2 and 3, leaving 4 5 7 8 9 10.
	myvector.erase(myvector.begin() + 5);
	myvector.erase(myvector.begin(), myvector.begin() + 3);
	print(myvector, "myvector");

	std::cout << "\n\x1b[1;35mtest iterator bigger or equal :\x1b[0m\n\n";
	zk::vector<T> vector2;
	for (int i = 1; i <= 100; i++)
		vector2.push_back(val<T>(i));
	print(vector2, "vector2");
	std::cout << "\nerase pos(7,36) :\n";
	// Removes 29 elements, the values 8 to 36, so 71 remain and index 7 now holds 37. Later
	// positions count from this shortened vector: the next erase drops eight more, 76 to 83,
	// leaving 63.
	vector2.erase(vector2.begin() + 7, vector2.begin() + 36);
	print(vector2, "vector2");
	std::cout << "\nerase pos(46,54) :\n";
	vector2.erase(vector2.begin() + 46, vector2.begin() + 54);
	print(vector2, "vector2");
	std::cout << "\nerase pos(7,7) :\n";
	// An empty range must change nothing, so the size stays 63.
	vector2.erase(vector2.begin() + 7, vector2.begin() + 7);
	print(vector2, "vector2");
	delete_structs();
}

VECTOR_TEST(swap) {
	std::cout << REFERENCE_HEADER_COLON;
	zk::vector<T> foo(3, val<T>(100));
	zk::vector<T> bar(5, val<T>(200));
	foo.swap(bar);
	print(foo, "foo");
	print(bar, "bar");
	delete_structs();
}

VECTOR_TEST(clear) {
	std::cout << REFERENCE_HEADER_COLON;
	zk::vector<T> myvector;
	myvector.push_back(val<T>(100));
	myvector.push_back(val<T>(200));
	myvector.push_back(val<T>(300));
	print(myvector, "myvector");
	myvector.clear();
	myvector.push_back(val<T>(1101));
	myvector.push_back(val<T>(2202));
	print(myvector, "myvector");
	delete_structs();
}

VECTOR_TEST(get_allocator) {
	std::cout << REFERENCE_HEADER_COLON;
	zk::vector<T> myvector;
	T* p;
	unsigned int i;
	p = myvector.get_allocator().allocate(5);
	// allocate returns raw memory, so each element has to be constructed before it is read; plain
	// assignment would treat a std::string that does not exist yet as a live one.
	for (i = 0; i < 5; i++)
		myvector.get_allocator().construct(&p[i], val<T>(i));
	std::cout << "The allocated array contains:";
	for (i = 0; i < 5; i++)
		std::cout << ' ' << p[i];
	std::cout << "\n";
	// The reverse of the setup: elements are destroyed while their storage still exists, and only
	// then is it released, with the same count of 5.
	for (i = 0; i < 5; i++)
		myvector.get_allocator().destroy(&p[i]);
	myvector.get_allocator().deallocate(p, 5);
	delete_structs();
}

VECTOR_TEST(relational_operators) {
	std::cout << REFERENCE_HEADER_COLON;
	zk::vector<T> foo(3, val<T>(100));
	zk::vector<T> bar(2, val<T>(200));
	// Comparison goes element by element, and 100 against 200 decides it before the lengths
	// matter. The lines printed are those for not equal, less, and less than or equal. With
	// pointer elements, addresses are compared instead.
	if (foo == bar)
		std::cout << "foo and bar are equal\n";
	if (foo != bar)
		std::cout << "foo and bar are not equal\n";
	if (foo < bar)
		std::cout << "foo is less than bar\n";
	if (foo > bar)
		std::cout << "foo is greater than bar\n";
	if (foo <= bar)
		std::cout << "foo is less than or equal to bar\n";
	if (foo >= bar)
		std::cout << "foo is greater than or equal to bar\n";
	delete_structs();
}

// The library has no non-member swap for the vector: this exchanges through
// the member, exactly as the swap test does.

VECTOR_TEST(swap_non_member) {
	std::cout << REFERENCE_HEADER_COLON;
	zk::vector<T> foo(3, val<T>(100));
	zk::vector<T> bar(5, val<T>(200));
	foo.swap(bar);
	print(foo, "foo");
	print(bar, "bar");
	delete_structs();
}

VECTOR_TEST(reverse_iterators) {
	typedef typename zk::vector<T>::iterator iter_type;
	typedef zk::reverse_iterator<iter_type> rev_type;
	// Iterators of std::map are bidirectional, so this type can be stepped and dereferenced, but +
	// or [] on it would not compile.
	typedef zk::reverse_iterator<std::map<int, std::string>::iterator> rev_map_type;

	std::cout << REFERENCE_HEADER;
	std::cout << "\n\x1b[1;35m::constructor ::operator* ::operator++(val)\x1b[0m\n\n";
	zk::vector<T> myvector;
	for (int i = 0; i < 10; i++)
		myvector.push_back(val<T>(i));
	iter_type from = myvector.begin();
	iter_type until = myvector.end();
	// A reverse iterator refers to the element before the position it wraps. The one built from
	// begin() is therefore the end of the walk, and the one built from end() starts it at the last
	// element.
	rev_type rev_until(from);
	rev_type rev_from(until);
	std::cout << "myvector:";
	// The postfix step returns the old position, so the walk prints 9 down to 0 without skipping
	// the first.
	while (rev_from != rev_until)
		std::cout << ' ' << *rev_from++;
	std::cout << "\n";

	// Runs on the iterators left exhausted by the walk above.
	std::cout << "\n\x1b[1;35m::operator++\x1b[0m\n\n";
	std::cout << "myvector:";
	while (rev_from != rev_until) {
		std::cout << ' ' << *rev_from;
		++rev_from;
	}
	std::cout << "\n";

	std::cout << "\n\x1b[1;35m::base\x1b[0m\n\n";
	rev_type rev_end(myvector.begin());
	rev_type rev_begin(myvector.end());
	std::cout << "myvector:";
	// base() gives back the wrapped iterators, so this runs forward from begin() to end() and
	// prints 0 to 9.
	for (iter_type it = rev_end.base(); it != rev_begin.base(); ++it)
		std::cout << ' ' << *it;
	std::cout << "\n";

	std::cout << "\n\x1b[1;35m::operator+\x1b[0m\n\n";
	rev_type rev_it_add;
	// No step is needed for the last element, so adding 3 to 9 reaches 6, the fourth from the end.
	rev_it_add = myvector.rbegin() + 3;
	std::cout << "The fourth element from the end is: " << *rev_it_add << "\n";

	std::cout << "\n\x1b[1;35m::operator+=\x1b[0m\n\n";
	rev_type rev_it_add_equal = myvector.rbegin();
	rev_it_add_equal += 2;
	std::cout << "The third element from the end is: " << *rev_it_add_equal << "\n";

	std::cout << "\n\x1b[1;35m::operator-\x1b[0m\n\n";
	rev_type rev_it_minus;
	// rend() wraps begin(); going back three wraps begin() + 3, and the element before that is 2.
	rev_it_minus = myvector.rend() - 3;
	std::cout << "myvector.rend()-3 points to: " << *rev_it_minus << "\n";

	std::cout << "\n\x1b[1;35m::operator--\x1b[0m\n\n";
	rev_type rev_it_minus_minus = rev_begin;
	while (rev_it_minus_minus != rev_end)
		std::cout << *rev_it_minus_minus++ << ' ';
	std::cout << "\n";
	// Starts at the reverse end, which refers to no element, so the decrement has to come before
	// the read. It prints 0 to 9, undoing the walk above.
	while (rev_it_minus_minus != rev_begin) {
		--rev_it_minus_minus;
		std::cout << *rev_it_minus_minus << ' ';
	}
	std::cout << "\n";

	std::cout << "\n\x1b[1;35m::operator-=\x1b[0m\n\n";
	rev_type rev_it_minus_equal = myvector.rend();
	// Wraps begin() + 4 afterwards and so refers to 3.
	rev_it_minus_equal -= 4;
	std::cout << "rev_it_minus_equal now points to: " << *rev_it_minus_equal << "\n";

	std::cout << "\n\x1b[1;35m::operator->\x1b[0m\n\n";
	std::map<int, std::string> numbers;
	numbers.insert(std::make_pair(1, "one"));
	numbers.insert(std::make_pair(2, "two"));
	numbers.insert(std::make_pair(3, "three"));
	rev_map_type rev_map_end(numbers.begin());
	rev_map_type rev_map_ite(numbers.end());
	// Goes through the map from its highest key: 3 three, 2 two, 1 one.
	while (rev_map_ite != rev_map_end) {
		std::cout << rev_map_ite->first << ' ' << rev_map_ite->second << "\n";
		++rev_map_ite;
	}

	std::cout << "\n\x1b[1;35m::operator[]\x1b[0m\n\n";
	rev_type rev_it_at = myvector.rbegin();
	std::cout << "The fourth element from the end is: " << rev_it_at[3] << "\n";

	std::cout << "\n\x1b[1;35m::operator- non-member\x1b[0m\n\n";
	rev_type rev_it_from;
	rev_type rev_it_until;
	rev_it_from = myvector.rbegin();
	rev_it_until = myvector.rend();
	// The later reverse position comes first in the subtraction, so the distance is a positive 10.
	std::cout << "myvector has " << rev_it_until - rev_it_from << " elements.\n";

	std::cout << "\n\x1b[1;35m::operator+ non-member\x1b[0m\n\n";
	rev_type rev_it_n_memb;
	rev_it_n_memb = 3 + myvector.rbegin();
	std::cout << "The fourth element from the end is: " << *rev_it_n_memb << "\n";
	delete_structs();
}
