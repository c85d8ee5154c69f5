#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "banking/boleto/core/fx_tipo_ocorrencia.h"
#include "banking/boleto/core/fx_tipos.h"
#include "platform/base/currency.h"
#include "platform/base/date_time.h"

namespace banking {

class TFxBoleto;
class TFxTitulo;

using platform::base::Currency;
using platform::base::TDateTime;

// The remittance command of a title, or the event a return reported for it.
struct TFxOcorrencia {
    explicit TFxOcorrencia(TFxTitulo* dono) : owner(dono) {}
    TFxTipoOcorrencia Tipo = toRemessaRegistrar;
    TFxTitulo* owner;
    TFxComplementoOcorrenciaOutrosDados ComplementoOutrosDados = TCompDesconto;
};

struct TFxSacadoAvalista {
    TFxPessoa TipoPessoa = pFisica;
    QString NomeAvalista, CNPJCPF, Logradouro, Numero, Complemento, Bairro, Cidade, UF, CEP, Email,
        Fone, InscricaoNr;
};

// The payer, with its optional guarantor.
struct TFxSacado {
    TFxPessoa TipoPessoa = pFisica;
    QString NomeSacado, CNPJCPF, Logradouro, Numero, Complemento, Bairro, Cidade, UF, CEP, Email,
        Fone, Mensagem;
    TFxSacadoAvalista SacadoAvalista;
    QString Avalista() const { return SacadoAvalista.NomeAvalista; }
};

// Settlement data read from a return.
struct TFxTituloLiquidacao {
    int Banco = 0;
    QString Agencia, Origem, FormaPagto;
};

struct TFxDadosNFe {
    QString ChaveNFe;
    TDateTime EmissaoNFe = 0;
    QString NumNFe;
    Currency ValorNFe;
};

struct TFxBoletoPIXQRCode {
    QString emv, url, txId;
    // The PIX code of a dynamic charge, from the beneficiary of the title's component.
    void PIXQRCodeDinamico(const QString& url, const QString& txid, const TFxTitulo& titulo);
};

// One title of the component's list. Created only by TFxBoleto::CriarTituloNaLista; the
// setters that depend on the bank reach the selected layout through the component.
class TFxTitulo {
public:
    explicit TFxTitulo(TFxBoleto& boleto);
    TFxTitulo(const TFxTitulo&) = delete;
    TFxTitulo& operator=(const TFxTitulo&) = delete;

    TFxBoleto& FxBoleto() const { return *boleto_; }

    // Rules on write.
    const QString& NossoNumero() const { return nossoNumero_; }
    void SetNossoNumero(const QString& valor);
    const QString& Carteira() const { return carteira_; }
    void SetCarteira(const QString& valor);
    const QString& CodigoMora() const { return codigoMora_; }
    void SetCodigoMora(const QString& valor);
    // Generation code sent to the banks that use it; the layout decides which it accepts.
    const QString& CodigoGeracao() const { return codigoGeracao_; }
    void SetCodigoGeracao(const QString& valor);
    TDateTime Vencimento() const { return vencimento_; }
    void SetVencimento(TDateTime valor);
    TDateTime DataProtesto() const { return dataProtesto_; }
    void SetDataProtesto(TDateTime valor);
    Currency ValorDocumento() const { return valorDocumento_; }
    void SetValorDocumento(Currency valor);

    // Keep (DataProtesto, DiasDeProtesto) and (DataNegativacao, DiasDeNegativacao) in step
    // with the due date.
    void AtualizarDatasProtesto();
    void AtualizarDatasNegativacao();

    // Identification and document.
    QString NossoNumeroCorrespondente;
    QString SeuNumero;
    QString NumeroDocumento;
    TFxCarteiraEnvio CarteiraEnvio = tceBanco;
    QString EspecieDoc = QStringLiteral("DM");
    QString EspecieMod;
    TFxAceiteTitulo Aceite = atNao;
    QString UsoBanco;
    QString LocalPagamento;
    TFxCaracTitulo CaracTitulo = tcSimples;
    int Parcela = 1;
    int TotalParcelas = 1;
    TFxTipoImpressao TipoImpressao = tipNormal;
    bool Verso = false;
    QString Competencia;
    QString ArquivoLogoEmp;
    TFxOcorrencia OcorrenciaOriginal{this};
    TFxSacado Sacado;
    TFxTituloLiquidacao Liquidacao;
    std::vector<TFxDadosNFe> ListaDadosNFe;
    TFxBoletoPIXQRCode QrCode;

    // Dates (0 = no date).
    TDateTime DataDocumento = 0;
    TDateTime DataProcessamento = 0;
    TDateTime DataOcorrencia = 0;
    TDateTime DataCredito = 0;
    TDateTime DataBaixa = 0;
    TDateTime DataAbatimento = 0;
    TDateTime DataDesconto = 0;
    TDateTime DataDesconto2 = 0;
    TDateTime DataDesconto3 = 0;
    TDateTime DataMoraJuros = 0;
    TDateTime DataMulta = 0;
    TDateTime DataNegativacao = 0;
    TDateTime DataLimitePagto = 0;

    // Amounts.
    Currency ValorAbatimento;
    Currency ValorDesconto;
    Currency ValorDesconto2;
    Currency ValorDesconto3;
    Currency ValorDescontoAntDia;
    double ValorMoraJuros = 0;
    double PercentualMulta = 0;
    bool MultaValorFixo = false;
    Currency ValorIOF;
    Currency ValorOutrasDespesas;
    Currency ValorOutrosCreditos;
    Currency ValorDespesaCobranca;
    Currency ValorRecebido;
    Currency ValorPago;
    Currency ValorMinPagamento;
    Currency ValorMaxPagamento;
    double PercentualMinPagamento = 0;
    double PercentualMaxPagamento = 0;

    // Instruction kinds and counts.
    TFxTipoDesconto TipoDesconto = tdNaoConcederDesconto;
    TFxTipoDesconto TipoDesconto2 = tdNaoConcederDesconto;
    TFxTipoDesconto TipoDesconto3 = tdNaoConcederDesconto;
    TFxCodigoDesconto CodigoDesconto = cdSemDesconto;
    TFxCodigoJuros CodigoMoraJuros = cjIsento;
    TFxCodigoMulta CodigoMulta = cmValorFixo;
    TFxCodigoNegativacao CodigoNegativacao = cnNaoProtestar;
    TFxTipoDiasIntrucao TipoDiasProtesto = diCorridos;
    TFxTipoDiasIntrucao TipoDiasNegativacao = diCorridos;
    int DiasDeProtesto = 0;
    int DiasDeNegativacao = 0;
    TTipo_Pagamento TipoPagamento = tpNao_Aceita_Valor_Divergente;
    int QtdePagamentoParcial = 0;
    int QtdeParcelas = 0;
    QString OrgaoNegativador;

    QString Instrucao1, Instrucao2, Instrucao3;
    QString CodigoLiquidacao, CodigoLiquidacaoDescricao;
    QStringList Mensagem, Informativo, Detalhamento;
    QStringList MotivoRejeicaoComando, DescricaoMotivoRejeicaoComando;

private:
    void AtualizarPar(TDateTime& data, int& dias, TFxTipoDiasIntrucao tipo);

    TFxBoleto* boleto_;
    QString nossoNumero_;
    QString carteira_;
    QString codigoMora_;
    QString codigoGeracao_ = QStringLiteral("2");
    TDateTime vencimento_ = 0;
    TDateTime dataProtesto_ = 0;
    Currency valorDocumento_;
};

// Date helpers shared by the records, the layouts and the messages.
// Whole days between two date-times (absolute), as full 24-hour periods.
int DiasEntre(TDateTime a, TDateTime b);
bool EhDiaUtil(TDateTime data);  // Monday to Friday; no holiday calendar

}  // namespace banking
