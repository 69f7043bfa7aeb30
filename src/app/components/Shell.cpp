/*
 * Adds the user interface's component types in three calls: menus and transitions, the home
 * screen, then the reusable widgets. MainTab is both a namespace and a class in it, so the class
 * is spelled with both names and a using-directive would not help much.
 */
#include "app/Components.h"
#include "ui/home/Drift.h"
#include "ui/home/MainTab.h"
#include "ui/home/MoreController.h"
#include "ui/home/TabCallback.h"
#include "ui/kit/Dialog.h"
#include "ui/kit/RedDot.h"
#include "ui/shell/MenuManager.h"
#include "ui/shell/QuitGameManager.h"
#include "ui/shell/SaveNoticeDialog.h"
#include "ui/shell/TransitionsManager.h"
#include "ui/widgets/DamageText.h"
#include "ui/widgets/Progress.h"
#include "ui/widgets/Swiper.h"
#include "ui/widgets/TipWindow.h"

void Boot::RegisterShell(Engine::Registry& registry) {
    registry
        .Add<Ui::MenuManager, Ui::SaveNoticeDialog, Manager::QuitGameManager, Manager::TransitionsManager>();
    registry.Add<MainTab::MainTab, MainTab::TabCallback, Main::MoreController, Ui::Drift>();
    registry.Add<Ui::Dialog, Ui::RedDot, Ui::Progress, Ui::DamageText, Controller::TipWindow, Swiper>();
}
