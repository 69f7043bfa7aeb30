/*
 * Lists the enemies as plain consecutive numbers from Salamander = 0 to MagmaShellThunder = 136.
 * No value is written out, so a name put in the middle or taken out renumbers all that follow; one
 * added at the end moves none.
 */
#pragma once

// The enemies of both battles. Each name is also that of its model.
// clang-format off
enum class EnemyType {
    // Each full row holds five names, so a number can be read off: the first name of the third
    // row, PureSlime, is 10.
    Salamander, SkulledSalamander, ChargedSalamander, ArmoredSalamander, Yeti,
    BeastYeti, ChainedYeti, Slime, EvilSlime, BirdSlime,
    PureSlime, GlopSlime, StoneGolem, MagmaGolem, CrystalGolem,
    SwordShadow, MaceShadow, AxeShadow, CrescentShadow, SawShadow,
    Skeleton, SkeletonKing, SkeletonPirate, FloatingStone, FloatingIce,
    FloatingSteel, FireDragon, DarkDragon, GrassDragon, Rabbit,
    WaterRabbit, GrassRabbit, FireRabbit, LightningRabbit, SummerTree,
    SpringTree, FallTree, Wolf, PolarWolf, FireWolf,
    Bat, GreenBat, FluffyBat, Earth, Moon,
    Volcano, Jupiter, PurplePlanet, GasPlanet, Flower,
    DarkFlower, Cactus, RuneCrab, MossyCrab, MagmaCrab,
    MagmaTurtle, IceTurtle, RockTurtle, GrassTurtle, SwordBlock,
    RedBlock, TreeBlock, AxeBlock, Mushroom, DarkMushroom,
    ToxicMushroom, Ghost, ScytheGhost, RuneGhost, NormalBook,
    BlueBook, ArmoredBook, CorruptedKnight, CorruptedDefender, CorruptedHero,
    MadOx, EvilOx, ExtinctOx, Zombie, Mummy,
    Ghoul, JungleRaptor, BlackRaptor, DesertRaptor, WarriorOrc,
    ArmoredOrc, TwoHeadedOrc, RedSnail, SeaSnail, DarkSnail,
    LakeShell, DarkShell, MagmaShell, MaskedTroll, MaskedIron,
    MaskedRock, HamyAlquartz, HamyAlemerald, HamyAlsapphire, FlowerPink,
    // CrabRune (102) and RuneCrab (52) are separate enemies, so mind the word order.
    FlowerGreen, FlowerRed, CrabRune, CrabMountain, CrabThunder,
    MushroomPurple, MushroomGreen, MushroomRed, GhostBrown, GhostBlue,
    // The blue Hero comes before the blue Defender, the reverse of the plain ones, so no fixed
    // offset leads from a plain enemy to its variant.
    GhostLight, BookPurple, CorruptedKnightBlue, CorruptedHeroBlue, CorruptedDefenderBlue,
    MadOxBlue, EvilOxThunder, ExtinctOxBlue, ZombieOrange, MummyOrange,
    GhoulOrange, RaptorPink, RaptorRed, RaptorOrange, OrcRed,
    SnailPurple, SeaSnailPurple, DarkSnailPurple, MaskedTrollGreen, MaskedIronBlue,
    MaskedRockGreen, HamyAlquartzGreen, HamyAlemeraldPink, HamyAlsapphireBlue, LakeShellYellow,
    DarkShellGreen, MagmaShellThunder,
};
// clang-format on
