// alokacija.cpp: the program's own global allocation functions, over malloc
// and free.  The C++ runtime's nothrow forms throw and catch inside, which
// calls for the runtime's exception support and, when that cannot be had,
// ends the program; these only ever give nullptr.  Only the program links
// this file, so that the tests keep the runtime's own.  The throwing forms
// are left out: nothing in the program asks for them.
#include <cstdlib>
#include <new>

namespace
{

void *Alociraj(std::size_t n) noexcept
{
	return std::malloc(n == 0 ? 1 : n);
}

} // namespace

void *operator new(std::size_t n, const std::nothrow_t &) noexcept
{
	return Alociraj(n);
}

void *operator new[](std::size_t n, const std::nothrow_t &) noexcept
{
	return Alociraj(n);
}

void operator delete(void *p) noexcept
{
	std::free(p);
}

void operator delete[](void *p) noexcept
{
	std::free(p);
}

void operator delete(void *p, std::size_t) noexcept
{
	std::free(p);
}

void operator delete[](void *p, std::size_t) noexcept
{
	std::free(p);
}

void operator delete(void *p, const std::nothrow_t &) noexcept
{
	std::free(p);
}

void operator delete[](void *p, const std::nothrow_t &) noexcept
{
	std::free(p);
}
