/*
 * Builds the connection text of a database, the list of databases to choose from and the path of
 * the run's log. The list joins config.ini's own database, which stands at index 0, with the rows
 * of the companies file.
 */
#include "tools/utilities/scriptrunner/core/config_bd.h"

#include "framework/login/core/empresas_entrada.h"
#include "framework/startup/core/config_ini.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tools::scriptrunner {

QString TConfigBD::GetStringConexao() const {
    if (Porta == 3050) {
        // The two-argument arg fills both places in one pass, so a "%2" inside the server name is
        // not replaced in turn.
        return QStringLiteral("%1:%2").arg(Servidor, Caminho);
    }
    return QStringLiteral("%1/%2:%3").arg(Servidor).arg(Porta).arg(Caminho);
}

QVector<TEntradaBanco> ListaBancos(const framework::TConfigINI& config,
                                   const QString& arquivoEmpresas) {
    QVector<TEntradaBanco> lista;
    const auto& acesso = config.AcessoBanco();
    lista.append({kEntradaPadrao, {acesso.Servidor(), acesso.Porta(), acesso.Caminho()}});
    if (!QFileInfo::exists(arquivoEmpresas)) {
        // The login's own writer makes the empty list, so backoffice reads it as its own.
        framework::TdmEmpresasEntrada vazio;
        vazio.Abrir(arquivoEmpresas);
    }
    QFile f(arquivoEmpresas);
    if (!f.open(QIODevice::ReadOnly)) {
        throw framework::EEmpresasEntrada(
            QStringLiteral("Não foi possível abrir %1: %2")
                .arg(QDir::toNativeSeparators(arquivoEmpresas), f.errorString()));
    }
    for (const auto& linha : framework::TdmEmpresasEntrada::LerPacote(f.readAll())) {
        lista.append({linha.DESCRICAO, {linha.SERVIDOR, linha.PORTA, linha.CAMINHO}});
    }
    return lista;
}

QString ArquivoLog(const QString& arquivoPrograma) {
    const QFileInfo programa(arquivoPrograma);
    // completeBaseName cuts off the last extension alone: "a.b.exe" gives "a.b.log", and a name
    // without one just gains ".log".
    return QDir(programa.absolutePath()).filePath(programa.completeBaseName() + ".log");
}

}  // namespace tools::scriptrunner
