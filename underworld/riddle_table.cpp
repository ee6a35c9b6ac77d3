// The riddles of the Death Fairy shop, numbered 0 to 99 in table order.
#include "riddles.h"

// The indices are the riddle numbers the shop draws with drawBelow(100) and keeps in its Riddler
// ring, so the table must stay at exactly 100 rows in this order. The shop's free-slot marker,
// 101, lies outside 0 to 99, so it can never match a real riddle.
const std::array<Riddle, 100>& Riddles() {
    // Answers are all lower case because the shop passes the typed reply through lowerCase and
    // compares it whole, so spaces count. 'an equal', 'your name' and 'my parents' need their
    // exact words, while 'e' and 'r' are single letters. Several answers repeat under different
    // riddles: 'fire' at 20, 41 and 80, 'time' at 10, 45 and 78, 'rainbow' at 47 and 88, 'secret'
    // at 39 and 89, and 'music' at 21 and 96. The shop keeps recent riddles out by index only, so
    // the same answer can come up again through another row.
    static const std::array<Riddle, 100> riddles = {{
        // 0 to 9
        {"I am taken from a mine and shut up in a wooden case, from which I am never released. Yet almost "
         "everyone "
         "uses me to write and draw. What am I?",
         "pencil"},
        {"I am the colour of a clear summer sky and of the deep sea. When you feel sad, people say you feel "
         "like "
         "me. What colour am I?",
         "blue"},
        {"I speak without a mouth and hear without ears. I have no body, but I come alive in caves and "
         "mountains, and I always have the last word. What am I?",
         "echo"},
        {"I am small and made of metal. I have teeth but never bite, and I open what is locked. What am I?",
         "key"},
        {"I am made from crushed grapes left to age in barrels. The older I grow, the more I am worth, and "
         "too "
         "much of me makes you stagger. What am I?",
         "wine"},
        {"I am tall when I am young and short when I am old. I give light, and I weep wax as I burn. What am "
         "I?",
         "candle"},
        {"I float on the cold sea, but most of me hides beneath the waves. Sailors fear the part of me they "
         "cannot "
         "see. What am I?",
         "iceberg"},
        {"I am a question dressed up as a puzzle. You are trying to solve one of my kind right now. What am "
         "I?",
         "riddle"},
        {"When you look at me, I look back at you. Raise your left hand and I raise my right. I show every "
         "face "
         "but have none of my own. What am I?",
         "mirror"},
        {"I fall all day and all night, yet I am never hurt. I roar without a mouth, and a river pours over "
         "a "
         "cliff to make me. What am I?",
         "waterfall"},

        // 10 to 19
        {"I fly without wings. I can be wasted, spent, saved or killed, yet no one has ever held me. What am "
         "I?",
         "time"},
        {"I have five fingers, but no flesh and no bones. I keep your hand warm in winter. What am I?",
         "glove"},
        {"I beat all day and all night without hands. I can be broken without being touched, and I can be "
         "given "
         "away and still be kept. What am I?",
         "heart"},
        {"I am a yellow metal that never rusts. Kings hoard me, misers count me and dragons sleep on piles "
         "of me. "
         "What am I?",
         "gold"},
        {"I follow you all day and copy everything you do, but I cannot be touched. I grow long in the "
         "evening "
         "and vanish in the dark. What am I?",
         "shadow"},
        {"I can howl without a mouth and push without hands. You cannot see me, but you can watch the trees "
         "bend "
         "when I pass. What am I?",
         "wind"},
        {"I carry my house upon my back. I move very slowly and leave a shiny silver trail behind me. What "
         "am I?",
         "snail"},
        {"I go round and round but never grow dizzy. Carts and carriages roll along on me. What am I?",
         "wheel"},
        {"I have no colour, no smell and no taste. I take the shape of whatever holds me. You drink me, wash "
         "in "
         "me and swim in me. What am I?",
         "water"},
        {"I grow downward from the edge of a roof in winter. I am sharp like a dagger, and the sun makes me "
         "weep "
         "drop by drop until I am gone. What am I?",
         "icicle"},

        // 20 to 29
        {"I am not alive, but I grow. I have no lungs, but I need air. I have no mouth, but water kills me. "
         "What "
         "am I?",
         "fire"},
        {"You cannot see me or touch me, but I can make you dance, weep or sing along. Bards and minstrels "
         "make "
         "me. What am I?",
         "music"},
        {"I am full of holes, yet I can hold a catch of fish. What am I?", "net"},
        {"I am white and I season your food. The sea is full of me, and I keep meat from spoiling. What am "
         "I?",
         "salt"},
        {"In the old laws of some lands I was a crime that could be punished only when it was attempted and "
         "failed, never when it was done. It is a grave and sorrowful word. What am I?",
         "suicide"},
        {"The more of us you take, the more of us you leave behind you. What are we?", "footsteps"},
        {"I wax and I wane. I light up the night, though I have no light of my own. Wolves howl at me. What "
         "am "
         "I?",
         "moon"},
        {"I weave without a loom. I have eight legs, and I catch flies in threads of silk. What am I?",
         "spider"},
        {"I grow on your head. You cut me and comb me, and I grow back again. What am I?", "hair"},
        {"You have ten of me. I can point, I can wear a ring, and I have a nail but no hammer. What am I?",
         "finger"},

        // 30 to 39
        {"I have many eyes but cannot see. I grow under the ground, and you can boil me, bake me or mash me. "
         "What am I?",
         "potato"},
        {"I have layer upon layer of skins. When you cut me, I make you cry, though I never hurt your "
         "feelings. "
         "What am I?",
         "onion"},
        {"I go up when the rain comes down. What am I?", "umbrella"},
        {"The more you take away from me, the bigger I become. What am I?", "hole"},
        {"I have bark but never bite. I have roots but no home town, and leaves but never leave. What am I?",
         "tree"},
        {"I have a head but no brain. Strike me and I light up, but I burn only once. What am I?", "match"},
        {"I am at the beginning of eternity, the end of time and space, the beginning of every end and the "
         "end "
         "of every place. What am I?",
         "e"},
        {"I am pale and see-through. I drift through walls, and people say I haunt old houses at night. What "
         "am "
         "I?",
         "ghost"},
        {"I buzz from flower to flower. I make honey and wax, and I sting when I am angry. What am I?",
         "bee"},
        {"If you have me, you want to share me. If you share me, you have not got me any more. What am I?",
         "secret"},

        // 40 to 49
        {"I stand all around a castle. I have no legs, yet I keep enemies out, and you cannot walk through "
         "me. "
         "What am I?",
         "wall"},
        {"Feed me and I live. Give me a drink and I die. What am I?", "fire"},
        {"The more there is of me, the less you can see. What am I?", "darkness"},
        {"I have a spine but no bones, and pages but no voice. Open me and I will tell you a story. What am "
         "I?",
         "book"},
        {"I am water that has grown hard in the cold. You can skate on me, and I melt away in the warm sun. "
         "What "
         "am I?",
         "ice"},
        {"I can be killed but never harmed. Everyone has the same amount of me each day, and no one can buy "
         "more "
         "of me. What am I?",
         "time"},
        {"I cross a river without getting wet. People and carts walk over my back. What am I?", "bridge"},
        {"I am an arch of seven colours. I come after the rain when the sun shines, and no one ever reaches "
         "my "
         "end. What am I?",
         "rainbow"},
        {"I am my mother's child and my father's child, but I am not their son. What am I?", "daughter"},
        {"I am a small cube with spots on my six faces, one to six of them. Gamblers throw me, and two or "
         "more of "
         "me are called dice. What am I?",
         "die"},

        // 50 to 59
        {"I have a mouth but never eat. I have a bed but never sleep. I run but never walk. What am I?",
         "river"},
        {"I have towns without houses, forests without trees and seas without fish. Travellers unfold me to "
         "find "
         "their way. What am I?",
         "map"},
        {"I let in the light but keep out the wind and the rain. You can see right through me. What am I?",
         "window"},
        {"I keep the past inside your head. When you lose me, you forget. What am I?", "memory"},
        {"I live in the water. I have fins and scales, and I breathe through gills. What am I?", "fish"},
        {"We are two blades joined in the middle. We cut paper and cloth when fingers open and close us. "
         "What "
         "are we?",
         "scissors"},
        {"I have a barrel but hold no ale. Pull my trigger and I go bang. What am I?", "gun"},
        {"I am the small opening in a lock. A key goes into me, and the curious peek through me. What am I?",
         "keyhole"},
        {"I never come, for when I arrive I have already become today. What am I?", "tomorrow"},
        {"I am a great storm that spins over the warm sea. I have an eye, but I cannot see. What am I?",
         "hurricane"},

        // 60 to 69
        {"I am black when you buy me, red when you burn me and grey when you throw me away. Miners dig me "
         "out of "
         "the ground. What am I?",
         "coal"},
        {"I twinkle in the night sky. Sailors steer by me, and you may wish upon me when I fall. What am I?",
         "star"},
        {"I have four legs but cannot walk. I have a head but no face. You lie in me every night. What am I?",
         "bed"},
        {"I have sails but am no windmill. I carry sailors across the sea. What am I?", "ship"},
        {"I am an even number smaller than ten. Take away my first letter, and what is left, written in "
         "capitals, "
         "is how the Romans wrote nine. What number am I, spelt out?",
         "six"},
        {"I can carry your voice to a friend in a far town without a single step. When I ring, someone wants "
         "to "
         "talk to you. What am I?",
         "telephone"},
        {"I have many teeth but never eat. I cut wood as I go back and forth. What am I?", "saw"},
        {"If you lose me, you grow angry. If you keep me, you stay calm. What am I?", "temper"},
        {"I have not happened yet, but everyone plans for me. Fortune tellers claim to see me, and the only "
         "way "
         "to reach me is to wait. What am I?",
         "future"},
        {"I have a blade and a hilt, and I hang at a knight's side. What am I?", "sword"},

        // 70 to 79
        {"I visit you when you sleep. I show you places you have never been and things that are not real, "
         "and I "
         "fade when you wake. What am I?",
         "dream"},
        {"I am made of many links, but I am no sausage. I hold a prisoner or an anchor fast. What am I?",
         "chain"},
        {"I make your heart race and your knees shake. The brave face me, and the coward runs from me. What "
         "am "
         "I?",
         "fear"},
        {"I am in rock, in marrow and in bolster, but not in stone, in bone or in bed. What am I?", "r"},
        {"I have four strings and a curved wooden body. I am played with a bow and tucked under the chin. "
         "What "
         "am I?",
         "violin"},
        {"We grow in bunches on a vine. We are green or purple, and crushed we become wine. What are we?",
         "grapes"},
        {"I paint the windows white on a winter morning without a brush. I cover the grass with silver, and "
         "the "
         "sun takes me away. What am I?",
         "frost"},
        {"I am a word. When you say me about something, it will not happen at any time at all. I am the "
         "opposite of always. What am I?",
         "never"},
        {"I build towers up and tear mountains down. I turn the young old, and no one can stop me passing. "
         "What "
         "am I?",
         "time"},
        {"The one who makes me sells me. The one who buys me never uses me. The one who uses me never sees "
         "me. "
         "What am I?",
         "coffin"},

        // 80 to 89
        {"I dance without legs. I eat wood but am never full. I give warmth and light, and I leave only "
         "ashes "
         "behind. What am I?",
         "fire"},
        {"I am lighter than a feather, yet the strongest man cannot hold me for long. What am I?", "breath"},
        {"A god never sees it, a king seldom sees it, and we see it every day. What is it?", "an equal"},
        {"I am neither a pea nor a nut, though my name says both. I grow under the ground in a thin shell. "
         "What "
         "am I?",
         "peanut"},
        {"I can be loud or soft, but never sweet like music. People ask me to stop when they want to sleep. "
         "What "
         "am I?",
         "noise"},
        {"I am green and grow in the fields. Cows and sheep eat me, and people mow me. What am I?", "grass"},
        {"I have an eye but cannot see. I pull a thread through cloth behind me. What am I?", "needle"},
        {"It was given to you and it belongs to you, but your friends use it more than you do. What is it?",
         "your name"},
        {"I am a bow that no archer can use. I bend across the sky when sunlight meets the rain. What am I?",
         "rainbow"},
        {"I am something one person knows and promises not to tell. Once I am told, I am no longer what I "
         "was. "
         "What am I?",
         "secret"},

        // 90 to 99
        {"I can be made, and I can be kept, and I can be broken, but I am not a thing you can hold. What am "
         "I?",
         "promise"},
        {"I am curved like a new moon. I cost nothing, yet I brighten a face and make others do the same. "
         "What "
         "am I?",
         "smile"},
        {"I am light and soft. Birds are covered in me, and scribes once dipped me in ink to write. What am "
         "I?",
         "feather"},
        {"I have a row of teeth but never bite. I tidy your hair. What am I?", "comb"},
        {"You do me every night with your eyes closed. Go without me for too long, and you will be very "
         "tired. "
         "What am I?",
         "sleep"},
        {"I can add, subtract, multiply and divide faster than any scholar, but I never went to school. What "
         "am "
         "I?",
         "calculator"},
        {"I am made of notes and rests. I can be written on paper, but I only live when I am played. What am "
         "I?",
         "music"},
        {"You need me every day. Without me you grow hungry and weak. Bread, meat and fruit are all kinds of "
         "me. "
         "What am I?",
         "food"},
        {"Pupils are given me at school, but I am meant to be done at home. What am I?", "homework"},
        {"Who gave you life, cared for you as a child, and are those on whom you once depended? Answer as "
         "you "
         "would speak of them.",
         "my parents"},
    }};
    // Returns a reference to the function-local static, which is built on the first call and lives
    // until the program ends, so callers can keep the Riddle references they take from it.
    return riddles;
}
