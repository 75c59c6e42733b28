// Information messages: the mode introductions, the Adventure's world messages and the
// lessons of its three tutorial levels. Page i of message m is "Message<m>-<i>", one
// centred rich-text paragraph.
#include "services/text/TextRows.h"

namespace zibs::text {

namespace {

// The pages of a message count from 0 without a gap: message 5 has pages 0 to 5, message 3 only
// page 0. Keep it so, since Text::search answers for one exact page and a skipped number reads as
// a page that is not there. Inserting a page in the middle means renumbering those after it, and
// in the tutorials that also shifts the pages said to show cards, the partner, the sign or the
// call. The start-up texts have all four languages and no [center] tags; the numbered pages have
// French and English only and are wrapped in one [center] pair.
constexpr Row kRows[] = {
    {"MessageHeader", "Information", "Information"},
    {"MessagePrecedent", "PRECEDENT", "PREVIOUS"},

    // Start-up: what the window says when the data folder cannot keep progress, or when
    // the game's first screen is missing. The folder's place follows on a line of its own.
    {"StartupReadOnly",
     "Rien ne peut être écrit dans ton dossier de sauvegarde. Tu peux jouer, mais rien de ce "
     "que tu gagnes cette fois ne sera gardé.",
     "Nothing can be written in your save folder. You can play on, but nothing you earn this "
     "time will be kept.",
     "No se puede escribir nada en tu carpeta de partidas guardadas. Puedes seguir jugando, "
     "pero nada de lo que ganes esta vez se guardará.",
     "Nada pode ser gravado na tua pasta de jogos guardados. Podes continuar a jogar, mas nada "
     "do que ganhares desta vez será guardado."},
    {"StartupNoLock",
     "Impossible de vérifier qu'aucune autre copie du jeu n'utilise ton dossier de "
     "sauvegarde. Pour ne rien écraser, cette copie n'enregistre rien : tu peux jouer, mais "
     "rien de ce que tu gagnes cette fois ne sera gardé.",
     "This copy cannot make sure that no other copy of the game uses your save folder. So as "
     "to overwrite nothing, it saves nothing: you can play on, but nothing you earn this time "
     "will be kept.",
     "Esta copia no puede asegurarse de que ninguna otra copia del juego use tu carpeta de "
     "partidas guardadas. Para no sobrescribir nada, no guarda nada: puedes seguir jugando, "
     "pero nada de lo que ganes esta vez se guardará.",
     "Esta cópia não consegue garantir que nenhuma outra cópia do jogo use a tua pasta de jogos "
     "guardados. Para não apagar nada, não grava nada: podes continuar a jogar, mas nada do que "
     "ganhares desta vez será guardado."},
    {"StartupNoScreen",
     "Le jeu est incomplet : son premier écran est introuvable ou illisible. Réinstaller le "
     "jeu devrait le réparer.",
     "The game is incomplete: its first screen is missing or cannot be read. Installing the "
     "game again should mend it.",
     "El juego está incompleto: su primera pantalla falta o no se puede leer. Instalar el "
     "juego de nuevo debería arreglarlo.",
     "O jogo está incompleto: o seu primeiro ecrã falta ou não pode ser lido. Instalar o jogo "
     "de novo deve resolvê-lo."},

    // 0: entering Training.
    {"Message0-0",
     "[center]Bienvenue à l'entrainement ! Ici, tu joues contre l'adversaire de ton choix, "
     "sans pression.[/center]",
     "[center]Welcome to Training! Here you play against the opponent of your choice, with no "
     "pressure.[/center]"},
    {"Message0-1",
     "[center]De nouveaux adversaires se débloquent quand tu avances dans l'aventure. Fais "
     "défiler la liste pour les découvrir ![/center]",
     "[center]New opponents unlock as you move on in the Adventure. Scroll through the list to "
     "meet them![/center]"},

    // 1: entering the Challenge.
    {"Message1-0",
     "[center]Bienvenue au Challenge ZIB'S ! Enchaîne six parties, du 1er tour jusqu'à la "
     "finale.[/center]",
     "[center]Welcome to the ZIBPS Challenge! Win six games in a row, from the first round to "
     "the final.[/center]"},
    {"Message1-1",
     "[center]Chaque victoire rapporte ton écart de points multiplié par le numéro du tour. Une "
     "défaite, et le challenge s'arrête ![/center]",
     "[center]Each win scores your point margin times the round number. One defeat, and the "
     "challenge is over![/center]"},

    // 2: entering the Adventure.
    {"Message2-0",
     "[center]Bienvenue dans l'aventure ! Trois mondes de dix niveaux t'attendent.[/center]",
     "[center]Welcome to the Adventure! Three worlds of ten levels are waiting for "
     "you.[/center]"},
    {"Message2-1",
     "[center]Commence par les trois niveaux tutoriels : ils t'apprennent les bases du "
     "jeu.[/center]",
     "[center]Start with the three tutorial levels: they teach you the basics of the "
     "game.[/center]"},
    {"Message2-2",
     "[center]Gagne un niveau pour débloquer le suivant. Plus ton écart est grand, plus tu "
     "gagnes d'étoiles : jusqu'à cinq par niveau ![/center]",
     "[center]Win a level to unlock the next one. The bigger your winning margin, the more "
     "stars you earn: up to five per level![/center]"},
    {"Message2-3",
     "[center]Chaque monde a sa table : classique, explosive, puis tournis. Termine un monde "
     "pour débloquer un nouveau challenge ![/center]",
     "[center]Each world has its own table: classic, explosive, then moving cards. Finish a "
     "world to unlock a new challenge![/center]"},

    // 3: every level won.
    {"Message3-0",
     "[center]Bravo, tu as gagné tous les niveaux ! Il n'y a pas encore d'autre monde... "
     "reviens bientôt ![/center]",
     "[center]Well done, you have won every level! There is no other world yet... come back "
     "soon![/center]"},

    // 4: a new world reached.
    {"Message4-0",
     "[center]Bravo, tu as débloqué un nouveau monde ! Une nouvelle table et de nouveaux "
     "adversaires t'attendent.[/center]",
     "[center]Well done, you have unlocked a new world! A new table and new opponents are "
     "waiting for you.[/center]"},

    // 5: tutorial level 1, making the sign (page 2 shows cards, page 3 the sign).
    {"Message5-0", "[center]Premier tutoriel : faire ton signe.[/center]",
     "[center]First tutorial: making your signal.[/center]"},
    {"Message5-1",
     "[center]Tu joues en équipe avec ton partenaire, assis en face de toi. Les deux joueurs "
     "sur les côtés sont tes adversaires.[/center]",
     "[center]You play in a team with your partner, who sits opposite you. The two players at "
     "the sides are your opponents.[/center]"},
    {"Message5-2",
     "[center]Echange tes cartes avec celles du milieu pour avoir quatre cartes de même "
     "valeur.[/center]",
     "[center]Swap your cards with the middle ones to get four cards of the same "
     "value.[/center]"},
    {"Message5-3",
     "[center]Dès que tu les as, appuie sur Signe pour prévenir ton partenaire. Il annoncera "
     "Zibs ![/center]",
     "[center]As soon as you have them, press Signal to warn your partner, who will then call "
     "Zibps![/center]"},
    {"Message5-4",
     "[center]Fais ton signe quand ton partenaire te regarde, jamais quand un adversaire "
     "t'observe ![/center]",
     "[center]Signal when your partner looks at you, never while an opponent is watching "
     "you![/center]"},
    {"Message5-5", "[center]A toi de jouer ![/center]", "[center]It's your turn now![/center]"},

    // 6: tutorial level 2, calling on the partner's sign (page 1 shows the partner,
    // page 3 the call).
    {"Message6-0", "[center]Deuxième tutoriel : annoncer Zibs.[/center]",
     "[center]Second tutorial: calling Zibps.[/center]"},
    {"Message6-1",
     "[center]Cette fois, c'est ton partenaire qui fait le signe. Surveille-le bien ![/center]",
     "[center]This time, your partner makes the signal. Keep a close eye on your "
     "partner![/center]"},
    {"Message6-2",
     "[center]Quand il fait votre signe, c'est qu'il a quatre cartes de même valeur.[/center]",
     "[center]When you see your signal, your partner holds four cards of the same "
     "value.[/center]"},
    {"Message6-3",
     "[center]Appuie vite sur Zibs ! Si toi aussi tu as quatre cartes de même valeur, appuie "
     "sur Double Zibs pour deux points.[/center]",
     "[center]Quickly press Zibps! If you also hold four of a kind, press Double Zibps for two "
     "points.[/center]"},
    {"Message6-4", "[center]A toi de jouer ![/center]", "[center]It's your turn now![/center]"},

    // 7: tutorial level 3, the counter call (page 1 shows cards, page 2 the call).
    {"Message7-0", "[center]Troisième tutoriel : le Contre Zibs.[/center]",
     "[center]Third tutorial: the Cut.[/center]"},
    {"Message7-1",
     "[center]Tes adversaires aussi veulent quatre cartes de même valeur, et ils se font des "
     "signes.[/center]",
     "[center]Your opponents are after four of a kind too, and they signal to each "
     "other.[/center]"},
    {"Message7-2",
     "[center]Repère leur vrai signe et appuie sur Contre Zibs avant qu'ils annoncent : le "
     "point est pour toi ![/center]",
     "[center]Spot their real signal and press Cut before they call: the point is "
     "yours![/center]"},
    {"Message7-3", "[center]A toi de jouer ![/center]", "[center]It's your turn now![/center]"},
};

}  // namespace

// Called last by the Text constructor, so each other group is already in the table and wins if it
// uses the same base key. A message number that is reused within this file behaves the same way:
// of two rows named "Message4-0", the upper one would be kept and the lower one lost without a
// report. A new message therefore needs a number of its own, and a text is changed in its existing
// row, not by adding a second one further down.
void addMessages(Text::Table& table) {
    // The row "Message2-3" becomes "Message2-3F" and "Message2-3E". search(2, 3) then finds the
    // first of these and returns true, and text("Message2-3", Language::English) returns the
    // English page with its [center] tags still in it, since nothing on this path strips them. The
    // same key in Spanish gives an empty string although search() says that the page exists, so a
    // true result from search() does not promise a text in the player's language.
    // "StartupReadOnly", with its four texts, gives four entries and can be read in each language.
    addRows(table, kRows);
}

}  // namespace zibs::text
