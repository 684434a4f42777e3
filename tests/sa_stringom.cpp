// sa_stringom.cpp: a source of the program's that uses the C++ runtime's
// library, which the program does not link: its build must fail, and say so.
// The string is made before main runs, from what only the run knows, so that
// no optimiser, at link time too, can drop the calls into the library.
#include <cstdlib>
#include <string>

namespace
{

const char *Okolina()
{
	const char *p = std::getenv("PATH");
	return p != nullptr ? p : "";
}

const std::string kNadovezano = std::string(Okolina()) + "!";

} // namespace
