#pragma once

#include "ui/profile/AvatarPicker.h"
#include "ui/profile/UserInfo.h"

namespace Engine {
class Button;
class InputField;
class Label;
}  // namespace Engine
namespace Ui {
class Dialog;
}

namespace User {

// The player's name, level and avatar, with the dialogs that show and change them.
class UserManager : public Engine::Component {
public:
    static constexpr int FreeChangeCount = 3;
    static constexpr int ChangeUserNameNeedDiamond = 10;

    void Bind(Engine::Binder& bind) override;

    // One grant raises the level by one at most; what is left over waits for the next.
    void SetUserExp(int exp);
    // What the next level needs.
    int MaxExp() const;

    void OpenDetail();
    void CloseDetail();
    void OpenChangeUserNameDetail();
    void CloseChangeUserNameDetail();
    void SetNewUserName(const std::string& text);
    void SetNewUserAvatar();

private:
    void OnCreate() override;
    void OnStart() override;

    void LoadData();
    void SaveData() const;
    void ConfirmUserName();
    int FreeChangesLeft() const { return std::max(FreeChangeCount - userInfo.changeTimes, 0); }
    // Whether the name typed would be taken: one of the right length, free or paid for.
    bool CanRename() const;
    void ShowLevel();
    void ShowAvatar();

    UserInfo userInfo;
    AvatarPicker picker;

    Engine::Ref<Engine::Label> userLevel;
    Engine::Ref<Engine::Image> userLevelExp;
    Engine::Ref<Engine::Image> userAvatar;
    Engine::Ref<Engine::Image> userAvatarFrame;
    Engine::Ref<Engine::Image> factoryAvatar;
    Engine::Ref<Engine::Image> zumbloMapAvatar;
    std::vector<const Engine::Sprite*> avatarFrameImages;

    Engine::Ref<Ui::Dialog> detail;
    Engine::Ref<Engine::Label> detailUserLevel;
    Engine::Ref<Engine::Image> detailUserLevelExp;
    Engine::Ref<Engine::Label> detailUserName;
    Engine::Ref<Ui::Dialog> changeUserNameDetail;
    Engine::Ref<Engine::InputField> changeUserName;
    Engine::Ref<Engine::Button> changeUserNameBtn;
};

}  // namespace User
