/*
 * Adds the component types that a puzzle run is played with: blocks, their pool, the flow managers
 * and the input controls. The names are written in full, which keeps Block the namespace apart
 * from Block the class inside it.
 */
#include "app/Components.h"
#include "puzzle/board/Block.h"
#include "puzzle/board/Ghost.h"
#include "puzzle/board/PoolManager.h"
#include "puzzle/board/ZumbloBlock.h"
#include "puzzle/board/ZumbloManager.h"
#include "puzzle/flow/GameManager.h"
#include "puzzle/flow/MainManager.h"
#include "puzzle/input/KeyboardController.h"
#include "puzzle/input/TouchControl.h"
#include "puzzle/input/VirtualKeyboardManager.h"

void Boot::RegisterRun(Engine::Registry& registry) {
    registry.Add<Zumblo::Block::Block>();
    registry.Add<Zumblo::Block::Ghost>();
    registry.Add<Zumblo::Pool::PoolManager>();
    registry.Add<Zumblo::Block::ZumbloBlock>();
    registry.Add<Zumblo::ZumbloManager>();
    registry.Add<Zumblo::GameManager>();
    registry.Add<Main::MainManager>();
    registry.Add<Setting::KeyboardController>();
    registry.Add<Setting::TouchControl>();
    registry.Add<Setting::VirtualKeyboardManager>();
}
