#include "ui/languages.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>

#include <string_view>

// Outside any namespace, as Qt's resource initialiser must be.
static void InitTranslationResources() { Q_INIT_RESOURCE(kolidar_translations); }

namespace kolidar {

namespace {

QTranslator* ProgramTranslator = nullptr;
QTranslator* QtTranslator = nullptr;

void Remove(QTranslator*& translator) {
    if (translator == nullptr) return;
    QCoreApplication::removeTranslator(translator);
    delete translator;
    translator = nullptr;
}

bool Load(QCoreApplication& application, QTranslator*& slot, const QString& file, const QString& folder) {
    auto* translator = new QTranslator(&application);
    if (!translator->load(file, folder)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    slot = translator;
    return true;
}

std::string Translate(std::string_view context, std::string_view polish) {
    const std::string contextText(context);
    const std::string sourceText(polish);
    return QCoreApplication::translate(contextText.c_str(), sourceText.c_str()).toStdString();
}

}  // namespace

std::vector<std::string> SystemInterfaceLanguages() {
    std::vector<std::string> languages;
    for (const QString& language : QLocale::system().uiLanguages()) languages.push_back(language.toStdString());
    return languages;
}

bool InstallLanguage(QCoreApplication& application, appearance::Language language) {
    InitTranslationResources();
    Remove(ProgramTranslator);
    Remove(QtTranslator);
    appearance::SetTranslator({});

    const std::string_view code = appearance::LanguageCode(language);
    const QString suffix = QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size()));
    bool loaded = true;
    if (language != appearance::Language::Polish) {
        loaded =
            Load(application, ProgramTranslator, QStringLiteral("kolidar_") + suffix, QStringLiteral(":/translations"));
        // The Qt-free code's texts (the status line, the picture's words, the
        // measurements' rows) go through the same translation.
        if (loaded) appearance::SetTranslator(Translate);
    }
    // Qt's own texts: the file dialog, the message boxes' buttons, the text
    // boxes' context menus; in Polish too, where Qt's own language is English.
    const bool qtLoaded = Load(application, QtTranslator, QStringLiteral("qtbase_") + suffix,
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return loaded && qtLoaded;
}

}  // namespace kolidar
