/*
 * Builds the groups of tests that the runner walks, and frees the mystruct objects whose pointers
 * are gathered in mem_list.
 */
#include "main.hpp"

// A null test opens a new group; any other joins the last group, so a null call has to come first.
void add_to_list(std::string title, std::string type, A_test* test) {
	if (!test) {
		std::vector<A_test*> test_sub_list;
		test_list.push_back(test_sub_list);
		return;
	}
	test->title = title;
	test->type = type;
	std::vector<std::vector<A_test*> >::iterator it = test_list.end() - 1;
	it->push_back(test);
}

mystruct::mystruct(int data) : _val(new int[2]) {
	_val[0] = data;
	_val[1] = data;
}

mystruct::~mystruct() {
	delete[] _val;
}

int* mystruct::get_data() const {
	return _val;
}

std::ostream& operator<<(std::ostream& o, const mystruct* rhs) {
	if (rhs)
		o << rhs->get_data()[0] << "," << rhs->get_data()[1];
	else
		o << "NULL";
	return o;
}

void delete_structs() {
	std::vector<mystruct*>::iterator it_end = mem_list.end();
	for (std::vector<mystruct*>::iterator it = mem_list.begin(); it != it_end; ++it)
		delete *it;
	mem_list.clear();
}
