#pragma once

#include <QString>
#include <functional>

namespace banking {

class TFxBoleto;

inline const QString kConfigureDiretorioRemessa =
    QStringLiteral("Configure o diretório de remessa do boleto.");
inline const QString kFxSemRemessa = QStringLiteral("O Fx não retornou um arquivo de remessa.");

// Writes the remittance of the component's titles, numbered `Numero`, under the name the
// component chooses inside DirArqRemessa: the folder is created with its parents, the bytes
// go to "{GUID}.tmp" beside the file and are linked to the final name without replacing one,
// so that name holds a complete file or none and an earlier file is never overwritten.
// Returns the full name written. `aposAbrir` runs once the temporary file is open (tests
// inject a failure there).
QString SalvarArquivoRemessa(TFxBoleto& boleto, int Numero,
                             const std::function<void()>& aposAbrir = {});

}  // namespace banking
