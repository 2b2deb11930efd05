/*
 * Holds the common interface texts of each language as a table from key to words, and finds a
 * table by language name. Words pairs a language's list with the shared keys purely by position,
 * so the order of keys and of each list must stay the same. The tables are filled when the program
 * starts, before main, and textsByLanguage hands out their addresses. Static initialisers
 * elsewhere may run earlier and find a table still empty. To add a text, add its key and then one
 * entry at the same place in every list.
 */
#include "parents/languages/LocalizedCommonTexts.h"

#include <array>

namespace tavo {
namespace {

/// The keys, in the order in which each language below gives its words.
constexpr std::array keys{"for-parents",  "start", "privacy-terms", "privacy-policy", "terms-of-use",
                          "choose-level", "easy",  "normal",        "hard",           "more-apps",
                          "next",         "open",  "get-now"};

// Pairs by index: the second key, "start", gets the second word. The array's size comes from the
// keys, so a fourteenth word does not compile, but a missing one does: the last pointer is then
// null, and every word after the gap sits under the wrong key. In the third text, ! marks the
// place that suits the fourth, the privacy policy, and # the place that suits the fifth, the
// terms.
LocalizedCommonTexts::Table Words(const std::array<const char*, keys.size()>& words) {
    LocalizedCommonTexts::Table table;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        table.emplace(keys[i], words[i]);
    }
    return table;
}

}  // namespace

// clang-format off
const LocalizedCommonTexts::Table LocalizedCommonTexts::englishText = Words({
    "For Parents", "Start", "See our ! and #.", "privacy policy", "terms of use", "Choose level of difficulty",
    "Easy", "Normal", "Hard", "More Apps", "Next", "Open", "Get now"});
// The name's spelling is the one Locale uses: its "Fillipino" in lower case is the key of this
// table below.
const LocalizedCommonTexts::Table LocalizedCommonTexts::fillipinoText = Words({
    "Para sa Magulang", "Simulan", "Tingnan ang aming ! at #.", "patakaran sa privacy", "mga tuntunin ng paggamit",
    "Piliin ang antas ng hirap", "Madali", "Katamtaman", "Mahirap", "Iba pang App", "Susunod", "Buksan",
    "Kunin ngayon"});
// "vår" goes with the singular policy at ! and "våra" with the plural terms at #, so the sentence
// and the two phrases have to change together.
const LocalizedCommonTexts::Table LocalizedCommonTexts::swedishText = Words({
    "För föräldrar", "Starta", "Läs vår ! och våra #.", "integritetspolicy", "användarvillkor",
    "Välj svårighetsgrad", "Lätt", "Normal", "Svår", "Fler appar", "Nästa", "Öppna", "Hämta nu"});
// The policy is in the accusative, "політику" and not "політика", because it is worded as the
// object of the sentence and not as a heading.
const LocalizedCommonTexts::Table LocalizedCommonTexts::ukrainianText = Words({
    "Для батьків", "Почати", "Див. нашу ! та #.", "політику конфіденційності", "умови використання",
    "Оберіть рівень складності", "Легко", "Звичайно", "Складно", "Інші застосунки", "Далі", "Відкрити",
    "Отримати"});
// "nuestra" agrees with the feminine "política" and "los" with the masculine plural "términos".
const LocalizedCommonTexts::Table LocalizedCommonTexts::spanishText = Words({
    "Para padres", "Empezar", "Consulta nuestra ! y los #.", "política de privacidad", "términos de uso",
    "Elige el nivel de dificultad", "Fácil", "Normal", "Difícil", "Más apps", "Siguiente", "Abrir",
    "Obtener ahora"});
// "notre" needs a singular phrase and "nos" a plural one, here "conditions".
const LocalizedCommonTexts::Table LocalizedCommonTexts::frenchText = Words({
    "Pour les parents", "Commencer", "Consultez notre ! et nos #.", "politique de confidentialité",
    "conditions d'utilisation", "Choisissez le niveau de difficulté", "Facile", "Normal", "Difficile",
    "Plus d'applis", "Suivant", "Ouvrir", "Obtenir"});
const LocalizedCommonTexts::Table LocalizedCommonTexts::slovakText = Words({
    "Pre rodičov", "Začať", "Pozrite si naše ! a #.", "zásady ochrany súkromia", "podmienky používania",
    "Vyberte úroveň náročnosti", "Ľahká", "Normálna", "Ťažká", "Ďalšie aplikácie", "Ďalej", "Otvoriť",
    "Získať"});
const LocalizedCommonTexts::Table LocalizedCommonTexts::danishText = Words({
    "For forældre", "Start", "Se vores ! og #.", "privatlivspolitik", "brugsvilkår", "Vælg sværhedsgrad",
    "Let", "Normal", "Svær", "Flere apps", "Næste", "Åbn", "Hent nu"});
// Both articles are accusative: "την" is feminine singular for "πολιτική", "τους" masculine plural
// for "όρους".
const LocalizedCommonTexts::Table LocalizedCommonTexts::greekText = Words({
    "Για γονείς", "Έναρξη", "Δείτε την ! και τους #.", "πολιτική απορρήτου", "όρους χρήσης",
    "Επιλέξτε επίπεδο δυσκολίας", "Εύκολο", "Κανονικό", "Δύσκολο", "Περισσότερες εφαρμογές", "Επόμενο",
    "Άνοιγμα", "Λήψη τώρα"});
// "la nostra" belongs to "informativa" and "i" to "termini"; a synonym of another gender needs
// another article in the sentence.
const LocalizedCommonTexts::Table LocalizedCommonTexts::italianText = Words({
    "Per i genitori", "Inizia", "Leggi la nostra ! e i #.", "informativa sulla privacy", "termini d'uso",
    "Scegli il livello di difficoltà", "Facile", "Normale", "Difficile", "Altre app", "Avanti", "Apri",
    "Scarica ora"});
// The Arabic word for "and" is a single letter written joined to what follows, so no space stands
// between it and the #.
const LocalizedCommonTexts::Table LocalizedCommonTexts::arabicText = Words({
    "للوالدين", "ابدأ", "اطّلع على ! و#.", "سياسة الخصوصية", "شروط الاستخدام", "اختر مستوى الصعوبة", "سهل",
    "عادي", "صعب", "المزيد من التطبيقات", "التالي", "فتح", "احصل عليه"});
// "нашата" carries the definite article and the feminine gender of "политика", which itself stays
// without an article.
const LocalizedCommonTexts::Table LocalizedCommonTexts::bulgarianText = Words({
    "За родители", "Старт", "Вижте нашата ! и #.", "политика за поверителност", "условия за ползване",
    "Изберете ниво на трудност", "Лесно", "Нормално", "Трудно", "Още приложения", "Напред", "Отвори",
    "Изтегли"});
// The terms are "condicions" here, feminine plural, hence "les" before the # where Spanish has
// "los".
const LocalizedCommonTexts::Table LocalizedCommonTexts::catalanText = Words({
    "Per als pares", "Comença", "Consulta la nostra ! i les #.", "política de privadesa", "condicions d'ús",
    "Tria el nivell de dificultat", "Fàcil", "Normal", "Difícil", "Més apps", "Següent", "Obre",
    "Aconsegueix-la"});
// No spaces surround the marks, since Chinese is written without them between words.
const LocalizedCommonTexts::Table LocalizedCommonTexts::simplifiedChineseText = Words({
    "家长专区", "开始", "请查看我们的!和#。", "隐私政策", "使用条款", "选择难度", "简单", "普通", "困难",
    "更多应用", "下一个", "打开", "立即获取"});
// Differs from the simplified table in wording as well as in characters, for example in the
// policy's name and in the word for apps, so converting the characters would not produce it.
const LocalizedCommonTexts::Table LocalizedCommonTexts::traditionalChineseText = Words({
    "家長專區", "開始", "請查看我們的!和#。", "隱私權政策", "使用條款", "選擇難度", "簡單", "普通", "困難",
    "更多應用程式", "下一個", "開啟", "立即取得"});
// "naša" is the neuter plural that "pravila" needs, and "uvjete" is already in the accusative.
const LocalizedCommonTexts::Table LocalizedCommonTexts::croatianText = Words({
    "Za roditelje", "Započni", "Pogledajte naša ! i #.", "pravila privatnosti", "uvjete korištenja",
    "Odaberite razinu težine", "Lako", "Normalno", "Teško", "Više aplikacija", "Dalje", "Otvori",
    "Preuzmi"});
const LocalizedCommonTexts::Table LocalizedCommonTexts::czechText = Words({
    "Pro rodiče", "Začít", "Přečtěte si naše ! a #.", "zásady ochrany soukromí", "podmínky použití",
    "Vyberte obtížnost", "Snadná", "Normální", "Těžká", "Další aplikace", "Další", "Otevřít", "Získat"});
// "ons" is for the neuter singular "privacybeleid" and "onze" for the plural
// "gebruiksvoorwaarden"; swapping the marks would break both.
const LocalizedCommonTexts::Table LocalizedCommonTexts::dutchText = Words({
    "Voor ouders", "Start", "Lees ons ! en onze #.", "privacybeleid", "gebruiksvoorwaarden",
    "Kies het moeilijkheidsniveau", "Makkelijk", "Normaal", "Moeilijk", "Meer apps", "Volgende", "Openen",
    "Nu downloaden"});
// Both phrases are in the partitive case, as objects of "Vaata".
const LocalizedCommonTexts::Table LocalizedCommonTexts::estonianText = Words({
    "Vanematele", "Alusta", "Vaata meie ! ja #.", "privaatsuspoliitikat", "kasutustingimusi",
    "Vali raskusaste", "Lihtne", "Tavaline", "Raske", "Veel rakendusi", "Edasi", "Ava", "Hangi kohe"});
// The sentence has no word for "our": the ending "-mme" on both phrases says it, so they can't be
// replaced by plain dictionary forms.
const LocalizedCommonTexts::Table LocalizedCommonTexts::finnishText = Words({
    "Vanhemmille", "Aloita", "Lue ! ja #.", "tietosuojakäytäntömme", "käyttöehtomme", "Valitse vaikeustaso",
    "Helppo", "Normaali", "Vaikea", "Lisää sovelluksia", "Seuraava", "Avaa", "Hanki nyt"});
const LocalizedCommonTexts::Table LocalizedCommonTexts::germanText = Words({
    "Für Eltern", "Start", "Lies unsere ! und #.", "Datenschutzerklärung", "Nutzungsbedingungen",
    "Schwierigkeitsgrad wählen", "Leicht", "Normal", "Schwer", "Mehr Apps", "Weiter", "Öffnen", "Jetzt laden"});
// The object marker stands before each mark, which requires both phrases to be definite, as they
// are.
const LocalizedCommonTexts::Table LocalizedCommonTexts::hebrewText = Words({
    "להורים", "התחלה", "ראו את ! ואת #.", "מדיניות הפרטיות", "תנאי השימוש", "בחרו רמת קושי", "קל", "רגיל",
    "קשה", "עוד אפליקציות", "הבא", "פתיחה", "להורדה"});
// The verb comes last, so both marks stand before it, and the feminine "हमारी" suits "नीति".
const LocalizedCommonTexts::Table LocalizedCommonTexts::hindiText = Words({
    "माता-पिता के लिए", "शुरू करें", "हमारी ! और # देखें।", "गोपनीयता नीति", "उपयोग की शर्तें",
    "कठिनाई का स्तर चुनें", "आसान", "सामान्य", "कठिन", "और ऐप्स", "आगे", "खोलें", "अभी पाएं"});
const LocalizedCommonTexts::Table LocalizedCommonTexts::hungarianText = Words({
    "Szülőknek", "Indítás", "Olvasd el az ! és a # oldalunkat.", "adatvédelmi irányelveket",
    "felhasználási feltételeket", "Válassz nehézségi szintet", "Könnyű", "Normál", "Nehéz",
    "További alkalmazások", "Tovább", "Megnyitás", "Letöltés"});
// The policy is in the accusative, as in the Ukrainian table, and "нашу" agrees with it.
const LocalizedCommonTexts::Table LocalizedCommonTexts::russianText = Words({
    "Для родителей", "Начать", "См. нашу ! и #.", "политику конфиденциальности", "условия использования",
    "Выберите уровень сложности", "Легко", "Нормально", "Сложно", "Другие приложения", "Далее", "Открыть",
    "Получить"});
// "kami", the word for "our", comes after the nouns, so one at the end serves both phrases.
const LocalizedCommonTexts::Table LocalizedCommonTexts::indonesianText = Words({
    "Untuk Orang Tua", "Mulai", "Lihat ! dan # kami.", "kebijakan privasi", "ketentuan penggunaan",
    "Pilih tingkat kesulitan", "Mudah", "Normal", "Sulit", "Aplikasi Lain", "Berikutnya", "Buka",
    "Dapatkan"});
// The particles follow the marks directly and the verb ends the sentence, so there are no spaces
// to keep.
const LocalizedCommonTexts::Table LocalizedCommonTexts::japaneseText = Words({
    "保護者の方へ", "はじめる", "!と#をご覧ください。", "プライバシーポリシー", "利用規約", "難易度を選ぶ", "かんたん",
    "ふつう", "むずかしい", "ほかのアプリ", "次へ", "開く", "入手する"});
// The particles depend on the last sound before them: "과" and "을" are right because both phrases
// end in a consonant. A phrase ending in a vowel would need "와" or "를".
const LocalizedCommonTexts::Table LocalizedCommonTexts::koreanText = Words({
    "부모님께", "시작", "!과 #을 확인하세요.", "개인정보 처리방침", "이용 약관", "난이도 선택", "쉬움", "보통",
    "어려움", "다른 앱", "다음", "열기", "받기"});
// "politiku" and "noteikumus" are accusative, as objects of "Skatiet".
const LocalizedCommonTexts::Table LocalizedCommonTexts::latvianText = Words({
    "Vecākiem", "Sākt", "Skatiet mūsu ! un #.", "privātuma politiku", "lietošanas noteikumus",
    "Izvēlieties grūtības līmeni", "Viegli", "Parasti", "Grūti", "Citas lietotnes", "Tālāk", "Atvērt",
    "Iegūt"});
// The sentence is the Indonesian one word for word, but the phrases are not: "dasar privasi" here,
// "kebijakan privasi" there.
const LocalizedCommonTexts::Table LocalizedCommonTexts::malasianText = Words({
    "Untuk Ibu Bapa", "Mula", "Lihat ! dan # kami.", "dasar privasi", "terma penggunaan",
    "Pilih tahap kesukaran", "Mudah", "Biasa", "Sukar", "Lagi Aplikasi", "Seterusnya", "Buka",
    "Dapatkan"});
const LocalizedCommonTexts::Table LocalizedCommonTexts::norwegianText = Words({
    "For foreldre", "Start", "Se vår ! og våre #.", "personvernerklæring", "vilkår for bruk",
    "Velg vanskelighetsgrad", "Lett", "Normal", "Vanskelig", "Flere apper", "Neste", "Åpne", "Hent nå"});
// "naszą" and "politykę" are both accusative singular and have to stay a pair.
const LocalizedCommonTexts::Table LocalizedCommonTexts::polishText = Words({
    "Dla rodziców", "Start", "Zobacz naszą ! i #.", "politykę prywatności", "warunki korzystania",
    "Wybierz poziom trudności", "Łatwy", "Normalny", "Trudny", "Więcej aplikacji", "Dalej", "Otwórz",
    "Pobierz"});
const LocalizedCommonTexts::Table LocalizedCommonTexts::portugueseText = Words({
    "Para os pais", "Começar", "Consulte a nossa ! e os #.", "política de privacidade", "termos de utilização",
    "Escolha o nível de dificuldade", "Fácil", "Normal", "Difícil", "Mais apps", "Seguinte", "Abrir",
    "Obter agora"});
// Kept apart from the European table for its own usage: "termos de uso" for "termos de
// utilização", "Próximo" for "Seguinte", "Baixar agora" for "Obter agora".
const LocalizedCommonTexts::Table LocalizedCommonTexts::portugueseBrasilText = Words({
    "Para os pais", "Começar", "Veja nossa ! e os #.", "política de privacidade", "termos de uso",
    "Escolha o nível de dificuldade", "Fácil", "Normal", "Difícil", "Mais apps", "Próximo", "Abrir",
    "Baixar agora"});
// The definite article is the ending of the noun, "politica" and "termenii", so the sentence has
// none before the marks.
const LocalizedCommonTexts::Table LocalizedCommonTexts::romanianText = Words({
    "Pentru părinți", "Începe", "Citiți ! și #.", "politica de confidențialitate", "termenii de utilizare",
    "Alegeți nivelul de dificultate", "Ușor", "Normal", "Greu", "Mai multe aplicații", "Înainte", "Deschide",
    "Obține acum"});
// Written in Latin letters, in line with the tag "sr-Latn-RS" that IfLanguage knows.
const LocalizedCommonTexts::Table LocalizedCommonTexts::serbianText = Words({
    "Za roditelje", "Počni", "Pogledajte našu ! i #.", "politiku privatnosti", "uslove korišćenja",
    "Izaberite nivo težine", "Lako", "Normalno", "Teško", "Još aplikacija", "Dalje", "Otvori", "Preuzmi"});
// The word for "our" follows the second mark and serves both phrases, and no spaces separate the
// marks from the text.
const LocalizedCommonTexts::Table LocalizedCommonTexts::thaiText = Words({
    "สำหรับผู้ปกครอง", "เริ่ม", "ดู!และ#ของเรา", "นโยบายความเป็นส่วนตัว", "ข้อกำหนดการใช้งาน",
    "เลือกระดับความยาก", "ง่าย", "ปานกลาง", "ยาก", "แอปอื่น ๆ", "ถัดไป", "เปิด", "รับเลย"});
// The sentence opens with !, which is why the policy's phrase starts with a capital here while the
// terms' does not.
const LocalizedCommonTexts::Table LocalizedCommonTexts::turkishText = Words({
    "Ebeveynler İçin", "Başla", "! ve # sayfalarımıza bakın.", "Gizlilik politikası", "kullanım koşulları",
    "Zorluk seviyesini seçin", "Kolay", "Normal", "Zor", "Diğer Uygulamalar", "İleri", "Aç", "Hemen al"});
// "của chúng tôi", meaning "our", stands once after both marks.
const LocalizedCommonTexts::Table LocalizedCommonTexts::vietnameseText = Words({
    "Dành cho phụ huynh", "Bắt đầu", "Xem ! và # của chúng tôi.", "chính sách quyền riêng tư",
    "điều khoản sử dụng", "Chọn mức độ khó", "Dễ", "Bình thường", "Khó", "Ứng dụng khác", "Tiếp",
    "Mở", "Tải ngay"});
// clang-format on

const std::map<std::string, const LocalizedCommonTexts::Table*, std::less<>>& LocalizedCommonTexts::textsByLanguage() {
    // The keys are lower-case names with hyphens, the form that Locale::CurrentLanguage returns:
    // "pt-BR" becomes "portuguese-brazil" there and leads to the Brazilian table here. The search
    // is exact, so "Portuguese (Brazil)", the localisation's spelling, finds nothing. Not every
    // language of Locale has an entry: "lithuanian" has none, so whoever searches has to handle a
    // miss. The values point at the static tables and own nothing; they stay valid while those
    // tables live.
    static const std::map<std::string, const Table*, std::less<>> byLanguage{
        {"arabic", &arabicText},
        {"bulgarian", &bulgarianText},
        {"catalan", &catalanText},
        {"czech", &czechText},
        {"danish", &danishText},
        {"german", &germanText},
        {"greek", &greekText},
        {"english", &englishText},
        {"spanish", &spanishText},
        {"estonian", &estonianText},
        {"finnish", &finnishText},
        {"fillipino", &fillipinoText},
        {"french", &frenchText},
        {"hebrew", &hebrewText},
        {"hindi", &hindiText},
        {"croatian", &croatianText},
        {"hungarian", &hungarianText},
        {"indonesian", &indonesianText},
        {"italian", &italianText},
        {"japanese", &japaneseText},
        {"korean", &koreanText},
        {"latvian", &latvianText},
        {"malayalam", &malasianText},
        {"malay", &malasianText},
        {"norwegian", &norwegianText},
        {"dutch", &dutchText},
        {"polish", &polishText},
        {"portuguese", &portugueseText},
        {"portuguese-brazil", &portugueseBrasilText},
        {"romanian", &romanianText},
        {"russian", &russianText},
        {"slovak", &slovakText},
        {"serbian", &serbianText},
        {"swedish", &swedishText},
        {"turkish", &turkishText},
        {"thai", &thaiText},
        {"ukrainian", &ukrainianText},
        {"vietnamese", &vietnameseText},
        {"chinese-traditional", &traditionalChineseText},
        {"chinese-simplified", &simplifiedChineseText},
    };
    return byLanguage;
}

}  // namespace tavo
