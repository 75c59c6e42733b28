// The achievements screen: titles, account page and statistics.
//
// An achievement text is a short title, a colon, a blank and the condition; the unlock
// popup splits it at the first colon.
#include "services/text/TextRows.h"

namespace zibs::text {

namespace {

// Each row is a base key followed by the French, English, Spanish and Portuguese texts, and here
// all four are filled. The position alone decides the language, so swapped texts would show up
// under the wrong one. As the title ends at the first colon, a title must not contain a colon
// itself. Succes16 to Succes21 follow the challenge steps 1 to 6, so the text for step s is number
// 15 + s: step 3, the round of sixteen, is Succes18. Numbers such as 10 or 100 are only wording;
// changing one means editing all four languages, and changes no condition.
constexpr Row kRows[] = {
    {"SuccesHeader1", "Succès", "Achievements", "Logros", "Conquistas"},
    {"SuccesHeader2", "Compte", "Account", "Cuenta", "Conta"},
    {"SuccesCompte1",
     "Meilleur Score :", "Best Score :", "Mejor puntuación :", "Melhor pontuação :"},
    {"SuccesCompte2", "Classement", "Ranking", "Clasificación", "Classificação"},
    {"SuccesCompte3", "Succès :", "Achievements :", "Logros :", "Conquistas :"},

    // Games played.
    {"Succes1", "Premiers pas: Joue ta première partie.", "First steps: Play your first game.",
     "Primeros pasos: Juega tu primera partida.", "Primeiros passos: Jogue sua primeira partida."},
    {"Succes2", "Habitué: Joue 10 parties.", "Regular: Play 10 games.",
     "Habitual: Juega 10 partidas.", "Frequentador: Jogue 10 partidas."},
    {"Succes3", "Accro: Joue 100 parties.", "Hooked: Play 100 games.",
     "Enganchado: Juega 100 partidas.", "Viciado: Jogue 100 partidas."},
    // Games won.
    {"Succes4", "Première victoire: Gagne ta première partie.", "First win: Win your first game.",
     "Primera victoria: Gana tu primera partida.", "Primeira vitória: Vença sua primeira partida."},
    {"Succes5", "Bon joueur: Gagne 10 parties.", "Good player: Win 10 games.",
     "Buen jugador: Gana 10 partidas.", "Bom jogador: Vença 10 partidas."},
    {"Succes6", "Grand joueur: Gagne 50 parties.", "Great player: Win 50 games.",
     "Gran jugador: Gana 50 partidas.", "Grande jogador: Vença 50 partidas."},
    {"Succes7", "Légende: Gagne 100 parties.", "Legend: Win 100 games.",
     "Leyenda: Gana 100 partidas.", "Lenda: Vença 100 partidas."},
    // Right calls of the player's team.
    {"Succes8", "Roi du Zibs: Réussis 100 Zibs avec ton équipe.",
     "Zibps king: Win 100 Zibps calls with your team.",
     "Rey del Zibps: Gana 100 Zibps con tu equipo.",
     "Rei do Zibps: Ganhe 100 Zibps com sua equipe."},
    {"Succes9", "Double champion: Réussis 100 Double Zibs avec ton équipe.",
     "Double trouble: Win 100 Double Zibps calls with your team.",
     "Doble campeón: Gana 100 Doble Zibps con tu equipo.",
     "Duplo campeão: Ganhe 100 Duplo Zibps com sua equipe."},
    {"Succes10", "Œil de lynx: Réussis 100 Contre Zibs avec ton équipe.",
     "Eagle eye: Win 100 Cut calls with your team.", "Ojo de lince: Gana 100 Corta con tu equipo.",
     "Olho de lince: Ganhe 100 Corta com sua equipe."},
    // Winning streaks and special wins.
    {"Succes11", "En série: Gagne 5 parties de suite.", "On a roll: Win 5 games in a row.",
     "En racha: Gana 5 partidas seguidas.", "Embalado: Vença 5 partidas seguidas."},
    {"Succes12", "Invincible: Gagne 10 parties de suite.", "Unstoppable: Win 10 games in a row.",
     "Imparable: Gana 10 partidas seguidas.", "Imparável: Vença 10 partidas seguidas."},
    {"Succes13", "Sans un geste: Gagne une partie sans faire ton signe.",
     "Poker face: Win a game without making your signal.",
     "Cara de póker: Gana una partida sin hacer tu señal.",
     "Cara de pôquer: Vença uma partida sem fazer seu sinal."},
    {"Succes14", "Contre-attaque: Gagne une partie rien qu'avec des Contre Zibs.",
     "Counter-attack: Win a game with Cut calls only.",
     "Contraataque: Gana una partida solo con Corta.",
     "Contra-ataque: Vença uma partida só com Corta."},
    // A challenge round won by 3 points or more, round by round.
    {"Succes16", "Départ canon: Gagne le 1er tour d'un challenge avec 3 points d'écart ou plus.",
     "Flying start: Win the first round of a challenge by 3 points or more.",
     "Salida fulgurante: Gana la primera ronda de un desafío por 3 puntos o más.",
     "Largada perfeita: Vença a primeira rodada de um desafio por 3 pontos ou mais."},
    {"Succes17", "Sans trembler: Gagne le 2ème tour d'un challenge avec 3 points d'écart ou plus.",
     "Steady hands: Win the second round of a challenge by 3 points or more.",
     "Pulso firme: Gana la segunda ronda de un desafío por 3 puntos o más.",
     "Mão firme: Vença a segunda rodada de um desafio por 3 pontos ou mais."},
    {"Succes18",
     "Rouleau compresseur: Gagne le 8ème de finale d'un challenge avec 3 points d'écart ou plus.",
     "Steamroller: Win the round of sixteen of a challenge by 3 points or more.",
     "Apisonadora: Gana los octavos de final de un desafío por 3 puntos o más.",
     "Rolo compressor: Vença as oitavas de final de um desafio por 3 pontos ou mais."},
    {"Succes19", "Costaud: Gagne le quart de finale d'un challenge avec 3 points d'écart ou plus.",
     "Heavyweight: Win the quarterfinal of a challenge by 3 points or more.",
     "Peso pesado: Gana los cuartos de final de un desafío por 3 puntos o más.",
     "Peso pesado: Vença as quartas de final de um desafio por 3 pontos ou mais."},
    {"Succes20", "Sans pitié: Gagne la demi-finale d'un challenge avec 3 points d'écart ou plus.",
     "No mercy: Win the semifinal of a challenge by 3 points or more.",
     "Sin piedad: Gana la semifinal de un desafío por 3 puntos o más.",
     "Sem piedade: Vença a semifinal de um desafio por 3 pontos ou mais."},
    {"Succes21", "Triomphe: Gagne la finale d'un challenge avec 3 points d'écart ou plus.",
     "Triumph: Win the final of a challenge by 3 points or more.",
     "Triunfo: Gana la final de un desafío por 3 puntos o más.",
     "Triunfo: Vença a final de um desafio por 3 pontos ou mais."},
    // How far a challenge went, and its score.
    {"Succes22", "Abonné: Atteins 3 fois de suite les quarts de finale d'un challenge.",
     "Season ticket: Reach the quarterfinal of a challenge 3 times in a row.",
     "Abonado: Llega 3 veces seguidas a los cuartos de final de un desafío.",
     "Assinante: Chegue 3 vezes seguidas às quartas de final de um desafio."},
    {"Succes23", "Demi-finaliste: Atteins la demi-finale d'un challenge.",
     "Semifinalist: Reach the semifinal of a challenge.",
     "Semifinalista: Llega a la semifinal de un desafío.",
     "Semifinalista: Chegue à semifinal de um desafio."},
    {"Succes24", "Finaliste: Atteins la finale d'un challenge.",
     "Finalist: Reach the final of a challenge.", "Finalista: Llega a la final de un desafío.",
     "Finalista: Chegue à final de um desafio."},
    {"Succes25", "Champion: Gagne un challenge.", "Champion: Win a challenge.",
     "Campeón: Gana un desafío.", "Campeão: Vença um desafio."},
    {"Succes26", "Collectionneur: Marque 10 points dans un challenge.",
     "Collector: Score 10 points in a challenge.",
     "Coleccionista: Consigue 10 puntos en un desafío.",
     "Colecionador: Marque 10 pontos em um desafio."},
    {"Succes27", "Chasseur de points: Marque 40 points dans un challenge.",
     "Point hunter: Score 40 points in a challenge.",
     "Cazador de puntos: Consigue 40 puntos en un desafío.",
     "Caçador de pontos: Marque 40 pontos em um desafio."},
    {"Succes28", "Maître du Zibs: Marque 80 points dans un challenge.",
     "Zibps master: Score 80 points in a challenge.",
     "Maestro del Zibps: Consigue 80 puntos en un desafío.",
     "Mestre do Zibps: Marque 80 pontos em um desafio."},

    // Statistics panel.
    {"Stats1", "Toi", "You", "Tú", "Você"},
    {"Stats2", "Ordinateur", "Computer", "Ordenador", "Computador"},
    {"Stats3", "Parties Gagnées", "Won Games", "Partidas ganadas", "Partidas vencidas"},
    {"Stats4", "Points Gagnés", "Points Scored", "Puntos ganados", "Pontos marcados"},
};

}  // namespace

// The way out of this file for its rows: kRows sits in an unnamed namespace, so the other text
// files can use the same name without a clash, and the Text constructor reaches the rows only
// through this function. It runs third there, after the calls and the menus, so a base key already
// used by one of those groups would keep its earlier text and the row here would be ignored. The
// key prefixes in use here, Succes and Stats, keep the groups apart.
void addAchievements(Text::Table& table) {
    // The array turns into a span that carries its own length, so a new row needs no count to be
    // updated. The row for "Stats1" yields four entries: "Stats1F" with "Toi", "Stats1E" with
    // "You", "Stats1S" with "Tú" and "Stats1P" with "Você". The map holds its own strings, built
    // from these literals.
    addRows(table, kRows);
}

}  // namespace zibs::text
