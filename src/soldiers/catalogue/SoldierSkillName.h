#pragma once

namespace Soldier {

// The key by which the battle finds a skill's routine: the soldier's name and the skill's number.
// clang-format off
enum class SoldierSkillName {
    Mia1, Vacuna1, Britany1, Burstein1, Burstein2, Hedwig1, Hedwig2, Vegard1, Vegard2,
    Henley1, Pilger1, Cwikla1, Venita1, Venita2, Podell1, Podell2, Gaubert1, Gaubert2,
    Valleri1, Vontell1, Aminda1, Herrema1, Herrema2, Mudads1, Mudads2, Simson1, Simson2,
    Vellamo1, Orman1, Dorian1, Elara1, Elara2, Kieran1, Kieran2, Jodoc1, Jodoc2,
    Demuynck1, Abrell1, Bracone1, Solanki1, Menditto1, Menditto2, Dunno1, Dunno2, Cecilia1, Cecilia2,
};
// clang-format on

}  // namespace Soldier
