/*
 * Turns one table of translations into three maps from language code to word, for the open,
 * get-now and featured texts. The maps are built once at program start and never change. Each
 * getter looks up the interface's current code, as mapped by CurrentCode, and falls back to the
 * English word when there is no entry for it.
 */
#include "parents/shelf/ShelfLocals.h"

#include <array>

#include "engine/core/Log.h"
#include "shell/localization/Localization.h"

namespace {

// One language: its code is the key in all three maps, and the other members are the texts for
// each. The code has to be unique, because Column keeps only the first row of a repeated one.
struct Row {
    const char* code;
    const char* open;
    const char* getNow;
    const char* featured;
};

// The Filipino row has the key "Fillipino", which older settings used as its code.
constexpr std::array rows{
    Row{"ar", "فتح", "احصل عليه", "مميز"},
    Row{"ca", "Obre", "Aconsegueix-la", "Destacada"},
    Row{"zh-CN", "打开", "立即获取", "精选"},
    Row{"zh-TW", "打開", "立即獲取", "精選"},
    Row{"zh", "打開", "立即獲取", "精选"},
    Row{"hr", "Otvori", "Preuzmi", "Istaknuto"},
    Row{"cs", "Otevřít", "Získat", "Doporučujeme"},
    Row{"da", "Åbn", "Hent nu", "Udvalgt"},
    Row{"nl", "Openen", "Nu downloaden", "Uitgelicht"},
    Row{"fi", "Avaa", "Hanki nyt", "Suosittelemme"},
    Row{"fr", "Ouvrir", "Obtenir", "À la une"},
    Row{"de", "Öffnen", "Erhalten", "Angesagt"},
    Row{"el", "Άνοιγμα", "Λήψη τώρα", "Προτεινόμενο"},
    Row{"he", "פתח", "להורדה", "מומלץ"},
    Row{"hi", "खोलें", "अभी पाएं", "विशेष"},
    Row{"hu", "Megnyitás", "Letöltés", "Kiemelt"},
    Row{"id", "Buka", "Dapatkan", "Unggulan"},
    Row{"it", "Apri", "Ottieni", "In evidenza"},
    Row{"ja", "開く", "入手", "おすすめ"},
    Row{"en", "Open", "Get now", "Featured"},
    Row{"ko", "열기", "받기", "추천"},
    Row{"ms", "Buka", "Dapatkan", "Pilihan"},
    Row{"nb", "Åpne", "Hent nå", "Utvalgt"},
    Row{"pl", "Otwórz", "Pobierz", "Polecane"},
    Row{"pt-BR", "Abrir", "Obter", "Destaque"},
    Row{"pt", "Abrir", "Obter", "Destaque"},
    Row{"ro", "Deschide", "Obține", "Recomandat"},
    Row{"ru", "Открыть", "Скачать", "Рекомендуем"},
    Row{"sk", "Otvoriť", "Získať", "Odporúčame"},
    Row{"es", "Abrir", "Obtener", "Destacado"},
    Row{"sv", "Öppna", "Hämta nu", "Utvalt"},
    Row{"th", "เปิด", "รับเลย", "แนะนำ"},
    Row{"tr", "Aç", "Hemen al", "Öne çıkan"},
    Row{"uk", "Відкрити", "Завантажити", "Рекомендуємо"},
    Row{"vi", "Mở", "Tải ngay", "Nổi bật"},
    Row{"sr", "Отвори", "Преузми", "Истакнуто"},
    Row{"lt", "Atidaryti", "Gauti", "Rekomenduojama"},
    Row{"sl", "Odpri", "Prenesi", "Izpostavljeno"},
    Row{"Fillipino", "Buksan", "Kunin mo", "Inirekomenda"},
    Row{"bg", "Отвори", "Изтегли", "Препоръчано"},
    Row{"et", "Ava", "Hangi kohe", "Esiletõstetud"},
    Row{"lv", "Atvērt", "Iegūt", "Ieteicams"},
};

// The member pointer picks the word, so &Row::open gives "Öffnen" under "de" and &Row::getNow
// gives "Erhalten" from the same row.
std::map<std::string, std::string> Column(const char* Row::* word) {
    std::map<std::string, std::string> texts;
    for (const Row& row : rows) {
        texts.emplace(row.code, row.*word);
    }
    return texts;
}

std::map<std::string, std::string> Featured() {
    std::map<std::string, std::string> texts = Column(&Row::featured);
    // The call to at throws when the row is gone, and this runs during static initialization, so
    // renaming that key would stop the program at start. CurrentCode relies on the same spelling.
    texts.emplace("fil", texts.at("Fillipino"));
    return texts;
}

/// The interface's code, with the Filipino interface's own code read as the Filipino row's key.
std::string CurrentCode() {
    const std::string& code = tavo::Localization::CurrentLanguageCode();
    return code == "tl" ? "Fillipino" : code;
}

// Matches the whole code: "pt-BR" has a row, but "fr-CA" has none and gives null rather than the
// "fr" row. The pointer leads into the map, so the map has to outlive it.
const std::string* Lookup(const std::map<std::string, std::string>& texts) {
    const auto found = texts.find(CurrentCode());
    return found == texts.end() ? nullptr : &found->second;
}

std::string Word(const std::map<std::string, std::string>& texts) {
    const std::string* text = Lookup(texts);
    // The English row has to stay in the table, since at throws without it.
    return text ? *text : texts.at("en");
}

}  // namespace

const std::map<std::string, std::string> ShelfLocals::openLocalization = Column(&Row::open);
const std::map<std::string, std::string> ShelfLocals::getNowLocalization = Column(&Row::getNow);
const std::map<std::string, std::string> ShelfLocals::featuredLocalization = Featured();

std::string ShelfLocals::GetDefaultLanguageOpen() { return Word(openLocalization); }
std::string ShelfLocals::GetDefaultLanguageGetNow() { return Word(getNowLocalization); }

std::string ShelfLocals::GetDefaultLanguageFeatured() {
    tavo::Log::Debug("!!!FEAtUREd: {}", tavo::Localization::CurrentLanguage());
    // This lookup only logs a word found for the language itself; Word repeats it and adds the
    // English fallback.
    if (const std::string* text = Lookup(featuredLocalization)) {
        tavo::Log::Debug("!!!FEAtUREd: {}", *text);
    }
    return Word(featuredLocalization);
}
