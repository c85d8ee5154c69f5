#pragma once

#include "tools/xmlexport/fiscalxml/core/confirmacao_fiscal.h"

#include <QByteArray>
#include <QString>
#include <memory>

namespace dfe::nfe {
class TFxNFe;
}
namespace platform::db {
class Connection;
}

namespace tools::xmlexport {

class TLogTela;
struct TEstadoExecucao;

// Where the situation query finds what it needs outside the database: the program's folder
// (SCHEMAS/NFe/4.00 and FxNFeServicos.ini), the workstation's [WEBSERVICE] keys of config.ini
// (the certificate folder or token module and the CA bundle the server is verified against)
// and the installation's key of the stored passwords.
struct TAcessoSEFAZ {
    QString PastaPrograma;
    QString PastaCertificados;
    QString ModuloPKCS11;
    QString ArquivoCA;
    QByteArray ChaveSenhas;  // empty: the installation's
};
// The access of the program: its folder and config.ini beside it.
TAcessoSEFAZ AcessoSEFAZDoPrograma(const QString& arquivoConfig = {});

// The SEFAZ situation query of the company's NFC-e keys, configured from the back office's
// NF-e settings once per consistency run, one request per key and run (answers cached in the
// run's state). Every fault raises EExportadorXML with its message; the certificate's
// password never reaches a log line.
class TConsultaSEFAZ {
public:
    TConsultaSEFAZ(platform::db::Connection& conexao, TEstadoExecucao& estado, TLogTela& log,
                   TAcessoSEFAZ acesso);
    ~TConsultaSEFAZ();
    TConsultaSEFAZ(const TConsultaSEFAZ&) = delete;
    TConsultaSEFAZ& operator=(const TConsultaSEFAZ&) = delete;

    // Configures the component once per run (nothing when already done in this run).
    void PrepararConsultaSEFAZ();
    // The cached or fresh validated answer of the key; the reference lives until the run's
    // answers are dropped or the key's answer removed.
    const TConfirmacaoFiscal& ConsultarSEFAZ(const QString& chave);
    // SEFAZ authorises the key (100 or 150) under exactly that protocol in the environment.
    bool ConfirmarProtocoloSEFAZ(const QString& chave, const QString& protocolo);
    // The answer's events stored for the key in the query environment; empty stores nothing.
    void GuardarEventos(const QString& chave, const QString& xmlEvento);

    dfe::nfe::TFxNFe& FxNFe() { return *nfe_; }

private:
    void ConfigurarComponente(const QString& numeroSerie, const QString& senha);

    platform::db::Connection& conexao_;
    TEstadoExecucao& estado_;
    TLogTela& log_;
    TAcessoSEFAZ acesso_;
    std::unique_ptr<dfe::nfe::TFxNFe> nfe_;
};

}  // namespace tools::xmlexport
