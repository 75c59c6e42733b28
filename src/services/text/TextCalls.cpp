// Calls, the table's controls, announcements, speech bubbles and the round result.
#include "services/text/TextRows.h"

namespace zibs::text {

namespace {

constexpr Row kRows[] = {
    // The three calls, as the result sentences and the statistics name them.
    {"Z", "Zibs", "Zibps", "Zibps", "Zibps"},
    {"DZ", "Double Zibs", "Double Zibps", "Doble Zibps", "Duplo Zibps"},
    {"CZ", "Contre Zibs", "Cut", "Corta", "Corta"},
    // The bomb of the explosive table.
    {"ZE", "La bombe a explosé, t'es trop lent !", "You are too slow, you loose !"},

    // Table buttons.
    {"GameButton1", "Start", "Start", "Empezar", "Começar"},
    {"GameButton1bis", "SUIVANT", "NEXT", "SIGUIENTE", "PRÓXIMO"},
    {"GameButton1ter", "-", "-", "-", "-"},
    {"GameButton2", "Signe", "Signal", "Señal", "Sinal"},
    {"GameButton3", "Zibs", "Zibps", "Zibps", "Zibps"},
    {"GameButton4", "Double Zibs", "Double Zibps", "Doble Zibps", "Duplo Zibps"},
    {"GameButton5", "Contre Zibs", "Cut", "Corta", "Corta"},

    // The big announcement after a call of the human.
    {"GameAnnonce1", "ZIBS", "ZIBPS", "ZIBPS", "ZIBPS"},
    {"GameAnnonce2", "DOUBLE\nZIBS", "DOUBLE\nZIBPS", "DOBLE\nZIBPS", "DUPLO\nZIBPS"},
    {"GameAnnonce3", "CONTRE\nZIBS", "CUT", "CORTA", "CORTA"},

    // Speech bubbles: plain, double and counter call, and the murmur.
    {"GameBulle1", "ZIBS !", "ZIBPS !", "¡ZIBPS!", "ZIBPS!"},
    {"GameBulle2", "Double \n ZIBS !", "Double \n ZIBPS !", "Doble \n ¡ZIBPS!", "Duplo \n ZIBPS!"},
    {"GameBulle3", "Contre \n ZIBS !", "CUT !", "¡CORTA!", "CORTA!"},
    {"GameBulle4", "Mmmhh", "Mmmhh", "Mmmhh", "Mmmhh"},

    // Round result popup: title in Training, the hands' column labels.
    {"GamePopupHeader0", "Entrainement", "Training", "Entrenamiento", "Treino"},
    {"GamePopupJoueur0", "Toi", "You", "Tú", "Você"},
    {"GamePopupJoueur1", "Face", "In front", "Enfrente", "Em frente"},
    {"GamePopupJoueur2", "Gauche", "Left", "Izquierda", "Esquerda"},
    {"GamePopupJoueur3", "Droite", "Right", "Derecha", "Direita"},

    // Result sentences. 1, 3 and 5 are followed by a call name and then by 0.
    {"GamePopupLabel0", " !", " !", " !", " !"},
    {"GamePopupLabel1", "Bravo! Tu as un ", "Congrats! You have a ", "¡Bravo! Tienes un ",
     "Parabéns! Você tem um "},
    {"GamePopupLabel2", "Bravo! Quel magnifique contre Zibs !", "Congrats! What a cut!",
     "¡Bravo! ¡Qué Corta tan bonita!", "Parabéns! Que Corta magnífica!"},
    {"GamePopupLabel3", "Dommage, tu n'as pas de ", "Shame! You don't have any ",
     "Lástima, no tienes ", "Que pena, você não tem "},
    {"GamePopupLabel4", "Dommage, ils n'ont pas de Zibs !", "Shame! They don't have any Zibps",
     "Lástima, ¡no tienen Zibps!", "Que pena, eles não têm Zibps!"},
    {"GamePopupLabel5", "Dommage ! Ils ont un ", "Shame ! They have a ", "¡Lástima! Tienen un ",
     "Que pena! Eles têm um "},
    {"GamePopupLabel6", "Ton pote s'est fait repéré !", "They got your buddy!",
     "¡Han pillado a tu compañero!", "Pegaram o seu parceiro!"},
    {"GamePopupLabel7", "Dommage, ils t'ont repéré !", "Shame, they got you !",
     "Lástima, ¡te han pillado!", "Que pena, pegaram você!"},
    {"GamePopupLabel8", "Tu as gagné la partie !!!", "You won the game!!!",
     "¡¡¡Has ganado la partida!!!", "Você venceu a partida!!!"},
    {"GamePopupLabel9", "Tu as perdu la partie !!!", "You lost the game!!!",
     "¡¡¡Has perdido la partida!!!", "Você perdeu a partida!!!"},
    {"GamePopupLabel10", "Ton partenaire n'a pas fait signe !", "No!? Your partner didn't move !",
     "", ""},
};

}  // namespace

void addCalls(Text::Table& table) {
    addRows(table, kRows);
}

}  // namespace zibs::text
