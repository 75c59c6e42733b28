// Common buttons, the main menu, the settings, the in-match menu, the end-of-challenge
// popup, lives, adverts and boosters.
#include "services/text/TextRows.h"

namespace zibs::text {

namespace {

// Long texts are written as adjacent literals, which the language joins with nothing in between,
// so the blank at the end of a piece is needed: "te " and "piéger" would otherwise run together.
// For the same reason a forgotten comma between two languages still compiles: "Oui" "Yes", "Sí",
// "Sim" would give "OuiYes" as French, "Sí" as English and "Sim" as Spanish. The \n marks are
// fixed line breaks inside a label; PubBouton1 and PubBouton5 differ only by one in the English
// text. In the difficulty questions each [center] needs its [/center], and an empty pair separates
// two paragraphs.
constexpr Row kRows[] = {
    // Common buttons.
    {"Non", "Non", "No", "No", "Não"},
    {"Oui", "Oui", "Yes", "Sí", "Sim"},
    {"BackButton", "RETOUR", "BACK", "VOLVER", "VOLTAR"},

    // Main menu mode buttons.
    {"Main1", "The ZIB'S\nChallenge", "The ZIBPS\nChallenge", "El Desafío\nZIBPS",
     "O Desafio\nZIBPS"},
    {"Main2", "Entrainement", "Training", "Entrenamiento", "Treino"},
    {"Main3", "Aventure", "Aventure", "", ""},

    // Settings screen.
    {"OptionHeader", "Options", "Settings", "Ajustes", "Configurações"},
    {"Option1", "Langues", "Languages", "Idiomas", "Idiomas"},
    {"Option2", "Musique", "Music", "Música", "Música"},
    {"Option3", "Effets Sonores", "Sound Effects", "Efectos de sonido", "Efeitos sonoros"},
    {"Option4", "Difficulté", "Difficulty", "Dificultad", "Dificuldade"},
    {"Option5", "Normal", "Normal", "", ""},
    {"Option6", "Expert", "Expert", "", ""},
    // Confirmation of a change of difficulty, shown while the level is Normal (what Expert
    // means) and while it is Expert (what Normal means).
    {"OptionPopText",
     "[center]En mode Expert, tes adversaires font aussi de faux signes pour te "
     "piéger.[/center][center][/center][center]Attention : toutes les parties en cours "
     "seront perdues.[/center][center][/center][center]Veux-tu changer de "
     "difficulté ?[/center]",
     "[center]In Expert mode, your opponents also make false signals to trick "
     "you.[/center][center][/center][center]Careful: all games in progress will be "
     "lost.[/center][center][/center][center]Do you want to change the difficulty?[/center]",
     "", ""},
    {"OptionPopText2",
     "[center]En mode Normal, un signe adverse veut toujours dire qu'ils ont quatre cartes de "
     "même valeur.[/center][center][/center][center]Attention : toutes les parties en cours "
     "seront perdues.[/center][center][/center][center]Veux-tu changer de "
     "difficulté ?[/center]",
     "[center]In Normal mode, an opponent's signal always means they hold four of a "
     "kind.[/center][center][/center][center]Careful: all games in progress will be "
     "lost.[/center][center][/center][center]Do you want to change the difficulty?[/center]",
     "", ""},

    // Rules screens.
    {"RegleHeader", "Règles", "Rules", "Reglas", "Regras"},

    // In-match menu: page titles, tabs, side name, quit questions.
    {"PopupMenuHeaderOptions", "OPTIONS", "SETTINGS", "AJUSTES", "CONFIGURAÇÕES"},
    {"PopupMenuHeaderSignes", "SIGNES", "SIGNALS", "SEÑALES", "SINAIS"},
    {"PopupMenuHeaderScore", "SCORE", "SCORE", "MARCADOR", "PLACAR"},
    {"PopupMenuHeaderRegle", "REGLES", "RULES", "REGLAS", "REGRAS"},
    {"PopupMenuBouton1", "Résumé", "Summary", "", ""},
    {"PopupMenuBouton2", "Signes", "Signals", "Señales", "Sinais"},
    {"PopupMenuBouton3", "Options", "Settings", "Ajustes", "Opções"},
    {"PopupMenuBouton4", "Règles", "Rules", "Reglas", "Regras"},
    {"PopupMenuBouton5", "Abandonner", "Quit", "Abandonar", "Desistir"},
    {"PopupMenuBouton6", "Retour", "Back", "Volver", "Voltar"},
    {"PopupMenuBouton7", "FERMER", "CLOSE", "", ""},
    {"PopupMenuName", "Nous", "Us", "Nosotros", "Nós"},
    {"PopupMenuAbandon0", "Veux-tu vraiment\nretourner au\nmenu principal ?",
     "Do you really want\nto go back to\nthe main menu?", "", ""},
    {"PopupMenuAbandon",
     "Si tu quittes maintenant,\ntu perds la manche.\nTu veux vraiment partir ?",
     "If you quit now,\nyou lose this round.\nDo you really want to quit?",
     "Si sales ahora,\npierdes la mano.\n¿De verdad quieres salir?",
     "Se você sair agora,\nperde a rodada.\nQuer mesmo sair?"},

    // End-of-challenge popup.
    {"PopupFinHeader", "Game Over", "Game Over", "Fin del juego", "Fim de jogo"},
    {"PopupFinScore", "Ton score", "Your score", "Tu puntuación", "Sua pontuação"},
    {"PopupFinRecord", "Ton record", "Your record", "Tu récord", "Seu recorde"},
    {"PopupFinMeileurTour", "Meilleur", "Best", "", ""},
    {"PopupFinVictoire", "Victoire !!!", "Victory !!!", "", ""},

    // Lives popup.
    {"PopupVieHeader", "En panne de vie?", "Need more lives?"},
    {"PopupVieLabel1", "Nombre de vie:", "Lives:"},
    {"PopupVieLabel2", "Prochaine vie:", "Next one:"},
    {"PopupVieNextOne2", "Max", "Max"},

    // Advert buttons.
    {"PubBouton1", "A demain", "See you tomorrow"},
    {"PubBouton2", "Voir Pub", "Watch ad"},
    {"PubBouton3", "Déjà au max", "Already full"},
    {"PubBouton4", "Erreur connexion", "Connection error"},
    {"PubBouton5", "A demain", "See you\ntomorrow"},

    // Boosters at the table, the boosters popup and the wheel.
    {"BoosterSelect", "Choisis un joueur", "Select a player"},
    {"BoosterSelect2", "Choisis une carte", "Select one card"},
    {"PopupSignalBooster1", "Le signe adverse", "Opponents Signal"},
    {"PopupBoosterHeader", "Besoin de vitesse?", "More boosters?"},
    {"PopupBoosterBonus", "Roue bonus :", "Extra wheel:"},
    {"RoueHeader", "Booster Bonus", "Extra Booster"},
};

}  // namespace

// Rows come in three shapes, and each ends differently in the table. Five filled fields give a
// text in each language. Empty strings in the last two, as for Option5, give Spanish and
// Portuguese entries that hold nothing. Rows that stop after English, as for PopupVieHeader, leave
// these two fields null, and addRows then makes no such entries. In the last two cases text()
// returns an empty string for Spanish and Portuguese and never the English text, so a caller that
// wants a substitute has to choose it itself.
void addMenus(Text::Table& table) {
    // Traced for two rows: "Oui" adds "OuiF", "OuiE", "OuiS" and "OuiP", while "BoosterSelect"
    // adds only "BoosterSelectF" and "BoosterSelectE". "BoosterSelect2" stays separate from
    // "BoosterSelect" because lookups match the whole entry key, not a prefix. This group is added
    // second, so a base key that the calls already use keeps the text from there.
    addRows(table, kRows);
}

}  // namespace zibs::text
