// The fifteen opponent pairs: display name, presentation, score-board name, and the
// sentences about the pairs that change how signs are made.
#include "services/text/TextRows.h"

namespace zibs::text {

namespace {

// Fields are positional: base key, French, English, Spanish, Portuguese, with null as the default
// for the last two. PreMatchName7 gives two texts, so it has no Spanish or Portuguese entry. Long
// sentences are split into adjacent literals which the compiler joins, so the blank at the end of
// a piece is what keeps two words apart. For the same reason a lost comma can go unnoticed:
// without the one after "Les Tontons", PreMatchName0 still compiles, but French becomes "Les
// TontonsThe Uncles", Spanish lands in the English field, Portuguese in the Spanish one, and
// Portuguese is null.
constexpr Row kRows[] = {
    // 0: the easy pair that opens every ladder and the tutorial.
    {"PreMatchName0", "Les Tontons", "The Uncles", "Los Tíos", "Os Tios"},
    {"PreMatchDesc0",
     "Deux tontons qui jouent le dimanche après le repas. Parfaits pour commencer !",
     "Two uncles who play after Sunday lunch. Perfect to get started!",
     "Dos tíos que juegan después de la comida del domingo. ¡Perfectos para empezar!",
     "Dois tios que jogam depois do almoço de domingo. Perfeitos para começar!"},
    {"PopupMenuName0", "Les\nTontons", "The\nUncles", "Los\nTíos", "Os\nTios"},

    // 1: the partner only knows the hand sign against them.
    {"PreMatchName1", "Les Jumeaux", "The Twins", "Los Gemelos", "Os Gêmeos"},
    {"PreMatchDesc1",
     "Des jumeaux qui se comprennent d'un regard. Face à eux, ton partenaire ne connaît que le "
     "signe de la main !",
     "Twins who understand each other at a glance. Against them, your partner only knows the "
     "hand signal!",
     "Gemelos que se entienden con una mirada. ¡Contra ellos, tu compañero solo conoce la señal "
     "de la mano!",
     "Gêmeos que se entendem num olhar. Contra eles, seu parceiro só conhece o sinal da mão!"},
    {"PopupMenuName1", "Les\nJumeaux", "The\nTwins", "Los\nGemelos", "Os\nGêmeos"},

    // 2: the partner is too afraid to make any sign.
    {"PreMatchName2", "Les Costauds", "The Bruisers", "Los Grandullones", "Os Brutamontes"},
    {"PreMatchDesc2",
     "Deux gros bras qui font peur à tout le monde. Ton partenaire est trop intimidé pour faire "
     "le moindre signe !",
     "Two big bruisers who scare everyone. Your partner is too frightened to make any signal!",
     "Dos grandullones que asustan a todo el mundo. ¡Tu compañero tiene demasiado miedo para "
     "hacer ninguna señal!",
     "Dois grandalhões que assustam todo mundo. Seu parceiro está com medo demais para fazer "
     "qualquer sinal!"},
    {"PopupMenuName2", "Les\nCostauds", "The\nBruisers", "Los\nGrandullones", "Os\nBrutamontes"},

    // 3: gifted and fast; they see every sign and always call.
    {"PreMatchName3", "Les Petits Génies", "The Whiz Kids", "Los Pequeños Genios",
     "Os Pequenos Gênios"},
    {"PreMatchDesc3",
     "Deux petits génies surdoués. Ils jouent vite, voient tous tes signes et ne ratent jamais "
     "une annonce !",
     "Two gifted whiz kids. They play fast, catch every signal and never miss a call!",
     "Dos pequeños genios superdotados. ¡Juegan rápido, ven todas tus señales y nunca fallan un "
     "anuncio!",
     "Dois pequenos gênios superdotados. Jogam rápido, veem todos os seus sinais e nunca perdem "
     "uma chamada!"},
    {"PopupMenuName3", "Les Petits\nGénies", "The Whiz\nKids", "Los Pequeños\nGenios",
     "Os Pequenos\nGênios"},

    // 4: telepathic, no visible sign.
    {"PreMatchName4", "Les Télépathes", "The Mind Readers", "Los Telépatas", "Os Telepatas"},
    {"PreMatchDesc4",
     "Ils lisent dans les pensées : aucun signe entre eux ! Heureusement, leur télépathie rate "
     "souvent.",
     "They read minds: no signals between them! Luckily, their telepathy often misfires.",
     "Leen la mente: ¡ninguna señal entre ellos! Por suerte, su telepatía falla a menudo.",
     "Eles leem mentes: nenhum sinal entre eles! Por sorte, a telepatia deles falha muito."},
    {"PopupMenuName4", "Les\nTélépathes", "The Mind\nReaders", "Los\nTelépatas", "Os\nTelepatas"},

    // 5: they face the human most of the time.
    {"PreMatchName5", "Les Fouineurs", "The Nosy Neighbours", "Los Cotillas", "Os Bisbilhoteiros"},
    {"PreMatchDesc5",
     "Deux voisins très curieux qui te regardent presque tout le temps. Fais ton signe en "
     "douce !",
     "Two very nosy neighbours who stare at you nearly all the time. Make your signal on the "
     "sly!",
     "Dos vecinos muy cotillas que te miran casi todo el rato. ¡Haz tu señal a escondidas!",
     "Dois vizinhos muito curiosos que olham para você quase o tempo todo. Faça seu sinal às "
     "escondidas!"},
    {"PopupMenuName5", "Les\nFouineurs", "The Nosy\nNeighbours", "Los\nCotillas",
     "Os\nBisbilhoteiros"},

    // 6: two robots; fast, with a 5-second timer.
    {"PreMatchName6", "ZB-12 et K4-T", "ZB-12 and K4-T", "ZB-12 y K4-T", "ZB-12 e K4-T"},
    {"PreMatchDesc6", "Deux robots réglés sur turbo. Avec eux, le chrono ne dure que 5 secondes !",
     "Two robots stuck on turbo. With them, the timer lasts only 5 seconds!",
     "Dos robots en modo turbo. ¡Con ellos, el cronómetro dura solo 5 segundos!",
     "Dois robôs no modo turbo. Com eles, o cronômetro dura só 5 segundos!"},
    {"PopupMenuName6", "ZB-12\net\nK4-T", "ZB-12\nand\nK4-T", "ZB-12\ny\nK4-T", "ZB-12\ne\nK4-T"},

    // 7: they keep their signs secret.
    {"PreMatchName7", "Les Espions", "The Spies"},
    {"PreMatchDesc7",
     "Deux espions en mission secrète. Leurs signes sont top secret : à toi de les découvrir !",
     "Two spies on a secret mission. Their signals are top secret: find them out yourself!"},
    {"PopupMenuName7", "Les\nEspions", "The\nSpies"},

    // 8: slow, and they notice little.
    {"PreMatchName8", "Les Marmottes", "The Sleepyheads"},
    {"PreMatchDesc8",
     "Deux grosses marmottes à peine réveillées. Elles jouent lentement et ne remarquent pas "
     "grand-chose.",
     "Two sleepyheads who are barely awake. They play slowly and don't notice much."},
    {"PopupMenuName8", "Les\nMarmottes", "The\nSleepyheads"},

    // 9: they cheat by swapping cards between their hands.
    {"PreMatchName9", "Les Tricheurs", "The Cheats"},
    {"PreMatchDesc9",
     "Attention, ces deux-là trichent ! Ils s'échangent des cartes en douce sous la table.",
     "Watch out, these two cheat! They secretly swap cards under the table."},
    {"PopupMenuName9", "Les\nTricheurs", "The\nCheats"},

    // 10: slow and deliberate.
    {"PreMatchName10", "Les Professeurs", "The Professors"},
    {"PreMatchDesc10",
     "Deux vieux professeurs à lunettes. Ils réfléchissent longtemps avant chaque geste... et "
     "avant chaque annonce.",
     "Two old professors in glasses. They think long and hard before every move... and every "
     "call."},
    {"PopupMenuName10", "Les\nProfesseurs", "The\nProfessors"},

    // 11: coffee lovers; the cup is one of their signs.
    {"PreMatchName11", "Les Accros du Café", "The Coffee Addicts"},
    {"PreMatchDesc11",
     "Ils ne jouent jamais sans leur tasse de café. Méfie-toi quand ils la lèvent !",
     "They never play without a cup of coffee. Watch out when they raise it!"},
    {"PopupMenuName11", "Les Accros\ndu Café", "The Coffee\nAddicts"},

    // 12: very fast hands.
    {"PreMatchName12", "Les Pilotes", "The Racers"},
    {"PreMatchDesc12",
     "Deux pilotes de course aux mains ultra rapides. Ils attrapent les cartes à la vitesse de "
     "l'éclair !",
     "Two racing drivers with super-fast hands. They grab the cards at lightning speed!"},
    {"PopupMenuName12", "Les\nPilotes", "The\nRacers"},

    // 13: they see every sign and call very fast.
    {"PreMatchName13", "Les Rockeurs", "The Rockers"},
    {"PreMatchDesc13",
     "Deux rockeurs survoltés. Ils voient tous tes signes et annoncent plus vite que leur "
     "ombre !",
     "Two hyped-up rockers. They spot every signal and call faster than their own shadow!"},
    {"PopupMenuName13", "Les\nRockeurs", "The\nRockers"},

    // 14: the champions, fast and watchful in everything.
    {"PreMatchName14", "Les Champions", "The Champions"},
    {"PreMatchDesc14",
     "Les champions du monde de Zibs. Rapides, attentifs et sans pitié : bonne chance !",
     "The Zibps world champions. Fast, sharp-eyed and merciless: good luck!"},
    {"PopupMenuName14", "Les\nChampions", "The\nChampions"},

    // Why the side's sign cannot be chosen or the opponents' signs are not shown: the
    // afraid partner (pair 2), the mind readers (pair 4), the secret signs (pair 7).
    {"PopupMenuSigne", "Ton partenaire a trop peur\npour faire un signe !",
     "Your partner is too scared\nto make a signal!",
     "¡Tu compañero tiene\ndemasiado miedo\npara hacer una señal!",
     "Seu parceiro está\ncom medo demais\npara fazer um sinal!"},
    {"PopupMenuSigne2", "Ils lisent dans les pensées.\nPas besoin de signe !",
     "They read minds.\nNo signal needed!", "Leen la mente.\n¡No necesitan señales!",
     "Eles leem mentes.\nNão precisam de sinais!"},
    {"PopupMenuSigne3", "Ces espions gardent leurs signes secrets.\nA toi de les repérer !",
     "These spies keep their signals secret.\nSpot them yourself!"},
};

}  // namespace

// The pair number is the tail of the key: pair 4 owns PreMatchName4, PreMatchDesc4 and
// PopupMenuName4, so moving a pair means renumbering three rows. PopupMenuName repeats the
// PreMatchName text with line breaks in place of some blanks ("The Mind Readers" becomes "The
// Mind\nReaders"), so a new name has to be entered in both rows. The PopupMenuSigne keys don't
// follow the pair number: no digit, 2 and 3 go with pairs 2, 4 and 7. Descriptions only tell the
// player about behaviour; editing the 5 seconds in PreMatchDesc6 changes the sentence, not a
// timer.
void addOpponents(Text::Table& table) {
    // The array converts to a span that carries its own length, here 15 pairs times 3 rows plus 3
    // sign sentences, 48 rows. A new row is therefore passed on without a count or an end marker
    // to update. The name kRows is reused by the other family files; the unnamed namespace keeps
    // each array private to its file, so this call can only mean the one above. The rows hold
    // plain pointers to string literals, which live as long as the program, so nothing here has to
    // be freed or kept alive.
    addRows(table, kRows);
}

}  // namespace zibs::text
