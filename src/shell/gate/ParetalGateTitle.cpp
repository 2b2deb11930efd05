/*
 * Puts the request to solve the sum on the gate's title, in the interface language, which it looks
 * up by code in a table of its own rather than among Localization's terms. The first frame picks
 * the font and then the text.
 */
#include "shell/gate/ParetalGateTitle.h"

#include "engine/ui/Text.h"
#include "shell/localization/Localization.h"

namespace tavo::inline ParentalGateMathUtils {

// The codes must be spelled as in Localization's list, capitals and hyphen included, since the
// lookup compares them exactly: "pt-BR" finds the Brazilian text and "pt" the other one.
const std::map<std::string, std::string, std::less<>> ParetalGateTitle::quitGameLocalization{
    {"ar", "حل المسألة للمتابعة"},
    {"bg", "Решете задачата, за да продължите"},
    {"ca", "Resol el problema per continuar"},
    {"zh-CN", "解答题目以继续"},
    {"zh-TW", "解答題目以繼續"},
    {"zh", "解答题目以继续"},
    {"hr", "Riješite zadatak za nastavak"},
    {"cs", "Pro pokračování vyřešte příklad"},
    {"da", "Løs opgaven for at fortsætte"},
    {"nl", "Los de som op om verder te gaan"},
    {"et", "Jätkamiseks lahenda ülesanne"},
    {"fi", "Ratkaise tehtävä jatkaaksesi"},
    {"fr", "Résolvez le calcul pour continuer"},
    {"de", "Löse die Aufgabe, um fortzufahren"},
    {"el", "Λύστε το πρόβλημα για να συνεχίσετε"},
    {"he", "פתרו את התרגיל כדי להמשיך"},
    {"hi", "आगे बढ़ने के लिए सवाल हल करें"},
    {"hu", "A folytatáshoz oldd meg a feladatot"},
    {"id", "Selesaikan soal untuk melanjutkan"},
    {"it", "Risolvi il problema per continuare"},
    {"ja", "続けるには問題を解いてください"},
    {"en", "Solve the problem to continue"},
    {"ko", "계속하려면 문제를 푸세요"},
    {"lv", "Lai turpinātu, atrisini uzdevumu"},
    {"lt", "Norėdami tęsti, išspręskite užduotį"},
    {"ms", "Selesaikan masalah untuk meneruskan"},
    {"nb", "Løs oppgaven for å fortsette"},
    {"pl", "Rozwiąż zadanie, aby kontynuować"},
    {"pt-BR", "Resolva o problema para continuar"},
    {"pt", "Resolve o exercício para continuares"},
    {"ro", "Rezolvă problema pentru a continua"},
    {"ru", "Решите пример, чтобы продолжить"},
    {"sk", "Ak chcete pokračovať, vyriešte príklad"},
    {"es", "Resuelve el problema para continuar"},
    {"sv", "Lös uppgiften för att fortsätta"},
    {"th", "แก้โจทย์เพื่อดำเนินการต่อ"},
    {"tr", "Devam etmek için işlemi çözün"},
    {"uk", "Розв'яжіть приклад, щоб продовжити"},
    {"vi", "Giải bài toán để tiếp tục"},
    {"sr", "Rešite zadatak da biste nastavili"},
    {"sl", "Za nadaljevanje rešite nalogo"},
    {"tl", "Lutasin ang problema upang magpatuloy"},
};

const std::string& ParetalGateTitle::GetDefaultLanguageQuitTitle() {
    const auto found = quitGameLocalization.find(Localization::CurrentLanguageCode());
    // Malayalam, "ml", is in Localization's list but has no entry here, so it gets the English
    // text. The "en" entry has to stay, because at() throws when its key is missing.
    return found != quitGameLocalization.end() ? found->second : quitGameLocalization.at("en");
}

void ParetalGateTitle::OnFirstFrame() {
    Text& title = object().Require<Text>();
    // Key turns "Thai" into "thai", so the test does not depend on the case or punctuation of the
    // listed name. Under other languages the title keeps the font it already has.
    if (Localization::Key(Localization::CurrentLanguage()) == "thai") {
        title.style.font = fontThai;
    }
    title.text = GetDefaultLanguageQuitTitle();
}

}  // namespace tavo::inline ParentalGateMathUtils
