// cena.cpp: unit tests of src/cena: the text of a price, against the rule
// of printf's %g and against the C library.
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

#include "cena.h"
#include "tekstovi.h"

namespace
{

// What the program writes for the price c.
std::string TekstCene(float c)
{
	char tekst[kTekstCene];
	size_t n = ZapisiCenu(tekst, c);
	EXPECT_EQ(std::strlen(tekst), n);
	return std::string(tekst, n);
}

struct Oblik {
	float cena;
	const char *tekst;
};

void PrintTo(const Oblik &o, std::ostream *os)
{
	*os << o.tekst;
}

class OblikCene : public testing::TestWithParam<Oblik>
{
};

TEST_P(OblikCene, KaoPrintfG)
{
	EXPECT_EQ(TekstCene(GetParam().cena), GetParam().tekst);
	// And so does the oracle of the other tests.
	EXPECT_EQ(tekst::IspisCene(GetParam().cena), GetParam().tekst);
}

INSTANTIATE_TEST_SUITE_P(
        Tabela, OblikCene,
        testing::Values(
                Oblik{0.0f, "0"}, Oblik{-0.0f, "-0"}, Oblik{150, "150"}, Oblik{99.5f, "99.5"},
                Oblik{99.99f, "99.99"}, Oblik{0.5f, "0.5"}, Oblik{12345.67f, "12345.7"},
                Oblik{123456, "123456"}, Oblik{1234567, "1.23457e+006"},
                Oblik{-1234567, "-1.23457e+006"}, Oblik{1e-5f, "1e-005"}, Oblik{0.0001f, "0.0001"},
                Oblik{0.00012345678f, "0.000123457"}, Oblik{-0.00012345678f, "-0.000123457"},
                // The switch at 1e-4: 9.999995e-5 rounds up to 0.0001.
                Oblik{9.99999e-5f, "9.99999e-005"}, Oblik{9.999996e-5f, "0.0001"},
                // And at 1e6: 999999.5 is a tie, which goes to the even 1e+006.
                Oblik{999999, "999999"}, Oblik{999999.4375f, "999999"}, Oblik{999999.5f, "1e+006"},
                Oblik{999999.5625f, "1e+006"}, Oblik{999999.75f, "1e+006"},
                Oblik{9999995, "1e+007"}, Oblik{1e10f, "1e+010"},
                // Exact ties go to the even sixth digit, either way.
                Oblik{1234565, "1.23456e+006"}, Oblik{1234575, "1.23458e+006"},
                Oblik{0.001953125f, "0.00195312"}, Oblik{0.005859375f, "0.00585938"},
                // A five, then zeros past the eighth digit, then a digit
                // that is not 0: no tie, so up, from an even sixth digit too.
                Oblik{500214500000006144.0f, "5.00215e+017"},
                Oblik{6.71444500000006883055903017520904541015625e-9f, "6.71445e-009"},
                Oblik{3.5558350000000058484489977856e28f, "3.55584e+028"},
                // Just short of a tie, 1.719004999999994e-37: down, whatever
                // digit comes after the four.
                Oblik{1.719005e-37f, "1.719e-037"}, Oblik{3.4028235e38f, "3.40282e+038"},
                Oblik{-3.4028235e38f, "-3.40282e+038"}, Oblik{1.17549435e-38f, "1.17549e-038"},
                Oblik{1.4e-45f, "1.4013e-045"}, Oblik{HUGE_VALF, "inf"}, Oblik{-HUGE_VALF, "-inf"}),
        [](const testing::TestParamInfo<Oblik> &i) { return std::to_string(i.index); });

// Next to every power of ten a float can hold, from the smallest normal one up:
// the float just below 9.999995 times 10 to e still writes 9.99999, the one
// just above it rounds up to 1 times 10 to e + 1; and the powers themselves,
// and the floats right next to them.
TEST(OblikCene, OkoSvakogStepenaDeset)
{
	for (int e = -38; e <= 37; e++) {
		SCOPED_TRACE("10 to " + std::to_string(e));
		double granica = std::strtod(("9.999995e" + std::to_string(e)).c_str(), nullptr);
		float ispod = static_cast<float>(granica);
		if (static_cast<double>(ispod) >= granica)
			ispod = std::nextafter(ispod, 0.0f);
		float iznad = std::nextafter(ispod, HUGE_VALF);
		struct {
			float c;
			std::string tekst;
		} slucajevi[] = {{ispod, tekst::PoPravilu("999999", e)},
		                 {iznad, tekst::PoPravilu("100000", e + 1)},
		                 {-iznad, "-" + tekst::PoPravilu("100000", e + 1)}};
		for (const auto &s : slucajevi)
			EXPECT_EQ(TekstCene(s.c), s.tekst) << s.c;
		if (e < -37)
			continue;
		float stepen = std::strtof(("1e" + std::to_string(e)).c_str(), nullptr);
		for (float c :
		     {stepen, std::nextafter(stepen, 0.0f), std::nextafter(stepen, HUGE_VALF)})
			EXPECT_EQ(TekstCene(c), tekst::PoPravilu("100000", e)) << c;
	}
}

// Next to every power of ten a float can be near, from 10 to the -45th up, and
// across the binade it begins, subnormal or not: at 1, 1.01, 1.1, 1.3, 1.6,
// 1.99 and 9.999995 times it, and the floats three steps either way; as the
// C library writes them.
TEST(OblikCene, PrekoSvakogStepenaDesetKaoBiblioteka)
{
	for (int e = -45; e <= 38; e++) {
		for (const char *puta : {"1", "1.01", "1.1", "1.3", "1.6", "1.99", "9.999995"}) {
			std::string broj = std::string(puta) + "e" + std::to_string(e);
			float c = std::strtof(broj.c_str(), nullptr);
			float dole = c, gore = c;
			for (int i = 0; i < 4; i++) {
				SCOPED_TRACE(broj + ", step " + std::to_string(i));
				if (dole > 0) {
					EXPECT_EQ(TekstCene(dole), tekst::IspisCene(dole));
				}
				if (!std::isinf(gore)) {
					EXPECT_EQ(TekstCene(gore), tekst::IspisCene(gore));
				}
				dole = std::nextafter(dole, 0.0f);
				gore = std::nextafter(gore, HUGE_VALF);
			}
		}
	}
}

// Every float that is a tie at six digits exactly: a value D times 10 to q,
// D of seven digits ending in 5.  Only q from -10 to 1 can be a float's exact
// value: past 1 the digits outgrow 24 bits, and below -10 no D of seven
// digits is a multiple of 5 to -q.  Each rounds to the even sixth digit, as
// the C library rounds it; their exact digits decide, in every length of a
// float's exact value that a tie has.
TEST(OblikCene, SvakaTacnaPolovina)
{
	long proverenih = 0, razlika = 0;
	std::string prva;
	for (int q = -10; q <= 1; q++) {
		uint32_t pet = 1;
		for (int i = 0; i < -q; i++)
			pet *= 5;
		for (uint32_t d = 1000005; d <= 9999995; d += 10) {
			float c = 0;
			if (q == 1 && d * 5 >= (uint32_t{1} << 24))
				break;
			if (q >= 0)
				c = static_cast<float>(q == 1 ? d * 10 : d);
			else if (d % pet == 0)
				c = std::ldexp(static_cast<float>(d / pet), q);
			else
				continue;
			proverenih++;
			std::string t = TekstCene(c), ocekivano = tekst::IspisCene(c);
			if (t != ocekivano && razlika++ == 0)
				prva = std::to_string(d) + "e" + std::to_string(q) + ": " + t +
				       ", not " + ocekivano;
		}
	}
	EXPECT_EQ(razlika, 0) << "the first: " << prva;
	EXPECT_GT(proverenih, 300000);
}

} // namespace
