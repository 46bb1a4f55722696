// The map: every room whole in one row, its id, its name, its ways out, its facts (lit by day,
// sacred, where a climb leads, which ways out are too dark without light) and the lines of its
// description.
#include <algorithm>

#include "world/room_ids.hpp"
#include "world/tables.hpp"

namespace vellumore::tables {

// clang-format off
constexpr std::array<RoomInfo, ROOM_COUNT + 1> ROOMS{{
    {NO_ROOM, "", {}, {}, {}},

    // The village and its surroundings.
    {TAVERN, "Inside a Small Tavern", {.south = VILLAGE_FOUNTAIN, .up = UPSTAIRS_HALLWAY}, {.alwaysLit = true}, {
        "Smoke from the hearth hangs under the low beams of this small tavern, and",
        "the floorboards smell of spilled ale. A door opens south onto the village",
        "square, and a creaking staircase leads up to the rooms above.",
    }},
    {UPSTAIRS_HALLWAY, "Upstairs Hallway", {.east = GUEST_ROOM, .down = TAVERN}, {.alwaysLit = true}, {
        "A narrow hallway runs beneath the eaves, lit by a single guttering candle.",
        "The door of a guest room stands ajar to the east, and the stairs lead down",
        "to the noise and warmth of the tavern.",
    }},
    {VILLAGE_SHOP, "In the Village Shop", {.west = VILLAGE_FOUNTAIN}, {.alwaysLit = true}, {
        "Shelves crowded with goods line the walls of the village shop, and a stout",
        "clerk usually attends the counter. Here you may 'buy <item>', 'sell <item>'",
        "or ask for a 'list' of the stock. The door west opens onto the square.",
    }},
    {GUEST_ROOM, "Inside a Small Room", {.west = UPSTAIRS_HALLWAY}, {.alwaysLit = true}, {
        "This small room holds little more than a narrow bed and an old sea chest",
        "scarred with knife marks. Dust dances in the light of a tiny window, and",
        "the door leads west, back into the hallway.",
    }},
    {VILLAGE_FOUNTAIN, "By a large Fountain", {.north = TAVERN, .south = VILLAGE_ENTRANCE, .east = VILLAGE_SHOP, .west = CHURCH}, {.alwaysLit = true}, {
        "You stand in the village square beside a large stone fountain, its basin",
        "filled with water that looks mossy green but drinkable. The tavern lies to",
        "the north, the shop to the east and the church to the west, while a lane",
        "runs south toward the edge of the village.",
    }},
    {CHURCH, "Inside the Village Church", {.north = CHURCH_GARDEN, .east = VILLAGE_FOUNTAIN}, {.alwaysLit = true}, {
        "Rows of worn pews face a plain altar in this quiet village church, and",
        "colored light falls through a window of stained glass. A side door leads",
        "north into the garden; the main doors open east onto the square.",
    }},
    {CHURCH_GARDEN, "Within the Church Gargen", {.south = CHURCH, .west = TOOLSHED}, {.alwaysLit = true}, {
        "Neat beds of herbs and roses grow within the low walls of the church",
        "garden, and bees drone among the blossoms. The church lies to the south,",
        "and a weathered toolshed leans against the wall to the west.",
    }},
    {TOOLSHED, "Inside a Small Toolshed", {.east = CHURCH_GARDEN}, {.alwaysLit = true}, {
        "Rakes, hoes and a rusted scythe hang from pegs in this cramped toolshed,",
        "and the air smells of earth and old grease. Cobwebs fill every corner.",
        "The door east leads back out into the garden.",
    }},
    {VILLAGE_ENTRANCE, "Entrance to Village", {.north = VILLAGE_FOUNTAIN, .south = PATH}, {.alwaysLit = true}, {
        "A weathered wooden arch marks the entrance to the village, which lies to",
        "the north. To the south a dirt path leads off into the wide world.",
    }},
    {PATH, "On the Path", {.north = VILLAGE_ENTRANCE, .south = INTERSECTION, .east = MEADOW, .west = BURNT_FOREST_EDGE}, {.alwaysLit = true}, {
        "The dirt path is rutted by cart wheels and lined with tall grass. The",
        "village lies to the north and the path runs on south, while meadows roll",
        "away to the east and the charred trees of a burnt forest stand to the west.",
    }},
    {BURNT_FOREST_EDGE, "In a Burnt Forest", {.north = BURNT_ASH_WASTE, .south = BURNT_SAPLING, .east = PATH}, {.alwaysLit = true}, {
        "Blackened trunks rise all around like the bones of a dead giant, and ash",
        "drifts over the ground at every step. The burnt forest stretches north",
        "and south, and to the east the trees give way to the path.",
    }},
    {INTERSECTION, "At an Intersection", {.north = PATH, .south = BRIDGE_START, .east = DARK_FOREST_ROOTS, .west = BURNT_SAPLING}, {.alwaysLit = true, .darkWays = ways(SOUTH, EAST)}, {
        "Four ways meet here at a milestone scorched black along one side. North",
        "the path returns to the village and west lies the burnt forest, but the",
        "roads south to the bridge and east into a dark forest vanish in shadow.",
    }},
    {MEADOW, "In a Large Meadow", {.east = MEADOW_KNOLL, .west = PATH}, {.alwaysLit = true}, {
        "Wildflowers and tall grass sway in the breeze across this large meadow,",
        "and crickets sing unseen all around you. The meadow runs on to the east,",
        "and to the west you can see the dirt path.",
    }},
    {MEADOW_KNOLL, "In a Large Meadow", {.north = POND, .west = MEADOW}, {.alwaysLit = true}, {
        "The meadow rises here into a gentle knoll crowned by a gray standing",
        "stone, and butterflies flit among the clover. To the north lies a reedy",
        "pond, and the meadow stretches back to the west.",
    }},
    {POND, "At a Small Pond", {.south = MEADOW_KNOLL}, {.alwaysLit = true}, {
        "Reeds and cattails ring a shallow pond whose still water is brown and",
        "scummed with slime; it does not look healthy. Frogs plop out of sight as",
        "you approach. The meadow lies back to the south.",
    }},
    {RIVER_BEND, "In the River", {.south = RIVER_NARROWS, .east = RIVER_FORD}, {.alwaysLit = true}, {
        "You wade waist-deep through the cold, rushing river, fighting to keep your",
        "footing on the slippery stones. The river bends away to the south, and",
        "the current runs gentler to the east.",
    }},
    {RIVER_FORD, "In the River", {.north = CLEARING, .west = RIVER_BEND}, {.alwaysLit = true}, {
        "The water swirls about your knees at a shallow ford. A grassy bank rises",
        "to the north, and deeper water churns away to the west.",
    }},
    {CLEARING, "In a Small Clearing", {.north = REDWOOD_PATHS, .south = RIVER_FORD}, {.alwaysLit = true}, {
        "Sunlight pours into this small clearing, ringed by enormous redwoods that",
        "grow thick to the north. To the south you hear the rushing of the river.",
    }},

    // The redwood forest and the hut in its treetops.
    {REDWOOD_FALLEN_TRUNK, "Redwood Forest", {.north = REDWOOD_HOLLOW, .east = REDWOOD_PATHS}, {}, {
        "Redwoods of unbelievable girth tower over you, their crowns lost in the",
        "gloom. A great trunk has fallen across the forest floor, leaving the way",
        "open only to the north and back east.",
    }},
    {REDWOOD_PATHS, "Redwood Forest", {.north = REDWOOD_LADDER, .south = CLEARING, .east = REDWOOD_STREAM, .west = REDWOOD_FALLEN_TRUNK}, {}, {
        "You walk among giant redwoods whose bark is deeply furrowed and red as rust.",
        "To the north stands a tree with low branches that looks climbable. Paths",
        "wind east and west through the ferns, and back to the south lies the sunny",
        "clearing by the river.",
    }},
    {REDWOOD_STREAM, "Redwood Forest", {.west = REDWOOD_PATHS}, {}, {
        "The redwoods crowd close around a mossy stream that gurgles beneath the",
        "ferns. The trunks bar every way but back west.",
    }},
    {REDWOOD_LADDER, "Redwood Forest", {.south = REDWOOD_PATHS, .up = TREETOP_PLATFORM}, {.climbsTo = TREETOP_PLATFORM}, {
        "You stand at the foot of a huge redwood with low, sturdy branches. A poorly",
        "made ladder of lashed sticks leads up into the treetops, but its rungs are",
        "rotten; you would want a rope to climb it. The forest lies to the south.",
    }},
    {TREETOP_PLATFORM, "High atop the forest", {.east = TREETOP_HUT, .down = REDWOOD_LADDER}, {}, {
        "You stand on a platform of rough planks built high atop the forest, one",
        "hand on the great trunk, while the wind rocks the boughs and the ground is",
        "lost far below. A walkway of lashed boards sways east to a hut among the",
        "branches, and the ladder leads down to the forest floor.",
    }},
    {TREETOP_HUT, "Small Hut", {.west = TREETOP_PLATFORM}, {}, {
        "This small hut of woven branches is built snugly around the trunk of the",
        "great tree. Matted furs and the leavings of old meals litter the floor,",
        "and the stench of something unwashed hangs in the air. Strange trinkets",
        "dangle from the rafters, clinking softly in the wind. A doorway west",
        "leads back out onto the platform.",
    }},
    {REDWOOD_HOLLOW, "Redwood Forest", {.south = REDWOOD_FALLEN_TRUNK, .west = REDWOOD_ROCK_WALL}, {}, {
        "A hollow in the base of an ancient redwood is wide enough for a man to",
        "stand in, and its inner walls are black from some old campfire. The",
        "forest continues to the south and to the west.",
    }},
    {REDWOOD_ROCK_WALL, "Redwood Forest", {.east = REDWOOD_HOLLOW}, {}, {
        "The redwoods end abruptly at a sheer wall of gray rock streaked with moss,",
        "and water drips from its face. There is no way past it; the forest lies",
        "back to the east.",
    }},

    // The burnt forest.
    {BURNT_RAVINE, "In a Burnt Forest", {.south = BURNT_CAMP}, {}, {
        "The burnt forest ends here at the lip of a steep ravine choked with",
        "charred deadfall. Nothing grows, and not even a bird calls. There is no",
        "going on; you must turn back to the south.",
    }},
    {BURNT_ARROW_TRUNK, "In a Burnt Forest", {.south = BURNT_WEEPING_TREES, .east = BURNT_CAMP}, {}, {
        "A fallen trunk, burnt hollow, lies across the ashes, and someone has",
        "scratched a crude arrow into its blackened bark. Ways lead south and east",
        "through the dead trees.",
    }},
    {BURNT_CAMP, "In a Burnt Forest", {.north = BURNT_RAVINE, .east = BURNT_ASH_WASTE, .west = BURNT_ARROW_TRUNK}, {}, {
        "A ring of scorched stones marks where someone made camp amid these trees",
        "long before the fire. Charred trunks lean every which way, leaving open",
        "only the ways north, east and west.",
    }},
    {BURNT_ASH_WASTE, "In a Burnt Forest", {.south = BURNT_FOREST_EDGE, .west = BURNT_CAMP}, {}, {
        "Here the fire burned hottest: nothing stands but a few jagged stumps, and",
        "the ground is a gray waste of ash and cinders. It was Mordimar who did",
        "this, the villagers say, when the Orb of Destiny drank the life of the",
        "forest. Cinders still glow faintly beneath the ash, warm to the touch.",
        "You can go south toward the edge of the forest, or west into the ruin.",
    }},
    {BURNT_CREEK_BED, "In a Burnt Forest", {.east = BURNT_WEEPING_TREES}, {}, {
        "A dry creek bed winds among the blackened trees, its stones cracked by the",
        "heat of the fire. The forest is passable only to the east.",
    }},
    {BURNT_WEEPING_TREES, "In a Burnt Forest", {.north = BURNT_ARROW_TRUNK, .west = BURNT_CREEK_BED}, {}, {
        "The wind moans through the hollow shells of burnt trees here, making a",
        "sound like distant weeping. Through the ashes the way goes north, or west",
        "toward a dry creek bed.",
    }},
    {BURNT_SAPLING, "In a Burnt Forest", {.north = BURNT_FOREST_EDGE, .east = INTERSECTION}, {}, {
        "A single green sapling grows defiantly among the ashes here, the only",
        "living thing in sight. The burnt forest runs on to the north, and to the",
        "east you can see a crossroads.",
    }},

    // The dark forest, the river and the caves beyond it.
    {DARK_FOREST_ROOTS, "Dark Forest", {.east = GALLOWS_TREE, .west = INTERSECTION}, {}, {
        "The trees of the dark forest close over your head, so thick that scarcely",
        "any daylight reaches the ground. Gnarled roots snake across the path, and",
        "the air is damp and cold. The path leads east into the gloom, and west it",
        "returns to the crossroads and the open sky.",
    }},
    {GALLOWS_TREE, "Dark Forest", {.south = BOG, .east = TOADSTOOL_RING, .west = DARK_FOREST_ROOTS}, {}, {
        "An old gallows tree stands here, a frayed noose still swaying from one of",
        "its limbs though no wind blows. The air is chill as a tomb, and whoever",
        "died here does not rest easy. Paths lead south, east and west among the",
        "black trunks, and none of them looks inviting.",
    }},
    {TOADSTOOL_RING, "Dark Forest", {.south = OLD_GROWTH, .east = RIVER_NARROWS, .west = GALLOWS_TREE}, {}, {
        "Toadstools the size of shields grow in a ring beneath the dark trees, and",
        "running water sounds close at hand. Paths lead east toward it, south into",
        "deeper shadow and west past the gallows tree.",
    }},
    {RIVER_NARROWS, "In the River", {.north = RIVER_BEND, .east = LARGE_CAVE, .west = TOADSTOOL_RING}, {}, {
        "The river runs black and swift between steep banks here, and the cold",
        "numbs your legs as you wade. Drowned branches lie wedged among the rocks.",
        "To the east the bank climbs to the dark mouth of a cave, to the west lies",
        "the forest, and the river itself winds away north.",
    }},
    {LARGE_CAVE, "Large Cave", {.north = CAVE_TUNNEL, .west = RIVER_NARROWS}, {}, {
        "You stand in a vast cave whose roof is lost in darkness. The floor is",
        "scorched and littered with the gnawed bones of cattle, and the air reeks",
        "of sulfur and smoke. A twisty tunnel leads north into the rock, and the",
        "river lies back to the west.",
    }},
    {CAVE_TUNNEL, "In a Twisty Tunnel", {.south = LARGE_CAVE, .east = NARROW_TUNNEL}, {}, {
        "The tunnel twists so often that you soon lose all sense of where you are.",
        "Water drips from the ceiling, and each drop echoes far along the rock.",
        "The passage bends away to the east, and to the south it widens into the",
        "large cave by the river, where the smell of smoke is strong.",
    }},
    {NARROW_TUNNEL, "In a Twisty Tunnel", {.east = TUNNEL_CHAMBER, .west = CAVE_TUNNEL}, {}, {
        "The tunnel narrows until you must squeeze sideways between walls of damp",
        "stone. Someone has scratched a long tally of marks into the rock here.",
        "The passage runs east and west.",
    }},
    {TUNNEL_CHAMBER, "In a Twisty Tunnel", {.north = TUNNEL_CROSSING, .east = ROCKFALL_DEAD_END, .west = NARROW_TUNNEL}, {}, {
        "Three tunnels meet in a low chamber whose walls are scored by great claws.",
        "A chill breath sighs out of each passage: north, east and west.",
    }},
    {ROCKFALL_DEAD_END, "At a Dead End", {.west = TUNNEL_CHAMBER}, {}, {
        "A fall of rock has choked the tunnel here; you can but go back west.",
    }},
    {BLACK_WATER_DEAD_END, "At a Dead End", {.east = TUNNEL_CROSSING}, {}, {
        "Still black water fills the end of this passage, barring all but the way east.",
    }},
    {TUNNEL_CROSSING, "In a Twisty Tunnel", {.north = WEBBED_TUNNEL, .south = TUNNEL_CHAMBER, .east = CARVED_TUNNEL, .west = BLACK_WATER_DEAD_END}, {}, {
        "The tunnel opens into a crooked crossing where four passages meet. The",
        "walls glitter faintly with veins of some pale mineral, and a cold draft",
        "stirs the dust at your feet. Passages lead north, south and east, and a",
        "short one runs west.",
    }},
    {CARVED_TUNNEL, "In a Twisty Tunnel", {.east = SMALL_KEEP, .west = TUNNEL_CROSSING}, {}, {
        "The walls here are carved with crude faces whose empty eyes seem to follow",
        "you, and the soot of old torches streaks the rock. To the east the tunnel",
        "widens toward a doorway of dressed stone; it also runs back west.",
    }},
    {SMALL_KEEP, "Small Keep", {.west = CARVED_TUNNEL}, {}, {
        "You have entered a small keep hewn from the living rock. Arrow slits look",
        "out onto nothing but stone, and a broken throne of granite stands against",
        "the far wall. Rusted iron rings are set in the floor, their chains long",
        "gone. The only way out is back west along the tunnel.",
    }},
    {WEBBED_TUNNEL, "In a Twisty Tunnel", {.south = TUNNEL_CROSSING, .east = WARNING_DEAD_END}, {}, {
        "Thick gray webs hang like curtains across this twisting tunnel, and the",
        "dry husks of moths and beetles dangle in them. The strands tear and cling",
        "as you pass. The tunnel bends east toward a dead end, and to the south it",
        "leads back to the crossing of four passages.",
    }},
    {WARNING_DEAD_END, "At a Dead End", {.west = WEBBED_TUNNEL}, {}, {
        "The tunnel ends in a cramped round chamber where the air is stale, as if",
        "no one has breathed it in a hundred years. Someone has painted a warning",
        "on the wall in faded red letters: TURN BACK. Beneath it lies a heap of old",
        "bones, picked clean. There is nothing for it but to go back west.",
    }},

    // The bridge over the chasm, and the dark forest south of the river.
    {BRIDGE_START, "On the Bridge", {.north = INTERSECTION, .south = BRIDGE_MIDDLE}, {}, {
        "You stand at the start of a long stone bridge that spans a dark chasm.",
        "Cold air rises from the depths, carrying a distant roar of water. The",
        "bridge leads south, and the crossroads lies to the north.",
    }},
    {BOG, "Dark Forest", {.north = GALLOWS_TREE, .east = OLD_GROWTH}, {}, {
        "A stagnant bog lies among the dark trees here, and pale lights flicker",
        "over the water, vanishing whenever you look straight at them. Firm ground",
        "leads north and east.",
    }},
    {OLD_GROWTH, "Dark Forest", {.north = TOADSTOOL_RING, .south = DARK_FOREST_END, .east = ROOT_ALCOVE, .west = BOG}, {}, {
        "The dark forest is at its oldest here. Moss hangs in long gray beards from",
        "branches so old that five men could not circle their trunks with their",
        "arms, and an owl hoots somewhere overhead. Paths lead north, south and",
        "west, and to the east a gap between two great roots opens into a low",
        "alcove hidden in the earth.",
    }},
    {ROOT_ALCOVE, "Small Alcove", {.west = OLD_GROWTH}, {}, {
        "You crouch in a snug alcove hollowed out beneath the roots of a great",
        "tree. The earthen walls are dry, and a bed of old leaves tells you that",
        "someone has sheltered here before. A small sword is carved into one of",
        "the roots. The way out lies west.",
    }},

    // The cottage in the light forest.
    {COTTAGE_KITCHEN, "Kitchen", {.south = COTTAGE}, {}, {
        "Copper pots hang over a cold iron stove in this cottage kitchen, and a",
        "loaf of bread has gone hard as stone on the table. Herbs dry in bunches",
        "from the beams. The door south leads back to the main room.",
    }},
    {COTTAGE_BEDROOM, "Small Room", {.south = COTTAGE_HALL_END}, {}, {
        "A narrow bed and a washstand fill this small room, and a faded portrait",
        "of an elf hangs crooked on the wall. The door leads south to the hallway.",
    }},
    {BRIDGE_MIDDLE, "On the Bridge", {.north = BRIDGE_START, .south = GOBLIN_BRIDGE}, {}, {
        "Halfway across the bridge the stones are cracked and the parapet has",
        "fallen away, leaving a sheer drop on either side. In the village they",
        "speak of a goblin who haunts the bridge and demands money of all who",
        "cross. The bridge runs on north and south.",
    }},
    {DARK_FOREST_END, "Dark Forest", {.north = OLD_GROWTH, .east = BIRCH_GROVE}, {}, {
        "The dark trees begin to thin here, and a little more light filters",
        "through the branches. For the first time you hear birdsong. The way leads",
        "north into the deep woods, or east toward brighter forest.",
    }},
    {BIRCH_GROVE, "Light Forest", {.south = GORGE_EDGE, .east = STRAWBERRY_STREAM, .west = DARK_FOREST_END}, {}, {
        "Slender birches with silver bark gleam pale in the light of your lantern,",
        "and the air smells sweet. A path leads west, back into the dark woods,",
        "and others wander south and east among the trees.",
    }},
    {STRAWBERRY_STREAM, "Light Forest", {.south = MUSHROOM_RING, .east = COTTAGE_PATH, .west = BIRCH_GROVE}, {}, {
        "A clear stream chatters over pebbles through this light forest, and",
        "minnows dart in its shallows. Wild strawberries grow along its banks.",
        "Stepping stones lead south across the stream, and paths run east and",
        "west beside it.",
    }},
    {COTTAGE_PATH, "Light Forest", {.east = COTTAGE, .west = STRAWBERRY_STREAM}, {}, {
        "A path of flat stones leads through the light forest to a small cottage",
        "with a thatched roof and a crooked chimney; its door is to the east. The",
        "forest lies to the west.",
    }},
    {COTTAGE, "In a Small Cottage", {.north = COTTAGE_KITCHEN, .east = COTTAGE_HALLWAY, .west = COTTAGE_PATH}, {}, {
        "You are in the main room of a small cottage. A rocking chair sits by the",
        "hearth, where the embers of a fire still glow, and a table is set for",
        "one. Maps of the surrounding lands are pinned to the walls, with a dark",
        "castle circled in red. A kitchen lies to the north, a hallway leads east,",
        "and the front door opens to the west.",
    }},
    {COTTAGE_HALLWAY, "Hallway", {.east = COTTAGE_HALL_END, .west = COTTAGE}, {}, {
        "A short hallway of polished boards creaks beneath your feet. Pegs on the",
        "wall hold a wide-brimmed hat and a fishing net. The hallway goes on east,",
        "and the main room of the cottage lies to the west.",
    }},
    {COTTAGE_HALL_END, "Hallway", {.north = COTTAGE_BEDROOM, .east = COTTAGE_STOREROOM, .west = COTTAGE_HALLWAY}, {}, {
        "The hallway ends here at a pair of doors, with a painting of a white",
        "castle by the sea hung between them. Doors open north and east, and the",
        "hallway runs back west.",
    }},
    {COTTAGE_STOREROOM, "Small Room", {.west = COTTAGE_HALL_END}, {}, {
        "This small room serves as a storeroom, crowded with crates, sacks and the",
        "odds and ends of long journeys. A window looks out over the light forest.",
        "Its door opens west onto the hallway.",
    }},

    // Mordimar's Shadow Castle.
    {MORDIMARS_HALL, "Mordimar", {.south = THRONE_ROOM}, {}, {
        "Mordimar turns from the glowing Orb of Destiny and laughs,'So, the village",
        "sends me a child to do a hero's work! I drained the forest dry, and I",
        "shall drain you as well.' His eyes burn like coals. He sneers,'Run back",
        "south to my throne room if you like; you will not get far. Draw your",
        "weapon, fool, and let us fight!'",
    }},
    {GOBLIN_BRIDGE, "On the Bridge", {.north = BRIDGE_MIDDLE, .south = CASTLE_GATE}, {}, {
        "The bridge ends here before a black castle on the far side of the chasm.",
        "Someone has scratched a warning deep into the last stone of the parapet:",
        "'The goblin who keeps this span demands money of all who cross.' To the",
        "south looms the castle gate, and the bridge leads back north.",
    }},
    {GORGE_EDGE, "Light Forest", {.north = BIRCH_GROVE}, {}, {
        "The light forest ends at the edge of a deep gorge, and far below you can",
        "hear a river roaring. On the far side a black castle glowers at you.",
        "Wildflowers bloom right to the very brink, nodding in the wind that rises",
        "from the depths. The forest path leads back to the north.",
    }},
    {MUSHROOM_RING, "Light Forest", {.north = STRAWBERRY_STREAM, .east = HOBBIT_DOOR}, {}, {
        "Red-capped mushrooms grow in a perfect ring in this hushed glade, and",
        "they shine like lacquer in your lantern's glow. Now and then you could",
        "swear you hear tiny voices singing, far away. The stepping stones of the",
        "stream lie to the north, and a path leads east between flowering bushes.",
    }},
    {HOBBIT_DOOR, "Light Forest", {.south = MISTY_PATH, .east = FERN_CORNER, .west = MUSHROOM_RING}, {}, {
        "A round green door is set into a grassy hillside here, with a brass knob",
        "in its very middle and a garden of cabbages before it. Paths lead east",
        "and west through the trees, and to the south a strange narrow path slips",
        "into a mist that glitters faintly blue.",
    }},
    {FERN_CORNER, "Light Forest", {.west = HOBBIT_DOOR}, {}, {
        "Tall ferns brush your shoulders in this quiet corner of the forest. Of the",
        "misty path there is no sign here; only a trail back west can be seen.",
    }},
    {THRONE_ROOM, "Throne Room", {.north = MORDIMARS_HALL, .east = CASTLE_FOUNTAIN}, {}, {
        "A vast throne room stretches before you, its black marble floor polished",
        "like a mirror. A throne cut from a single block of obsidian stands empty",
        "on a dais, and banners bearing a red eye hang from the pillars. An archway",
        "leads north into deeper shadow, and a passage opens to the east.",
    }},
    {CASTLE_FOUNTAIN, "Fountain", {.east = CASTLE_GATE, .west = THRONE_ROOM}, {}, {
        "A fountain of black stone stands in this courtyard of the castle, but the",
        "water in its basin is thick and dark as ink, and nothing grows near it.",
        "Its twisted statue shows a wizard holding an orb. The gate lies to the",
        "east, and the throne room to the west.",
    }},
    {CASTLE_GATE, "Shadow Castle", {.north = GOBLIN_BRIDGE, .west = CASTLE_FOUNTAIN}, {}, {
        "You stand at the gate of the Shadow Castle, whose black towers claw at a",
        "sky that is always gray. The iron gate stands open as if in mockery, and",
        "stone gargoyles leer from the battlements. A courtyard lies within, to",
        "the west, and the bridge over the chasm leads back north. No bird sings",
        "anywhere near this place.",
    }},

    // The strange new world beyond the mist.
    {STRANGE_NEW_WORLD, "Strange New World", {.north = PAPAS_HOUSE, .south = BERRY_PATCH}, {.sacred = true}, {
        "You have come into a strange new world. The grass is greener than any you",
        "have known, the sky a cheerful blue, and the flowers stand as tall as your",
        "knees. Here and there among them are houses shaped like great mushrooms,",
        "with little doors and windows, built for creatures no taller than your",
        "boot. Tiny footprints cover the ground, and far off someone is whistling",
        "a merry tune. The mushroom houses cluster to the north, and a berry patch",
        "lies to the south.",
    }},
    {MISTY_PATH, "Small Path", {.north = FERN_CORNER, .south = BERRY_WELL}, {.sacred = true}, {
        "A small path winds through a glittering blue mist. To the north the mist",
        "hides the light forest, and to the south the path runs toward a patch of",
        "bushes heavy with berries.",
    }},
    {BERRY_PATCH, "Smurf Berry Patch", {.north = STRANGE_NEW_WORLD, .east = BERRY_MAZE}, {.sacred = true}, {
        "Bushes heavy with plump blue berries grow in rows here, and little woven",
        "baskets lie half filled among them, as if the pickers fled at your",
        "approach. The berries smell sweet as honey, and a tiny scarecrow in a",
        "white hat keeps watch. To the north you can see mushroom houses, and the",
        "berry patch continues to the east.",
    }},
    {BERRY_MAZE, "Smurf Berry Patch", {.east = BERRY_WELL, .west = BERRY_PATCH}, {.sacred = true}, {
        "The berry bushes grow taller here, forming a maze of narrow green lanes.",
        "A little wooden cart with wheels no bigger than coins stands abandoned in",
        "one of them, still loaded with berries. On a post someone has painted a",
        "sign in careful letters: NO BIG FOLK PAST THIS POINT. Crickets chirp",
        "among the leaves, and your lantern throws long shadows along the lanes,",
        "which lead east and west through the patch.",
    }},
    {BERRY_WELL, "Smurf Berry Patch", {.north = MISTY_PATH, .west = BERRY_MAZE}, {.sacred = true}, {
        "At the edge of the berry patch a tiny well stands beneath a little roof",
        "of bark, with a thimble hung on a thread for its bucket. Berry juice has",
        "stained the stones around it a bright blue, and blue handprints no bigger",
        "than buttons cover its rim. The water smells faintly of mint. A small",
        "path leads north into a shimmer of blue mist, and row upon row of berry",
        "bushes spreads away to the west.",
    }},
    {PAPAS_HOUSE, "Papa Smurf", {.north = JOKEYS_HOUSE, .south = STRANGE_NEW_WORLD, .east = HANDYS_HOUSE}, {.sacred = true}, {
        "This is the largest of the mushroom houses, its cap painted bright red",
        "with white spots. Inside, shelves of jars and vials in every color line",
        "the walls, and a squat cauldron bubbles over the fire, smelling of herbs",
        "and honey. A tiny desk holds a scroll of recipes and a pair of spectacles;",
        "this is plainly the home of the village elder, who is never far from his",
        "potions. Doors lead north and east to the neighboring houses, and a path",
        "winds south among the flowers.",
    }},
    {JOKEYS_HOUSE, "Jokey Smurf", {.south = PAPAS_HOUSE, .east = MUSHROOM_FOREST}, {.sacred = true}, {
        "Brightly wrapped boxes tied with bows are stacked to the ceiling of this",
        "mushroom house, and a sign on the door reads: A PRESENT FOR YOU! The",
        "floor is scattered with soot and shreds of gift paper, as though several",
        "of the presents went off with a bang. A smell of gunpowder lingers.",
        "Papa's house lies to the south, and a door to the east opens on a forest",
        "of mushrooms as tall as trees.",
    }},
    {HANDYS_HOUSE, "Handy Smurf", {.west = PAPAS_HOUSE}, {.sacred = true}, {
        "Sawdust covers the floor of this mushroom house, the home and workshop of",
        "Handy. He works on several projects at once, the largest a wooden statue",
        "of himself, half carved and twice his height. The door is to the west.",
        "Handy brushes the shavings from his hands and smiles,'Welcome, friend!",
        "Mind the mess. Over there is the robot I am building to help us with the",
        "dam building next fall. It is coming along nicely.'",
        "He sighs,'What this house really needs is a nice new rug. Gargamel keeps",
        "a cat, azrael, in that grim castle of his. Bring azrael to me, and I will",
        "give you some of my tools in exchange!'",
    }},
    {MUSHROOM_FOREST, "Smurf Forest", {.east = OUTSIDE_GARGAMELS_CASTLE, .west = JOKEYS_HOUSE, .up = MUSHROOM_TOP}, {.sacred = true, .climbsTo = MUSHROOM_TOP}, {
        "Mushrooms as tall as trees form a strange forest here, their broad caps",
        "casting a cool blue shade. Shelf fungus grows in steps far apart on one",
        "great stalk, leading up to a perch in its cap; a rope would help you",
        "climb. To the east the mushrooms give way to a grim gray castle, and to",
        "the west lies Jokey's house.",
    }},
    {MUSHROOM_TOP, "High atop Smurf Forest", {.down = MUSHROOM_FOREST}, {.sacred = true}, {
        "You sit on a broad mushroom cap high atop the Smurf Forest, where a",
        "little reading nook has been set out with a cushion, a lamp and a pile of",
        "notes in tidy handwriting. From here you can see the whole village: the",
        "berry patches, the mushroom houses, and the grim castle close by. It is",
        "the kind of place one comes to be alone, and to be right about everything.",
        "The steps of shelf fungus lead back down to the forest floor.",
    }},
    {OUTSIDE_GARGAMELS_CASTLE, "Outside Gargamel's Castle", {.east = GARGAMELS_CASTLE, .west = MUSHROOM_FOREST}, {.sacred = true}, {
        "A gloomy castle of gray stone hunches here at the edge of the mushroom",
        "forest, all crooked towers and cracked windows. Smoke the color of mud",
        "drifts from its chimney, and the grass around it is dead. Tiny cages hang",
        "empty beside the door, which bears a sign: GARGAMEL - KEEP OUT. The door",
        "stands open to the east. Back to the west, the mushroom forest seems a",
        "far kinder place than it did before.",
    }},
    {GARGAMELS_CASTLE, "Inside Gargamel's Castle", {.west = OUTSIDE_GARGAMELS_CASTLE}, {}, {
        "You are inside Gargamel's castle, a dusty hall given over to the black",
        "arts. Tables groan under retorts and burners, and a great cauldron",
        "simmers in the fireplace, filling the air with foul green fumes. A",
        "formula scribbled on the wall promises to turn little blue creatures into",
        "gold. In one corner lie an empty food bowl and a cushion scratched to",
        "shreds by some cat's claws, and a mousehole gapes in the baseboard. The",
        "only door leads back out to the west.",
    }},
}};

// Once azrael sleeps by his workbench, Handy keeps the opening of his house and thanks you
// instead of asking.
constexpr std::size_t HANDYS_OPENING_LINES = 6;
// Handy's closing words for the happy version of his house, one string per description line. They
// go straight after the sixth line of the room's own text, which ends his opening speech with a
// closing quote, so they have to start a new sentence and open and close a quotation of their own.
// The array takes its length from its initialisers, so a line added here is copied along without a
// count to adjust, as long as the opening and the thanks together still fit in one
// DescriptionLines.
constexpr std::string_view HANDYS_THANKS[] = {
    "He nods at the cat asleep by his workbench and grins,'Thank you for the",
    "nice rug! He has not stirred all day, and the place feels so much cozier!'",
};
// clang-format on

// A room's id is its row: a row out of place would give one room another's name and ways.
constexpr bool everyRowInPlace()
{
    // Walks all 85 rows, from the empty row 0 (whose id NO_ROOM is 0) to row 84, GARGAMELS_CASTLE,
    // and stops at the first whose id differs from its index. If the TOOLSHED row were dropped,
    // for example, index 8 would hold VILLAGE_ENTRANCE with id 9, and 9 against 8 gives false. The
    // index is cast to RoomId so that two signed numbers are compared.
    for (std::size_t row = 0; row < ROOMS.size(); ++row)
        if (ROOMS[row].id != static_cast<RoomId>(row)) return false;
    // Reached only when each id has matched its index. Nothing else is compared: a wrong name, a
    // way out to the wrong room or a misplaced climbsTo passes this check unnoticed.
    return true;
}
// Runs the check while compiling, so a room inserted, removed or swapped in the table without the
// same change to its number in room_ids.hpp stops the build. Exits are written as room ids and a
// room is looked up by using its id as the index, so one shifted row would otherwise send the
// player to the wrong place and show the wrong text there. To add a room, give it the next id,
// raise ROOM_COUNT and put its row at that index.
static_assert(everyRowInPlace());

namespace {
// Builds the description of Handy's house for the time after he has his cat: the first
// HANDYS_OPENING_LINES lines of the room's ordinary text, then HANDYS_THANKS in place of the
// request for azrael. It is constexpr so that the result can be made from the room table during
// compilation, with no start-up work and no dependence on the order in which globals are
// initialised.
constexpr DescriptionLines thankful()
{
    // The braces start every line out empty, which matters because the new text is shorter than
    // the ordinary one. The room's row has nine lines, while 6 of opening and 2 of thanks make 8,
    // so the ninth entry stays empty and the end of Handy's old request does not linger below his
    // thanks. A constexpr function also needs the initial values if the entries left unwritten are
    // to be part of a constant.
    DescriptionLines lines{};
    // Reads the ordinary text from the room's own row, so a rewording of the opening lines there
    // appears in both versions. The id serves directly as the index (HANDYS_HOUSE is 80, so this
    // is ROOMS[80]), which is right only because the assertion above ties each id to its row. It
    // is a reference, since the row is only read.
    const DescriptionLines& wishing = ROOMS[static_cast<std::size_t>(HANDYS_HOUSE)].description;
    auto end = std::copy_n(wishing.begin(), HANDYS_OPENING_LINES, lines.begin());
    // Continues at that position, so the two lines of thanks land at indexes 6 and 7 with no gap
    // after the opening. Nothing here tests for room in the destination, but since the result
    // below is a compile-time constant, a write past the end of the lines would be an error in the
    // build and not a stray write in the running game.
    std::copy(std::begin(HANDYS_THANKS), std::end(HANDYS_THANKS), end);
    // The result is returned by value, and its text outlives the function: the strings are
    // literals, which last as long as the program does.
    return lines;
}
}  // namespace

// The finished second description, kept apart from the room table because a row has only one
// description and the table is constant. Declaring it constexpr forces thankful() to be evaluated
// by the compiler, which is what turns a bad line count into a build error. It must come after
// both ROOMS and HANDYS_THANKS, whose values are needed at this point. It holds only the lines of
// text: the room's name, ways out and facts are still those of its row in the table.
constexpr DescriptionLines HANDYS_HOUSE_THANKFUL = thankful();

}  // namespace vellumore::tables
