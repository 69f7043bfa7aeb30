/*
 * Names four directions, with None first as the zero value.
 */
#pragma once

enum class Direction { None, Up, Down, Left, Right };
