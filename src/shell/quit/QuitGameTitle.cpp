/*
 * Sets the quit question's text in the current language, with a font of its own for Thai.
 * OnFirstFrame picks the font first and then takes the sentence from the table, which falls back
 * to English.
 */
#include "shell/quit/QuitGameTitle.h"

#include "engine/ui/Text.h"
#include "shell/localization/Localization.h"

namespace tavo::inline Tavopell::inline app_utils {

// Keys are matched whole, with no step from a regional code to its base language: "pt-BR" and "pt"
// have separate sentences, while a code such as "zh-HK" would get English and not "zh". The "en"
// entry must stay, because the fallback reads it with at(), which throws when the key is absent.
const std::map<std::string, std::string, std::less<>> QuitGameTitle::quitGameLocalization{
    {"ar", "هل ترغب في الخروج من التطبيق؟"},
    {"bg", "Искате ли да излезеш от приложението?"},
    {"ca", "Vols sortir de l'aplicació?"},
    {"zh-CN", "你想离开这个App吗？"},
    {"zh-TW", "你想離開這個應用程式嗎？"},
    {"zh", "你想离开这个App吗？"},
    {"hr", "Želite li napustiti aplikaciju?"},
    {"cs", "Chcete aplikaci opustit?"},
    {"da", "Ønsker du at forlade appen?"},
    {"nl", "Wil je de app verlaten?"},
    {"et", "Kas sa soovid lahkuda rakendusest?"},
    {"fi", "Haluatko poistua sovelluksesta?"},
    {"fr", "Voulez-vous quitter l'appli?"},
    {"de", "Möchten Sie die App verlassen?"},
    {"el", "Θέλετε να εγκαταλείψετε την εφαρμογή;"},
    {"he", "האם אתם רוצים לצאת מהאפליקציה?"},
    {"hi", "क्या आप ऐप से निकलना चाहते हैं?"},
    {"hu", "Ki akarsz lépni az alkalmazásból?"},
    {"id", "Ingin keluar dari aplikasi?"},
    {"it", "Vuoi lasciare l’app?"},
    {"ja", "アプリをやめる？"},
    {"en", "Do you want to leave the app?"},
    {"ko", "앱을 종료하시겠습니까?"},
    {"lt", "Nori palikti programėlę?"},
    {"lv", "Vai vēlies iziet no lietotnes?"},
    {"ms", "Adakah anda ingin meninggalkan aplikasi ini?"},
    {"nb", "Vil du forlate appen?"},
    {"pl", "Czy chcesz opuścić aplikację?"},
    {"pt-BR", "Você quer sair do aplicativo?"},
    {"pt", "Queres sair da aplicação?"},
    {"ro", "Doriți să părăsiți aplicația?"},
    {"ru", "Вы хотите выйти из приложения?"},
    {"sk", "Chceš opustiť aplikáciu?"},
    {"es", "¿Seguro que quieres salir de la aplicación?"},
    {"sv", "Vill du lämna appen?"},
    {"th", "คุณต้องการออกจากแอปหรือไม่?"},
    {"tr", "Uygulamadan çıkmak istiyor musunuz?"},
    {"uk", "Ви хочете вийти із застосунку?"},
    {"vi", "Bạn có muốn rời khỏi ứng dụng không?"},
    {"sr", "Da li zelite da napustite aplikaciju?"},
    {"sl", "Ali želite zapustiti aplikacijo?"},
    {"tl", "Nais mo bang umalis na sa app?"},
};

// The reference points into the static table, so it stays valid after the call.
const std::string& QuitGameTitle::GetDefaultLanguageQuitTitle() {
    const auto found = quitGameLocalization.find(Localization::CurrentLanguageCode());
    return found != quitGameLocalization.end() ? found->second : quitGameLocalization.at("en");
}

void QuitGameTitle::OnFirstFrame() {
    Text& title = object().Require<Text>();
    // The font goes by the language's key, "thai", while the table goes by its code, "th". Other
    // languages keep the font that the label already has.
    if (Localization::Key(Localization::CurrentLanguage()) == "thai") {
        title.style.font = fontThai;
    }
    title.text = GetDefaultLanguageQuitTitle();
}

}  // namespace tavo::inline Tavopell::inline app_utils
