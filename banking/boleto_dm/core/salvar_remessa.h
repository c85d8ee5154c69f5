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

// A remittance file written but not yet in place: its final full name and the complete file
// beside it under a temporary name.
struct TArquivoRemessaTemporario {
    QString Arquivo;
    QString Temporario;
};

// As SalvarArquivoRemessa, but the bytes stay under "<name>.{GUID}.tmp" beside the final name,
// which must not exist yet: the caller records the name first and then moves the file into place
// with MoverArquivoRemessa, so that no file ever stands under a name no remittance holds.
TArquivoRemessaTemporario GravarArquivoRemessaTemporario(TFxBoleto& boleto, int Numero);

// Moves the temporary file to its final name without replacing one; raises naming the file.
void MoverArquivoRemessa(const TArquivoRemessaTemporario& Arquivo);

// True for the name of a temporary remittance file ("<name>.{GUID}.tmp"); `Final` then receives
// the final name (without folder).
bool NomeTemporarioRemessa(const QString& Nome, QString* Final = nullptr);

}  // namespace banking
