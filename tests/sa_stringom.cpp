// sa_stringom.cpp: a source of the program's that uses the C++ runtime's
// library, which the program does not link: its build must fail, and say so.
#include <string>

std::string Nadovezano(const std::string &a)
{
	return a + "!";
}
