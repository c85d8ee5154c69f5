// The back-office program. It prepares the configuration and the connection, brings the
// chosen database to the schema version of this build and reports the result.
#include "framework/startup/core/app_info.h"
#include "framework/startup/core/app_log.h"
#include "framework/startup/core/config_ini.h"
#include "framework/startup/core/config_registro.h"
#include "framework/startup/store/atualizar_bd.h"
#include "framework/startup/store/controle.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/errors.h"
#include "platform/os/installation_secrets.h"
#include "platform/os/program_info.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <cstdio>

namespace {

void Etapa(const QString& texto) {
    std::printf("%s\n", qUtf8Printable(texto));
    std::fflush(stdout);
}

bool PedePiloto(const QStringList& argumentos) {
    static const QRegularExpression piloto("^[-/]piloto$",
                                           QRegularExpression::CaseInsensitiveOption);
    for (int i = 1; i < argumentos.size(); ++i) {
        if (piloto.match(argumentos[i]).hasMatch()) {
            return true;
        }
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    using namespace framework;
    try {
        if (PedePiloto(app.arguments())) {
            ConfigRegistro().IsolarPreferenciasDoPiloto(platform::os::ProgramFolder());
        }
        Etapa(QStringLiteral("Carregando configurações…"));
        ConfigRegistro().ConfigurarComputadorPadraoBrasil();
        ConfigRegistro().SetDiretorioInstalacao(PastaPrograma());
        ConfigRegistro().SetVersaoAplicativo(VersaoAplicativo());
        ConfigRegistro().SetCaminhoPadrao(platform::os::ExecutablePath());

        Etapa(QStringLiteral("Preparando conexão…"));
        TDtmConn dtmConn(ConfigINI());

        Etapa(QStringLiteral("Preparando o banco de dados…"));
        TdtmAtualizarBD atualizador([](const QString& texto, const QString& titulo) {
            std::fprintf(stderr, "%s: %s\n", qUtf8Printable(titulo), qUtf8Printable(texto));
        });
        atualizador.VerificarVersaoEAtualizar(dtmConn.FDConn(), false);

        Etapa(QStringLiteral("Sistema pronto"));
        Etapa(QStringLiteral("Versão do Aplicativo: %1").arg(VersaoAplicativo()));
        Etapa(QStringLiteral("Banco de dados: %1 (versão %2)")
                  .arg(ConfigINI().AcessoBanco().StringConexao(), VersaoBanco()));
        RegistrarLogInfo(QStringLiteral("Programa iniciado no banco %1")
                             .arg(ConfigINI().AcessoBanco().StringConexao()));
        return 0;
    } catch (const EAtualizacaoBD& e) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(e.Mensagem()));
    } catch (const platform::db::DbError& e) {
        std::fprintf(stderr, "Não foi possível conectar ao banco de dados %s: %s\n",
                     qUtf8Printable(ConfigINI().AcessoBanco().StringConexao()),
                     qUtf8Printable(e.Message()));
    } catch (const platform::os::SecretsError& e) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(e.Message()));
    }
    return 1;
}
