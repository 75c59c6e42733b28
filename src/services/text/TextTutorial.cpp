// The guided tutorial: step headers, buttons, the step pages and the hints.
//
// A step page is plain text whose paragraphs are separated by blank lines; the step popup
// shows one paragraph per page.
#include "services/text/TextRows.h"

namespace zibs::text {

namespace {

// A double line break ends a page, while a single one only breaks a line, so the step texts use
// "\n\n" and the TutoMiniPop hints use single breaks. TutoTextPop8 has three double breaks and so
// makes four pages. French and English have the same number of paragraphs in each step text; keep
// them equal when editing, so that a lesson has the same pages in both. TutoTextPop9 and
// TutoTextPop13 end in a blank because a sign name is put right after them, and TutoTextPop12
// starts with "\n\n" so that it opens a new page when joined to the text before it.
constexpr Row kRows[] = {
    {"TutoHeader1", "But du jeu", "Aim of the game"},
    {"TutoHeader2", "Faire ton signe", "Warn your partner"},
    {"TutoHeader3", "Définir son signe", "Your team signal"},
    {"TutoHeader4", "Repérer son signe", "Notice your signal"},
    {"TutoHeader5", "Contre Zib's", "Cut"},
    {"TutoButton0", "Tutoriel", "Tutorial"},
    {"TutoButton1", "Continuer", "Continue"},
    {"TutoButton2", "Quitter", "Quit"},

    // Steps 1 and 2: the aim, the cards, swapping, Start and Next.
    {"TutoTextPop1",
     "Bienvenue dans Zibs !\n\n"
     "Le but du jeu : avoir quatre cartes de même valeur dans ta main, par exemple quatre 7.\n\n"
     "Tes quatre cartes sont en bas de l'écran. Quatre autres cartes sont posées au milieu de "
     "la table.\n\n"
     "Pour échanger, touche une de tes cartes puis une carte du milieu. Il n'y a pas de tour : "
     "tout le monde échange quand il veut !\n\n"
     "Appuie sur Start pour commencer. Le bouton SUIVANT remplace les cartes du milieu par "
     "quatre nouvelles.\n\n"
     "A toi : prends chaque 7 que tu vois au milieu, puis appuie sur SUIVANT.",
     "Welcome to Zibps!\n\n"
     "The aim of the game: hold four cards of the same value, for example four 7s.\n\n"
     "Your four cards are at the bottom of the screen. Four more cards lie face up in the "
     "middle of the table.\n\n"
     "To swap, tap one of your cards, then a card in the middle. There are no turns: everyone "
     "swaps whenever they like!\n\n"
     "Press Start to begin. NEXT replaces the middle cards with four new ones.\n\n"
     "Your turn: take every 7 you see in the middle, then press NEXT."},

    // Steps 3 and 4: partnerships and the sign.
    {"TutoTextPop3",
     "Bravo, tu as quatre 7 !\n\n"
     "Tu joues en équipe avec ton partenaire, assis en face de toi. Les deux joueurs sur les "
     "côtés sont vos adversaires.\n\n"
     "Quand tu as quatre cartes de même valeur, préviens ton partenaire avec votre signe "
     "secret. Il annoncera Zibs et votre équipe gagnera la manche.\n\n"
     "Mais sois discret : si un adversaire te regarde quand tu fais ton signe, il peut le "
     "repérer et annoncer Contre Zibs !\n\n"
     "Appuie sur Signe quand ton partenaire te regarde et que les adversaires regardent "
     "ailleurs.",
     "Well done, you have four 7s!\n\n"
     "You play in a team with your partner, who sits opposite you. The two players at the "
     "sides are your opponents.\n\n"
     "When you hold four of a kind, warn your partner with your secret signal. Your partner "
     "then calls Zibps and your team wins the round.\n\n"
     "But be discreet: if an opponent is looking at you when you signal, they may spot it and "
     "call Cut!\n\n"
     "Press Signal when your partner looks at you and the opponents look away."},

    // The second pages of the short lesson popup: Next and the timer; when to sign.
    {"TutoTextPop2",
     "Le bouton Suivant remplace les quatre cartes du milieu par quatre nouvelles.\n\n"
     "En partie, le chrono le fait tout seul au bout de quelques secondes : sois rapide !",
     "The Next button replaces the four middle cards with four new ones.\n\n"
     "In a game, the timer does it by itself after a few seconds: be quick!"},
    {"TutoTextPop4",
     "Regarde bien les têtes : ton partenaire te voit quand il te fait face.\n\n"
     "Un adversaire tourné vers toi verrait ton signe. Attends qu'il regarde ailleurs, "
     "puis appuie sur Signe.",
     "Watch the heads: your partner sees you when facing you.\n\n"
     "An opponent turned toward you would see your signal. Wait until they look away, then "
     "press Signal."},

    // Step 5: the round is won; choosing the side's secret sign.
    {"TutoTextPop5",
     "Bien joué, ton partenaire a annoncé Zibs : la manche est gagnée !\n\n"
     "Au début de chaque partie, tu choisis le signe secret de ton équipe : la main, les "
     "sourcils, la tête ou l'oreille.\n\n"
     "Un signe discret est plus dur à repérer pour les adversaires... mais aussi pour ton "
     "partenaire !\n\n"
     "Choisis maintenant ton signe.",
     "Nice, your partner called Zibps: you win the round!\n\n"
     "At the start of every game, you choose your team's secret signal: hand, eyebrows, head "
     "or ear.\n\n"
     "A discreet signal is harder for the opponents to spot... but also for your partner!\n\n"
     "Now choose your signal."},

    // Steps 6 and 7: watching the partner and calling.
    {"TutoTextPop6",
     "Maintenant, c'est ton partenaire qui essaie d'avoir quatre cartes de même valeur.\n\n"
     "Garde un œil sur lui. Dès qu'il fait votre signe, appuie vite sur Zibs !\n\n"
     "Si toi aussi tu as quatre cartes de même valeur, annonce Double Zibs : ça rapporte deux "
     "points.\n\n"
     "Mais attention : une annonce ratée donne un point aux adversaires.",
     "Now your partner is the one trying to get four of a kind.\n\n"
     "Keep an eye on your partner. As soon as you see your signal, quickly press Zibps!\n\n"
     "If you also hold four of a kind, call Double Zibps: it scores two points.\n\n"
     "But careful: a wrong call gives the opponents a point."},

    // Step 8: the opponents' signs.
    {"TutoTextPop7",
     "Bravo, tu as repéré le signe de ton partenaire !\n\n"
     "Tes adversaires aussi ont un signe secret. Ils le choisissent parmi quatre signes.\n\n"
     "Voici leurs quatre signes possibles. Un seul est le vrai !",
     "Great, you spotted your partner's signal!\n\n"
     "Your opponents have a secret signal too. They pick it from four signals.\n\n"
     "Here are their four possible signals. Only one is the real one!"},

    // Steps 9 and 10, Expert level: false signs, guess the real one, counter-call.
    {"TutoTextPop8",
     "En mode Expert, tes adversaires font aussi de faux signes pour t'embrouiller.\n\n"
     "Observe-les bien et devine lequel de leurs signes est le vrai.\n\n"
     "Quand tu le vois, appuie sur Contre Zibs : s'ils ont bien quatre cartes de même valeur, "
     "le point est pour toi !\n\n"
     "Si tu te trompes, le point va à tes adversaires.",
     "In Expert mode, your opponents also make false signals to fool you.\n\n"
     "Watch them closely and guess which of their signals is the real one.\n\n"
     "When you see it, press Cut: if they really hold four of a kind, the point is yours!\n\n"
     "If you're wrong, the point goes to your opponents."},

    // Steps 9 and 10, Normal level: any sign means four of a kind.
    {"TutoTextPop8bis",
     "En mode Normal, tes adversaires ne font un signe que lorsqu'ils ont quatre cartes de "
     "même valeur.\n\n"
     "Alors dès que tu vois l'un d'eux faire un de leurs signes, appuie vite sur Contre Zibs : "
     "le point est pour toi !\n\n"
     "Mais si tu annonces Contre Zibs sans raison, le point va à tes adversaires.",
     "In Normal mode, your opponents only signal when they hold four of a kind.\n\n"
     "So as soon as you see one of them make one of their signals, quickly press Cut: the "
     "point is yours!\n\n"
     "But if you call Cut for nothing, the point goes to your opponents."},

    // The final pages. 9 and 13 are followed by the name of the opponents' real sign;
    // 10, 9 or 13 are followed by 11 and then 12.
    {"TutoTextPop9",
     "Dommage, ils n'avaient pas quatre cartes de même valeur. La manche est perdue.\n\n"
     "Leur vrai signe était : ",
     "Too bad, they didn't hold four of a kind. You lose the round.\n\n"
     "Their real signal was: "},
    {"TutoTextPop10",
     "Bravo, ton Contre Zibs est réussi : ils avaient bien quatre cartes de même valeur !",
     "Well done, your Cut was right: they really held four of a kind!"},
    {"TutoTextPop11",
     "Retiens bien ceci : après un Contre Zibs réussi, les adversaires changent de signe. Sinon, "
     "ils gardent le même signe pendant toute la partie.",
     "Remember: after a right Cut, the opponents change their signal. Otherwise they keep the "
     "same signal for the whole game."},
    {"TutoTextPop12",
     "\n\nPour résumer : une annonce ratée donne 1 point aux adversaires. Un Zibs ou un Contre "
     "Zibs réussi rapporte 1 point, un Double Zibs réussi 2 points.\n\n"
     "La première équipe à 5 points gagne la partie.\n\n"
     "Tu connais maintenant tout le jeu. Amuse-toi bien et à bientôt !",
     "\n\nTo sum up: a wrong call gives the opponents 1 point. A right Zibps or Cut scores 1 "
     "point, a right Double Zibps 2 points.\n\n"
     "The first team to 5 points wins the game.\n\n"
     "Now you know the whole game. Have fun and see you soon!"},
    {"TutoTextPop13",
     "Oh non, tes adversaires ont annoncé Zibs avant toi ! Tu n'as pas repéré leur signe.\n\n"
     "Leur vrai signe était : ",
     "Oh no, your opponents called Zibps before you! You missed their signal.\n\n"
     "Their real signal was: "},

    // Praise and hints.
    {"TutoMiniPop0", "Bien joué !", "Well done !"},
    {"TutoMiniPop1", "Pas encore !\nLe but : quatre cartes\nde même valeur.\nRegarde bien ta main.",
     "Not yet!\nThe aim: four cards\nof the same value.\nTake another look at your hand."},
    {"TutoMiniPop2", "Temps écoulé !\nEn partie, le milieu changerait.\nIci, prends ton temps.",
     "Time's up!\nIn a game, the middle would change.\nHere, take your time."},
    {"TutoMiniPop3",
     "Oups, ils ont vu ton signe !\nAttends qu'ils regardent ailleurs.\nEssaie encore.",
     "Oops, they saw your signal!\nWait until they look away.\nTry again."},
    {"TutoMiniPop4", "Ton partenaire a bien\nquatre cartes de même valeur,\nmais pas toi !",
     "Your partner does have\nfour of a kind,\nbut you don't!"},
    {"TutoMiniPop5",
     "Ton partenaire n'a pas fait signe\net tu n'as pas quatre cartes\nde même valeur.",
     "Your partner didn't signal\nand you don't have\nfour of a kind."},
    {"TutoMiniPop6",
     "Toi, tu as quatre cartes\nde même valeur, mais ton\npartenaire n'a pas fait signe !",
     "You have four of a kind,\nbut your partner\nhasn't signalled!"},
    {"TutoMiniPop7", "Ton partenaire n'a pas\nencore fait signe.\nOuvre l'œil !",
     "Your partner hasn't\nsignalled yet.\nKeep your eyes open!"},
    {"TutoMiniPop8",
     "Trop tard !\nLes adversaires ont repéré\nle signe de ton partenaire.\nCette manche est "
     "perdue.",
     "Too late!\nThe opponents spotted\nyour partner's signal.\nThis round is lost."},
};

}  // namespace

// The number in a key is not the step number: TutoTextPop6 serves steps 6 and 7, TutoTextPop7
// serves step 8, and steps 9 and 10 use TutoTextPop8 or TutoTextPop8bis depending on the level.
// The order of the rows carries no meaning either, as TutoTextPop3 stands before TutoTextPop2.
// Some texts depend on each other: TutoTextPop1 asks the player to collect 7s and TutoTextPop3
// congratulates them on four 7s, so another value has to be changed in both, in each language. The
// scores quoted in TutoTextPop6 and TutoTextPop12 must agree as well: two points for a Double
// Zibs.
void addTutorial(Text::Table& table) {
    // Passes on 31 rows: 5 headers, 3 buttons, 14 step texts (1 to 13 and 8bis) and 9 hints. Each
    // of them stops after English, so the Spanish and Portuguese fields are null and the tutorial
    // has no entry in those languages. A translation goes in as the fourth and fifth string of a
    // row. To add Portuguese alone, write nullptr in the Spanish place: an empty string there
    // would count as a Spanish entry with an empty text, and a single extra string would be taken
    // as Spanish.
    addRows(table, kRows);
}

}  // namespace zibs::text
