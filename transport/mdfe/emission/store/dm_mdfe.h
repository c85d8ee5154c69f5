#pragma once

#include "dfe/empresa/core/parametros_empresa.h"
#include "framework/startup/store/dtm_conn.h"
#include "transport/mdfe/emission/core/preenchimento_mdfe.h"
#include "transport/mdfe/emission/core/registros_emissao_mdfe.h"
#include "transport/mdfe/library/core/fx_mdfe.h"
#include "transport/mdfe/library/damdfe/core/damdfe_rl.h"

#include <QString>
#include <functional>
#include <memory>

namespace platform::net {
class SmtpMailer;
}

namespace transport {

// What configures the MDF-e component besides the fiscal configuration read with the NF-e's:
// the company's DAMDFE margins (mm), its logo and the DAMDFE system line.
struct TParametrosMDFeFx {
    dfe::TParametrosNFeFx NFe;
    double MargemSuperior = 8, MargemInferior = 8, MargemEsquerda = 6, MargemDireita = 5.1;
    QString Logo;
    QString Sistema;
};

// Applies the parameters to the component for issuing: folders DOCUMENTOS/{PDF,ARQUIVOS,TMP}
// (created when missing), the shipped schemas SCHEMAS/MDFE/3.0, file and general settings,
// certificate, web services (TLS 1.2, the state and environment of the configuration), the mail
// account and the DAMDFE's print settings.
void ConfigurarMDFeFx(mdfe::TFxMDFe& FxMDFe, mdfe::TFxMDFeDAMDFeClass& DAMDFE,
                      platform::net::SmtpMailer& Email, const TParametrosMDFeFx& P);
// Only the print settings, layout 3.00 and nothing saved (a preview of a manifest not sent).
void ConfigurarPreviaMDFeFx(mdfe::TFxMDFe& FxMDFe, mdfe::TFxMDFeDAMDFeClass& DAMDFE,
                            const TParametrosMDFeFx& P);

// The issuing module of the MDF-e: the one place where a stored manifest becomes an MDF-e for the
// authority. It owns the MDF-e component, its DAMDFE and mail components, configures them from
// the fiscal configuration, fills the document from the tables, checks, signs, validates and
// transmits it. Nothing is written to the database here.
class TdMDFe {
public:
    explicit TdMDFe(const QString& Definicao = framework::kDefinicaoConexao);
    ~TdMDFe();
    TdMDFe(const TdMDFe&) = delete;
    TdMDFe& operator=(const TdMDFe&) = delete;

    mdfe::TFxMDFe& FxMDFe() { return *FxMDFe_; }
    mdfe::TFxMDFeDAMDFeRL& FxMDFeDAMDFeRL() { return *DAMDFE_; }
    platform::net::SmtpMailer& Email() { return *Email_; }

    // The progress texts for the wait window; unset unless a caller sets it.
    std::function<void(const QString&)> AoProgresso;
    // Runs at the end of every configuration (the tests point the component at their fakes).
    std::function<void(mdfe::TFxMDFe&)> AposConfigurar;

    void Configurar();
    void ConfigurarPrevia();
    // Reads the manifest and adds it, filled and with its XML generated, to the component's
    // list; answers what was read. platform::base::ERecusa "MDF-e não encontrado na base de
    // dados, por favor tente novamente!" without the manifest.
    TManifestoArmazenado GerarMDFE(int vID, int vID_SERIE);
    // Configures, fills, checks (unloading place, documents of the place read last, CIOT,
    // managed CIOT links), signs and validates; the key without its prefix and the signed XML.
    TDocumentoAssinadoMDFe PrepararAutorizacao(int Numero, int Serie);
    // Sends the prepared manifest as it was signed. A refusal the authority answered (a status
    // that is no processing, such as 204) returns its code and reason; no answer, a time-out or
    // a failure after an authorisation was read raise.
    TRetornoAutorizacaoMDFe TransmitirAutorizacao();
    // Re-sends a stored signed XML, byte for byte, after the situation query says the authority
    // does not know it (217). The caller configures first.
    TRetornoAutorizacaoMDFe RetransmitirXmlAssinado(const QString& Chave, const QString& XML);

    void FxMDFeStatusChange();

private:
    TParametrosMDFeFx LerParametros();

    QString FDefinicao;
    std::unique_ptr<platform::net::SmtpMailer> Email_;
    std::unique_ptr<mdfe::TFxMDFe> FxMDFe_;
    std::unique_ptr<mdfe::TFxMDFeDAMDFeRL> DAMDFE_;
};

}  // namespace transport
