// The description of every room, line by line: 84 rooms, and Handy's house in two forms.
#include "flow/room_descriptions.hpp"

#include <array>
#include <cstddef>

namespace vellumore {

namespace {

// The one room whose text depends on the state of the game. The number is tested in
// roomDescription and has to stay the slot of ROOM_80_WISHING in DESCRIPTIONS, which is slot 80.
// Were the two to drift apart, another room would answer with Handy's thanks once azrael is
// delivered, and his own house would go on asking for the cat.
inline constexpr RoomId HANDYS_HOUSE = 80;

// Handy's house: the same opening, then his request for azrael, or his thanks once he has him.
template <std::size_t N, std::size_t M>
constexpr std::array<std::string_view, N + M> joined(const std::string_view (&head)[N],
                                                     const std::string_view (&tail)[M])
{
    // The length is the sum of the two bounds, which the compiler deduces from the arguments: six
    // workshop lines and three of the wish give nine, six and two of the thanks give eight. A line
    // added to either part therefore needs no count changed by hand. The elements start as empty
    // views and are then overwritten by the two loops.
    std::array<std::string_view, N + M> lines{};
    // Copies views, not text: an element is a pointer and a length into a string literal, and
    // literals last as long as the program, so the joined array may outlive this call.
    for (std::size_t i = 0; i < N; ++i) lines[i] = head[i];
    // The tail starts right behind the head. With a head of six lines, tail[0] lands in lines[6]
    // and, for the wish, tail[2] in lines[8], the last slot. No blank line is put between the two
    // parts.
    for (std::size_t i = 0; i < M; ++i) lines[N + i] = tail[i];
    return lines;
}

// clang-format off

// The village and its surroundings.
constexpr std::string_view ROOM_1[] = {
    "Smoke from the hearth hangs under the low beams of this small tavern, and",
    "the floorboards smell of spilled ale. A door opens south onto the village",
    "square, and a creaking staircase leads up to the rooms above.",
};
// Line breaks are made by hand throughout: an element of the array is a line, and roomDescription
// hands the lines out as they stand here. After rewording, break the text again, and keep the
// comma after every element, since two literals without one would silently merge into a single
// line.
constexpr std::string_view ROOM_2[] = {
    "A narrow hallway runs beneath the eaves, lit by a single guttering candle.",
    "The door of a small room stands ajar to the east, and the stairs lead down",
    "to the noise and warmth of the tavern.",
};
// The quoted words tell the player what to type, so they have to stay in step with the commands
// the game understands. The clerk "usually" attends, which keeps the text true at a moment when he
// is not there.
constexpr std::string_view ROOM_3[] = {
    "Shelves crowded with goods line the walls of the village shop, and a stout",
    "clerk usually attends the counter. Here you may 'buy <item>', 'sell <item>'",
    "or ask for a 'list' of the stock. The door west opens onto the square.",
};
// The way west answers the door to the east in ROOM_2. Such pairs run through all these texts, so
// a direction changed in one room has to be changed in its neighbor too.
constexpr std::string_view ROOM_4[] = {
    "This small room holds little more than a narrow bed and an old sea chest",
    "scarred with knife marks. Dust dances in the light of a tiny window, and",
    "the only door leads west into the hallway.",
};
// Four ways, answered by four texts: the tavern's door south, the shop's door west, the church's
// doors east, and the arch of ROOM_9 with the village to its north. The water is called drinkable
// here, in contrast to the pond of ROOM_15.
constexpr std::string_view ROOM_5[] = {
    "You stand in the village square beside a large stone fountain, its basin",
    "filled with water that looks mossy green but drinkable. The tavern lies to",
    "the north, the shop to the east and the church to the west, while a lane",
    "runs south toward the edge of the village.",
};
// The garden lies north of the church, and ROOM_7 names the church to its south.
constexpr std::string_view ROOM_6[] = {
    "Rows of worn pews face a plain altar in this quiet village church, and",
    "colored light falls through a window of stained glass. A side door leads",
    "north into the garden; the main doors open east onto the square.",
};
constexpr std::string_view ROOM_7[] = {
    "Neat beds of herbs and roses grow within the low walls of the church",
    "garden, and bees drone among the blossoms. The church lies to the south,",
    "and a small toolshed leans against the wall to the west.",
};
constexpr std::string_view ROOM_8[] = {
    "Rakes, hoes and a rusted scythe hang from pegs in this cramped toolshed,",
    "and the air smells of earth and old grease. Cobwebs fill every corner.",
    "The door east leads back out into the garden.",
};
// Two lines are enough: the number of lines is free from room to room, because the table holds
// spans that carry their own length.
constexpr std::string_view ROOM_9[] = {
    "A weathered wooden arch marks the entrance to the village, which lies to",
    "the north. To the south a dirt path leads off into the wide world.",
};
// Three neighbors describe this path from their side: ROOM_11 and ROOM_13 place it to the east and
// to the west of them, and ROOM_12 to the north.
constexpr std::string_view ROOM_10[] = {
    "The dirt path is rutted by cart wheels and lined with tall grass. The",
    "village lies to the north and the path runs on south, while meadows roll",
    "away to the east and the charred trees of a burnt forest stand to the west.",
};
// The way north fits ROOM_30, which leads south toward the edge of the forest, and the way south
// fits ROOM_33, which leads north.
constexpr std::string_view ROOM_11[] = {
    "Blackened trunks rise all around like the bones of a dead giant, and ash",
    "drifts over the ground at every step. The burnt forest stretches north",
    "and south, and to the east the trees give way to the path.",
};
// The hub between four regions: ROOM_10 to the north, the burnt forest of ROOM_33 to the west, the
// bridge of ROOM_49 to the south and the dark forest of ROOM_34 to the east. The words on the
// shadows to the south and east warn of the harder regions, so they belong to those two
// directions.
constexpr std::string_view ROOM_12[] = {
    "Four ways meet here at a milestone scorched black along one side. North",
    "the path returns to the village and west lies the burnt forest, but south",
    "to the bridge and east into a dark forest the shadows are thick as pitch.",
};
constexpr std::string_view ROOM_13[] = {
    "Wildflowers and tall grass sway in the breeze across this large meadow,",
    "and crickets sing unseen all around you. The meadow runs on to the east,",
    "and to the west you can see the dirt path.",
};
constexpr std::string_view ROOM_14[] = {
    "The meadow rises here into a gentle knoll crowned by a gray standing",
    "stone, and butterflies flit among the clover. To the north lies a small",
    "pond, and the meadow stretches back to the west.",
};
// The look of the water is the player's hint about drinking it, so the wording should not be
// softened without regard to what the pond does in the game.
constexpr std::string_view ROOM_15[] = {
    "Reeds and cattails ring a small pond whose still water is brown and",
    "scummed with slime; it does not look healthy. Frogs plop out of sight as",
    "you approach. The meadow lies back to the south.",
};
// The river joins two regions whose texts stand far apart: its bend to the south fits ROOM_37,
// where the river winds away north, and the gentler water to the east is the ford of ROOM_17.
constexpr std::string_view ROOM_16[] = {
    "You wade waist-deep through the cold, rushing river, fighting to keep your",
    "footing on the slippery stones. The river bends away to the south, and",
    "the current runs gentler to the east.",
};
constexpr std::string_view ROOM_17[] = {
    "The water swirls about your knees at a shallow ford. A grassy bank rises",
    "to the north, and deeper water churns away to the west.",
};
// The ford lies to the south and the redwoods to the north, where ROOM_20 in turn names this
// clearing to its south.
constexpr std::string_view ROOM_18[] = {
    "Sunlight pours into this small clearing, ringed by enormous redwoods that",
    "grow thick to the north. To the south you hear the rushing of the river.",
};

// The redwood forest and the hut in its treetops.
constexpr std::string_view ROOM_19[] = {
    "Redwoods of unbelievable girth tower over you, their crowns lost in the",
    "gloom. A great trunk has fallen across the forest floor, leaving the way",
    "open only to the north and back east.",
};
// At 76 characters the first line is a long one. Nothing in this file measures or wraps text, so a
// longer line would go out at its full length.
constexpr std::string_view ROOM_20[] = {
    "You walk among giant redwoods whose bark is deeply furrowed and red as rust.",
    "To the north stands a tree with low branches that looks climbable. Paths",
    "wind east and west through the ferns, and back to the south lies the sunny",
    "clearing by the river.",
};
constexpr std::string_view ROOM_21[] = {
    "The redwoods crowd close around a mossy stream that gurgles beneath the",
    "ferns. The trunks bar every way but back west.",
};
// The hint about the rope prepares the climb to ROOM_23. ROOM_81 gives the same hint for the climb
// to ROOM_82, so a change to what climbing needs touches both texts.
constexpr std::string_view ROOM_22[] = {
    "You stand at the foot of a huge redwood with low, sturdy branches. A poorly",
    "made ladder of lashed sticks leads up into the treetops, but its rungs are",
    "rotten; you would want a rope to climb it. The forest lies to the south.",
};
// Up and down are ways like the compass points: the ladder down answers the ladder up in ROOM_22,
// and the walkway east answers the doorway west in ROOM_24.
constexpr std::string_view ROOM_23[] = {
    "You cling to a wide platform of planks built high atop the forest, where",
    "the wind sways the branches and the ground is lost far below. A swaying",
    "walkway of lashed boards leads east to a small hut among the branches, and",
    "the ladder leads down to the forest floor.",
};
// The lines of a room may be as many as its text needs; here there are five. The span in
// DESCRIPTIONS takes the count from the array, so it is written down nowhere.
constexpr std::string_view ROOM_24[] = {
    "This small hut of woven branches is built snugly around the trunk of the",
    "great tree. Gnawed bones and scraps of fur litter the floor, and the",
    "stench of something unwashed hangs in the air. Strange trinkets dangle",
    "from the rafters, clinking softly in the wind. A doorway west leads back",
    "out onto the platform.",
};
// The ways south and west fit ROOM_19, which is open to the north, and ROOM_26, which leads back
// to the east.
constexpr std::string_view ROOM_25[] = {
    "A hollow in the base of an ancient redwood is wide enough for a man to",
    "stand in, and its inner walls are black from some old campfire. The",
    "forest continues to the south and to the west.",
};
constexpr std::string_view ROOM_26[] = {
    "The redwoods end abruptly at a sheer wall of gray rock streaked with moss,",
    "and water drips from its face. There is no way past it; the forest lies",
    "back to the east.",
};

// The burnt forest.
constexpr std::string_view ROOM_27[] = {
    "The burnt forest ends here at the lip of a steep ravine choked with",
    "charred deadfall. Nothing grows, and not even a bird calls. The only way",
    "back is to the south.",
};
// The arrow is not given a direction, so the text promises the player nothing about where it
// points; the ways are named separately after it.
constexpr std::string_view ROOM_28[] = {
    "A fallen trunk, burnt hollow, lies across the ashes, and someone has",
    "scratched a crude arrow into its blackened bark. Ways lead south and east",
    "through the dead trees.",
};
// Ways north, east and west fit ROOM_27, ROOM_30 and ROOM_28, whose texts lead south, west and
// east. The numbers do not follow the lie of the land, so a neighbor has to be found by its
// directions and not by the next number.
constexpr std::string_view ROOM_29[] = {
    "A ring of scorched stones marks where someone made camp amid these trees",
    "long before the fire. Charred trunks lean every which way, leaving open",
    "only the ways north, east and west.",
};
// Names Mordimar and the Orb of Destiny long before ROOM_64, where the player meets both. The two
// texts tell one story, the draining of the forest, and should be changed together.
constexpr std::string_view ROOM_30[] = {
    "Here the fire burned hottest: nothing stands but a few jagged stumps, and",
    "the ground is a gray waste of ash and cinders. It was Mordimar who did",
    "this, the villagers say, when the Orb of Destiny drank the life of the",
    "forest. Cinders still glow faintly beneath the ash, warm to the touch.",
    "You can go south toward the edge of the forest, or west into the ruin.",
};
constexpr std::string_view ROOM_31[] = {
    "A dry creek bed winds among the blackened trees, its stones cracked by the",
    "heat of the fire. The forest is passable only to the east.",
};
// The way west leads toward the creek bed of ROOM_31, which is passable to the east; the way north
// fits the way south of ROOM_28.
constexpr std::string_view ROOM_32[] = {
    "The wind moans through the hollow shells of burnt trees here, making a",
    "sound like distant weeping. Through the ashes the way goes north, or west",
    "toward a dry creek bed.",
};
// Closes the ring of the burnt forest: the crossroads to the east is ROOM_12, whose text puts the
// burnt forest to its west.
constexpr std::string_view ROOM_33[] = {
    "A single green sapling grows defiantly among the ashes here, the only",
    "living thing in sight. The burnt forest runs on to the north, and to the",
    "east you can see a crossroads.",
};

// The dark forest, the river and the caves beyond it.
constexpr std::string_view ROOM_34[] = {
    "The trees of the dark forest close over your head, so thick that scarcely",
    "any daylight reaches the ground. Gnarled roots snake across the path, and",
    "the air is damp and cold. The path leads east into the gloom, and west it",
    "returns to the crossroads and the open sky.",
};
// The gallows tree is also a landmark in ROOM_36, which names it to its west, so it cannot be
// removed from this text alone.
constexpr std::string_view ROOM_35[] = {
    "An old gallows tree stands here, a frayed noose still swaying from one of",
    "its limbs though no wind blows. The air is chill as a tomb, and whoever",
    "died here does not rest easy. Paths lead south, east and west among the",
    "black trunks, and none of them looks inviting.",
};
constexpr std::string_view ROOM_36[] = {
    "Toadstools the size of shields grow in a ring beneath the dark trees, and",
    "you hear running water close at hand to the east. Paths lead south into",
    "deeper shadow and west past the gallows tree.",
};
// Four ways are spread over the last three lines: east to the cave of ROOM_38, west to the forest
// of ROOM_36, and north along the river toward ROOM_16.
constexpr std::string_view ROOM_37[] = {
    "The river runs black and swift between steep banks here, and the cold",
    "numbs your legs as you wade. Bones lie wedged among the rocks. To the east",
    "the bank climbs to the dark mouth of a cave, to the west lies the forest,",
    "and the river itself winds away north.",
};
// Bones, scorched stone and sulfur hint at something dangerous without saying that it is present.
// The text stays the same on every visit, so a statement that a creature is here could become
// false during the game.
constexpr std::string_view ROOM_38[] = {
    "You stand in a vast cave whose roof is lost in darkness. The floor is",
    "scorched and littered with the gnawed bones of cattle, and the air reeks",
    "of sulfur and smoke. A twisty tunnel leads north into the rock, and the",
    "river lies back to the west.",
};
// The smell of smoke to the south refers back to the cave of ROOM_38, whose tunnel leads north to
// this place.
constexpr std::string_view ROOM_39[] = {
    "The tunnel twists so often that you soon lose all sense of where you are.",
    "Water drips from the ceiling, and each drop echoes far along the rock.",
    "The passage bends away to the east, and to the south it widens into the",
    "large cave by the river, where the smell of smoke is strong.",
};
constexpr std::string_view ROOM_40[] = {
    "The tunnel narrows until you must squeeze sideways between walls of damp",
    "stone. Someone has scratched a long tally of marks into the rock here.",
    "The passage runs east and west.",
};
// The dead end of ROOM_42 leads back west and so fits the tunnel to the east; the way north fits
// the crossing of ROOM_44, which has a passage south.
constexpr std::string_view ROOM_41[] = {
    "Three passages meet in a low chamber strewn with gnawed bones. Tunnels",
    "lead north, east and west into the dark.",
};
// A text of one line is still an array, so that it converts to a span of views like the others and
// the table needs no special case.
constexpr std::string_view ROOM_42[] = {
    "The tunnel ends in a wall of fallen rock; the only way is back west.",
};
constexpr std::string_view ROOM_43[] = {
    "Still black water fills the end of this passage. The only way is east.",
};
// The short way west ends at the water of ROOM_43, whose way out is east. The other three lead to
// ROOM_47 in the north, ROOM_41 in the south and ROOM_45 in the east.
constexpr std::string_view ROOM_44[] = {
    "The tunnel opens into a crooked crossing where four passages meet. The",
    "walls glitter faintly with veins of some pale mineral, and a cold draft",
    "stirs the dust at your feet. Passages lead north, south and east, and a",
    "short one runs west.",
};
constexpr std::string_view ROOM_45[] = {
    "The walls here are carved with crude faces whose empty eyes seem to follow",
    "you, and old bones are heaped against the rock. To the east the tunnel",
    "widens toward a doorway of dressed stone; it also runs back west.",
};
// A dead end behind ROOM_45; the tunnel back west is the one that leads from there toward the
// doorway of dressed stone.
constexpr std::string_view ROOM_46[] = {
    "You have entered a small keep hewn from the living rock. Arrow slits look",
    "out onto nothing but stone, and a broken throne of granite stands against",
    "the far wall. Rusted iron rings are set in the floor, their chains long",
    "gone. The only way out is back west along the tunnel.",
};
// Calls the eastern way a dead end, which holds as long as ROOM_48 has its way back west and no
// other.
constexpr std::string_view ROOM_47[] = {
    "Thick gray webs hang like curtains across this twisting tunnel, and the",
    "dry husks of small creatures dangle in them. The strands tear and cling as",
    "you pass. The tunnel bends east toward a dead end, and to the south it",
    "leads back to the crossing of four passages.",
};
constexpr std::string_view ROOM_48[] = {
    "The tunnel ends in a small round chamber where the air is stale, as if no",
    "one has breathed it in a hundred years. Someone has painted a warning on",
    "the wall in faded red letters: TURN BACK. Beneath it lies a heap of old",
    "bones, picked clean. The only way out is back west.",
};

// The bridge over the chasm, and the dark forest south of the river.
constexpr std::string_view ROOM_49[] = {
    "You stand at the start of a long stone bridge that spans a dark chasm.",
    "Cold air rises from the depths, carrying a distant roar of water. The",
    "bridge leads south, and the crossroads lies to the north.",
};
// The ways north and east fit the way south of ROOM_35 and the way west of ROOM_51.
constexpr std::string_view ROOM_50[] = {
    "A stagnant bog lies among the dark trees here, and pale lights flicker",
    "over the water, vanishing whenever you look straight at them. Firm ground",
    "leads north and east.",
};
// The way east is described as a hidden gap but is named all the same, so the player is told of
// the alcove of ROOM_52 here.
constexpr std::string_view ROOM_51[] = {
    "The dark forest is at its oldest here. Moss hangs in long gray beards from",
    "branches so old that five men could not circle their trunks with their",
    "arms, and an owl hoots somewhere overhead. Paths lead north, south and",
    "west, and to the east a gap between two great roots opens into a small",
    "alcove hidden in the earth.",
};
constexpr std::string_view ROOM_52[] = {
    "You crouch in a small alcove hollowed out beneath the roots of a great",
    "tree. The earthen walls are dry, and a bed of old leaves tells you that",
    "someone has sheltered here before. A small sword is carved into one of",
    "the roots. The way out lies west.",
};

// The cottage in the light forest.
constexpr std::string_view ROOM_53[] = {
    "Copper pots hang over a cold iron stove in this cottage kitchen, and a",
    "loaf of bread has gone hard as stone on the table. Herbs dry in bunches",
    "from the beams. The door south leads back to the main room.",
};
constexpr std::string_view ROOM_54[] = {
    "A narrow bed and a washstand fill this small room, and a faded portrait",
    "of an elf hangs crooked on the wall. The door leads south to the hallway.",
};
// The middle of the bridge stands among the cottage rooms because the arrays follow the room
// numbers. The headings between them are therefore only a rough guide: the bridge is spread over
// ROOM_49, ROOM_55 and ROOM_65.
constexpr std::string_view ROOM_55[] = {
    "Halfway across the bridge the stones are cracked and the parapet has",
    "fallen away, leaving a sheer drop on either side. In the village they",
    "speak of a goblin who haunts the bridge and demands money of all who",
    "cross. The bridge runs on north and south.",
};
// The seam between two regions: north lie the deep woods of ROOM_51, and east the birches of
// ROOM_57, whose text speaks of the dark woods to the west.
constexpr std::string_view ROOM_56[] = {
    "The dark trees begin to thin here, and a little more light filters",
    "through the branches. For the first time you hear birdsong. The way leads",
    "north into the deep woods, or east toward brighter forest.",
};
constexpr std::string_view ROOM_57[] = {
    "Slender birches with silver bark grow here, and the sunlight falls warm",
    "through their leaves. After the dark woods to the west the air smells",
    "sweet. Paths wander south and east.",
};
// The stepping stones to the south are named again in ROOM_67, which places them to its north.
constexpr std::string_view ROOM_58[] = {
    "A clear stream chatters over pebbles through this light forest, and",
    "small fish dart in its shallows. Wild strawberries grow along its banks.",
    "Stepping stones lead south across the stream, and paths run east and",
    "west beside it.",
};
constexpr std::string_view ROOM_59[] = {
    "A path of flat stones leads through the light forest to a small cottage",
    "with a thatched roof and a crooked chimney; its door is to the east. The",
    "forest lies to the west.",
};
// The castle circled in red points ahead to the Shadow Castle. Of the three ways, north is the
// kitchen of ROOM_53, whose number is lower although it is reached from here.
constexpr std::string_view ROOM_60[] = {
    "You are in the main room of a small cottage. A rocking chair sits by the",
    "hearth, where the embers of a fire still glow, and a table is set for",
    "one. Maps of the surrounding lands are pinned to the walls, with a dark",
    "castle circled in red. A kitchen lies to the north, a hallway leads east,",
    "and the front door opens to the west.",
};
constexpr std::string_view ROOM_61[] = {
    "A short hallway of polished boards creaks beneath your feet. Pegs on the",
    "wall hold a wide-brimmed hat and a fishing net. The hallway goes on east,",
    "and the main room of the cottage lies to the west.",
};
constexpr std::string_view ROOM_62[] = {
    "The hallway ends here at a pair of doors, with a small painting of a",
    "white castle by the sea hung between them. Doors open north and east,",
    "and the hallway runs back west.",
};
constexpr std::string_view ROOM_63[] = {
    "This small room serves as a storeroom, crowded with crates, sacks and the",
    "odds and ends of long journeys. A window looks out over the light forest.",
    "The only door leads west into the hallway.",
};

// Mordimar's Shadow Castle.
constexpr std::string_view ROOM_64[] = {
    "Mordimar turns from the glowing Orb of Destiny and laughs,'So, the village",
    "sends me a child to do a hero's work! I drained the forest dry, and I",
    "shall drain you as well.' His eyes burn like coals. He sneers,'Run back",
    "south to my throne room if you like; you will not get far. Draw your",
    "weapon, fool, and let us fight!'",
};
// The goblin is described as standing here, while ROOM_55 reports him as hearsay. Both say that he
// demands money, so his bargain has to be changed in both texts.
constexpr std::string_view ROOM_65[] = {
    "The bridge ends here before a black castle on the far side of the chasm.",
    "A goblin keeps this end of the bridge and demands money of all who cross,",
    "and he does not take kindly to a refusal. To the south looms the castle",
    "gate; the bridge leads back north.",
};
// A dead end of the light forest, though it stands between castle rooms by its number; its way
// north fits the path south in ROOM_57.
constexpr std::string_view ROOM_66[] = {
    "The light forest ends at the edge of a deep gorge, and far below you can",
    "hear a river roaring. On the far side a black castle glowers at you.",
    "Wildflowers bloom right to the very brink, nodding in the wind that rises",
    "from the depths. The only way back is to the north.",
};
constexpr std::string_view ROOM_67[] = {
    "Red-capped mushrooms grow in a perfect ring in this sunny glade, and the",
    "air hums with bees. Now and then you could swear you hear tiny voices",
    "singing, far away. The stepping stones of the stream lie to the north,",
    "and a path leads east between flowering bushes.",
};
// The way south into the mist leads toward ROOM_74, which puts the light forest to its north.
constexpr std::string_view ROOM_68[] = {
    "A round green door is set into a grassy hillside here, with a brass knob",
    "in its very middle and a garden of cabbages before it. Paths lead east",
    "and west through the trees, and to the south a strange narrow path slips",
    "into a mist that glitters faintly blue.",
};
// Says outright that the misty path is not to be found here, so a player who missed it in ROOM_68
// is sent back west.
constexpr std::string_view ROOM_69[] = {
    "Tall ferns brush your shoulders in this quiet corner of the forest. Of the",
    "misty path there is no sign here; only a trail back west can be seen.",
};
// The archway north leads to Mordimar in ROOM_64, who calls this place his throne room and puts it
// to the south.
constexpr std::string_view ROOM_70[] = {
    "A vast throne room stretches before you, its black marble floor polished",
    "like a mirror. A throne cut from a single block of obsidian stands empty",
    "on a dais, and banners bearing a red eye hang from the pillars. An archway",
    "leads north into deeper shadow, and a passage opens to the east.",
};
constexpr std::string_view ROOM_71[] = {
    "A fountain of black stone stands in this courtyard of the castle, but the",
    "water in its basin is thick and dark as ink, and nothing grows near it.",
    "Its twisted statue shows a wizard holding an orb. The gate lies to the",
    "east, and the throne room to the west.",
};
// The bridge lies to the north and the courtyard to the west, which agrees with ROOM_65 and
// ROOM_71.
constexpr std::string_view ROOM_72[] = {
    "You stand at the gate of the Shadow Castle, whose black towers claw at a",
    "sky that is always gray. The iron gate stands open as if in mockery, and",
    "stone gargoyles leer from the battlements. A courtyard lies within, to",
    "the west, and the bridge over the chasm leads back north. No bird sings",
    "anywhere near this place.",
};

// The strange new world beyond the mist.
constexpr std::string_view ROOM_73[] = {
    "You have come into a strange new world. The grass is greener than any you",
    "have known, the sky a cheerful blue, and the flowers stand as tall as your",
    "knees. Here and there among them are houses shaped like great mushrooms,",
    "with little doors and windows, built for creatures no taller than your",
    "boot. Tiny footprints cover the ground, and far off someone is whistling",
    "a merry tune. The mushroom houses cluster to the north, and a berry patch",
    "lies to the south.",
};
// The mist joins two regions: the light forest of ROOM_68 to the north and the well of ROOM_77 to
// the south, whose small path leads north into the mist.
constexpr std::string_view ROOM_74[] = {
    "A small path winds through a glittering blue mist. To the north the mist",
    "hides the light forest, and to the south the path runs toward a patch of",
    "bushes heavy with berries.",
};
constexpr std::string_view ROOM_75[] = {
    "Bushes heavy with plump blue berries grow in rows here, and little woven",
    "baskets lie half filled among them, as if the pickers fled at your",
    "approach. The berries smell sweet as honey, and a tiny scarecrow in a",
    "white hat keeps watch. To the north you can see mushroom houses, and the",
    "berry patch continues to the east.",
};
constexpr std::string_view ROOM_76[] = {
    "The berry bushes grow taller here, forming a maze of narrow green lanes.",
    "A little wooden cart with wheels no bigger than coins stands abandoned in",
    "one of them, still loaded with berries. On a post someone has painted a",
    "small sign: NO BIG FOLK PAST THIS POINT. Bees drift lazily from blossom",
    "to blossom, and the sun is warm on your back. The lanes lead east and",
    "west through the patch.",
};
constexpr std::string_view ROOM_77[] = {
    "At the edge of the berry patch a tiny well stands beneath a little roof",
    "of bark, with a thimble hung on a thread for its bucket. Berry juice has",
    "stained the stones around it a bright blue, and small blue handprints",
    "cover its rim. The water smells faintly of mint. A small path leads",
    "north into a shimmer of blue mist, and row upon row of berry bushes",
    "spreads away to the west.",
};
// The house is called the elder's here and Papa's in ROOM_79. Its two doors fit that room, to the
// north, and Handy's house, to the east.
constexpr std::string_view ROOM_78[] = {
    "This is the largest of the mushroom houses, its cap painted bright red",
    "with white spots. Inside, shelves of jars and vials in every color line",
    "the walls, and a small cauldron bubbles over the fire, smelling of herbs",
    "and honey. A tiny desk holds a scroll of recipes and a pair of spectacles;",
    "this is plainly the home of the village elder, who is never far from his",
    "potions. Doors lead north and east to the neighboring houses, and a path",
    "winds south among the flowers.",
};
constexpr std::string_view ROOM_79[] = {
    "Brightly wrapped boxes tied with bows are stacked to the ceiling of this",
    "mushroom house, and a sign on the door reads: A PRESENT FOR YOU! The",
    "floor is scattered with soot and shreds of gift paper, as though several",
    "of the presents went off with a bang. A smell of gunpowder lingers.",
    "Papa's house lies to the south, and a door to the east opens on a forest",
    "of mushrooms as tall as trees.",
};
// The part that both forms share. It closes its own quotation, and each of the two endings opens a
// new one with "He", so either can follow it directly. Speech is set with the quote right after
// the comma, as in ROOM_64.
constexpr std::string_view HANDYS_WORKSHOP[] = {
    "Sawdust covers the floor of this mushroom house, the home and workshop of",
    "Handy. He works on several projects at once, the largest a wooden statue",
    "of himself, half carved and twice his height. The door is to the west.",
    "Handy brushes the shavings from his hands and smiles,'Welcome, friend!",
    "Mind the mess. Over there is the robot I am building to help us with the",
    "dam building next fall. It is coming along nicely.'",
};
// Used until the cat is delivered. The bargain is stated in full, tools for azrael, so it has to
// match what Handy gives in the game.
constexpr std::string_view HANDYS_WISH[] = {
    "He sighs,'What this house really needs is a nice new rug. Gargamel keeps",
    "a cat, azrael, in that grim castle of his. Bring azrael to me, and I will",
    "give you some of my tools in exchange!'",
};
// Puts the cat in the room, which would be wrong before the delivery; that is why the choice
// between the endings depends on azraelDelivered.
constexpr std::string_view HANDYS_THANKS[] = {
    "He nods at the cat asleep by his workbench and grins,'Thank you for the",
    "nice rug! He has not stirred all day, and the place feels so much cozier!'",
};
// Both forms are built at compile time and kept as constants of the namespace. They have to be
// named objects: the spans that DESCRIPTIONS and roomDescription give out point into them, and a
// temporary array would be gone before anyone read it.
constexpr auto ROOM_80_WISHING = joined(HANDYS_WORKSHOP, HANDYS_WISH);
// Eight lines against nine for the wish, so a caller has to go by the size of the span it receives
// and not by a fixed height for this room.
constexpr auto ROOM_80_THANKFUL = joined(HANDYS_WORKSHOP, HANDYS_THANKS);
constexpr std::string_view ROOM_81[] = {
    "Mushrooms as tall as trees form a strange forest here, their broad caps",
    "casting a cool blue shade. Shelf fungus grows in steps far apart on one",
    "great stalk, leading up to a perch in its cap; a rope would help you",
    "climb. To the east the mushrooms give way to a grim gray castle, and to",
    "the west lies Jokey's house.",
};
// The way down returns to ROOM_81, the foot of the climb, and is the one way this text offers.
constexpr std::string_view ROOM_82[] = {
    "You sit on a broad mushroom cap high atop the Smurf Forest, where a",
    "little reading nook has been set out with a cushion, a lamp and a pile of",
    "notes in tidy handwriting. From here you can see the whole village: the",
    "berry patches, the mushroom houses, and the grim castle close by. It is",
    "the kind of place one comes to be alone, and to be right about everything.",
    "The steps of shelf fungus lead back down to the forest floor.",
};
constexpr std::string_view ROOM_83[] = {
    "A gloomy castle of gray stone hunches here at the edge of the mushroom",
    "forest, all crooked towers and cracked windows. Smoke the color of mud",
    "drifts from its chimney, and the grass around it is dead. Tiny cages hang",
    "empty beside the door, which bears a sign: GARGAMEL - KEEP OUT. The door",
    "stands open to the east. Back to the west, the mushroom forest seems a",
    "far kinder place than it did before.",
};
// The bowl is empty and the cushion merely scratched: the cat itself is not mentioned, so this
// text holds both before and after azrael is delivered and needs no second form.
constexpr std::string_view ROOM_84[] = {
    "You are inside Gargamel's castle, a dusty hall given over to the black",
    "arts. Tables groan under retorts and burners, and a great cauldron",
    "simmers in the fireplace, filling the air with foul green fumes. A",
    "formula scribbled on the wall promises to turn little blue creatures into",
    "gold. In one corner lie an empty food bowl and a cushion scratched to",
    "shreds by some cat's claws, and a mousehole gapes in the baseboard. The",
    "only door leads back out to the west.",
};

// Slot 0 is an empty span, so that a room's number is its index without subtracting one:
// DESCRIPTIONS[5] is ROOM_5, the square. The order is therefore binding, and a name left out would
// shift the rooms after it by one. The compiler refuses too many entries but fills missing ones at
// the end with empty spans, without a word. The spans own nothing; they view the arrays above.
constexpr std::array<std::span<const std::string_view>, ROOM_COUNT + 1> DESCRIPTIONS{{
    {},
    ROOM_1,  ROOM_2,  ROOM_3,  ROOM_4,  ROOM_5,  ROOM_6,  ROOM_7,  ROOM_8,  ROOM_9,  ROOM_10,
    ROOM_11, ROOM_12, ROOM_13, ROOM_14, ROOM_15, ROOM_16, ROOM_17, ROOM_18, ROOM_19, ROOM_20,
    ROOM_21, ROOM_22, ROOM_23, ROOM_24, ROOM_25, ROOM_26, ROOM_27, ROOM_28, ROOM_29, ROOM_30,
    ROOM_31, ROOM_32, ROOM_33, ROOM_34, ROOM_35, ROOM_36, ROOM_37, ROOM_38, ROOM_39, ROOM_40,
    ROOM_41, ROOM_42, ROOM_43, ROOM_44, ROOM_45, ROOM_46, ROOM_47, ROOM_48, ROOM_49, ROOM_50,
    ROOM_51, ROOM_52, ROOM_53, ROOM_54, ROOM_55, ROOM_56, ROOM_57, ROOM_58, ROOM_59, ROOM_60,
    ROOM_61, ROOM_62, ROOM_63, ROOM_64, ROOM_65, ROOM_66, ROOM_67, ROOM_68, ROOM_69, ROOM_70,
    ROOM_71, ROOM_72, ROOM_73, ROOM_74, ROOM_75, ROOM_76, ROOM_77, ROOM_78, ROOM_79,
    ROOM_80_WISHING,  // until azrael is delivered; roomDescription picks the other form
    ROOM_81, ROOM_82, ROOM_83, ROOM_84,
}};

// clang-format on

}  // namespace

// Picks a text without building or copying one: the result views constants that last as long as
// the program, so the caller may keep it and has nothing to free. The flag matters for Handy's
// house alone; for other rooms it is ignored.
std::span<const std::string_view> roomDescription(RoomId room, bool azraelDelivered)
{
    // Has to come first, since the table is indexed without a check of its own. A number that
    // isRoom refuses gives an empty span, which a loop over the lines simply passes over.
    if (!isRoom(room)) return {};
    // Asked before the table, which holds the wishing form at 80. With room 80 and the flag set,
    // the eight lines of thanks are returned here; with the flag clear, the call falls through to
    // the nine lines of the wish.
    if (room == HANDYS_HOUSE && azraelDelivered) return ROOM_80_THANKFUL;
    // The cast turns the room number into the index type of the array; it is reached after isRoom
    // has accepted the number.
    return DESCRIPTIONS[static_cast<std::size_t>(room)];
}

}  // namespace vellumore
