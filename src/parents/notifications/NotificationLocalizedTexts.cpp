/*
 * Defines the reminder texts as one constant map per language, built by Texts so that the two keys
 * are spelled in a single place. Languages without a translation copy a shared table of empty
 * texts, which NotificationController recognises by their emptiness and replaces with English. The
 * tables are initialized in the order they are written here, so the shared one has to stay above
 * its copies.
 */
#include "parents/notifications/NotificationLocalizedTexts.h"

namespace tavo {
namespace {

using Table = NotificationLocalizedTexts::Table;

// The first argument is the reminder that comes once, the second the one that repeats. Both are
// plain strings, so swapping them compiles without complaint. The keys must match the names that
// NotificationController::OnApplicationPause asks for; a misspelled one would not be found in any
// table, English included.
Table Texts(std::string instant, std::string later) {
    return {{"instant-message", std::move(instant)}, {"later-message", std::move(later)}};
}

// Both keys exist with empty values, so a lookup succeeds and returns an empty text. Moving this
// below a table that copies it would make that table copy a map not yet constructed.
const Table untranslated = Texts("", "");

}  // namespace

// The last resort for the other languages, so neither text may be empty: nothing stands behind
// this table, and the reminder would be scheduled without words.
const Table NotificationLocalizedTexts::englishText =
    Texts("The adventures of Tavo Pell and his friends are waiting for you.",
          "Tavo Pell and his friends are waiting for you");
const Table NotificationLocalizedTexts::germanText =
    Texts("Tavo Pell möchte mit dir spielen!", "Tavo Pell ist gelangweilt. Besuche ihn!");
const Table NotificationLocalizedTexts::spanishText =
    Texts("¡Tavo Pell te invita a jugar con él!", "Tavo Pell está aburridísimo. ¡Hazle compañía!");
// Japanese and Korean write the character's name in their own scripts, so a search for the Latin
// spelling does not find these two tables.
const Table NotificationLocalizedTexts::japaneseText =
    Texts("タボ・ペルが遊ぼうと言っているよ！", "タボ・ペルが退屈しているよ。遊んであげて！");
const Table NotificationLocalizedTexts::koreanText = Texts("타보 펠이 그와 함께 하는 게임에 당신을 초대합니다!",
                                                           "타보 펠은 지금 매우 심심합니다. 타보 펠을 찾아가세요!");

const Table NotificationLocalizedTexts::danishText =
    Texts("Tavo Pell vil gerne lege med dig!", "Tavo Pell keder sig. Kom og besøg ham!");
const Table NotificationLocalizedTexts::dutchText =
    Texts("Tavo Pell wil met je spelen!", "Tavo Pell verveelt zich. Kom hem eens opzoeken!");
const Table NotificationLocalizedTexts::finnishText =
    Texts("Tavo Pell haluaa leikkiä kanssasi!", "Tavo Pell on pitkästynyt. Tule käymään hänen luonaan!");
const Table NotificationLocalizedTexts::frenchText =
    Texts("Tavo Pell veut jouer avec toi !", "Tavo Pell s'ennuie. Viens le voir !");
const Table NotificationLocalizedTexts::greekText =
    Texts("Ο Tavo Pell θέλει να παίξει μαζί σου!", "Ο Tavo Pell βαριέται. Έλα να τον δεις!");
const Table NotificationLocalizedTexts::indonesianText =
    Texts("Tavo Pell ingin bermain denganmu!", "Tavo Pell sedang bosan. Ayo kunjungi dia!");
const Table NotificationLocalizedTexts::italianText =
    Texts("Tavo Pell vuole giocare con te!", "Tavo Pell si annoia. Vieni a trovarlo!");
// NotificationController registers this table under "malay".
const Table NotificationLocalizedTexts::malasianText =
    Texts("Tavo Pell mahu bermain dengan kamu!", "Tavo Pell berasa bosan. Jom lawat dia!");
const Table NotificationLocalizedTexts::norwegianText =
    Texts("Tavo Pell vil leke med deg!", "Tavo Pell kjeder seg. Kom og besøk ham!");
const Table NotificationLocalizedTexts::portugueseText =
    Texts("O Tavo Pell quer brincar contigo!", "O Tavo Pell está aborrecido. Vem visitá-lo!");
// Separate from the European table because the wording differs: "contigo" there is "com você"
// here. A change to one does not reach the other.
const Table NotificationLocalizedTexts::portugueseBrasilText =
    Texts("O Tavo Pell quer brincar com você!", "O Tavo Pell está entediado. Venha visitá-lo!");
const Table NotificationLocalizedTexts::russianText =
    Texts("Tavo Pell хочет поиграть с тобой!", "Tavo Pell скучает. Навести его!");
// The first sentence is the same in simplified and traditional characters, but the second is not
// (无聊 here, 無聊 there), so the two tables are edited separately.
const Table NotificationLocalizedTexts::simplifiedChineseText =
    Texts("Tavo Pell 想和你一起玩！", "Tavo Pell 好无聊。快来看看他吧！");
const Table NotificationLocalizedTexts::swedishText =
    Texts("Tavo Pell vill leka med dig!", "Tavo Pell har tråkigt. Kom och hälsa på honom!");
const Table NotificationLocalizedTexts::thaiText = Texts("Tavo Pell อยากเล่นกับหนู!", "Tavo Pell เบื่อจัง มาหาเขาหน่อยนะ!");
const Table NotificationLocalizedTexts::traditionalChineseText =
    Texts("Tavo Pell 想和你一起玩！", "Tavo Pell 好無聊。快來看看他吧！");
const Table NotificationLocalizedTexts::turkishText =
    Texts("Tavo Pell seninle oynamak istiyor!", "Tavo Pell çok sıkıldı. Onu ziyaret et!");
const Table NotificationLocalizedTexts::vietnameseText =
    Texts("Tavo Pell muốn chơi cùng bạn!", "Tavo Pell đang buồn chán. Hãy đến thăm cậu ấy nhé!");

// From here to the end each table is its own copy of the empty one, so translating a language
// means replacing its initializer with a call to Texts, which leaves the others as they are. In
// Arabic, for example, "instant-message" is found as an empty text and the English sentence is
// scheduled instead.
const Table NotificationLocalizedTexts::arabicText = untranslated;
const Table NotificationLocalizedTexts::bulgarianText = untranslated;
const Table NotificationLocalizedTexts::catalanText = untranslated;
const Table NotificationLocalizedTexts::croatianText = untranslated;
const Table NotificationLocalizedTexts::czechText = untranslated;
const Table NotificationLocalizedTexts::estonianText = untranslated;
const Table NotificationLocalizedTexts::fillipinoText = untranslated;
const Table NotificationLocalizedTexts::hebrewText = untranslated;
const Table NotificationLocalizedTexts::hindiText = untranslated;
const Table NotificationLocalizedTexts::hungarianText = untranslated;
const Table NotificationLocalizedTexts::latvianText = untranslated;
const Table NotificationLocalizedTexts::polishText = untranslated;
const Table NotificationLocalizedTexts::romanianText = untranslated;
const Table NotificationLocalizedTexts::serbianText = untranslated;
const Table NotificationLocalizedTexts::slovakText = untranslated;
const Table NotificationLocalizedTexts::ukrainianText = untranslated;

}  // namespace tavo
