#pragma once

#include <QString>
#include <QTranslator>

namespace framework {

inline const QString kNomeLocalizador = QStringLiteral("LocalizadorDevExpress");

// The translator of Qt's own texts (dialog buttons, context menus, editors) into Brazilian
// Portuguese.
class TLocalizadorPortugues : public QTranslator {
    Q_OBJECT
public:
    using QTranslator::QTranslator;
};

// Creates or reuses the owner's translator named "LocalizadorDevExpress", loads Qt's
// Brazilian Portuguese catalogue (from the folder given, by default Qt's translations
// folder), installs it and makes Brazilian Portuguese the default locale. Errors: no owner
// (EArgumentException), the name taken by another kind of object or a catalogue without
// Brazilian Portuguese (EInvalidOpException); a translator this call created is freed then.
TLocalizadorPortugues* AtivarLocalizacaoPortugues(QObject* dono, const QString& pasta = {});

}  // namespace framework
