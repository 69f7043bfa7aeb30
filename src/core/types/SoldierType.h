#pragma once

// The hundred soldiers; `Normal` is none, as in an empty team slot. Saves hold the numbers.
// clang-format off
enum class SoldierType {
    Normal = -1,
    Rita, Vespera, Ale, Luhith, Veremund, Mcmurdo, Florus, Gladwyn, Mia, Burstein,
    Vacuna, Ganieda, Hedwig, Vegard, Audrey, Vicki, Britany, Riva, Voitto, Alphard,
    Veruca, Gosier, Venturi, Mengle, Raul, Taufik, Roxanne, Adah, Aslan, Venita,
    Gaubert, Podell, Pierre, Ivanka, Venera, Vincien, Henley, Pilger, Cwikla, Tzadok,
    Vesta, Tatienne, Sheamus, Gutmann, Brayson, Sergeo, Kraner, Slade, Heefner, Valleri,
    Vontell, Trione, Tanja, Alyson, Aminda, Scholte, Mussio, Herrema, Mudads, Simson,
    Elodie, Jehush, Mila, Rumi, Demasone, Carinen, Trenton, Jalon, Vellamo, Hanal,
    Gutek, Orman, Elara, Kieran, Tyler, Dorian, Trish, Kaylee, Reichel, Jodoc,
    Sporting, Reinosa, Painchaud, Yarrington, Plows, Ewald, Quintina, Labhart, Demuynck, Kihara,
    Lombana, Menditto, Abrell, Bracone, Levonian, Solanki, Dunno, Kryza, Cecilia, Tocho,
};
// clang-format on
