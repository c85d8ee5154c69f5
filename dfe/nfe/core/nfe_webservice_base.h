#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "dfe/base/core/ssl_types.h"
#include "dfe/nfe/conversions/core/conversao_nfe.h"
#include "dfe/nfe/conversions/core/servicos_nfe.h"
#include "dfe/webservice/core/dfe_webservice.h"

// The frame every NF-e service derives from, over the fiscal core's SOAP template: the service
// address from the NF-e services table, no SOAP header from layout 4.00, the component's status
// during the call, and the table of what each service differs in (status, layout, file names,
// service and action names by layout version, the answer's result elements).

namespace dfe {
class TProtDFeCollection;
}

namespace dfe::nfe {

class TFxNFe;
class TConfiguracoesNFe;
class TNotasFiscais;

// The services of the table.
enum class TServicoNFe : std::uint8_t {
    StatusServico,
    Recepcao,
    RetRecepcao,
    Evento,
    Consulta,
    Inutilizacao,
    Cadastro,
    Distribuicao,
    ObterDFe,
    ObterListagemChaves,
    ObterDownloadXML,
    AdministrarCSC,
};

// One service's row. Names are appended to the WSDL namespace; an action is appended to the
// service. From layout 4.00 the address table's own names win when it gives them.
struct TDefServicoNFe {
    // The status during the call, the layout the service starts from and the file names.
    struct TArquivos {
        TStatusFxNFe status = TStatusFxNFe::stIdle;
        TLayOut layout = TLayOut::LayNfeStatusServico;
        const char* arqEnv = "";
        const char* arqResp = "";
    };
    // Layout 4.00 (every layout when `fixo`: the address table's names are never used).
    struct TNomes {
        const char* servico = "";
        const char* acao = "";
        bool fixo = false;
    };
    // Before 4.00 (action = service), and the old batch service of the row's own layout.
    struct TNomesAntigos {
        const char* servicoAntigo = "";
        const char* servicoLote = nullptr;
    };
    // Bahia, layout 3.10, NF-e, normal emission; `baSemServico`: only where the address
    // table gives no service.
    struct TNomesBahia {
        const char* servicoBA = nullptr;
        const char* acaoBA = "";
        bool baSemServico = false;
    };
    TArquivos arquivos;
    TNomes nomes;
    TNomesAntigos antigos;
    TNomesBahia bahia;
    const char* nomeErro = nullptr;  // the name in the message of a failed call; none: no message
    const char* resultados[6] = {};  // the answer's result elements, the first found wins
};

const TDefServicoNFe& DefServicoNFe(TServicoNFe servico);

// The fields every answer opens with into the service's own of those names.
template <class Servico, class Resposta>
void LerCabecalho(Servico& s, const Resposta& r) {
    s.versao = r.versao;
    s.TpAmb = r.tpAmb;
    s.verAplic = r.verAplic;
    s.cStat = r.cStat;
    s.xMotivo = r.xMotivo;
    s.cUF = r.cUF;
}

// The NF-e namespace as an attribute: xmlns="http://www.portalfiscal.inf.br/nfe".
QString NsAtributoNFe();
// A file-name prefix from a number: digits only, else nothing.
QString SoDigitos(const QString& t);
// The protocols of an answer take their texts as received when the answer holds one unprefixed
// text for each.
void ProtocolosRecebidos(const QString& texto, TProtDFeCollection& prots);

class TNFeWebService : public TDFeWebService {
public:
    explicit TNFeWebService(TFxNFe* owner);
    // A service named `classe`, whose row (when given) every Clear takes up again.
    TNFeWebService(TFxNFe* owner, const char* classe, std::optional<TServicoNFe> servico = {});
    QString ClassName() const override { return QString::fromLatin1(classe_); }
    void Clear() override;

    TStatusFxNFe Status() const { return PStatus; }
    TLayOut Layout() const { return PLayout; }
    // The model of an access key, else the configured one.
    TModeloDF ModeloDaChave(const QString& chave) const;

protected:
    void InicializarServico() override;
    void DefinirURL() override;
    // The service and action of the service's row for the configured layout version.
    void DefinirServicoEAction() override;
    void FinalizarServico() override;
    QString GerarVersaoDadosSoap() override;
    // The row's message, when it names one.
    QString GerarMsgErro(const std::exception& e) override;
    TFxNFe& NFe() const { return *fxNFe_; }
    TConfiguracoesNFe& ConfiguracoesNFe() const;

    // The row of the service: its status, layout and file names.
    void UsarServico(TServicoNFe servico);
    // The row's service and action for a layout version.
    void DefinirServicoDaTabela(TVersaoDF versao);
    // The address and version of PLayout in a section of the services table.
    void LerEndereco(const QString& prefixo, const QString& secao, TFxTipoAmbiente ambiente,
                     double versao);
    // The configured environment and state (kept when there are no settings).
    void AmbienteConfigurado(TFxTipoAmbiente& ambiente, int& uf) const;
    // The contingency section of the emission form, else that state's.
    QString SecaoDaEmissao(const QString& uf) const;
    // Bahia's own 3.10 names: Bahia, NF-e, layout 3.10, normal emission.
    bool Bahia310() const;
    // The answer's first result element of the row into RetWS; raises for none.
    void LerResultado();
    // Raises "Resposta inválida do webservice" with RetWS when the answer was not read.
    void RecusarSeInvalida(bool lido) const;

    // A batch's layout version (its first document's, else the configured) and the SOAP
    // header it takes (none from 4.00).
    TVersaoDF VersaoDoLote(TNotasFiscais& notas) const;
    void CabecalhoDaVersao(TVersaoDF versao);
    // The model, state and missing IE of a batch's first document (else the configured
    // ones); raises when its environment is not the configured one.
    void ConferirLote(TNotasFiscais& notas, TModeloDF& modelo, int& uf, bool& semIE) const;

    TSSLType OldSSLType = TSSLType::LT_TLSv1_2;
    QString OldHeaderElement;
    TStatusFxNFe PStatus = TStatusFxNFe::stIdle;
    TLayOut PLayout = TLayOut::LayNfeStatusServico;

private:
    TFxNFe* fxNFe_;
    const char* classe_ = "TNFeWebService";
    std::optional<TServicoNFe> servico_;
    const TDefServicoNFe* def_ = nullptr;
};

}  // namespace dfe::nfe
