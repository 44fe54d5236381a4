#pragma once

#include "game/Prelude.h"
#include "zustage/ui/elements/SpriteElement.h"
#include "zustage/ui/elements/StateButtonElement.h"
#include "zustage/ui/elements/StateControl.h"

#include <string>

namespace Kestin::Orvale {

class AgentItem;
struct BaseCharacterInfo;

/// A character's face in the frame of its rarity, which is the state. `enabled` is about the level badge alone.
class CharacterIconElement : public StateButtonElement<int> {
public:
    CharacterIconElement();
    explicit CharacterIconElement(std::string spriteName);
    explicit CharacterIconElement(const BaseCharacterInfo& info);
    CharacterIconElement(const BaseCharacterInfo& info, int level);
    explicit CharacterIconElement(const AgentItem& agent);

    /// The row that it was made from, or null.
    const BaseCharacterInfo* info() const { return info_; }
    void setInfo(const BaseCharacterInfo& info);
    void setLevel(int level);
    void setColor(float red, float green, float blue, float alpha) { icon.setColor({red, green, blue, alpha}); }
    void setSpriteName(std::string name) { icon.setSpriteName(std::move(name)); }

private:
    SpriteElement& icon = attach<SpriteElement>();
    const BaseCharacterInfo* info_ = nullptr;
};

/// A place for a character: `active` shows the icon, and `inactive` that it is empty.
class CharacterStateIconElement : public StateControl<ActiveInactiveState> {
public:
    CharacterStateIconElement();

    CharacterIconElement& icon() const { return *icon_; }
    void setInfo(const BaseCharacterInfo& info) { icon_->setInfo(info); }
    virtual void setLeftClick(Action action) { icon_->setLeftClick(std::move(action)); }
    bool interactable() const { return icon_->interactable(); }
    void setInteractable(bool interactable) { icon_->setInteractable(interactable); }

private:
    std::shared_ptr<CharacterIconElement> icon_ = std::make_shared<CharacterIconElement>();
};

/// The same, and it can be tapped while it is empty too.
class CharacterStateButtonElement : public CharacterStateIconElement {
public:
    void setLeftClick(Action action) override;

private:
    ButtonElement& button = attach<ButtonElement>();
};

}  // namespace Kestin::Orvale
