# The about panel's personal lines are settings of the build, so a distributor can put
# their own names there without touching the source.
set(TREVO_ABOUT_AUTHOR "Zespół Trevolankusmirado" CACHE STRING "Author line of the about panel")
set(TREVO_ABOUT_GREETING_1 "Maszynistom i rewidentom" CACHE STRING "First greeting of the about panel")
set(TREVO_ABOUT_GREETING_2 "Miłośnikom kolei" CACHE STRING "Second greeting of the about panel")
set(TREVO_ABOUT_GREETING_3 "Pracownikom punktów" CACHE STRING "Third greeting of the about panel")
set(TREVO_ABOUT_GREETING_4 "przeglądu wagonów" CACHE STRING "Fourth greeting of the about panel")
set(TREVO_ABOUT_CONTACT "trevolankusmirado.example.org" CACHE STRING "Contact address of the about panel")
