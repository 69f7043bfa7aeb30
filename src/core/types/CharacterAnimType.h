#pragma once

// The animations that every enemy model has, by name.
enum class CharacterAnimType { Idle, Walk, Dead, Attack };
