#pragma once

#include "platform/base/erro.h"
#include "platform/db/connection_params.h"

#include <QDate>
#include <QString>
#include <functional>

namespace tools::dbbackup {

// A failure of a backup run; the text is for the user.
class EBackup : public platform::base::EErro {
public:
    using EErro::EErro;
};

// dbbackup's settings: the [Config] keys of config.ini, each without surrounding blanks.
struct TConfigBackup {
    QString ServidorIp;        // "LocalHost" when empty
    QString ServidorPorta;     // "3050" when empty
    QString PathArquivoBanco;  // empty: the program does not start
    // "BancoServidor" was empty: the installation opens the file through the embedded engine.
    bool Embarcado = false;

    static TConfigBackup Ler(const QString& arquivoIni);
    // Where the backup service and the connection go: the embedded engine, or the server and
    // port (3050 when the port is not a number) with the installation's login.
    platform::db::ConnectionParams Parametros(const QString& usuario, const QString& senha) const;
    // "server/port:path", always with the port; the database path alone when embedded.
    QString StringConexao() const;
};

// The derived paths of a run.
QString PathArquivoBackup(const QString& pastaPrograma);
// "MRL_" and the date as YYYYMMDD: the name the save dialog proposes.
QString NomeArquivoProposto(const QDate& hoje);
// The temporary folder (with its trailing separator), "MRL", the date as YYYYMMDD, ".tmp".
QString PathArquivoZipTMP(const QString& pastaTemporaria, const QDate& hoje);

// "number - text" of a system error.
QString ErroSistema(int codigo);

// Writes `destino`, which must exist (empty), as a ZIP archive holding `origem` as the one
// entry `nomeEntrada`, streamed from the file (ZIP64 when it needs it). `progresso` gets the
// percentage done. A failure raises EBackup with "Erro ao campactar o arquivo de backup:",
// libzip's code and text.
void CompactarArquivo(const QString& origem, const QString& destino, const QString& nomeEntrada,
                      const std::function<void(int percentual)>& progresso = {});

// Copies `origem` to a new file beside `destino` and renames it over `destino`, so that
// `destino` is either the one it was or the complete copy. A failure raises EBackup with
// "Erro ao mover o arquivo temporário de backup:" and the system error.
void CopiarSubstituindo(const QString& origem, const QString& destino);

}  // namespace tools::dbbackup
