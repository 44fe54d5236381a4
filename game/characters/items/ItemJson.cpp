// The saved forms of characters and stacks. Writing runs on the save thread, so it reads no table and no cache.

#include "game/characters/items/CharacterItem.h"
#include "game/characters/items/StackableItem.h"
#include "zustage/services/web/json/JsonSerializer.h"

namespace Kestin::Orvale {

// Each list holds only the members its own class declares, so an agent needs both. `isBusy` and
// `skillState` are left out because they are not saved.
BOOST_DESCRIBE_STRUCT(CharacterItem, (), (itemID, id, lastSkillInvokedTime, skillDuration, cooldownDuration))
BOOST_DESCRIBE_STRUCT(AgentItem, (), (level, rewardedLevels))

namespace {

/// The members of one saved item.
struct SavedItem {
    template <class T>
    T get(std::string_view name) const {
        // The value starts as zero or empty, and that is what the caller gets if the read leaves
        // it alone.
        T value{};
        serializer.readMember(object, name, value);
        return value;
    }

    /// A member that chooses the class, and so has no default.
    template <DescribedEnum E>
    E kind(std::string_view name) const {
        // A missing member is treated as text that matches nothing, so it ends in the throw below.
        const auto token = object.member(name);
        const std::string text = token ? token->asString() : "";
        // Accepts the name in any case or the number in decimal: for `StackableType`, both "chest"
        // and "4" give `Chest`. Renaming or reordering an enum's values therefore changes how
        // existing saves are read.
        for (const E value : enumValues<E>())
            if (equalsIgnoreCase(text, enumName(value)) || text == toText(static_cast<int>(value)))
                return value;
        throw ArgumentException(formatText("'{0}' is not a value of {1}.", text, typeName(typeid(E))));
    }

    // Both are borrowed, so a `SavedItem` must not outlive the token and the serializer it was
    // made from.
    const JsonToken& object;
    const JsonSerializer& serializer;
};

}  // namespace

void CharacterItem::writeJson(JsonWriter& writer, const JsonSerializer& serializer) const {
    writer.beginObject();
    // `type()` is a constant of each class, so writing it needs no table row.
    serializer.writeMember(writer, "type", type());
    serializer.writeFields(writer, *this);
    // The agent's own members go into the same object, beside the common ones.
    if (const auto* agent = dynamic_cast<const AgentItem*>(this))
        serializer.writeFields(writer, *agent);
    writer.endObject();
}

CharacterPtr CharacterItem::fromJson(const JsonToken& token, const JsonSerializer& serializer) {
    // The class must be known before its fields can be read, so the item starts with a placeholder
    // item ID and id, which `readFields` then fills in. Nothing may ask for `info()` in between,
    // as that would look up the placeholder.
    const auto character = create(SavedItem{token, serializer}.kind<CharacterType>("type"), 0, {});
    serializer.readFields(token, *character);
    if (auto* agent = dynamic_cast<AgentItem*>(character.get()))
        serializer.readFields(token, *agent);
    // `skillState` still has its default of ready here, whatever the saved times say, until
    // `updateSkillState` is called.
    return character;
}

void StackableItem::writeJson(JsonWriter& writer, const JsonSerializer& serializer) const {
    const auto put = [&](std::string_view name, auto value) { serializer.writeMember(writer, name, value); };

    writer.beginObject();
    put("type", type());
    put("amount", amount);
    // The classes tested are final, so at most one branch applies. A new kind needs a branch here
    // and a case in `fromJson`; without the branch only its type and amount would be saved.
    if (const auto* boost = dynamic_cast<const BoostItem*>(this)) {
        put("multiplier", boost->multiplier);
        put("duration", boost->duration);
    } else if (const auto* cash = dynamic_cast<const InstantCashItem*>(this)) {
        put("duration", cash->duration);
    } else if (const auto* token = dynamic_cast<const TokenItem*>(this)) {
        put("tokenType", token->tokenType);
    } else if (const auto* chest = dynamic_cast<const ChestItem*>(this)) {
        put("tier", chest->tier);
    } else if (const auto* specific = dynamic_cast<const SpecificAgentSoulItem*>(this)) {
        // Both kinds of soul share one `type`, so this second member is what lets `fromJson` pick
        // the class.
        put("soulType", SoulType::Specific);
        put("index", specific->index);
    } else if (const auto* general = dynamic_cast<const GeneralAgentSoulItem*>(this)) {
        put("soulType", SoulType::General);
        put("rarity", general->rarity);
    }
    writer.endObject();
}

// Items are built through their ordinary constructors, which derive `id` from the parameters. That
// is why `id` is not saved.
StackablePtr StackableItem::fromJson(const JsonToken& token, const JsonSerializer& serializer) {
    const SavedItem saved{token, serializer};
    const int amount = saved.get<int>("amount");
    switch (saved.kind<StackableType>("type")) {
    case StackableType::Boost:
        return std::make_shared<BoostItem>(saved.get<int>("multiplier"), saved.get<int>("duration"), amount);
    case StackableType::InstantCash: return std::make_shared<InstantCashItem>(saved.get<int>("duration"), amount);
    case StackableType::Token: return std::make_shared<TokenItem>(saved.get<TokenType>("tokenType"), amount);
    case StackableType::Chest: return std::make_shared<ChestItem>(saved.get<ChestTier>("tier"), amount);
    // Souls leave the switch because a second member has to choose between their two classes.
    case StackableType::AgentSoul: break;
    }
    // The specific soul's constructor looks up its agent, so a saved index that the table does not
    // have makes loading throw.
    if (saved.kind<SoulType>("soulType") == SoulType::Specific)
        return std::make_shared<SpecificAgentSoulItem>(saved.get<int>("index"), amount);
    return std::make_shared<GeneralAgentSoulItem>(saved.get<int>("rarity"), amount);
}

}  // namespace Kestin::Orvale
