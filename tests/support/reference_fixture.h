#pragma once
// Small reference files for the wagon screen tests, and what the screens make of two numbers
// with them: the unit tests and the end-to-end tests decode the same.
#include <array>
#include <string>
#include <string_view>

#include "console/cp852.h"
#include "tests/support/scratch_dir.h"

namespace trevo::testing {

// 31 51 065 1 123-3 and 51 51 20-73 123-4, both with a correct check digit.
inline constexpr std::string_view kFreightNumber = "315106511233";
inline constexpr std::string_view kPassengerNumber = "515120731234";

// Rows 5 on of the work area, as UTF-8, with all twelve digits typed.
inline constexpr std::array<std::string_view, 16> kFreightDecoding = {
    " ■ System wymiany: RIV",
    " ■ Zarząd: PKP Polskie Koleje Państwowe",
    " ■ Rodzaj wagonu: Wagon kryty",
    " ■ Oznaczenie literowe: Eas",
    " ■ Typy wagonu: 401",
    " ■ Liczba osi: 4",
    " ■ Maksymalna granica obciążenia: 25 [t.]",
    " ■ Długość ładunkowa: 12,8 [m]",
    " ■ Powierzchnia ładunkowa: 36 [m2]",
    " ■ Pojemność: 80 [m3]",
    " ■ Rodzaj dachu: stalowy",
    " ■ Rodzaj łożysk: toczne",
    " ■ Prędkość: 100 [km/h]",
    " ■ Przeznaczenie: węgiel",
    " ■ Numer kolejny w serii: 123",
    " ■ Cyfra samokontroli: 6+1+1+1+0+6+1+1+2+2+6 = 27+3 = 30 jest poprawna",
};
inline constexpr std::array<std::string_view, 8> kPassengerDecoding = {
    " ■ System wymiany: RIC",
    " ■ Zarząd: PKP Polskie Koleje Państwowe",
    " ■ Rodzaj lub klasa: 1 klasa",
    " ■ Ilość przedziałów lub osi: 10 przedziałów",
    " ■ Prędkość: 160 [km/h]",
    " ■ Ogrzewanie: elektryczne",
    " ■ Numer kolejny w serii: 123",
    " ■ Cyfra samokontroli: 1+1+1+1+4+0+5+3+2+2+6 = 26+4 = 30 jest poprawna",
};

// bazy/ in code page 852 with CR LF, and an empty pomoc/.
inline void WriteReferenceFixture(const ScratchDir& dir) {
  // Near misses first: only an exact key may match.
  dir.WriteFile("bazy/swm_t.txt", "3;zły klucz\r\n32;zły kod\r\n31;RIV\r\n"_cp852.view());
  dir.WriteFile("bazy/swm_p.txt", "51;RIC\r\n"_cp852.view());
  dir.WriteFile("bazy/zarz.txt", "51;PKP Polskie Koleje Państwowe\r\n"_cp852.view());
  dir.WriteFile("bazy/rodz_t.txt", "06;Wagon kryty\r\n"_cp852.view());
  // Type 615 is what digits 7 and 8 taken the wrong way round would look up.
  dir.WriteFile("bazy/ser_0t.txt",
                "610;619;Ebs;999;2;10;1,0;1;1;drewniany;ślizgowe;50;nic\r\n"
                "600;699;Eas;401;4;25;12,8;36;80;stalowy;toczne;100;węgiel\r\n"_cp852.view());
  dir.WriteFile("bazy/typ.txt", "20;1 klasa;10 przedziałów\r\n"_cp852.view());
  dir.WriteFile("bazy/pr_og_p.txt", "73;160;elektryczne\r\n"_cp852.view());
  dir.MakeDir("pomoc");
}

// The same, with every other file the reference index of decode reads present and empty, so
// that a check digit's slips, completions and letter lookups find what these files hold.
inline void WriteIndexedReferenceFixture(const ScratchDir& dir) {
  WriteReferenceFixture(dir);
  for (const char* name :
       {"psp_6.txt", "psp_78.txt", "ser_1g.txt", "ser_2h.txt", "ser_3kr.txt", "ser_4ls.txt",
        "ser_5e.txt", "ser_6f.txt", "ser_7z.txt", "ser_8i.txt", "ser_9u.txt"})
    dir.WriteFile(std::string("bazy/") + name, "");
}

}  // namespace trevo::testing
