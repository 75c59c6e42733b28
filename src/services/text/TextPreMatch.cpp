// The pre-match screen, the sign popup, levels and the table variants.
#include "services/text/TextRows.h"

namespace zibs::text {

namespace {

constexpr Row kRows[] = {
    // Button bar and titles of the pre-match screen.
    {"PreMatchButton1", "Retour", "Back", "Volver", "Voltar"},
    {"PreMatchButton2", "Abandonner", "Give up", "Abandonar", "Desistir"},
    {"PreMatchButton3", "Let's Go !", "Let's Go !", "¡Vamos!", "Vamos lá!"},
    {"PreMatchButton4", "Continuer", "Continue", "Continuar", "Continuar"},
    {"PreMatchHeaderScore", "Scores", "Scoreboard", "Marcador", "Placar"},
    {"PreMatchHeaderChallenges", "Challenges", "Challenges"},

    // A locked Training opponent; the description is followed by a level and "!".
    {"PreMatchUnknownName", "?????", "?????", "?????", "?????"},
    {"PreMatchUnknownDesc", "Pour débloquer ce nouvel adversaire, tu dois atteindre le niveau ",
     "To unlock this new opponent, reach level ", "", ""},

    // Giving up the match in progress: Challenge, Training, Adventure.
    {"PreMatchGiveUp", "Tu veux vraiment\nabandonner le challenge\nen cours ?",
     "Do you really want\nto give up\nthis challenge?",
     "¿De verdad quieres\nabandonar\neste desafío?", "Quer mesmo\ndesistir\ndeste desafio?"},
    {"PreMatchGiveUp2", "Tu veux vraiment\nabandonner la partie\nd'entrainement ?",
     "Do you really want\nto give up\nthis training game?",
     "¿De verdad quieres\nabandonar la partida\nde entrenamiento?",
     "Quer mesmo\ndesistir da partida\nde treino?"},
    {"PreMatchGiveUp3", "Tu veux vraiment\nabandonner la partie\nd'aventure en cours ?",
     "Do you really want\nto give up\nthis adventure game?", "", ""},

    // A locked challenge; followed by a level and "!".
    {"PopUpChallenge", "Pour débloquer ce challenge, gagne le niveau ",
     "To unlock this challenge, win level "},

    // Followed by a blank and a level number.
    {"Niveau", "Niv", "Lvl"},

    // Sign popup.
    {"PopupSigneHeader", "Choisis ton signe", "Select your signal", "Elige tu señal",
     "Escolha seu sinal"},
    {"PopupSigneHeader2", "Les signes de ton adversaire", "The opponent's signals",
     "Las señales del rival", "Os sinais do adversário"},
    {"PopupSigneButton", "C'est parti !", "Let's go!", "¡Vamos!", "Vamos lá!"},
    {"PopupSigneExplication", "Devine lequel de leurs signes sera le vrai !",
     "Guess which of their signals will be the real one!"},
    // Sign names: 1 hand, 2 eyebrows, 3 head, 4 ear, 5 mouth, 6 eyes, 7 nose, 8 body,
    // 9 glasses, 10 coffee.
    {"PopupSigneLabel1", "Main", "Hand", "Mano", "Mão"},
    {"PopupSigneLabel2", "Sourcils", "Eyebrows", "Cejas", "Sobrancelhas"},
    {"PopupSigneLabel3", "Tête", "Head", "Cabeza", "Cabeça"},
    {"PopupSigneLabel4", "Oreille", "Ear", "Oreja", "Orelha"},
    {"PopupSigneLabel5", "Bouche", "Mouth", "Boca", "Boca"},
    {"PopupSigneLabel6", "Yeux", "Eyes", "Ojos", "Olhos"},
    {"PopupSigneLabel7", "Nez", "Nose", "Nariz", "Nariz"},
    {"PopupSigneLabel8", "Corps", "Body", "Cuerpo", "Corpo"},
    {"PopupSigneLabel9", "Lunettes", "Glasses"},
    {"PopupSigneLabel10", "Café", "Coffee"},

    // Table variants (also the Adventure worlds and the challenges): -1 the tutorial
    // levels, 0 classic, 1 explosive, 2 moving cards.
    {"ModeName-1", "Tutoriel", "Tutorial"},
    {"ModeName0", "Classique", "Normal"},
    {"ModeName1", "Explosif", "Explosive"},
    {"ModeName2", "Tournis", "Moving Cards"},
    {"ModeName3", "Name3", "Name3"},
    {"ModeDescription-1",
     "Les niveaux tutoriels t'apprennent pas à pas à faire ton signe, à annoncer Zibs et à "
     "annoncer Contre Zibs.",
     "The tutorial levels teach you step by step to make your signal, to call Zibps and to "
     "call Cut."},
    {"ModeDescription0",
     "La table classique : quand le chrono est fini, les cartes du milieu sont remplacées.",
     "The classic table: when the timer runs out, the middle cards are replaced."},
    {"ModeDescription1",
     "Attention à la bombe : quand le chrono est fini, elle explose et tes adversaires "
     "marquent un point !",
     "Mind the bomb: when the timer runs out, it explodes and your opponents score a point!"},
    {"ModeDescription2",
     "Ça tourne ! Les cartes du milieu se promènent sur la table, suis-les bien des yeux.",
     "Things are moving! The middle cards wander around the table, so keep your eyes on them."},
    {"ModeDescription3", "Desc3", "Desc4"},
};

}  // namespace

void addPreMatch(Text::Table& table) {
    addRows(table, kRows);
}

}  // namespace zibs::text
