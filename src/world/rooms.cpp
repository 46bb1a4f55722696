// The map: every room whole in one row, its name, its exits north, south, east, west, up, down
// (0: no way), and the lines of its description.
#include <algorithm>

#include "world/room_ids.hpp"
#include "world/tables.hpp"

namespace vellumore::tables {

// clang-format off
constexpr std::array<RoomInfo, ROOM_COUNT + 1> ROOMS{{
    {"", {0, 0, 0, 0, 0, 0}, {}},

    // The village and its surroundings.
    // 1
    {"Inside a Small Tavern", {0, 5, 0, 0, 2, 0}, {
        "Smoke from the hearth hangs under the low beams of this small tavern, and",
        "the floorboards smell of spilled ale. A door opens south onto the village",
        "square, and a creaking staircase leads up to the rooms above.",
    }},
    // 2
    {"Upstairs Hallway", {0, 0, 4, 0, 0, 1}, {
        "A narrow hallway runs beneath the eaves, lit by a single guttering candle.",
        "The door of a small room stands ajar to the east, and the stairs lead down",
        "to the noise and warmth of the tavern.",
    }},
    // 3
    {"In the Village Shop", {0, 0, 0, 5, 0, 0}, {
        "Shelves crowded with goods line the walls of the village shop, and a stout",
        "clerk usually attends the counter. Here you may 'buy <item>', 'sell <item>'",
        "or ask for a 'list' of the stock. The door west opens onto the square.",
    }},
    // 4
    {"Inside a Small Room", {0, 0, 0, 2, 0, 0}, {
        "This small room holds little more than a narrow bed and an old sea chest",
        "scarred with knife marks. Dust dances in the light of a tiny window, and",
        "the only door leads west into the hallway.",
    }},
    // 5
    {"By a large Fountain", {1, 9, 3, 6, 0, 0}, {
        "You stand in the village square beside a large stone fountain, its basin",
        "filled with water that looks mossy green but drinkable. The tavern lies to",
        "the north, the shop to the east and the church to the west, while a lane",
        "runs south toward the edge of the village.",
    }},
    // 6
    {"Inside the Village Church", {7, 0, 5, 0, 0, 0}, {
        "Rows of worn pews face a plain altar in this quiet village church, and",
        "colored light falls through a window of stained glass. A side door leads",
        "north into the garden; the main doors open east onto the square.",
    }},
    // 7
    {"Within the Church Gargen", {0, 6, 0, 8, 0, 0}, {
        "Neat beds of herbs and roses grow within the low walls of the church",
        "garden, and bees drone among the blossoms. The church lies to the south,",
        "and a small toolshed leans against the wall to the west.",
    }},
    // 8
    {"Inside a Small Toolshed", {0, 0, 7, 0, 0, 0}, {
        "Rakes, hoes and a rusted scythe hang from pegs in this cramped toolshed,",
        "and the air smells of earth and old grease. Cobwebs fill every corner.",
        "The door east leads back out into the garden.",
    }},
    // 9
    {"Entrance to Village", {5, 10, 0, 0, 0, 0}, {
        "A weathered wooden arch marks the entrance to the village, which lies to",
        "the north. To the south a dirt path leads off into the wide world.",
    }},
    // 10
    {"On the Path", {9, 12, 13, 11, 0, 0}, {
        "The dirt path is rutted by cart wheels and lined with tall grass. The",
        "village lies to the north and the path runs on south, while meadows roll",
        "away to the east and the charred trees of a burnt forest stand to the west.",
    }},
    // 11
    {"In a Burnt Forest", {30, 33, 10, 0, 0, 0}, {
        "Blackened trunks rise all around like the bones of a dead giant, and ash",
        "drifts over the ground at every step. The burnt forest stretches north",
        "and south, and to the east the trees give way to the path.",
    }},
    // 12
    {"At an Intersection", {10, 49, 34, 33, 0, 0}, {
        "Four ways meet here at a milestone scorched black along one side. North",
        "the path returns to the village and west lies the burnt forest, but south",
        "to the bridge and east into a dark forest the shadows are thick as pitch.",
    }},
    // 13
    {"In a Large Meadow", {0, 0, 14, 10, 0, 0}, {
        "Wildflowers and tall grass sway in the breeze across this large meadow,",
        "and crickets sing unseen all around you. The meadow runs on to the east,",
        "and to the west you can see the dirt path.",
    }},
    // 14
    {"In a Large Meadow", {15, 0, 0, 13, 0, 0}, {
        "The meadow rises here into a gentle knoll crowned by a gray standing",
        "stone, and butterflies flit among the clover. To the north lies a small",
        "pond, and the meadow stretches back to the west.",
    }},
    // 15
    {"At a Small Pond", {0, 14, 0, 0, 0, 0}, {
        "Reeds and cattails ring a small pond whose still water is brown and",
        "scummed with slime; it does not look healthy. Frogs plop out of sight as",
        "you approach. The meadow lies back to the south.",
    }},
    // 16
    {"In the River", {0, 37, 17, 0, 0, 0}, {
        "You wade waist-deep through the cold, rushing river, fighting to keep your",
        "footing on the slippery stones. The river bends away to the south, and",
        "the current runs gentler to the east.",
    }},
    // 17
    {"In the River", {18, 0, 0, 16, 0, 0}, {
        "The water swirls about your knees at a shallow ford. A grassy bank rises",
        "to the north, and deeper water churns away to the west.",
    }},
    // 18
    {"In a Small Clearing", {20, 17, 0, 0, 0, 0}, {
        "Sunlight pours into this small clearing, ringed by enormous redwoods that",
        "grow thick to the north. To the south you hear the rushing of the river.",
    }},

    // The redwood forest and the hut in its treetops.
    // 19
    {"Redwood Forest", {25, 0, 20, 0, 0, 0}, {
        "Redwoods of unbelievable girth tower over you, their crowns lost in the",
        "gloom. A great trunk has fallen across the forest floor, leaving the way",
        "open only to the north and back east.",
    }},
    // 20
    {"Redwood Forest", {22, 18, 21, 19, 0, 0}, {
        "You walk among giant redwoods whose bark is deeply furrowed and red as rust.",
        "To the north stands a tree with low branches that looks climbable. Paths",
        "wind east and west through the ferns, and back to the south lies the sunny",
        "clearing by the river.",
    }},
    // 21
    {"Redwood Forest", {0, 0, 0, 20, 0, 0}, {
        "The redwoods crowd close around a mossy stream that gurgles beneath the",
        "ferns. The trunks bar every way but back west.",
    }},
    // 22
    {"Redwood Forest", {0, 20, 0, 0, 23, 0}, {
        "You stand at the foot of a huge redwood with low, sturdy branches. A poorly",
        "made ladder of lashed sticks leads up into the treetops, but its rungs are",
        "rotten; you would want a rope to climb it. The forest lies to the south.",
    }},
    // 23
    {"High atop the forest", {0, 0, 24, 0, 0, 22}, {
        "You cling to a wide platform of planks built high atop the forest, where",
        "the wind sways the branches and the ground is lost far below. A swaying",
        "walkway of lashed boards leads east to a small hut among the branches, and",
        "the ladder leads down to the forest floor.",
    }},
    // 24
    {"Small Hut", {0, 0, 0, 23, 0, 0}, {
        "This small hut of woven branches is built snugly around the trunk of the",
        "great tree. Gnawed bones and scraps of fur litter the floor, and the",
        "stench of something unwashed hangs in the air. Strange trinkets dangle",
        "from the rafters, clinking softly in the wind. A doorway west leads back",
        "out onto the platform.",
    }},
    // 25
    {"Redwood Forest", {0, 19, 0, 26, 0, 0}, {
        "A hollow in the base of an ancient redwood is wide enough for a man to",
        "stand in, and its inner walls are black from some old campfire. The",
        "forest continues to the south and to the west.",
    }},
    // 26
    {"Redwood Forest", {0, 0, 25, 0, 0, 0}, {
        "The redwoods end abruptly at a sheer wall of gray rock streaked with moss,",
        "and water drips from its face. There is no way past it; the forest lies",
        "back to the east.",
    }},

    // The burnt forest.
    // 27
    {"In a Burnt Forest", {0, 29, 0, 0, 0, 0}, {
        "The burnt forest ends here at the lip of a steep ravine choked with",
        "charred deadfall. Nothing grows, and not even a bird calls. The only way",
        "back is to the south.",
    }},
    // 28
    {"In a Burnt Forest", {0, 32, 29, 0, 0, 0}, {
        "A fallen trunk, burnt hollow, lies across the ashes, and someone has",
        "scratched a crude arrow into its blackened bark. Ways lead south and east",
        "through the dead trees.",
    }},
    // 29
    {"In a Burnt Forest", {27, 0, 30, 28, 0, 0}, {
        "A ring of scorched stones marks where someone made camp amid these trees",
        "long before the fire. Charred trunks lean every which way, leaving open",
        "only the ways north, east and west.",
    }},
    // 30
    {"In a Burnt Forest", {0, 11, 0, 29, 0, 0}, {
        "Here the fire burned hottest: nothing stands but a few jagged stumps, and",
        "the ground is a gray waste of ash and cinders. It was Mordimar who did",
        "this, the villagers say, when the Orb of Destiny drank the life of the",
        "forest. Cinders still glow faintly beneath the ash, warm to the touch.",
        "You can go south toward the edge of the forest, or west into the ruin.",
    }},
    // 31
    {"In a Burnt Forest", {0, 0, 32, 0, 0, 0}, {
        "A dry creek bed winds among the blackened trees, its stones cracked by the",
        "heat of the fire. The forest is passable only to the east.",
    }},
    // 32
    {"In a Burnt Forest", {28, 0, 0, 31, 0, 0}, {
        "The wind moans through the hollow shells of burnt trees here, making a",
        "sound like distant weeping. Through the ashes the way goes north, or west",
        "toward a dry creek bed.",
    }},
    // 33
    {"In a Burnt Forest", {11, 0, 12, 0, 0, 0}, {
        "A single green sapling grows defiantly among the ashes here, the only",
        "living thing in sight. The burnt forest runs on to the north, and to the",
        "east you can see a crossroads.",
    }},

    // The dark forest, the river and the caves beyond it.
    // 34
    {"Dark Forest", {0, 0, 35, 12, 0, 0}, {
        "The trees of the dark forest close over your head, so thick that scarcely",
        "any daylight reaches the ground. Gnarled roots snake across the path, and",
        "the air is damp and cold. The path leads east into the gloom, and west it",
        "returns to the crossroads and the open sky.",
    }},
    // 35
    {"Dark Forest", {0, 50, 36, 34, 0, 0}, {
        "An old gallows tree stands here, a frayed noose still swaying from one of",
        "its limbs though no wind blows. The air is chill as a tomb, and whoever",
        "died here does not rest easy. Paths lead south, east and west among the",
        "black trunks, and none of them looks inviting.",
    }},
    // 36
    {"Dark Forest", {0, 51, 37, 35, 0, 0}, {
        "Toadstools the size of shields grow in a ring beneath the dark trees, and",
        "you hear running water close at hand to the east. Paths lead south into",
        "deeper shadow and west past the gallows tree.",
    }},
    // 37
    {"In the River", {16, 0, 38, 36, 0, 0}, {
        "The river runs black and swift between steep banks here, and the cold",
        "numbs your legs as you wade. Bones lie wedged among the rocks. To the east",
        "the bank climbs to the dark mouth of a cave, to the west lies the forest,",
        "and the river itself winds away north.",
    }},
    // 38
    {"Large Cave", {39, 0, 0, 37, 0, 0}, {
        "You stand in a vast cave whose roof is lost in darkness. The floor is",
        "scorched and littered with the gnawed bones of cattle, and the air reeks",
        "of sulfur and smoke. A twisty tunnel leads north into the rock, and the",
        "river lies back to the west.",
    }},
    // 39
    {"In a Twisty Tunnel", {0, 38, 40, 0, 0, 0}, {
        "The tunnel twists so often that you soon lose all sense of where you are.",
        "Water drips from the ceiling, and each drop echoes far along the rock.",
        "The passage bends away to the east, and to the south it widens into the",
        "large cave by the river, where the smell of smoke is strong.",
    }},
    // 40
    {"In a Twisty Tunnel", {0, 0, 41, 39, 0, 0}, {
        "The tunnel narrows until you must squeeze sideways between walls of damp",
        "stone. Someone has scratched a long tally of marks into the rock here.",
        "The passage runs east and west.",
    }},
    // 41
    {"In a Twisty Tunnel", {44, 0, 42, 40, 0, 0}, {
        "Three passages meet in a low chamber strewn with gnawed bones. Tunnels",
        "lead north, east and west into the dark.",
    }},
    // 42
    {"At a Dead End", {0, 0, 0, 41, 0, 0}, {
        "The tunnel ends in a wall of fallen rock; the only way is back west.",
    }},
    // 43
    {"At a Dead End", {0, 0, 44, 0, 0, 0}, {
        "Still black water fills the end of this passage. The only way is east.",
    }},
    // 44
    {"In a Twisty Tunnel", {47, 41, 45, 43, 0, 0}, {
        "The tunnel opens into a crooked crossing where four passages meet. The",
        "walls glitter faintly with veins of some pale mineral, and a cold draft",
        "stirs the dust at your feet. Passages lead north, south and east, and a",
        "short one runs west.",
    }},
    // 45
    {"In a Twisty Tunnel", {0, 0, 46, 44, 0, 0}, {
        "The walls here are carved with crude faces whose empty eyes seem to follow",
        "you, and old bones are heaped against the rock. To the east the tunnel",
        "widens toward a doorway of dressed stone; it also runs back west.",
    }},
    // 46
    {"Small Keep", {0, 0, 0, 45, 0, 0}, {
        "You have entered a small keep hewn from the living rock. Arrow slits look",
        "out onto nothing but stone, and a broken throne of granite stands against",
        "the far wall. Rusted iron rings are set in the floor, their chains long",
        "gone. The only way out is back west along the tunnel.",
    }},
    // 47
    {"In a Twisty Tunnel", {0, 44, 48, 0, 0, 0}, {
        "Thick gray webs hang like curtains across this twisting tunnel, and the",
        "dry husks of small creatures dangle in them. The strands tear and cling as",
        "you pass. The tunnel bends east toward a dead end, and to the south it",
        "leads back to the crossing of four passages.",
    }},
    // 48
    {"At a Dead End", {0, 0, 0, 47, 0, 0}, {
        "The tunnel ends in a small round chamber where the air is stale, as if no",
        "one has breathed it in a hundred years. Someone has painted a warning on",
        "the wall in faded red letters: TURN BACK. Beneath it lies a heap of old",
        "bones, picked clean. The only way out is back west.",
    }},

    // The bridge over the chasm, and the dark forest south of the river.
    // 49
    {"On the Bridge", {12, 55, 0, 0, 0, 0}, {
        "You stand at the start of a long stone bridge that spans a dark chasm.",
        "Cold air rises from the depths, carrying a distant roar of water. The",
        "bridge leads south, and the crossroads lies to the north.",
    }},
    // 50
    {"Dark Forest", {35, 0, 51, 0, 0, 0}, {
        "A stagnant bog lies among the dark trees here, and pale lights flicker",
        "over the water, vanishing whenever you look straight at them. Firm ground",
        "leads north and east.",
    }},
    // 51
    {"Dark Forest", {36, 56, 52, 50, 0, 0}, {
        "The dark forest is at its oldest here. Moss hangs in long gray beards from",
        "branches so old that five men could not circle their trunks with their",
        "arms, and an owl hoots somewhere overhead. Paths lead north, south and",
        "west, and to the east a gap between two great roots opens into a small",
        "alcove hidden in the earth.",
    }},
    // 52
    {"Small Alcove", {0, 0, 0, 51, 0, 0}, {
        "You crouch in a small alcove hollowed out beneath the roots of a great",
        "tree. The earthen walls are dry, and a bed of old leaves tells you that",
        "someone has sheltered here before. A small sword is carved into one of",
        "the roots. The way out lies west.",
    }},

    // The cottage in the light forest.
    // 53
    {"Kitchen", {0, 60, 0, 0, 0, 0}, {
        "Copper pots hang over a cold iron stove in this cottage kitchen, and a",
        "loaf of bread has gone hard as stone on the table. Herbs dry in bunches",
        "from the beams. The door south leads back to the main room.",
    }},
    // 54
    {"Small Room", {0, 62, 0, 0, 0, 0}, {
        "A narrow bed and a washstand fill this small room, and a faded portrait",
        "of an elf hangs crooked on the wall. The door leads south to the hallway.",
    }},
    // 55
    {"On the Bridge", {49, 65, 0, 0, 0, 0}, {
        "Halfway across the bridge the stones are cracked and the parapet has",
        "fallen away, leaving a sheer drop on either side. In the village they",
        "speak of a goblin who haunts the bridge and demands money of all who",
        "cross. The bridge runs on north and south.",
    }},
    // 56
    {"Dark Forest", {51, 0, 57, 0, 0, 0}, {
        "The dark trees begin to thin here, and a little more light filters",
        "through the branches. For the first time you hear birdsong. The way leads",
        "north into the deep woods, or east toward brighter forest.",
    }},
    // 57
    {"Light Forest", {0, 66, 58, 56, 0, 0}, {
        "Slender birches with silver bark grow here, and the sunlight falls warm",
        "through their leaves. After the dark woods to the west the air smells",
        "sweet. Paths wander south and east.",
    }},
    // 58
    {"Light Forest", {0, 67, 59, 57, 0, 0}, {
        "A clear stream chatters over pebbles through this light forest, and",
        "small fish dart in its shallows. Wild strawberries grow along its banks.",
        "Stepping stones lead south across the stream, and paths run east and",
        "west beside it.",
    }},
    // 59
    {"Light Forest", {0, 0, 60, 58, 0, 0}, {
        "A path of flat stones leads through the light forest to a small cottage",
        "with a thatched roof and a crooked chimney; its door is to the east. The",
        "forest lies to the west.",
    }},
    // 60
    {"In a Small Cottage", {53, 0, 61, 59, 0, 0}, {
        "You are in the main room of a small cottage. A rocking chair sits by the",
        "hearth, where the embers of a fire still glow, and a table is set for",
        "one. Maps of the surrounding lands are pinned to the walls, with a dark",
        "castle circled in red. A kitchen lies to the north, a hallway leads east,",
        "and the front door opens to the west.",
    }},
    // 61
    {"Hallway", {0, 0, 62, 60, 0, 0}, {
        "A short hallway of polished boards creaks beneath your feet. Pegs on the",
        "wall hold a wide-brimmed hat and a fishing net. The hallway goes on east,",
        "and the main room of the cottage lies to the west.",
    }},
    // 62
    {"Hallway", {54, 0, 63, 61, 0, 0}, {
        "The hallway ends here at a pair of doors, with a small painting of a",
        "white castle by the sea hung between them. Doors open north and east,",
        "and the hallway runs back west.",
    }},
    // 63
    {"Small Room", {0, 0, 0, 62, 0, 0}, {
        "This small room serves as a storeroom, crowded with crates, sacks and the",
        "odds and ends of long journeys. A window looks out over the light forest.",
        "The only door leads west into the hallway.",
    }},

    // Mordimar's Shadow Castle.
    // 64
    {"Mordimar", {0, 70, 0, 0, 0, 0}, {
        "Mordimar turns from the glowing Orb of Destiny and laughs,'So, the village",
        "sends me a child to do a hero's work! I drained the forest dry, and I",
        "shall drain you as well.' His eyes burn like coals. He sneers,'Run back",
        "south to my throne room if you like; you will not get far. Draw your",
        "weapon, fool, and let us fight!'",
    }},
    // 65
    {"On the Bridge", {55, 72, 0, 0, 0, 0}, {
        "The bridge ends here before a black castle on the far side of the chasm.",
        "A goblin keeps this end of the bridge and demands money of all who cross,",
        "and he does not take kindly to a refusal. To the south looms the castle",
        "gate; the bridge leads back north.",
    }},
    // 66
    {"Light Forest", {57, 0, 0, 0, 0, 0}, {
        "The light forest ends at the edge of a deep gorge, and far below you can",
        "hear a river roaring. On the far side a black castle glowers at you.",
        "Wildflowers bloom right to the very brink, nodding in the wind that rises",
        "from the depths. The only way back is to the north.",
    }},
    // 67
    {"Light Forest", {58, 0, 68, 0, 0, 0}, {
        "Red-capped mushrooms grow in a perfect ring in this sunny glade, and the",
        "air hums with bees. Now and then you could swear you hear tiny voices",
        "singing, far away. The stepping stones of the stream lie to the north,",
        "and a path leads east between flowering bushes.",
    }},
    // 68
    {"Light Forest", {0, 74, 69, 67, 0, 0}, {
        "A round green door is set into a grassy hillside here, with a brass knob",
        "in its very middle and a garden of cabbages before it. Paths lead east",
        "and west through the trees, and to the south a strange narrow path slips",
        "into a mist that glitters faintly blue.",
    }},
    // 69
    {"Light Forest", {0, 0, 0, 68, 0, 0}, {
        "Tall ferns brush your shoulders in this quiet corner of the forest. Of the",
        "misty path there is no sign here; only a trail back west can be seen.",
    }},
    // 70
    {"Throne Room", {64, 0, 71, 0, 0, 0}, {
        "A vast throne room stretches before you, its black marble floor polished",
        "like a mirror. A throne cut from a single block of obsidian stands empty",
        "on a dais, and banners bearing a red eye hang from the pillars. An archway",
        "leads north into deeper shadow, and a passage opens to the east.",
    }},
    // 71
    {"Fountain", {0, 0, 72, 70, 0, 0}, {
        "A fountain of black stone stands in this courtyard of the castle, but the",
        "water in its basin is thick and dark as ink, and nothing grows near it.",
        "Its twisted statue shows a wizard holding an orb. The gate lies to the",
        "east, and the throne room to the west.",
    }},
    // 72
    {"Shadow Castle", {65, 0, 0, 71, 0, 0}, {
        "You stand at the gate of the Shadow Castle, whose black towers claw at a",
        "sky that is always gray. The iron gate stands open as if in mockery, and",
        "stone gargoyles leer from the battlements. A courtyard lies within, to",
        "the west, and the bridge over the chasm leads back north. No bird sings",
        "anywhere near this place.",
    }},

    // The strange new world beyond the mist.
    // 73
    {"Strange New World", {78, 75, 0, 0, 0, 0}, {
        "You have come into a strange new world. The grass is greener than any you",
        "have known, the sky a cheerful blue, and the flowers stand as tall as your",
        "knees. Here and there among them are houses shaped like great mushrooms,",
        "with little doors and windows, built for creatures no taller than your",
        "boot. Tiny footprints cover the ground, and far off someone is whistling",
        "a merry tune. The mushroom houses cluster to the north, and a berry patch",
        "lies to the south.",
    }},
    // 74
    {"Small Path", {69, 77, 0, 0, 0, 0}, {
        "A small path winds through a glittering blue mist. To the north the mist",
        "hides the light forest, and to the south the path runs toward a patch of",
        "bushes heavy with berries.",
    }},
    // 75
    {"Smurf Berry Patch", {73, 0, 76, 0, 0, 0}, {
        "Bushes heavy with plump blue berries grow in rows here, and little woven",
        "baskets lie half filled among them, as if the pickers fled at your",
        "approach. The berries smell sweet as honey, and a tiny scarecrow in a",
        "white hat keeps watch. To the north you can see mushroom houses, and the",
        "berry patch continues to the east.",
    }},
    // 76
    {"Smurf Berry Patch", {0, 0, 77, 75, 0, 0}, {
        "The berry bushes grow taller here, forming a maze of narrow green lanes.",
        "A little wooden cart with wheels no bigger than coins stands abandoned in",
        "one of them, still loaded with berries. On a post someone has painted a",
        "small sign: NO BIG FOLK PAST THIS POINT. Bees drift lazily from blossom",
        "to blossom, and the sun is warm on your back. The lanes lead east and",
        "west through the patch.",
    }},
    // 77
    {"Smurf Berry Patch", {74, 0, 0, 76, 0, 0}, {
        "At the edge of the berry patch a tiny well stands beneath a little roof",
        "of bark, with a thimble hung on a thread for its bucket. Berry juice has",
        "stained the stones around it a bright blue, and small blue handprints",
        "cover its rim. The water smells faintly of mint. A small path leads",
        "north into a shimmer of blue mist, and row upon row of berry bushes",
        "spreads away to the west.",
    }},
    // 78
    {"Papa Smurf", {79, 73, 80, 0, 0, 0}, {
        "This is the largest of the mushroom houses, its cap painted bright red",
        "with white spots. Inside, shelves of jars and vials in every color line",
        "the walls, and a small cauldron bubbles over the fire, smelling of herbs",
        "and honey. A tiny desk holds a scroll of recipes and a pair of spectacles;",
        "this is plainly the home of the village elder, who is never far from his",
        "potions. Doors lead north and east to the neighboring houses, and a path",
        "winds south among the flowers.",
    }},
    // 79
    {"Jokey Smurf", {0, 78, 81, 0, 0, 0}, {
        "Brightly wrapped boxes tied with bows are stacked to the ceiling of this",
        "mushroom house, and a sign on the door reads: A PRESENT FOR YOU! The",
        "floor is scattered with soot and shreds of gift paper, as though several",
        "of the presents went off with a bang. A smell of gunpowder lingers.",
        "Papa's house lies to the south, and a door to the east opens on a forest",
        "of mushrooms as tall as trees.",
    }},
    // 80
    {"Handy Smurf", {0, 0, 0, 78, 0, 0}, {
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
    // 81
    {"Smurf Forest", {0, 0, 83, 79, 82, 0}, {
        "Mushrooms as tall as trees form a strange forest here, their broad caps",
        "casting a cool blue shade. Shelf fungus grows in steps far apart on one",
        "great stalk, leading up to a perch in its cap; a rope would help you",
        "climb. To the east the mushrooms give way to a grim gray castle, and to",
        "the west lies Jokey's house.",
    }},
    // 82
    {"High atop Smurf Forest", {0, 0, 0, 0, 0, 81}, {
        "You sit on a broad mushroom cap high atop the Smurf Forest, where a",
        "little reading nook has been set out with a cushion, a lamp and a pile of",
        "notes in tidy handwriting. From here you can see the whole village: the",
        "berry patches, the mushroom houses, and the grim castle close by. It is",
        "the kind of place one comes to be alone, and to be right about everything.",
        "The steps of shelf fungus lead back down to the forest floor.",
    }},
    // 83
    {"Outside Gargamel's Castle", {0, 0, 84, 81, 0, 0}, {
        "A gloomy castle of gray stone hunches here at the edge of the mushroom",
        "forest, all crooked towers and cracked windows. Smoke the color of mud",
        "drifts from its chimney, and the grass around it is dead. Tiny cages hang",
        "empty beside the door, which bears a sign: GARGAMEL - KEEP OUT. The door",
        "stands open to the east. Back to the west, the mushroom forest seems a",
        "far kinder place than it did before.",
    }},
    // 84
    {"Inside Gargamel's Castle", {0, 0, 0, 83, 0, 0}, {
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
constexpr std::string_view HANDYS_THANKS[] = {
    "He nods at the cat asleep by his workbench and grins,'Thank you for the",
    "nice rug! He has not stirred all day, and the place feels so much cozier!'",
};
// clang-format on

namespace {
constexpr DescriptionLines thankful()
{
    DescriptionLines lines{};
    const DescriptionLines& wishing = ROOMS[static_cast<std::size_t>(HANDYS_HOUSE)].description;
    auto end = std::copy_n(wishing.begin(), HANDYS_OPENING_LINES, lines.begin());
    std::ranges::copy(HANDYS_THANKS, end);
    return lines;
}
}  // namespace

constexpr DescriptionLines HANDYS_HOUSE_THANKFUL = thankful();

}  // namespace vellumore::tables
