/*
 * Builds the four texts of the rating alert from a table with one row for each language code. The
 * getters find their row through CurrentRow, which uses the language code kept by chosen(). The
 * first call that needs that code fixes it together with the app's name, so later calls give the
 * same language even if the interface has changed. The title and the message then have their marks
 * replaced by names, while the button texts are copied as they are.
 */
#include "parents/rateus/RateUsLocalization.h"

#include <algorithm>
#include <array>

#include "shell/localization/Localization.h"

namespace tavo {
namespace {

// Put in place of "$" in each language alike; unlike the app's name it is not looked up in a
// translation.
constexpr std::string_view storeName = "Amazon";
/// When the interface has no translation of the app's name.
constexpr std::string_view productName = "Tavo Pell Numbers";

using Row = RateUsLocalization::Row;

// The codes must equal those that Localization::CurrentLanguageCode gives, since the lookup
// compares them whole; "zh", "zh-CN" and "zh-TW" are therefore separate rows and their order
// doesn't matter. The "en" row must stay, because CurrentRow falls back on it without a check. A
// new row needs "#" in its title and "$" in its message, or the names won't appear. The array
// takes its length from the rows.
constexpr std::array rows{
    Row{"ar", "Enjoying the #?", "Please rate it on the $", "Rate now", "No, Thanks"},
    Row{"bg", "Харесваш ли #?", "Моля, оцени го в $.", "Оцени сега", "Не, благодаря"},
    Row{"ca", "T'agrada #?", "Si us plau, valora-la a $.", "Valora ara", "No, gràcies"},
    Row{"zh-CN", "享受 #?", "请在$上评分。", "现在就评价吧", "不用了，谢谢"},
    Row{"zh-TW", "享受 #?", "請在$上評分。", "現在就評價吧。", "不用了，謝謝。"},
    Row{"zh", "享受 #?", "请在$上评分。", "现在就评价吧", "不用了，谢谢"},
    Row{"hr", "Sviđa li ti se igra #?", "Molimo te, ocijeni je na $.", "Ocijeni sada", "Ne, hvala"},
    Row{"cs", "Baví tě #?", "Ohodnoť ji prosím na $.", "Ohodnotit teď", "Ne, děkuji"},
    Row{"da", "Kan du lide #?", "Giv den gerne en bedømmelse på $.", "Bedøm nu", "Nej tak"},
    Row{"nl", "Vind je # leuk?", "Geef het een beoordeling op $.", "Nu beoordelen", "Nee, bedankt"},
    Row{"et", "Kas # meeldib sulle?", "Palun hinda seda poes $.", "Hinda kohe", "Ei, aitäh"},
    Row{"fi", "Pidätkö sovelluksesta #?", "Arvioi se kaupassa $.", "Arvioi nyt", "Ei kiitos"},
    Row{"fr", "Tu aimes # ?", "Merci de l'évaluer sur $.", "Évaluer maintenant", "Non, merci"},
    Row{"de", "Den # genießen?", "Bitte bewerte es im $.", "Jetzt bewerten", "Nein, danke"},
    Row{"el", "Σου αρέσει το #;", "Βαθμολόγησέ το στο $.", "Βαθμολόγησε τώρα", "Όχι, ευχαριστώ"},
    Row{"he", "Enjoying the #?", "Please rate it on the $.", "Rate Now", "No, thanks"},
    Row{"hi", "Enjoying the #?", "Please rate it on the $.", "Rate Now", "No, thanks"},
    Row{"hu", "Tetszik a #?", "Kérjük, értékeld itt: $.", "Értékelés most", "Nem, köszönöm"},
    Row{"id", "Suka dengan #?", "Silakan beri nilai di $.", "Beri nilai sekarang", "Tidak, terima kasih"},
    Row{"it", "Ti piace #?", "Lascia una valutazione su $.", "Valuta ora", "No, grazie"},
    Row{"ja", "#を楽しんでいますか？", "$で評価してください。", "今すぐ評価してください", "結構です"},
    Row{"en", "Enjoying the #?", "Please rate it on the $.", "Rate Now", "No, thanks"},
    Row{"ko", "#, 재미있나요?", "$에서 평가해 주세요.", "지금 평가하기", "아니요, 괜찮아요"},
    Row{"lt", "Ar patinka #?", "Įvertink ją parduotuvėje $.", "Įvertinti dabar", "Ne, ačiū"},
    Row{"lv", "Vai tev patīk #?", "Lūdzu, novērtē to veikalā $.", "Novērtēt tagad", "Nē, paldies"},
    Row{"ms", "Seronok dengan #?", "Sila nilaikannya di $.", "Nilai sekarang", "Tidak, terima kasih"},
    Row{"nb", "Liker du #?", "Gi den gjerne en vurdering på $.", "Vurder nå", "Nei takk"},
    Row{"pl", "Podoba ci się gra #?", "Oceń ją w sklepie $.", "Oceń teraz", "Nie, dziękuję"},
    Row{"pt-BR", "Está gostando de #?", "Avalie na $, por favor.", "Avaliar agora", "Não, obrigado"},
    Row{"pt", "Está gostando de #?", "Avalie na $, por favor.", "Avaliar agora", "Não, obrigado"},
    Row{"ro", "Îți place #?", "Te rugăm să o evaluezi pe $.", "Evaluează acum", "Nu, mulțumesc"},
    Row{"ru", "Нравится игра #?", "Пожалуйста, оцени её в $.", "Оценить сейчас", "Нет, спасибо"},
    Row{"sk", "Baví ťa hra #?", "Ohodnoť ju, prosím, v obchode $.", "Ohodnotiť teraz", "Nie, ďakujem"},
    Row{"es", "¿Te gusta #?", "Valóralo en $, por favor.", "Valorar ahora", "No, gracias"},
    Row{"sv", "Gillar du #?", "Betygsätt den gärna på $.", "Betygsätt nu", "Nej tack"},
    Row{"th", "ชอบ # ไหม?", "โปรดให้คะแนนบน $", "ให้คะแนนเลย", "ไม่ล่ะ ขอบคุณ"},
    Row{"tr", "# hoşuna gitti mi?", "Lütfen $ üzerinde puan ver.", "Şimdi puan ver", "Hayır, teşekkürler"},
    Row{"uk", "Подобається гра #?", "Будь ласка, оціни її в $.", "Оцінити зараз", "Ні, дякую"},
    Row{"vi", "Bạn có thích # không?", "Hãy đánh giá ứng dụng trên $ nhé.", "Đánh giá ngay", "Không, cảm ơn"},
    Row{"sr", "Да ли ти се свиђа игра #?", "Оцени апликацију на $.", "Оцени сада", "Не, хвала"},
    Row{"sl", "Ti je igra # všeč?", "Prosimo, oceni jo v trgovini $.", "Oceni zdaj", "Ne, hvala"},
    Row{"tl", "Nasisiyahan ka ba sa #?", "Pakibigyan ito ng rating sa $.", "I-rate ngayon", "Hindi, salamat"},
};

/// The language that the alert speaks for the whole run, taken when it is first built.
struct Chosen {
    std::string code;
    // Stored beside the code so that both come from the same moment; a name translated later could
    // be in another language than the texts.
    std::string appName;
};

const Chosen& chosen() {
    // A local static is initialized once, on the first call, so nothing should ask for it before
    // the interface language is set. If the first alert is built in German and the user then
    // changes to French, the next alert is still German. The references handed out stay valid for
    // the rest of the run.
    static const Chosen taken{Localization::CurrentLanguageCode(),
                              Localization::Translate("app-name").value_or(std::string(productName))};
    return taken;
}

// The result is built apart from the input, so a mark inside the inserted name is not replaced
// again. Going byte by byte suits UTF-8, as an ASCII mark never occurs within a longer character.
// "Vind je # leuk?" with the default name gives "Vind je Tavo Pell Numbers leuk?".
std::string ReplaceAll(std::string_view text, char mark, std::string_view with) {
    std::string result;
    for (const char c : text) {
        if (c == mark) {
            result += with;
        } else {
            result += c;
        }
    }
    return result;
}

}  // namespace

// A view of the table itself, which is constant and lasts for the whole program.
std::span<const Row> RateUsLocalization::Rows() { return rows; }

// Calling this also fixes the language for the run, as it goes through chosen().
const std::string& RateUsLocalization::currentLanguageShortCode() { return chosen().code; }

const Row& RateUsLocalization::CurrentRow() {
    const auto found = std::ranges::find(rows, currentLanguageShortCode(), &Row::code);
    // There is no step from a regional code to its base language: "pt-BR" has a row of its own,
    // but a code such as "de-AT" would get the English row, not the German one.
    return found != rows.end() ? *found : *std::ranges::find(rows, "en", &Row::code);
}

std::string RateUsLocalization::GetDefaultLanguageRateUsTitle() {
    // Only "#" is replaced in the title; a "$" there would be shown as it stands, and the reverse
    // holds for the message.
    return ReplaceAll(CurrentRow().rateMeTitle, '#', chosen().appName);
}

std::string RateUsLocalization::GetDefaultLanguageRateUsDescription() {
    return ReplaceAll(CurrentRow().rateMeDescription, '$', storeName);
}

// The row holds views, so the text is copied into a string that the caller owns. No marks are
// replaced in the button texts.
std::string RateUsLocalization::GetDefaultLanguageRateUsNow() { return std::string(CurrentRow().rateMeNow); }

std::string RateUsLocalization::GetDefaultLanguageRateUsLater() { return std::string(CurrentRow().rateMeLater); }

}  // namespace tavo
