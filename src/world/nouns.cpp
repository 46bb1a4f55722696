// The nouns: every noun with its class, word, start location, examine text and price.
#include "world/room_ids.hpp"
#include "world/tables.hpp"

namespace vellumore::tables {

using enum NounClass;

// clang-format off
const std::array<NounInfo, NOUN_COUNT + 1> NOUNS{{
    {NO_CLASS, "", LOC_NOWHERE, "", 0},
    {DIRECTION, "north", LOC_NOWHERE, "north: facing north.", PRICE_NOT_FOR_SALE},
    {DIRECTION, "south", LOC_NOWHERE, "south: facing south.", PRICE_NOT_FOR_SALE},
    {DIRECTION, "east", LOC_NOWHERE, "east: facing east.", PRICE_NOT_FOR_SALE},
    {DIRECTION, "west", LOC_NOWHERE, "west: facing west.", PRICE_NOT_FOR_SALE},
    {DIRECTION, "up", LOC_NOWHERE, "up: facing up.", PRICE_NOT_FOR_SALE},
    {DIRECTION, "down", LOC_NOWHERE, "down: facing down", PRICE_NOT_FOR_SALE},
    {ITEM, "oil", LOC_SHOP, "oil: a flask of oil. Requires the lantern.", 12},
    {ITEM, "lantern", GUEST_ROOM, "lantern: a brass lantern stained with blood. Requires the oil.", 26},
    {ITEM, "rope", TOOLSHED, "rope: a coil of rope about 10' in length. It appears used.", 8},
    {ITEM, "knapsack", GUEST_ROOM, "knapsack: a leather knapsack. Can hold up to 4 items.", 40},
    {ITEM, "backpack", COTTAGE_STOREROOM, "backpack: a large backpack. Can hold up to 6 items.", 200},
    {ITEM, "pole", COTTAGE_STOREROOM, "pole: a wooden pole about 6' in length.", 42},
    {ITEM, "food", TAVERN, "food: these food rations can last up to two weeks.", 30},
    {ITEM, "water", VILLAGE_FOUNTAIN, "water: the water appears murky green. It does not appear drinkable.", 16},
    {ITEM, "wine", TAVERN, "wine: a bottle of sparkling red wine. It looks drinkable.", 50},
    {ITEM, "bottle", COTTAGE_KITCHEN, "bottle: an empty bottle.", 20},
    {ITEM, "book", MUSHROOM_TOP, "book: a large leather book. It is written in an elvish tongue.", 100},
    {ITEM, "gold", GARGAMELS_CASTLE, "gold: several gold bars. They glitter beautifully!", 1000},
    {ITEM, "spellbook", TREETOP_HUT, "spellbook: an ancient spellbook. Useful in casting spells.", 5000},
    {ITEM, "beaker", GARGAMELS_CASTLE, "beaker: a glass beaker containing a red liquid.", 28},
    {WEARABLE, "helmet", carriedBy(GOBLIN), "helmet: an iron helmet. It has a few small dents.", 200},
    {WEARABLE, "chainmail", carriedBy(GOBLIN), "chainmail: a chainlinked suit of armor. Offers good protection.", 800},
    {WEARABLE, "boots", carriedBy(GOBLIN), "boots: a pair of leather boots. Offers minimal protection.", 120},
    {WEARABLE, "cloak", carriedBy(GOBLIN), "cloak: a large cloak. Offers fair protection.", 80},
    {WEARABLE, "ring", TREETOP_HUT, "ring: a ring of protection. It glows with a bluish hue.", 300},
    {WEARABLE, "shield", carriedBy(SKELETON), "shield: a large shield with a cross on the front. Offers great protection.", 150},
    {WEARABLE, "amulet", carriedBy(DRAGON), "amulet: a magical amulet. It glows with a greenish hue.", 380},
    {WEARABLE, "gauntlets", carriedBy(WARRIOR), "gauntlets: a pair of metal gauntlets. Offers good protection.", 400},
    {WEAPON, "dagger", GUEST_ROOM, "dagger: a small dagger with a jeweled hilt. Effective at close range.", 50},
    {WEAPON, "sword", LOC_SHOP, "sword: a large two-handed sword. It has a ruby hilt. Effective at medium range.", 480},
    {WEAPON, "broadsword", carriedBy(WARRIOR), "broadsword: a large broadsword with a diamond hilt. Effective at long range.", 750},
    {WEAPON, "axe", carriedBy(GOBLIN), "axe: a large battle axe. It has a doubled edge. Effective at close range.", 320},
    {WEAPON, "glowball", TREETOP_HUT, "glowball: eight glowing balls wisping around like fireflies. Effective at long range.", 2000},
    {WEAPON, "scepter", carriedBy(GHOST), "scepter: a large, powerful scepter with elvish runes. It appears magical.", 1000},
    {WEAPON, "slayer", carriedBy(DRAGON), "slayer: a large sword with a razor-sharp blade. Effective at medium range.", 3000},
    {CREATURE, "villager", VILLAGE_FOUNTAIN, "villager: a simple villager. He smiles at you briefly.", PRICE_NOT_FOR_SALE},
    {CREATURE, "clerk", VILLAGE_SHOP, "clerk: a stout clerk with glasses. You can 'buy' and 'sell' items here.", PRICE_NOT_FOR_SALE},
    {CREATURE, "goblin", GOBLIN_BRIDGE, "goblin: a menacing goblin with dark eyes and sharp teeth.", PRICE_NOT_FOR_SALE},
    {CREATURE, "hellhound", INTERSECTION, "hellhound: a fiery hellhound raised from the depths of hell. He burns in a luminous flame.", PRICE_NOT_FOR_SALE},
    {CREATURE, "direwolf", TUNNEL_CHAMBER, "direwolf: a direwolf wandering the caverns. He growls at you loudly.", PRICE_NOT_FOR_SALE},
    {CREATURE, "skeleton", CARVED_TUNNEL, "skeleton: an undead zombie haunting the forest. He appears almost translucent.", PRICE_NOT_FOR_SALE},
    {CREATURE, "dragon", LARGE_CAVE, "dragon: a large dragon with tough scales and sharp claws. He bellows,'Be gone, knave!'", PRICE_NOT_FOR_SALE},
    {CREATURE, "ghost", GALLOWS_TREE, "ghost: a translucent ghost haunting the area where he died. Watch out!", PRICE_NOT_FOR_SALE},
    {CREATURE, "wolf", PATH, "wolf: a friendly wolf with yellow eyes. He seems content on watching you.", PRICE_NOT_FOR_SALE},
    {CREATURE, "warrior", REDWOOD_PATHS, "warrior: an evil warrior bound by black magic. He looks tough indeed!", PRICE_NOT_FOR_SALE},
    {CREATURE, "tursk", CASTLE_GATE, "tursk: a friendly adventurer with a trimmed beard and flowing hair.", PRICE_NOT_FOR_SALE},
    {CREATURE, "troll", TREETOP_HUT, "troll: a troll. Nothing special.", PRICE_NOT_FOR_SALE},
    {CREATURE, "spider", WEBBED_TUNNEL, "spider: a black widow spider lurking in the shadows. Be wary of his bite!", PRICE_NOT_FOR_SALE},
    {CREATURE, "hobbit", HOBBIT_DOOR, "hobbit: a friendly hobbit. He has furry feet and stands less than 4 feet tall.", PRICE_NOT_FOR_SALE},
    {CREATURE, "mordimar", MORDIMARS_HALL, "mordimar: the all-powerful wizard of legend! You sense great power flowing through him!", PRICE_NOT_FOR_SALE},
    {CREATURE, "papa", PAPAS_HOUSE, "papa: a small blue creature with a white beard and a red hat. He is mixing potions.", PRICE_NOT_FOR_SALE},
    {CREATURE, "handy", HANDYS_HOUSE, "handy: a small blue creature wearing a white hat. He appears to be building something.", PRICE_NOT_FOR_SALE},
    {CREATURE, "jokey", JOKEYS_HOUSE, "jokey: this mischevious blue creature appears to be up to no good. He carries around a box wrapped with a bow.", PRICE_NOT_FOR_SALE},
    {CREATURE, "brainy", MUSHROOM_TOP, "brainy: a small blue creature with glasses. He appears to be the least liked of his kind.", PRICE_NOT_FOR_SALE},
    {CREATURE, "gargamel", GARGAMELS_CASTLE, "gargamel: an evil wizard trying to turn little blue creatures into gold. He has a black heart.", PRICE_NOT_FOR_SALE},
    {CREATURE, "azrael", GARGAMELS_CASTLE, "azrael: a mischevious cat. He appears somewhat malnourished.", PRICE_NOT_FOR_SALE},
}};
// clang-format on

}  // namespace vellumore::tables
