#pragma once
// The value records of one RPS (the draft of a service invoice of the national NFS-e), shared
// by the rules, the editing session, the DPS preparation and the emission. Plain values copied
// on assignment; money, rates and percentages are Currency; dates are TDateTime (0 = none);
// municipality codes are 7-digit IBGE codes (0 = not informed).

#include "platform/base/currency.h"
#include "platform/base/date_time.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace nfse {

using platform::base::Currency;
using platform::base::TDateTime;

// The leased movable good of a service line (used only by the lease code "990401").
struct TBemMovelLocadoNFSe {
    QString NCM;         // NFSE_BEM_NCM
    QString Descricao;   // NFSE_BEM_DESCRICAO
    int Quantidade = 0;  // NFSE_BEM_QUANTIDADE

    bool operator==(const TBemMovelLocadoNFSe&) const = default;
};

// One service line, in ID_RPS_ITENS order.
struct TItemRascunhoRPS {
    int Produto = 0;        // ID_PRODUTO
    bool TemValor = false;  // VALOR_SERVICO is not null (0.00 counts as a value)
    TBemMovelLocadoNFSe BemLocado;

    bool operator==(const TItemRascunhoRPS&) const = default;
};

// The inputs of the ISS calculation.
struct TEntradaCalculoNFSe {
    Currency ValorServicos;              // sum of the lines' VALOR_SERVICO
    Currency ValorDeducoes;              // VLR_DEDUCOES
    Currency PercentualAjusteBaseISSQN;  // NFSE_P_AJUSTE_BC_ISSQN
    Currency AjusteDocumentalISSQN;      // ISSQN sum of the adjustment documents
    Currency DescontoIncondicionado;     // VLR_DESCONTO_INCONDICIONADO
    Currency DescontoCondicionado;       // VLR_DESCONTO
    Currency AliquotaISS;                // VLR_ALIQUOTA
    bool ISSRetido = false;              // RETISSQN_ORIGEM > 0
    Currency AliquotaISSRetido;          // RETISSQN_ALIQUOTA
    Currency RetencaoPIS;                // VLR_PIS
    Currency RetencaoCOFINS;             // VLR_COFINS
    Currency RetencaoIR;                 // VLR_IR
    Currency RetencaoCSLL;               // VLR_CSLL
    Currency RetencaoINSS;               // VLR_INSS

    bool operator==(const TEntradaCalculoNFSe&) const = default;
};

// The result of the ISS calculation. Stored as VLR_BSCALCULO, VLR_ISS, RETISSQN_VLIMPOSTO and
// VLR_ISS_RETIDO_FONTE (both the retained ISS), VLR_RETENCOES (the federal retentions only)
// and VLR_LIQUIDO; TotalRetencoes is not stored.
struct TResultadoCalculoNFSe {
    Currency BaseCalculoISS;
    Currency ValorISS;
    Currency ValorISSRetido;
    Currency TotalRetencoesFederais;
    Currency TotalRetencoes;
    Currency ValorLiquido;

    bool operator==(const TResultadoCalculoNFSe&) const = default;
};

// The defaults of a new RPS, written to DTHR_CADASTRO, DTHR_EMISSAO, DTHR_COMPETENCIA,
// USUARIO_CADASTRO, ID_REGIME, ID_FORMA_REC, NFSE_IND_DEST, NFSE_COMEX_EXPORTACAO and
// VLR_ALIQUOTA.
struct TInicioRascunhoRPS {
    TDateTime Cadastro = 0;
    TDateTime Emissao = 0;
    TDateTime Competencia = 0;
    int Usuario = 0;
    int Regime = 0;
    int FormaRecolhimento = 0;
    QString IndicadorDestinatario;
    QString ExportacaoServicos;
    Currency AliquotaISS;

    bool operator==(const TInicioRascunhoRPS&) const = default;
};

// Where a base adjustment document comes from; stored as the integer ORIGEM.
enum class TOrigemDocumentoAjusteNFSe : std::uint8_t {
    odaNaoInformada = 0,
    odaDFeNacional = 1,            // a document of the national DF-e repository (access key)
    odaFiscalForaRepositorio = 2,  // a fiscal document outside that repository
    odaNaoFiscal = 3,              // a non-fiscal document
};

// One base adjustment document (a TB_RPS_DOC_AJUSTE row, same order of fields).
struct TDocumentoAjusteNFSe {
    QString CodigoAjuste;
    QString DescricaoAjuste;
    Currency ValorDocumento;  // total of the document
    Currency ValorAplicado;   // the part of it applied to this RPS
    TDateTime Emissao = 0;
    TDateTime Competencia = 0;
    TOrigemDocumentoAjusteNFSe Origem = TOrigemDocumentoAjusteNFSe::odaNaoInformada;
    QString TipoChaveDFe;
    QString DescricaoTipoChave;
    QString ChaveDFe;
    int MunicipioDocumento = 0;
    QString NumeroDocumento;
    QString DescricaoDocumento;
    QString DocumentoFornecedor;  // CPF/CNPJ
    QString NIFFornecedor;        // foreign tax id
    QString NomeFornecedor;

    bool operator==(const TDocumentoAjusteNFSe&) const = default;
};

struct TAjusteUnidadeImobiliariaNFSe {
    QString Tipo;
    QString Descricao;
    Currency Valor;

    bool operator==(const TAjusteUnidadeImobiliariaNFSe&) const = default;
};

// One property unit (a TB_RPS_IMOVEL row with its TB_RPS_IMOVEL_AJUSTE rows).
struct TUnidadeImobiliariaNFSe {
    QString InscricaoFiscal;
    QString CIB;
    QString CEP;
    QString Logradouro;
    QString Numero;
    QString Complemento;
    QString Bairro;
    std::vector<TAjusteUnidadeImobiliariaNFSe> Ajustes;

    bool operator==(const TUnidadeImobiliariaNFSe&) const = default;
};

// The real-estate operation; all zero unless the service is a real-estate code.
struct TOperacaoImobiliariaNFSe {
    int Municipio = 0;                     // NFSE_IMOV_MUNICIPIO
    Currency Copropriedade;                // NFSE_IMOV_P_COPROP (percent)
    Currency ValorTotal;                   // NFSE_IMOV_VALOR_TOTAL
    Currency DescontoIncondicionadoTotal;  // NFSE_IMOV_DESC_INCOND
    Currency DescontoCondicionadoTotal;    // NFSE_IMOV_DESC_COND
    TDateTime Vencimento = 0;              // NFSE_IMOV_VENCIMENTO
    std::vector<TUnidadeImobiliariaNFSe> Unidades;

    bool operator==(const TOperacaoImobiliariaNFSe&) const = default;
};

// A condominium charge, one of its details or a discount.
struct TParcelaCondominialDPS {
    QString Tipo;
    QString Descricao;
    Currency Valor;

    bool operator==(const TParcelaCondominialDPS&) const = default;
};

struct TCobrancaCondominialDPS {
    TParcelaCondominialDPS Parcela;  // the charge itself
    std::vector<TParcelaCondominialDPS> Detalhes;

    bool operator==(const TCobrancaCondominialDPS&) const = default;
};

// The condominium operation; empty unless the service is "990501".
struct TDadosCondominioDPS {
    int MunicipioImovel = 0;  // NFSE_IMOV_MUNICIPIO
    std::vector<TUnidadeImobiliariaNFSe> Unidades;
    TDateTime Vencimento = 0;  // NFSE_COND_VENCIMENTO
    std::vector<TCobrancaCondominialDPS> Cobrancas;
    std::vector<TParcelaCondominialDPS> Descontos;

    bool operator==(const TDadosCondominioDPS&) const = default;
};

// The event a service belongs to (the NFSE_EVT_* columns).
struct TDadosEventoNFSe {
    QString Nome;
    QString Identificador;
    QString CEP;
    QString Logradouro;
    QString Numero;
    QString Complemento;
    QString Bairro;
    QString CidadeExterior;
    QString RegiaoExterior;
    TDateTime Inicio = 0;
    TDateTime Fim = 0;
    int Municipio = 0;
    int MunicipioPrestacao = 0;

    bool operator==(const TDadosEventoNFSe&) const = default;
};

// The IBS/CBS recipient as stored (the DEST_* columns).
struct TDadosDestinatarioRTC {
    QString CNPJCPF;
    QString Nome;
    QString Endereco;
    QString Numero;
    QString Complemento;
    QString Bairro;
    QString CEP;
    QString Cidade;
    QString UF;
    int CodigoMunicipio = 0;
    QString Telefone;
    QString Email;

    bool operator==(const TDadosDestinatarioRTC&) const = default;
};

// The draft of one RPS.
struct TRascunhoRPS {
    int Cliente = 0;  // ID_CLIENTE; 0 = none
    TDateTime Cadastro = 0;
    TDateTime Emissao = 0;
    TDateTime Competencia = 0;
    QString ServicoNacional;            // NFSE_COD_TRIB_NACIONAL (6 digits)
    QString NBS;                        // NFSE_COD_NBS
    QString ClassificacaoRTC;           // NFSE_CCLASSTRIB (6 digits)
    bool DestinatarioSeparado = false;  // IndicadorDestinatario is not "0"
    QString DocumentoDestinatario;
    QString NomeDestinatario;
    QString LogradouroDestinatario;
    QString NumeroDestinatario;
    QString BairroDestinatario;
    QString CEPDestinatario;
    int MunicipioDestinatario = 0;
    QString CidadeDestinatario;
    QString UFDestinatario;
    std::vector<TItemRascunhoRPS> Itens;
    TEntradaCalculoNFSe Totais;
    QString CSTFederal;             // NFSE_CST_PISCOFINS, trimmed
    QString IndicadorDestinatario;  // NFSE_IND_DEST, trimmed, empty read as "0"
    Currency BaseFederal;
    Currency AliquotaPIS;
    Currency AliquotaCofins;
    Currency PISProprio;
    Currency CofinsPropria;
    TDadosEventoNFSe Evento;
    std::vector<TDocumentoAjusteNFSe> DocumentosAjuste;
    TOperacaoImobiliariaNFSe OperacaoImobiliaria;
    TDadosCondominioDPS Condominio;

    bool operator==(const TRascunhoRPS&) const = default;
};

// The outcome of an RPS write (save, clone, delete).
enum class TEstadoGravacaoRPS : std::uint8_t {
    rpsRejeitado = 0,     // nothing was written
    rpsConfirmado = 1,    // written and committed
    rpsIndeterminado = 2  // the database outcome could not be confirmed
};

struct TResultadoGravacaoRPS {
    TEstadoGravacaoRPS Estado = TEstadoGravacaoRPS::rpsRejeitado;
    int Codigo = 0;    // the RPS concerned
    QString Mensagem;  // empty on success

    bool operator==(const TResultadoGravacaoRPS&) const = default;
};

// The recipient indicator as read from NFSE_IND_DEST: trimmed, an empty or blank one is "0".
QString IndicadorDestinatarioLido(const QString& armazenado);
// Whether the recipient is a person other than the taker: the indicator is not "0".
bool DestinatarioSeparado(const QString& indicadorDestinatario);

}  // namespace nfse
